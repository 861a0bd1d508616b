// Placement and drawing of label texts.
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <string_view>
#include <utility>

#include "core/CFormat.h"
#include "core/ColorFormulas.h"
#include "core/ColorSystemExchange.h"
#include "core/LabelPlacement.h"
#include "core/SaturatedInt.h"
#include "core/ScaleType.h"
#include "model/PlotPointMarking.h"
#include "model/PlotPointString.h"
#include "render/BorderedText.h"
#include "render/GraphBitmap.h"
#include "render/MemoryDC.h"
#include "render/NumberSeries.h"

namespace Brisol {
namespace {

// Floors, then saturates into the int range.
int Floor(double value)
{
    return SaturatedInt(std::floor(value));
}

// A pixel coordinate moved by `delta`, saturated (far-off points never overflow).
int Moved(int coordinate, int delta)
{
    // The sum is formed in double, so int + int cannot overflow before saturation.
    return SaturatedInt(static_cast<double>(coordinate) + delta);
}

// Characters (UTF-8 code points) of a text.
double CharacterCount(std::string_view text)
{
    // Bytes of the form 10xxxxxx are UTF-8 continuation bytes and are not counted. For example,
    // "°C" is 3 bytes but 2 characters.
    return static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A length in nominal units as whole pixels, at least 1.
int PixelLength(double length, double scale)
{
    // Rounds half up. For example, 5 units at scale 1.5 give 7.5 + 0.5, so 8 pixels, and 0.2 units
    // at scale 1 give 1 pixel through the minimum.
    return std::max(1, Floor(length * scale + 0.5));
}

// Light text, 6 g² + 3 r² + b² above 249639, gets a black border, dark text a white one.
bool IsLightColour(ColorRef colour)
{
    const long long r = RedOf(colour);
    const long long g = GreenOf(colour);
    const long long b = BlueOf(colour);
    // The sum reaches 650250 for white. Pure green (390150) counts as light, and pure red (195075)
    // as dark, so red gets a white border.
    return 6 * g * g + 3 * r * r + b * b > 249639;
}

// Copies a bordered-text mask into the renderer's main layer: blue marks the letters, green the
// border. The mask's pixel (mx, my) lands on (left + mx, top + my), inside the canvas clip.
void CompositeBorderedMask(GraphBitmap& renderer, const Bitmap24& mask, int left, int top, ColorRef textColour,
                           ColorRef borderColour)
{
    // The copy region is the layer's bounds, narrowed by the canvas clip when one is set. Rows and
    // columns are computed in long long so that top + my and left + mx cannot overflow.
    Bitmap24& layer = renderer.LayerImage(GraphBitmap::Layer::Main);
    int clipLeft = 0;
    int clipTop = 0;
    int clipRight = layer.Width();
    int clipBottom = layer.Height();
    if (const auto& clip = renderer.CurrentDC().ClipRect()) {
        clipLeft = std::max(clipLeft, clip->left);
        clipTop = std::max(clipTop, clip->top);
        clipRight = std::min(clipRight, clip->right);
        clipBottom = std::min(clipBottom, clip->bottom);
    }
    const dib_24b text = ToDib(textColour);
    const dib_24b border = ToDib(borderColour);
    for (int my = 0; my < mask.Height(); ++my) {
        const long long y = static_cast<long long>(top) + my;
        if (y < clipTop || y >= clipBottom) {
            continue;
        }
        for (int mx = 0; mx < mask.Width(); ++mx) {
            const long long x = static_cast<long long>(left) + mx;
            if (x < clipLeft || x >= clipRight) {
                continue;
            }
            const dib_24b m = mask.PixelAt(mx, my);
            // Blue is tested first, so letters cover the border. Mask pixels with neither blue nor
            // green leave the layer untouched.
            if (m.blue != 0) {
                layer.SetPixel(static_cast<int>(x), static_cast<int>(y), text);
            } else if (m.green != 0) {
                layer.SetPixel(static_cast<int>(x), static_cast<int>(y), border);
            }
        }
    }
}

// Sizes of the measured text and of the box around it, in pixels.
struct LabelBox {
    // The width measured by the canvas.
    int textWidth = 0;     // Wt
    int textHeight = 0;    // Ht
    // Wp is the text width plus a tenth of its height, the room the degree sign and the centred
    // text assume.
    int paddedWidth = 0;   // Wp
    // W and H add a margin of max(4, 0.2 Ht) to Wp and Ht, so the box keeps half the margin on
    // each side of the text.
    int width = 0;         // W
    int height = 0;        // H
    // The inset from the box corner to the text origin.
    int halfMargin = 0;    // h

    // With a measured text of 50 by 20: Wp = 52, margin = max(4, 4) = 4, W = 56, H = 24 and h = 2.
    // A 10-pixel-high text still gets the minimum margin of 4.
    void Set(int measuredWidth, int measuredHeight)
    {
        textWidth = measuredWidth;
        textHeight = measuredHeight;
        paddedWidth = Moved(measuredWidth, measuredHeight / 10);
        const int margin = std::max(4, SaturatedRound(0.2 * measuredHeight));
        width = Moved(paddedWidth, margin);
        height = Moved(measuredHeight, margin);
        halfMargin = margin / 2;
    }
};

// Form HORIZE: where the box stands against the end of the distance vector, by the angle.
std::array<int, 2> HorizeAlignment(double a, int w, int h)
{
    // Returns the box corner's offset from the end of the distance vector, with y downwards. At 0
    // or 360 degrees the box sits right of the end, centred vertically. At 45 degrees with w 56
    // and h 24 it gets {0, -24}, so it sits above and to the right.
    if (a == 0.0 || a == 360.0) {
        return {0, -(h / 2)};
    }
    if (a == 90.0) {
        return {-(w / 2), -h};
    }
    if (a == 180.0) {
        return {-w, -(h / 2)};
    }
    if (a == 270.0 || a == -90.0) {
        return {-(w / 2), 0};
    }
    // Negative angles other than -90 are treated like the first quadrant.
    if ((a > 0.0 && a < 90.0) || a < 0.0) {
        return {0, -h};
    }
    if (a > 90.0 && a < 180.0) {
        return {-w, -h};
    }
    if (a > 180.0 && a < 270.0) {
        return {-w, 0};
    }
    // Angles above 270 other than 360 leave the box below and to the right of the end.
    return {0, 0};
}

}  // namespace

// Answers the font that was selected before, so callers can restore it. With font size 10 at label
// scale 2, the text font is 20 pixels, turned by the angle rounded to whole degrees, and the
// degree font is round(20 / 2.5) = 8.
CanvasFont PlotPointString::CreateFonts(GraphBitmap& renderer, double angle, bool alternate)
{
    Canvas& canvas = renderer.CurrentDC();
    const CanvasFont previous = canvas.Font();
    const double labelScale = alternate ? renderer.AltLabelScale() : renderer.LabelScale();
    const int s = PixelLength(fontSize, labelScale);

    canvas.SetFont(renderer.CreateScaledFont(static_cast<double>(SaturatedRound(angle)), s));
    boldFont_ = renderer.CreateScaledFont(0.0, SaturatedRound(s / 2.5));
    boldFont_.weight = kFontWeightBold;

    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    canvas.SetTextAlign(kAlignLeft | kAlignTop);
    int colour = fontColour;
    if (sameColour) {
        // With same-colour on, the text takes the item's colour only when neither a lead line nor
        // a box is drawn. Otherwise it takes the lead colour, which DrawString replaces with the
        // item's colour while it draws.
        colour = (!leadLine && !box) ? sameColourValue : leadColour;
    }
    canvas.SetTextColor(static_cast<ColorRef>(colour));
    return previous;
}

struct PlotPointString::Placement {
    LabelBox measure;
    double d = 0.0;     // the text's angle in degrees
    double cosT = 1.0;  // the direction of the offset
    double sinT = 0.0;
    int px = 0;  // the point's pixel
    int py = 0;
    // The text origin's pixel, after any inversion shift.
    int textX = 0;
    int textY = 0;
    std::array<std::array<double, 2>, 4> corners{};  // the box, from its first corner round
    CanvasFont previousFont;                          // the canvas's font before the label's
};

// Selects the label's font on the canvas and answers the geometry plus the font to restore. Every
// caller must set previousFont back.
PlotPointString::Placement PlotPointString::Place(GraphBitmap& renderer, double a, const std::string& text, double qx,
                                                  double qy)
{
    Placement place;
    // 1. The direction of the offset (theta) and the angle of the text (d), in degrees.
    double thetaDegrees = a;
    double d = 0.0;
    // Automatic CenterAll keeps the text upright, or at -180 degrees when inverted, and zeroes the
    // offset direction.
    if (form == LabelForm::CenterAll && automaticDirection) {
        thetaDegrees = 0.0;
        d = inverted ? -180.0 : 0.0;
    } else if (form == LabelForm::Radius || form == LabelForm::CenterAll) {
        // Inverted Radius and CenterAll text is turned half a turn and wrapped into about -180 to
        // 180. For example, a = 30 gives 210 - 360 x 1 = -150.
        d = inverted ? (a + 180.0) - 360.0 * SaturatedRound((a + 180.0) / 360.0) : a;
    } else {
        // The horizontal forms keep the text level, or upside down when inverted.
        d = inverted ? 180.0 : 0.0;
    }
    place.d = d;
    const double theta = thetaDegrees * kRadiansPerDegree;
    const double cosT = std::cos(theta);
    const double sinT = std::sin(theta);
    place.cosT = cosT;
    place.sinT = sinT;

    // 3. The distance in pixels.
    const double k = alternateScales ? renderer.AltSizeScale() : renderer.SizeScale();
    // For example, distance 5 in units of 1 at size scale 2 gives l = 10 pixels.
    const int l = PixelLength(distanceUnit * distance, k);

    // 4, 5. Measure the text upright, then turned.
    Canvas& canvas = renderer.CurrentDC();
    // Only this first call's previous font is kept; the second call below would otherwise report
    // the label's own font.
    place.previousFont = CreateFonts(renderer, 0.0, alternateScales);
    LabelBox& measure = place.measure;
    {
        const CanvasSize extent = MeasureText(text, canvas);
        measure.Set(extent.cx, extent.cy);
    }
    if (d != 0.0) {
        CreateFonts(renderer, d, alternateScales);
        const CanvasSize turned = MeasureText(text, canvas);
        // The turned measurement replaces the upright one only when its height grows but stays
        // under double. With an upright height of 20, a turned height of 30 is taken and 45 is
        // not.
        if (measure.textHeight < turned.cy && turned.cy < 2.0 * measure.textHeight) {
            measure.Set(turned.cx, turned.cy);
        }
    }
    const double W = measure.width;
    const double H = measure.height;
    const double h = measure.halfMargin;

    // 6. Box corner (bx, by) and text origin (tx, ty) from the point, y downwards.
    double bx = 0.0;
    double by = 0.0;
    double tx = 0.0;
    double ty = 0.0;
    const double dRadians = d * kRadiansPerDegree;
    switch (form) {
    case LabelForm::Horize: {
        const auto [gx, gy] = HorizeAlignment(a, measure.width, measure.height);
        // The box corner is at the end of the distance vector (l cos, -l sin) plus the form's
        // alignment. The text sits h inside the box.
        bx = l * cosT + gx;
        by = -l * sinT + gy;
        tx = bx + h;
        ty = by + h;
        break;
    }
    case LabelForm::Radius:
        // Radius centres the box across the ray starting at distance l. The text starts h further
        // out, centred on its own height. The halves use integer division.
        bx = l * cosT - (measure.height / 2) * sinT;
        by = -l * sinT - (measure.height / 2) * cosT;
        tx = (l + h) * cosT - (measure.textHeight / 2) * sinT;
        ty = -(l + h) * sinT - (measure.textHeight / 2) * cosT;
        break;
    case LabelForm::HzShift:
    case LabelForm::HzRect: {
        const bool onRay = form == LabelForm::HzShift;
        // HzShift passes true for both flags. HzRect passes false and then its centred-above-below
        // setting.
        const Point2D corner = PlaceLabelByAngle(l, a, W, H, onRay, onRay || centredAboveBelow);
        bx = corner.x;
        by = corner.y;
        tx = bx + h;
        ty = by + h;
        if (shiftText && !text.empty()) {
            // Shifts by shiftFactor average character widths. For example, W 56, factor 1 and
            // "12.5" (4 characters) move the text 14 pixels right.
            tx += SaturatedRound(W * shiftFactor / CharacterCount(text));
        }
        break;
    }
    case LabelForm::CenterAll: {
        // CenterAll centres both the box and the padded text on the point, turned by the text
        // angle d.
        const double cosP = std::cos(dRadians);
        const double sinP = std::sin(dRadians);
        bx = -(measure.width / 2) * cosP - (measure.height / 2) * sinP;
        by = (measure.width / 2) * sinP - (measure.height / 2) * cosP;
        tx = -(measure.paddedWidth / 2) * cosP - (measure.textHeight / 2) * sinP;
        ty = (measure.paddedWidth / 2) * sinP - (measure.textHeight / 2) * cosP;
        break;
    }
    }

    // 7. The point's pixel.
    place.px = SaturatedInt(renderer.PixelX(qx));
    place.py = SaturatedInt(renderer.PixelY(qy));
    place.textX = Moved(place.px, SaturatedRound(tx));
    place.textY = Moved(place.py, SaturatedRound(ty));
    // 12. Inverted text starts from the other end of its box.
    if (inverted && form != LabelForm::CenterAll) {
        place.textX = Moved(place.textX, -SaturatedRound(0.85 * H * std::sin(dRadians) + (W - 0.15 * H) * std::cos(dRadians)));
        place.textY = Moved(place.textY, -SaturatedRound(0.85 * H * std::cos(dRadians) - (W - 0.15 * H) * std::sin(dRadians)));
    }
    const double cornerX = place.px + bx;
    const double cornerY = place.py + by;

    // 9. Box corners.
    auto& corners = place.corners;
    // Corners run 0, 1 along the width, 2, and 3 along the height. Radius and CenterAll boxes turn
    // with theta. CenterAll with automatic direction has theta 0, and when inverted its edges are
    // reversed to match the half-turned text.
    corners[0] = {cornerX, cornerY};
    if (form == LabelForm::Radius || form == LabelForm::CenterAll) {
        double e1x = W * cosT;
        double e1y = -W * sinT;
        double e3x = H * sinT;
        double e3y = H * cosT;
        if (form == LabelForm::CenterAll && inverted) {
            e1x = -e1x;
            e1y = -e1y;
            e3x = -e3x;
            e3y = -e3y;
        }
        corners[1] = {cornerX + e1x, cornerY + e1y};
        corners[3] = {cornerX + e3x, cornerY + e3y};
        corners[2] = {cornerX + e1x + e3x, cornerY + e1y + e3y};
    } else {
        // The other forms keep an axis-aligned box.
        corners[1] = {cornerX + W, cornerY};
        corners[2] = {cornerX + W, cornerY + H};
        corners[3] = {cornerX, cornerY + H};
    }
    return place;
}

CanvasRect PlotPointString::TextBounds(GraphBitmap& renderer, double angle, const std::string& text, double qx,
                                       double qy)
{
    // Place selects the label font; nothing is drawn here, so the earlier font is restored at
    // once.
    const Placement place = Place(renderer, angle, text, qx, qy);
    renderer.CurrentDC().SetFont(place.previousFont);
    // The text's own cell from its origin, turned by its angle (counter-clockwise on the screen).
    const double d = place.d * kRadiansPerDegree;
    const double w = place.measure.textWidth;
    const double h = place.measure.textHeight;
    double left = place.textX;
    double right = left;
    double top = place.textY;
    double bottom = top;
    // The origin starts the range, and the cell's other three corners extend it. At d = 90 with w
    // 40 and h 20, the corners reach y = textY - 40 and x = textX + 20.
    for (const auto& [x, y] : {std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
        const double px = place.textX + x * std::cos(d) + y * std::sin(d);
        const double py = place.textY - x * std::sin(d) + y * std::cos(d);
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
    }
    // Rounds outwards so the rectangle covers every partial pixel.
    return {Floor(left), Floor(top), SaturatedInt(std::ceil(right)), SaturatedInt(std::ceil(bottom))};
}

bool PlotPointString::DrawNumber(GraphBitmap& renderer, NumberSeries& series, std::span<const double> angles,
                                 const std::string& text, double qx, double qy)
{
    // Angles are tried in the given order. The first box the series accepts is drawn and recorded,
    // so later numbers avoid it.
    for (const double angle : angles) {
        const CanvasRect box = TextBounds(renderer, angle, text, qx, qy);
        if (series.Fits(box)) {
            DrawString(renderer, angle, text, qx, qy, false, false);
            series.Take(box);
            return true;
        }
    }
    return false;
}

int PlotPointString::DrawString(GraphBitmap& renderer, double a, const std::string& text, double qx, double qy,
                                bool degreeSign, bool drawEmpty)
{
    // An empty text with drawEmpty off draws no dot, line or box either.
    if (text.empty() && !drawEmpty) {
        return leadColour;
    }
    // 2. The item's colour stands in for the lead colour while this text is drawn (and gives the
    // text its colour when a lead line or box is on).
    const int keptLeadColour = leadColour;
    if (sameColour) {
        leadColour = sameColourValue;
    }
    const Placement place = Place(renderer, a, text, qx, qy);
    const LabelBox& measure = place.measure;
    const double d = place.d;
    const double dRadians = d * kRadiansPerDegree;
    const double cosT = place.cosT;
    const double sinT = place.sinT;
    const double Ht = measure.textHeight;
    const double Wp = measure.paddedWidth;
    const int px = place.px;
    const int py = place.py;
    const int textX = place.textX;
    const int textY = place.textY;
    const auto& corners = place.corners;
    Canvas& canvas = renderer.CurrentDC();

    // 3. The lead line's ends in pixels.
    const double k = alternateScales ? renderer.AltSizeScale() : renderer.SizeScale();
    // Start and end of the lead line along the offset direction, in pixels.
    const int ls = PixelLength(distanceUnit * leadStart, k);
    const int le = PixelLength(distanceUnit * leadEnd, k);

    // 8. Dot.
    if (dot && form != LabelForm::CenterAll) {
        // A dot larger than the picture shows nothing more.
        const int r = std::min(PixelLength(dotSize, renderer.SizeScale()),
                               std::max({1, renderer.BitmapWidth(), renderer.BitmapHeight()}));
        canvas.Ellipse(CanvasRect{Moved(px, -r), Moved(py, -r), Moved(px, r), Moved(py, r)});
    }

    // 10. Lead line.
    const CanvasPen previousPen = canvas.Pen();
    const CanvasBrush previousBrush = canvas.Brush();
    const CanvasPen leadPen{PenKind::Solid, renderer.LineWidthPixels(leadWidth), static_cast<ColorRef>(leadColour), {}};
    // Screen y grows downwards, so the sine term is negated, as in the box placement.
    if (leadLine && form != LabelForm::CenterAll) {
        canvas.SetPen(leadPen);
        const std::array<CanvasPoint, 2> lead = {
            CanvasPoint{Moved(px, SaturatedInt(ls * cosT)), Moved(py, SaturatedInt(-ls * sinT))},
            CanvasPoint{Moved(px, SaturatedInt(le * cosT)), Moved(py, SaturatedInt(-le * sinT))},
        };
        canvas.Polyline(lead);
    }

    // 11. Box.
    if (box) {
        // Polyline needs the first point repeated to close the outline. Polygon closes itself and
        // gets only the four corners.
        std::array<CanvasPoint, 5> outline{};
        for (std::size_t i = 0; i < 4; ++i) {
            outline[i] = {SaturatedRound(corners[i][0]), SaturatedRound(corners[i][1])};
        }
        outline[4] = outline[0];
        if (boxFilled) {
            // A null pen fills the box without an outline.
            canvas.SetPen(CanvasPen{PenKind::Null, 0, 0, {}});
            canvas.SetBrush(CanvasBrush{BrushKind::Solid, static_cast<ColorRef>(leadColour)});
            canvas.Polygon(std::span(outline.data(), 4));
        } else {
            canvas.SetPen(leadPen);
            canvas.Polyline(outline);
        }
    }
    canvas.SetPen(previousPen);
    canvas.SetBrush(previousBrush);

    // 13. The text, plain or with a border around its letters.
    if (borderWidth < 1 || renderer.PlainText() ||
        !DrawBorderedLabel(renderer, text, textX, textY, measure.textWidth, measure.textHeight, dRadians)) {
        canvas.TextOut(textX, textY, text);
    }

    // 14. Degree sign.
    if (degreeSign) {
        int degreeX = 0;
        int degreeY = 0;
        if (form == LabelForm::Radius) {
            degreeX = Moved(textX, SaturatedRound(Wp * std::cos(dRadians) - 0.05 * Ht * std::sin(dRadians)));
            degreeY = Moved(textY, SaturatedRound(-Wp * std::sin(dRadians) - 0.05 * Ht * std::cos(dRadians)));
        } else {
            degreeX = Moved(Moved(textX, measure.paddedWidth), SaturatedRound(0.05 * Ht));
            degreeY = Moved(textY, -SaturatedRound(0.05 * Ht));
        }
        const CanvasFont textFont = canvas.Font();
        canvas.SetFont(boldFont_);
        // The sign is a small bold "o" in the font made by CreateFonts.
        canvas.TextOut(degreeX, degreeY, "o");
        canvas.SetFont(textFont);
    }

    // 15. Restore.
    canvas.SetFont(place.previousFont);
    // Answers the restored lead colour, not the item's colour used while drawing.
    leadColour = keptLeadColour;
    return leadColour;
}

std::string PlotPointString::PointText(const GraphBitmap& renderer, const PointLabelItem& item, double c1,
                                       double c2, double c3, Point2D plane, int index,
                                       std::span<const double> workingValues) const
{
    // The scale types from XYZ to HSV cylinder carry three working components; the others carry
    // two.
    const bool threeComponents = item.workingScaleType >= kScaleXyz && item.workingScaleType <= kScaleHsvCylinder;
    // Index-based sources need a multipoint item and an index within its point count.
    const bool indexed = item.multipoint && index >= 0 && index < item.pointCount;
    switch (textSource) {
    case LabelTextSource::NoString:
        // Five spaces rather than an empty text, so DrawString, which skips empty texts, still
        // draws dot, lead line and box.
        return "     ";
    case LabelTextSource::GraphChroma: {
        ColorTriple values;
        const int scale = renderer.ScaleType();
        // Lab and HSV need the engine for conversion; without one, `values` keeps its default. A
        // polar renderer shows Lab as LCh.
        if (scale == kScaleLab) {
            if (item.engine != nullptr) {
                values = item.engine->OwnXyzToLab(c1, c2, c3);
            }
            if (renderer.Polar()) {
                LabToLchInPlace(values);
            }
        } else if (scale == kScaleHsvCone || scale == kScaleHsvCylinder) {
            if (item.engine != nullptr) {
                values = item.engine->XyzToHsv(c1, c2, c3);
            }
        } else {
            // Other scale types show the point's two plane coordinates.
            const double xy[] = {plane.x, plane.y};
            return FormatValues(xy);
        }
        const double three[] = {values.first, values.second, values.third};
        return FormatValues(three);
    }
    case LabelTextSource::Name:
        return std::string(item.name);
    case LabelTextSource::OptionValue:
        // The index must also fall within the option values, which may be empty. Otherwise the
        // text is " - ".
        if (indexed && static_cast<std::size_t>(index) < item.optionValues.size()) {
            return CFormat(GetNumberFormat().c_str(), item.optionValues[static_cast<std::size_t>(index)]);
        }
        return " - ";
    case LabelTextSource::OriginalChroma:
        // Takes the first 3 or 2 working values, or fewer when the span is shorter.
        return FormatValues(workingValues.first(std::min<std::size_t>(threeComponents ? 3 : 2, workingValues.size())));
    case LabelTextSource::DataIndex:
        if (indexed) {
            // Numbering starts at indexStart. For example, index 0 with start 1 reads "1".
            return CFormat("%d", index + indexStart);
        }
        return " - ";
    }
    // Reached only by a text source outside the named values.
    return {};
}

void PlotPointString::DrawPointLabel(GraphBitmap& renderer, const PointLabelItem& item, double c1, double c2,
                                     double c3, double angle, int index, std::span<const double> workingValues)
{
    // No label without an engine, or where point marks do not appear for this scale type.
    if (item.engine == nullptr || !PointMarksAppear(renderer, item.workingScaleType)) {
        return;
    }
    // A point outside the renderer's clip box for points gets no label, as it gets no marker.
    const Point2D plane = item.engine->MapToPlane(c1, c2, c3);
    // The plane point's pixel is rounded before the clip-box test.
    if (!renderer.PointInClipBox(SaturatedRound(renderer.PixelX(plane.x)), SaturatedRound(renderer.PixelY(plane.y)))) {
        return;
    }
    // The clip level is popped inside the locked section, after the text is drawn.
    renderer.AddClipLevel(2);
    {
        // Forming and drawing the text happen under the shared drawing lock.
        std::lock_guard lock(GraphBitmap::DrawingLock());
        const std::string text = PointText(renderer, item, c1, c2, c3, plane, index, workingValues);
        DrawString(renderer, angle, text, plane.x, plane.y, false, false);
        renderer.PopClipLevel();
    }
}

// Uses the canvas's current font and text colour, so the label font must already be selected.
bool PlotPointString::DrawBorderedLabel(GraphBitmap& renderer, const std::string& text, int x, int y, int textWidth,
                                        int textHeight, double angleRadians)
{
    Canvas& canvas = renderer.CurrentDC();
    const ColorRef textColour = canvas.TextColor();
    const bool light = IsLightColour(textColour);
    // The border contrasts with the text: black around light text, white around dark.
    const ColorRef borderColour = light ? MakeColorRef(0, 0, 0) : MakeColorRef(255, 255, 255);
    // A ring wider than the picture shows nothing more; the limit keeps sizes and offsets in range.
    const int border = std::clamp(SaturatedRound(borderWidth * 0.003 * textHeight), 1,
                                  std::max({1, renderer.BitmapWidth(), renderer.BitmapHeight()}));
    // The thick variant applies only to dark text and a border mode above 1.
    const bool thick = !light && borderMode > 1;
    // The extent vectors of the turned text box.
    const double cosD = std::cos(angleRadians);
    const double sinD = std::sin(angleRadians);
    // e1 runs along the text's width and e2 down its height, both turned by the angle with screen
    // y downwards.
    const Point2D e1{textWidth * cosD, -textWidth * sinD};
    const Point2D e2{textHeight * sinD, textHeight * cosD};
    // The mask never needs to be larger than twice the picture.
    CanvasSize size{2 * renderer.BitmapWidth() + 2 * border + 2, 2 * renderer.BitmapHeight() + 2 * border + 2};
    const CanvasFont font = canvas.Font();
    MemoryDC dc;
    Bitmap24 mask;
    // A failed mask raises memory-failure level 3. False tells DrawString to write the text
    // plainly instead.
    if (!DrawBorderedText(text, mask, dc, &font, e1, e2, size, border, thick)) {
        renderer.RaiseMemoryFailure(3);
        return false;
    }
    // The mask holds the text origin at (R(b + 1 + offset) - 1) on each axis.
    const double offsetX = std::abs(std::min(e1.x, 0.0) + std::min(e2.x, 0.0));
    const double offsetY = std::abs(std::min(e1.y, 0.0) + std::min(e2.y, 0.0));
    // With border 1 and offsetX 40, left = x + 1 - 42 = x - 41, which puts the mask's text origin
    // on (x, y).
    const int left = Moved(x, 1 - SaturatedRound(border + 1 + offsetX));
    const int top = Moved(y, 1 - SaturatedRound(border + 1 + offsetY));
    CompositeBorderedMask(renderer, mask, left, top, textColour, borderColour);
    return true;
}

}  // namespace Brisol
