// The texts of a diagram: axis numbers with their ticks, axis letters and subscripts, the polar
// angle and radius numbers, the title at the bottom right or the caption of L*a*b* and HSV plots.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/CFormat.h"
#include "core/NumberText.h"
#include "core/SaturatedInt.h"
#include "model/ChromaticityFigure.h"
#include "model/ItemKind.h"
#include "model/PlotPointString.h"
#include "model/PlotScaleAndArea.h"
#include "render/GraphBitmap.h"
#include "render/NumberSeries.h"

namespace Brisol {
namespace {

// Draws the diagram's texts onto the current canvas of GraphBitmap. Each axis routine selects its
// number font before measuring, builds one printf format shared by all its tick values, and places
// a number only where that pass's NumberSeries reports free room. Tick marks are drawn with an
// axis pen, and the previous pen is put back afterwards. DrawXAxisNumbers and DrawPolarAxisLetters
// store letterRow_, which DrawTitles reads to size the caption on scales that are not chromaticity
// planes. DrawTitles switches to the main layer, updates textSize_, draws the title or caption and
// the polar letters, then reselects the layer that was current before. Font face names are cut to
// at most 31 UTF-8 characters.
constexpr std::size_t kMaxFaceCharacters = 31;

bool IsHsv(int type)
{
    return type == kScaleHsvCone || type == kScaleHsvCylinder;
}

// Values below 1e-5 of the step are printed as 0.
double TickValue(double first, double step, int i)
{
    const double v = first + i * step;
    // Snapping removes rounding residue, so "-0.0" or a long fraction is never printed. For
    // example, -0.3 + 3 * 0.1 gives about 5.6e-17, which becomes 0. With a zero step the threshold
    // is 0, so v is returned unchanged.
    return std::fabs(v) < std::fabs(step) * 1e-5 ? 0.0 : v;
}

// The box of a number written from `left` on `baseline`: digits reach 0.7 of the cell above the
// baseline, the rest of the cell lies below it.
CanvasRect BaselineTextBox(int left, int baseline, CanvasSize extent)
{
    // Example: with a cell height of 20, top is baseline - 14, and the box spans baseline - 14 to
    // baseline + 6.
    const int top = baseline - SaturatedRound(0.7 * extent.cy);
    return {left, top, left + extent.cx, top + extent.cy};
}

// Returns the byte length of the first `characters` code points, or text.size() if the text is
// shorter. Example: "é" occupies two bytes but counts as one character.
std::size_t Utf8Prefix(std::string_view text, std::size_t characters)
{
    std::size_t bytes = 0;
    for (std::size_t n = 0; n < characters && bytes < text.size(); ++n) {
        ++bytes;
        // Bytes of the form 10xxxxxx continue the current UTF-8 sequence, so they are absorbed
        // into the character just counted.
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0U) == 0x80U) {
            ++bytes;
        }
    }
    return bytes;
}

}  // namespace

CanvasFont FillBoldLogFont(std::string_view face, int height)
{
    CanvasFont font;
    // The cut falls on a character boundary, so a multi-byte sequence is never split.
    font.face = std::string(face.substr(0, Utf8Prefix(face, kMaxFaceCharacters)));
    font.cellHeight = height;
    font.weight = kFontWeightBold;
    font.italic = false;
    font.escapement = 0;
    font.quality = FontQuality::Default;
    return font;
}

CanvasFont GraphBitmap::CreateTextFont(double size, double angleDegrees) const
{
    // The size is scaled by altSizeScale_ and rounded half up, with a floor of 1. For example, 12
    // * 1.25 = 15 gives 15, and 12.4 * 1.25 = 15.5 gives 16. The result is then scaled by
    // fontSizeRatio_ into the cell height.
    const double scaled = std::max(1.0, std::floor(size * altSizeScale_ + 0.5));
    CanvasFont font = diagramFont_;
    font.cellHeight = std::max(1, SaturatedRound(scaled * fontSizeRatio_));
    // Escapement is in tenths of a degree, so an angle of 90 becomes 900.
    font.escapement = SaturatedRound(10.0 * angleDegrees);
    font.quality = FontQuality::NonAntialiased;
    return font;
}

