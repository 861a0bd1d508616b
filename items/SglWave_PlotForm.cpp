/*
 * Draws the spectrum locus item and keeps its settings. Preparation remembers the plane mapper.
 * DrawLines draws the locus as a smoothly interpolated polyline plus a straight line between its
 * first and last samples. DrawMarksAndLabels walks a wavelength list, either the automatic one for
 * the output scale type or the item's own rows with steps, and hands each position to
 * DrawPosition, which turns its mark and number away from a fixed reference point. Both drawing
 * passes hold the shared drawing lock and a pushed clip level for their whole run.
 */
#include "items/SglWave_PlotForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

#include "core/CFormat.h"
#include "core/ColorMatchingFunctions.h"
#include "core/Interpolate.h"
#include "core/Parabola.h"
#include "core/PlaneNumerics.h"
#include "core/QoTextFile.h"
#include "core/SaturatedInt.h"
#include "core/ObserverTables.h"
#include "model/DataBlockReader.h"
#include "render/GraphBitmap.h"
#include "render/NumberSeries.h"
#include "render/MonoDashLine.h"

namespace Brisol {

namespace {

// Each table interval is split into this many interpolated pieces, so n samples give (n - 1) * 4 +
// 1 polyline points; n = 3 gives 9.
constexpr int kPiecesPerSample = 4;
// Caps the positions one list row can produce, whatever its step.
constexpr int kMaxPositionsPerRow = 100;
// The point the wavelength numbers are turned away from.
constexpr double kReferenceX = 0.3062;
constexpr double kReferenceY = 0.31;
// The item's own list starts as 20 rows from 440 nm in 10 nm steps, so 440 to 630.
constexpr int kOwnListRows = 20;
constexpr double kOwnListStart = 440.0;

// Smooth interpolation at a fractional row index; the in-range flag is dropped, so callers keep
// their indexes inside the table themselves.
double SampleAt(const std::vector<double>& table, double index)
{
    bool inRange = false;
    return InterpolateSmooth(table, index, inRange);
}

// The spectrum locus x and y of the current observer, a row per tabulated wavelength.
void CopyLocusTables(std::vector<double>& x, std::vector<double>& y)
{
    // Copied on each drawing pass rather than kept, so each pass uses the tables as they are at
    // that moment.
    S2d_fmap tableX;
    S2d_fmap tableY;
    CopySpectrumLocusXy(tableX, tableY);
    x.assign(tableX.Samples().begin(), tableX.Samples().end());
    y.assign(tableY.Samples().begin(), tableY.Samples().end());
}

}  // namespace

SglWave_PlotForm::SglWave_PlotForm()
{
    SetDefaults();
}

void SglWave_PlotForm::SetDefaults()
{
    SetLocusDefaults();
    label.borderWidth = 20;
    label.form = LabelForm::HzShift;
    SetLabelType(kLandscape);
    markSize = 1.0;
    automaticList = true;
    wavelengths.SetCount(kOwnListRows);
    wavelengths.Allocate();
    for (int i = 0; i < kOwnListRows; ++i) {
        wavelengths.marks[static_cast<std::size_t>(i)] = kOwnListStart + 10.0 * i;
    }
}

// Builds rows - 1 values from the lower end in 10 nm steps and puts the upper end last; scale type
// 0 shifts both ends up 10 nm, and types 1 and 2 raise the upper end and use 22 rows.
std::vector<double> SglWave_PlotForm::AutomaticWavelengths(int scale)
{
    double lower = 440.0;
    double upper = 640.0;
    int rows = 20;
    if (scale == 0) {
        lower = 450.0;
        upper = 650.0;
    } else if (scale == 1 || scale == 2) {
        upper = 660.0;
        rows = 22;
    }
    std::vector<double> list;
    for (int k = 0; k + 1 < rows; ++k) {
        list.push_back(lower + 10.0 * k);
    }
    list.push_back(upper);
    return list;
}

bool SglWave_PlotForm::Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool /*force*/)
{
    // When the shared locus preparation refuses, nothing is remembered and the item is not
    // plotted.
    if (!BeginLocusPreparation(renderer, diagram, nesting)) {
        return false;
    }
    planeMapper = engine.GetPlaneMapper();
    return CheckPlottable(renderer);
}