// The field width is one more than the largest digit count that CountFixedDigits returns. The
// precision is 6 minus the fewest zeros it reports, never below 0. Example: counts of 4 and fewest
// zeros of 4 give "%5.2f". When count is 0 the precision is 0.
GraphBitmap::NumberFormat GraphBitmap::MeasureAxisNumbers(double first, double step, int count)
{
    int characters = 0;
    int fewestZeros = 6;
    for (int i = 0; i < count; ++i) {
        int zeros = 0;
        characters = std::max(characters, CountFixedDigits(zeros, TickValue(first, step, i)));
        fewestZeros = std::min(fewestZeros, zeros);
    }
    NumberFormat format;
    format.format = CFormat("%%%d.%df", 1 + characters, std::max(0, 6 - fewestZeros));
    // Text is measured with whatever font the canvas holds, so callers must select the number font
    // before calling this. DrawXAxisNumbers and DrawYAxisNumbers both do so.
    Canvas& dc = CurrentDC();
    for (int i = 0; i < count; ++i) {
        const CanvasSize size = dc.TextExtent(CFormat(format.format.c_str(), TickValue(first, step, i)));
        format.width = std::max(format.width, size.cx);
        format.height = std::max(format.height, size.cy);
    }
    return format;
}

void GraphBitmap::DrawLetter(Canvas& dc, int x, int y, const std::string& text, const CanvasFont& font)
{
    // An empty text leaves the canvas font unchanged.
    if (text.empty()) {
        return;
    }
    dc.SetFont(font);
    dc.TextOut(x, y, text);
}

void GraphBitmap::DrawXAxisNumbers()
{
    const GraphViewProperty& style = diagram_->style;
    const PlotScaleAndArea& area = *area_;
    const int type = area.scaleType;
    Canvas& dc = CurrentDC();
    dc.SetFont(CreateTextFont(style.xAxisNumberSize));
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    // With centre and baseline alignment, x is the middle of each number. This matches the box
    // computed from x - extent.cx / 2.
    dc.SetTextAlign(kAlignCenter | kAlignBaseline);
    dc.SetTextColor(static_cast<ColorRef>(style.xAxisTextColour));
    const CanvasPen oldPen = dc.Pen();
    dc.SetPen(CanvasPen{PenKind::Solid, LineWidthPixels(style.mainGridWidth), static_cast<ColorRef>(style.axisColour), {}});
    const NumberFormat format = MeasureAxisNumbers(gridX_.first, gridX_.step, gridX_.count);
    // The numbers sit 1.2 number heights below the bottom edge of the box. The ticks run from that
    // edge 5 scaled pixels downward.
    const int gap = SaturatedInt(1.2 * format.height);
    const int base = SaturatedInt(PixelY(y0_));
    const int tick = SaturatedRound(5.0 * pixelScale_);
    if (area.xGrid.ticks) {
        NumberSeries series(*this);
        for (int i = 0; i < gridX_.count; ++i) {
            const double v = TickValue(gridX_.first, gridX_.step, i);
            const int x = SaturatedInt(PixelX(v));
            const std::string text = CFormat(format.format.c_str(), v);
            const CanvasSize extent = dc.TextExtent(text);
            const CanvasRect box = BaselineTextBox(x - extent.cx / 2, base + gap, extent);
            // The tick is drawn even when its number is left out because it would cover an earlier
            // one.
            if (series.Fits(box)) {
                dc.TextOut(x, base + gap, text);
                series.Take(box);
            }
            dc.MoveTo(x, base);
            dc.LineTo(x, base + tick);
        }
    }
    dc.SetPen(oldPen);
    // The letter row lies one more number height below the numbers' baseline.
    const int letterBase = format.height + gap + base;

    const bool polarHsv = IsHsv(type) && area.polarPlot;
    const std::string letter = type == kScaleXy || (IsHsv(type) && !polarHsv) ? "x"
                               : type == kScaleUv                            ? "u"
                               : type == kScaleUvPrime                       ? "u'"
                               : type == kScaleLab                           ? "a*"
                               : polarHsv                                    ? "H"
                                                                             : "";
    const CanvasFont letterFont = CreateTextFont(style.xAxisLabelSize);
    dc.SetFont(letterFont);
    const CanvasSize extent = letter.empty() ? CanvasSize{} : dc.TextExtent(letter);
    // For "x" and "u" only 0.7 of the cell is used, since these glyphs have no ascender. The
    // letter is lowered by a quarter of this height.
    const int h = letter == "x" || letter == "u" ? extent.cy * 7 / 10 : extent.cy;
    const int row = letterBase + h / 4;
    const int middle = SaturatedInt(PixelX((x0_ + x1_) / 2.0));
    if (style.originAxesPlot) {
        // The letter is still drawn centred on the baseline, because the number alignment stays in
        // effect.
        DrawLetter(dc, middle, row, letter, letterFont);
    }
    // letterRow_ is stored even when no letter is drawn, because DrawTitles always needs a row to
    // size its text.
    letterRow_ = row;

    const int observer = background_->observerField;
    const bool hsvRect = IsHsv(type) && !polarHsv;
    // Rectangular HSV plots get " H-S" and never "10". Other scales get "10" for the 10-degree
    // observer. For polar HSV with observer 10 the subscript stays empty, so DrawLetter draws
    // nothing.
    if (!letter.empty() && style.originAxesPlot && (hsvRect || observer == 10)) {
        std::string subscript = hsvRect ? " H-S" : "";
        if (observer == 10 && !IsHsv(type)) {
            subscript += "10";
        }
        // The subscript starts one letter width to the right, or 0.8 of it for "u'". On
        // rectangular HSV it starts 1.5 times further. It is lowered by h / 8 and drawn at 1 / 2.5
        // of the letter size.
        double offset = type == kScaleUvPrime ? 0.8 * extent.cx : extent.cx;
        if (hsvRect) {
            offset *= 1.5;
        }
        DrawLetter(dc, middle + SaturatedInt(offset), row + h / 8, subscript, CreateTextFont(style.xAxisLabelSize / 2.5));
    }
}