void SglWave_PlotForm::DrawLines(GraphBitmap& renderer)
{
    if (!mainLineOn || !LocusDrawable(renderer)) {
        return;
    }
    std::vector<double> x;
    std::vector<double> y;
    CopyLocusTables(x, y);
    // The shorter table sets the count, so x and y are always read at the same rows.
    const int n = static_cast<int>(std::min(x.size(), y.size()));
    if (n < 1) {
        return;
    }

    // There is no return between here and PopClipLevel, which keeps the push and pop balanced
    // while the lock is held.
    std::lock_guard lock(GraphBitmap::DrawingLock());
    renderer.PushClipLevel(1);
    engine.SelectPlaneMapper(0, renderer.OutputScaleType());
    Canvas& dc = renderer.CurrentDC();
    // At least one pixel wide, even when the set width rounds to zero.
    const int width = std::max(1, renderer.LineWidthPixels(mainLineWidth));
    dc.SetPen(CanvasPen{PenKind::Solid, width, static_cast<ColorRef>(mainLineColour), {}});

    const auto toPixel = [this](double px, double py) {
        const PixelPoint p = engine.ToPixel(engine.MapToPlane(px, py, 0.0));
        return CanvasPoint{p.x, p.y};
    };
    std::vector<CanvasPoint> outline;
    outline.reserve(static_cast<std::size_t>((n - 1) * kPiecesPerSample + 1));
    // The first sample starts the outline; each interval then adds its pieces at t = i + 0.25,
    // 0.5, 0.75 and 1, ending on the next sample.
    outline.push_back(toPixel(x[0], y[0]));
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = 1; j <= kPiecesPerSample; ++j) {
            const double t = i + static_cast<double>(j) / kPiecesPerSample;
            outline.push_back(toPixel(SampleAt(x, t), SampleAt(y, t)));
        }
    }
    dc.Polyline(outline);

    MonoDashLine drawer(kLineSolid, mainLineWidth, renderer.DashBase());
    drawer.SetLimits(renderer.BitmapWidth(), renderer.BitmapHeight());
    const auto last = static_cast<std::size_t>(n - 1);
    // The straight line from the first to the last tabulated sample closes the locus, drawn with
    // the dash drawer limited to the bitmap.
    DrawMappedLine(renderer, drawer, x[0], y[0], x[last], y[last]);
    renderer.PopClipLevel();
}

void SglWave_PlotForm::DrawMarksAndLabels(GraphBitmap& renderer)
{
    if (!label.plot || !LocusDrawable(renderer) || GetLabelType() == kNoLabel) {
        return;
    }
    std::vector<double> x;
    std::vector<double> y;
    CopyLocusTables(x, y);

    std::vector<double> marks;
    std::vector<double> steps;
    // The automatic list has zero steps, so each of its rows gives one numbered position.
    if (automaticList) {
        marks = AutomaticWavelengths(renderer.OutputScaleType());
        steps.assign(marks.size(), 0.0);
    } else {
        const std::size_t rows = wavelengths.Rows();
        marks.assign(wavelengths.marks.begin(), wavelengths.marks.begin() + static_cast<std::ptrdiff_t>(rows));
        steps.assign(wavelengths.steps.begin(), wavelengths.steps.begin() + static_cast<std::ptrdiff_t>(rows));
    }

    std::lock_guard lock(GraphBitmap::DrawingLock());
    renderer.PushClipLevel(1);
    engine.SelectPlaneMapper(0, renderer.OutputScaleType());
    // Drawing sets the label's form and marks per number; the stored settings are given back after.
    const PointLabelSettings stored = label;
    // Fit-line labels take the radius form, the others the horizontal shift form.
    label.form = GetLabelType() == kFitLine ? LabelForm::Radius : LabelForm::HzShift;
    label.inverted = fontInversion;
    // A circle mark is a dot of 1.5 mark sizes; the other marks and the unnumbered positions have none.
    label.dot = false;
    label.dotSize = 1.5 * markSize;
    SetUpMarkDrawing(renderer);
    const Point2D reference = engine.MapToPlane(kReferenceX, kReferenceY, 0.0);
    NumberSeries series(renderer);

    for (std::size_t r = 0; r < marks.size(); ++r) {
        const double v = marks[r];
        const double a = steps[r];
        // A row's positions run up to the next row's wavelength, and the last row ends at itself;
        // rows followed by a lower wavelength are skipped. Example: 500 with step 5 before 520
        // gives 500 numbered, then 505, 510, 515 and 520 unnumbered.
        const double w = r + 1 < marks.size() ? marks[r + 1] : v;
        if (!(v <= w)) {
            continue;
        }
        for (int k = 0; k < kMaxPositionsPerRow; ++k) {
            const double p = v + k * a;
            // The 1e-9 margin keeps the end wavelength when repeated steps land a hair above it.
            if (k > 0 && p > w + 1e-9) {
                break;
            }
            DrawPosition(renderer, x, y, reference, p, k == 0, series);
            // A zero or negative step, or a row ending on itself, gives the numbered position
            // alone.
            if (!(a > 0.0 && v != w)) {
                break;
            }
        }
    }
    // Only the base label settings are restored, undoing the form, inversion and dot changes made
    // above.
    static_cast<PointLabelSettings&>(label) = stored;
    renderer.PopClipLevel();
}