void GraphBitmap::DrawYAxisNumbers()
{
    const GraphViewProperty& style = diagram_->style;
    const PlotScaleAndArea& area = *area_;
    const int type = area.scaleType;
    Canvas& dc = CurrentDC();
    dc.SetFont(CreateTextFont(style.yAxisNumberSize));
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.SetTextAlign(kAlignLeft | kAlignBaseline);
    dc.SetTextColor(static_cast<ColorRef>(style.yAxisTextColour));
    const CanvasPen oldPen = dc.Pen();
    dc.SetPen(CanvasPen{PenKind::Solid, LineWidthPixels(style.mainGridWidth), static_cast<ColorRef>(style.axisColour), {}});
    const NumberFormat format = MeasureAxisNumbers(gridY_.first, gridY_.step, gridY_.count);
    const int left = SaturatedInt(PixelX(x0_));
    // The number column starts half a number height plus the widest number to the left of the
    // box's left edge.
    const int column = left - SaturatedRound(format.width + format.height / 2.0);
    const int tick = SaturatedRound(5.0 * pixelScale_);
    if (area.yGrid.ticks) {
        NumberSeries series(*this);
        for (int i = 0; i < gridY_.count; ++i) {
            const double v = TickValue(gridY_.first, gridY_.step, i);
            const int y = SaturatedInt(PixelY(v));
            // Digits reach 0.7 of the cell above the baseline. Setting the baseline 0.3 cell
            // heights below the grid line therefore centres them on it to within 0.05 of a cell.
            const int baseline = y + SaturatedRound(0.3 * format.height);
            const std::string text = CFormat(format.format.c_str(), v);
            const CanvasSize extent = dc.TextExtent(text);
            const CanvasRect box = BaselineTextBox(column, baseline, extent);
            if (series.Fits(box)) {
                dc.TextOut(column, baseline, text);
                series.Take(box);
            }
            dc.MoveTo(left, y);
            // Y ticks point left, outward from the left edge.
            dc.LineTo(left - tick, y);
        }
    }
    dc.SetPen(oldPen);

    const bool polarHsv = IsHsv(type) && area.polarPlot;
    struct Letter {
        std::string text;
        double factor;
    };
    // The factor sets how many letter widths the letter stands left of the number column when it
    // is not rotated.
    const Letter letter = type == kScaleXy || (IsHsv(type) && !polarHsv) ? Letter{"y", 1.5}
                          : type == kScaleUv                            ? Letter{"v", 1.7}
                          : type == kScaleUvPrime                       ? Letter{"v'", 1.2}
                          : type == kScaleLab                           ? Letter{"b*", 1.2}
                          : polarHsv                                    ? Letter{"S", 1.5}
                                                                        : Letter{"", 1.0};
    if (letter.text.empty()) {
        return;
    }
    const bool rotated = area.yAxisNameRotated;
    const double angle = rotated ? 90.0 : 0.0;
    const CanvasFont letterFont = CreateTextFont(style.yAxisLabelSize, angle);
    dc.SetFont(letterFont);
    const CanvasSize extent = dc.TextExtent(letter.text);
    const int n = extent.cx;
    const int h = extent.cy;
    // The letter's baseline lies one letter height below the vertical middle of the box.
    int k = SaturatedInt(PixelY((y0_ + y1_) / 2.0)) + h;
    int p = rotated ? column - h : column - SaturatedInt(n * letter.factor);
    const int observer = background_->observerField;
    // For the 10-degree observer, room is made for the subscript. A rotated letter moves down by
    // half its width, and an upright letter moves left by that amount.
    if (observer == 10) {
        if (rotated) {
            k += n / 2;
        } else {
            p -= n / 2;
        }
    }
    if (IsHsv(type)) {
        p -= n;
    }
    // The clamp keeps the letter on the bitmap. A rotated letter needs at least its height, h, to
    // the left.
    p = std::max(p, rotated ? h : 0);
    if (!style.originAxesPlot) {
        return;
    }
    DrawLetter(dc, p, k, letter.text, letterFont);
    const bool hsvRect = IsHsv(type) && !polarHsv;
    std::string subscript = hsvRect ? " H-S" : "";
    // Unlike the x axis, polar plots never get the "10" subscript here.
    if (observer == 10 && !IsHsv(type) && !area.polarPlot) {
        subscript += "10";
    }
    const int offset = SaturatedInt(hsvRect ? 1.2 * n : n);
    const CanvasFont small = CreateTextFont(style.yAxisLabelSize / 2.5, angle);
    if (rotated) {
        // A rotated subscript is offset along y rather than x, so that it follows the turned
        // letter.
        DrawLetter(dc, p + format.height / 8, k - offset, subscript, small);
    } else {
        DrawLetter(dc, p + offset, k + format.height / 8, subscript, small);
    }
}

// Returns false when the segment meets none of the enabled edges inside the box. When it meets
// several, the first in edge order wins, not the one nearest to inner.
bool GraphBitmap::ClipRayToBox(Point2D inner, Point2D outer, const rectBoxLine& sides, Point2D& crossing) const
{
    // Edges in the order bottom, top, left, right, each only where its side flag is set.
    const struct {
        bool on;
        bool vertical;
        double edge;
    } edges[] = {
        {sides.sides[3], false, y0_},
        {sides.sides[2], false, y1_},
        {sides.sides[1], true, x0_},
        {sides.sides[0], true, x1_},
    };
    for (const auto& e : edges) {
        const double from = e.vertical ? inner.x : inner.y;
        const double to = e.vertical ? outer.x : outer.y;
        // A segment parallel to an edge never crosses it, and skipping it avoids a division by
        // zero.
        if (!e.on || from == to) {
            continue;
        }
        // t is the fraction of the way from inner to outer. Example: inner (0, 0), outer (2, 1)
        // and right edge x1_ = 1 give t = 0.5 and p = (1, 0.5).
        const double t = (e.edge - from) / (to - from);
        if (t < 0.0 || t > 1.0) {
            continue;
        }
        // The crossing lies on the edge itself: interpolating that coordinate too could round it
        // just outside the box.
        Point2D p{inner.x + t * (outer.x - inner.x), inner.y + t * (outer.y - inner.y)};
        (e.vertical ? p.x : p.y) = e.edge;
        // The check rejects crossings of the edge's extension beyond the box's corners.
        if (p.x >= x0_ && p.x <= x1_ && p.y >= y0_ && p.y <= y1_) {
            crossing = p;
            return true;
        }
    }
    return false;
}