void SglWave_PlotForm::DrawPosition(GraphBitmap& renderer, const std::vector<double>& x,
                                    const std::vector<double>& y, const Point2D& reference, double p,
                                    bool numbered, NumberSeries& series)
{
    const int n = static_cast<int>(std::min(x.size(), y.size()));
    // The wavelength becomes a row index counted from the first locus wavelength, one row per
    // nanometre: p = first + 80 reads row 80.
    const double c = p - kSpectrumLocusFirstWavelength;
    // The normal needs the samples on both sides: c - 1 and c + 1 lie in the tables.
    if (!(c >= 1.0 && c <= n - 2)) {
        return;
    }
    if (!numbered && GetMarkType() != kPline) {
        return;
    }
    const auto planeAt = [&](double t) { return engine.MapToPlane(SampleAt(x, t), SampleAt(y, t), 0.0); };
    const Point2D q0 = planeAt(c - 1.0);
    const Point2D q1 = planeAt(c);
    const Point2D q2 = planeAt(c + 1.0);
    // The normal of the parabola through three samples one row apart, taken at the middle one;
    // flipping it when it points toward the reference makes it face away from that point.
    Point2D normal = ParabolaNormalAtMiddle(q0, q1, q2);
    if ((q1.x - reference.x) * normal.x + (q1.y - reference.y) * normal.y < 0.0) {
        normal = {-normal.x, -normal.y};
    }
    const double angle = DirectionAngle(normal.x, normal.y) * 180.0 / std::numbers::pi;
    const double tick = GetStandardTickLength() * markSize;

    // An unnumbered position (drawn for pline marks only) has a lead line of half the length.
    SetUpNumberMark(numbered ? tick : tick / 2.0, numbered ? tick / 2.0 : 0.0);
    // The number, rounded to a whole nanometre, is tried along the normal and then opposite to it;
    // a true result means it was placed.
    if (numbered && label.DrawNumber(renderer, series, std::array<double, 2>{angle, angle + 180.0},
                                     CFormat("%d", SaturatedRound(p)), q1.x, q1.y)) {
        return;
    }
    // The mark alone: an unnumbered position, or a number that fits nowhere.
    label.DrawString(renderer, angle, std::string(), q1.x, q1.y, false, true);
}

std::uint8_t SglWave_PlotForm::GetFreeBlueLevel()
{
    // The lowest blue level that none of the line, font or mark colours uses.
    return LowestFreeBlue({mainLineColour, label.fontColour, MarkColour()});
}

void SglWave_PlotForm::WriteTag(std::string& out) const
{
    out += "WAVELENGTH_FORM\n";
}

void SglWave_PlotForm::WriteBody(std::string& out) const
{
    // The order must match ReadBody: mark size, then the list flag, then the list.
    out += CFormat(" %f ", markSize);
    out += CFormat(" %d\n", automaticList ? 1 : 0);
    WriteListAndBody(out, wavelengths, " %f  %f\n");
}

bool SglWave_PlotForm::ReadBody(QoTextFile& file)
{
    DataBlockReader reader(file, "ColorPlotData");
    // Mark size and the list flag must both be read before the list; either failing fails the
    // whole body.
    if (!reader.ReadReal(markSize) || !reader.ReadFlag(automaticList)) {
        return reader.Fail();
    }
    return ReadListAndBody(reader, file, wavelengths);
}

bool SglWave_PlotForm::WriteSummary(ChromaDataSummaryConv& /*summary*/, GraphBitmap& /*renderer*/,
                                    std::string& /*text*/)
{
    // The locus adds nothing to the summary and reports success.
    return true;
}

std::unique_ptr<ColorPlotData> SglWave_PlotForm::Clone() const
{
    auto copy = std::make_unique<SglWave_PlotForm>();
    // Copies the base data and form settings first, then this item's own fields.
    copy->CopyFrom(*this);
    copy->CopyFormSettings(*this);
    copy->markSize = markSize;
    copy->wavelengths.CopyFrom(wavelengths);
    copy->automaticList = automaticList;
    return copy;
}

const char* SglWave_PlotForm::GetKindName() const
{
    return "Spectrum locus";
}

ItemKind SglWave_PlotForm::GetKind() const
{
    return ItemKind::SpectrumLocus;
}

int SglWave_PlotForm::GetSummaryItemNames(std::vector<std::string>& names) const
{
    return CommonSummaryItemNames(names);
}

}  // namespace Brisol