void GraphBitmap::DrawPolarAngleNumbers()
{
    const GraphViewProperty& style = diagram_->style;
    if (!area_->xGrid.ticks) {
        return;
    }
    PlotPointString label;
    label.form = LabelForm::HzRect;
    label.fontSize = 0.9 * style.xAxisNumberSize;
    label.fontColour = style.xAxisTextColour;
    label.sameColour = false;
    NumberSeries series(*this);
    bool zeroDrawn = false;
    double a = gridX_.first - gridX_.step;
    // The loop covers count + 1 angles, starting one step before gridX_.first. Angles outside
    // [angleMin_, angleMax_] or whose ray misses the frame are skipped.
    for (int i = 0; i <= gridX_.count; ++i, a += gridX_.step) {
        if (a < angleMin_ || a > angleMax_) {
            continue;
        }
        const double k = a * std::numbers::pi / 180.0;
        const Point2D inner{radiusMin_ * std::cos(k), radiusMin_ * std::sin(k)};
        const Point2D outer{radiusMax_ * std::cos(k), radiusMax_ * std::sin(k)};
        Point2D crossing;
        if (!ClipRayToBox(inner, outer, sideRecords_[0], crossing)) {
            continue;
        }
        // Negative angles are shown as their positive equivalent, so -30 prints as 330.
        double shown = a < 0.0 ? a + 360.0 : a;
        if (std::fabs(shown) < std::fabs(gridX_.step) * 1e-5) {
            shown = 0.0;
        }
        // 0 and 360 name the same ray, so only one of them is labelled. zeroDrawn is set only when
        // a label was actually drawn, so if 0 did not fit, 360 still gets a try.
        const bool zero = shown == 0.0 || shown == 360.0;
        if (zero && zeroDrawn) {
            continue;
        }
        // Where the number would lie across the frame, it goes beyond the edge that the ray
        // crosses, away from the box; where it would cover another number, it is left out.
        const double outward = crossing.x == x1_ ? 0.0 : crossing.x == x0_ ? 180.0 : crossing.y == y1_ ? 90.0 : -90.0;
        const std::string text = CFormat("%g", shown);
        // The ray angle and the outward direction are passed as two candidate directions.
        bool drawn = label.DrawNumber(*this, series, std::array<double, 2>{a, outward}, text, crossing.x, crossing.y);
        if (!drawn) {
            // Where the margin beside the box is narrow, the number stands closer to the frame.
            const double distance = label.distance;
            label.distance = 0.0;
            drawn = label.DrawNumber(*this, series, std::array<double, 1>{outward}, text, crossing.x, crossing.y);
            // The saved distance is restored, so the next angle again tries at the normal distance
            // first.
            label.distance = distance;
        }
        zeroDrawn = zeroDrawn || (zero && drawn);
    }
}

void GraphBitmap::DrawPolarRadiusNumbers()
{
    const GraphViewProperty& style = diagram_->style;
    if (!area_->yGrid.ticks) {
        return;
    }
    PlotPointString label;
    label.form = LabelForm::HzShift;
    label.fontSize = 0.9 * style.yAxisNumberSize;
    label.fontColour = style.yAxisTextColour;
    label.sameColour = false;
    NumberSeries series(*this);
    // The label of radius e at the plane point (x, y) when that lies in the box, in `direction`,
    // unless it would cover another radius number or the frame.
    const auto draw = [&](double x, double y, double e, double direction) {
        if (x >= x0_ && x <= x1_ && y >= y0_ && y <= y1_) {
            label.DrawNumber(*this, series, std::array<double, 1>{direction}, CFormat("%g", e), x, y);
        }
    };
    const rectBoxLine& edges = sideRecords_[1];
    const rectBoxLine& halfAxes = sideRecords_[2];
    double e = gridY_.first - gridY_.step;
    for (int i = 0; i <= gridY_.count; ++i, e += gridY_.step) {
        // Non-positive radii and radii outside [radiusMin_, radiusMax_] get no label.
        if (e <= 0.0 || e < radiusMin_ || e > radiusMax_) {
            continue;
        }
        // Both crossings of the circle with an edge: right 0, left 180, top 90, bottom -90 degrees.
        const auto along = [&](bool on, bool vertical, double edge, double direction) {
            // The circle x² + y² = e² misses a line farther than e from the origin.
            if (!on || std::fabs(edge) > e) {
                return;
            }
            // Example: e = 5 with the right edge at x1_ = 3 gives h = 4. This yields points (3, 4)
            // and (3, -4), each labelled only if it lies in the box.
            const double h = std::sqrt(e * e - edge * edge);
            for (const double other : {h, -h}) {
                vertical ? draw(edge, other, e, direction) : draw(other, edge, e, direction);
            }
        };
        // Edge flags come from sideRecords_[1] and half-axis flags from sideRecords_[2]. Their
        // index order is right, left, top, bottom, then +x, -x, +y, -y.
        along(edges.sides[0], true, x1_, 0.0);
        along(edges.sides[1], true, x0_, 180.0);
        along(edges.sides[2], false, y1_, 90.0);
        along(edges.sides[3], false, y0_, -90.0);
        // The half-axes through the origin: +x, -x below the axis, +y, -y beside it.
        const struct {
            bool on;
            double x;
            double y;
            double direction;
        } axes[] = {
            {halfAxes.sides[0], e, 0.0, -90.0},
            {halfAxes.sides[1], -e, 0.0, -90.0},
            {halfAxes.sides[2], 0.0, e, 0.0},
            {halfAxes.sides[3], 0.0, -e, 0.0},
        };
        for (const auto& axis : axes) {
            if (axis.on) {
                draw(axis.x, axis.y, e, axis.direction);
            }
        }
    }
}

// Returns the left x of the letter pair. When draw is false, only the position is computed and
// letterRow_ is set. Only L*a*b* and HSV scales have a first letter, so other scales draw nothing.
int GraphBitmap::DrawPolarAxisLetters(int leftLimit, bool draw)
{
    const GraphViewProperty& style = diagram_->style;
    const int type = area_->scaleType;
    const bool polarHsv = IsHsv(type) && area_->polarPlot;
    const std::string first = type == kScaleLab ? "h" : polarHsv ? "H" : IsHsv(type) ? "x" : "";
    const std::string second = type == kScaleUv         ? "v"
                               : type == kScaleUvPrime  ? "v'"
                               : type == kScaleLab      ? "C*"
                               : polarHsv               ? "S"
                                                        : "y";
    Canvas& dc = CurrentDC();
    const CanvasFont font = CreateTextFont(style.xAxisLabelSize);
    dc.SetFont(font);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.SetTextColor(static_cast<ColorRef>(style.xAxisTextColour));
    const CanvasSize extent = first.empty() ? CanvasSize{} : dc.TextExtent(first);
    const int w = extent.cx;
    // The row lies one letter height below the bottom edge of the box. Text is top-aligned from
    // here on.
    const int row = SaturatedInt(PixelY(y0_)) + extent.cy;
    int x = SaturatedInt(PixelX(x0_));
    // When there is room, the pair ends at least 8 letter widths left of leftLimit, which is the
    // title's left x. It also moves no further right than 2 widths left of the box's middle.
    // Example: w = 10 and leftLimit = 400 give min(320, middle - 20).
    if (leftLimit - 8 * w >= x) {
        x = std::min(leftLimit - 8 * w, SaturatedInt(PixelX((x0_ + x1_) / 2.0)) - 2 * w);
    }
    letterRow_ = row;
    if (!draw || !style.originAxesPlot || first.empty()) {
        return x;
    }
    const int observer = background_->observerField;
    const bool ten = observer == 10 && !IsHsv(type);
    const CanvasFont small = CreateTextFont(style.xAxisLabelSize / 2.5);
    DrawLetter(dc, x, row, first, font);
    if (ten) {
        DrawLetter(dc, x + w, row + extent.cy / 2, "10", small);
    }
    // The layout is first letter, then "-" at 2 widths, then the second letter at 3.5 widths, all
    // measured in widths of the first letter. The "10" subscripts are half a letter lower.
    DrawLetter(dc, x + 2 * w, row, "-", font);
    const int secondX = x + SaturatedInt(3.5 * w);
    const CanvasFont secondFont = CreateTextFont(style.yAxisLabelSize);
    DrawLetter(dc, secondX, row, second, secondFont);
    if (ten) {
        dc.SetFont(secondFont);
        DrawLetter(dc, secondX + dc.TextExtent(second).cx, row + extent.cy / 2, "10", small);
    }
    return x;
}

int GraphBitmap::DrawTitleText(const std::string& text)
{
    Canvas& dc = CurrentDC();
    const CanvasSize extent = dc.TextExtent(text);
    // The text ends one line height plus fringeOffset_ from the right edge. Its baseline lies a
    // third of a line height above the bottom fringe. The left x is returned for the polar
    // letters.
    const int x = width_ - fringeOffset_ - extent.cy - extent.cx;
    dc.TextOut(x, height_ - extent.cy / 3 - fringeOffset_, text);
    return x;
}

int GraphBitmap::DrawCaption(const CaptionLines& lines, bool lab)
{
    Canvas& dc = CurrentDC();
    std::array<CanvasSize, 5> sizes{};
    // At most 5 lines are measured. Lines not measured keep a zero size and so never widen the
    // caption.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        sizes[i] = dc.TextExtent(lines[i]);
    }
    const int mode = area_->commentMode;
    int o = 0;
    if (mode == 0 || (mode == 1 && !lab)) {
        o = sizes[0].cx;
    } else if (mode == 1) {
        o = std::max(sizes[0].cx, sizes[1].cx);
    } else if (mode == 2 || mode == 3) {
        for (const CanvasSize& size : sizes) {
            o = std::max(o, size.cx);
        }
    }
    const int h = sizes[0].cy;
    const int x = width_ - fringeOffset_ - h - o;
    int y = height_ - fringeOffset_ - h / 2;
    const int count = mode == 2 || mode == 3 ? 5 : mode == 1 && lab ? 2 : 1;
    dc.SetTextAlign(kAlignLeft | kAlignBaseline);
    for (int i = count - 1; i >= 0; --i, y -= h) {
        dc.TextOut(x, y, lines[static_cast<std::size_t>(i)]);
    }
    return x;
}

void GraphBitmap::DrawTitles()
{
    const Layer previous = current_;
    SelectLayer(Layer::Main);
    const GraphViewProperty& style = diagram_->style;
    const PlotScaleAndArea& area = *area_;
    const int type = area.scaleType;
    const bool first = IsChromaticityPlane(type);
    int b = textSize_;
    if (first) {
        // Chromaticity planes take their text size from the notes size. Other scales fit the
        // caption lines into the space below letterRow_.
        b = std::max(1, SaturatedInt(std::floor(style.notesSize * altSizeScale_ + 0.5)));
    } else {
        const int mode = area.commentMode;
        // Example: height_ 600, fringe 4 and letterRow_ 520 give room = 72 * 1.3 = 93.6. Mode 0
        // then gives b = 62, and modes 2 and 3 give 16. Other modes keep the previous textSize_.
        const double room = (height_ - 2.0 * fringeOffset_ - letterRow_) * 1.3;
        if (mode == 0 || (mode == 1 && type != kScaleLab)) {
            b = SaturatedRound(room / 1.5);
        } else if (mode == 1) {
            b = SaturatedRound(room / 2.2);
        } else if (mode == 2 || mode == 3) {
            b = SaturatedRound(room / 6.0);
        }
    }
    textSize_ = b;
    const int letterLimit = SaturatedInt(std::floor(style.xAxisLabelSize * 0.7 * altSizeScale_ + 0.5));
    // The text height is 0.8 or 0.6 of b, capped at 0.7 of the scaled x-axis label size. Example:
    // b = 16 gives 10.
    const int height = std::min(SaturatedRound(b * (first ? 0.8 : 0.6)), letterLimit);
    CanvasFont font = diagramFont_;
    font.cellHeight = std::max(1, SaturatedRound(height * fontSizeRatio_));
    font.escapement = 0;
    font.quality = FontQuality::NonAntialiased;
    Canvas& dc = CurrentDC();
    dc.SetFont(font);
    dc.SetTextColor(static_cast<ColorRef>(style.notesColour));
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.SetTextAlign(kAlignLeft | kAlignBaseline);
    const int observer = background_->observerField;
    const std::string field = ObserverFieldText(observer);
    // left starts at width_, so the polar letters fall back to the bitmap width when no title is
    // drawn.
    int left = width_;
    CaptionLines caption;
    switch (type) {
    case kScaleXy:
        // Observer 2 gives CIE1931 and observer 10 gives CIE1964. Any other value gives the
        // "CIE1931 xxx" text.
        left = DrawTitleText(field + (observer == 2 ? "CIE1931" : observer == 10 ? "CIE1964" : "CIE1931 xxx"));
        break;
    case kScaleUv:
        left = DrawTitleText(field + "CIE1960 UCS");
        break;
    case kScaleUvPrime:
        left = DrawTitleText(field + "CIE1976 UCS");
        break;
    case kScaleLab:
        FormatLabCaption(field, caption);
        left = DrawCaption(caption, true);
        break;
    case kScaleHsvCone:
    case kScaleHsvCylinder:
        FormatHsvCaption(field, type == kScaleHsvCylinder, caption);
        left = DrawCaption(caption, false);
        break;
    default:
        break;
    }
    if (area.polarPlot) {
        // The letters are drawn after the title, so they can be kept clear of its left x.
        DrawPolarAxisLetters(left, true);
    }
    SelectLayer(previous);
}

}  // namespace Brisol
