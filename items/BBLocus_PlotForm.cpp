/*
 * Draws the Planckian locus into a chromaticity figure as CIE 1960 u,v points mapped to the plane,
 * with optional Duv lines offset along the locus normal, isotemperature lines across them and
 * number labels for temperatures and Duv values, and reads and writes its settings as text.
 * Prepare must run first: ChooseTemperatures fills working_ and the range low_ to high_ that the
 * drawing reads. DrawLines and DrawMarksAndLabels each build their own Grid from the Planckian u
 * and v tables over that range, and each draws under the shared drawing lock at clip level 1.
 */
#include "items/BBLocus_PlotForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

#include "core/CFormat.h"
#include "core/Interpolate.h"
#include "core/NumberText.h"
#include "core/PlaneNumerics.h"
#include "core/QoTextFile.h"
#include "core/SaturatedInt.h"
#include "core/ObserverTables.h"
#include "model/DataBlockReader.h"
#include "model/LineStyle.h"
#include "render/GraphBitmap.h"
#include "render/NumberSeries.h"
#include "render/MonoDashLine.h"

namespace Brisol {

namespace {

// The index of each word is the stored numberLabels_ value: WriteBody indexes this array and
// ReadBody searches it, so the order must stay as it is for written text to read back.
constexpr const char* kNumberLabelWords[] = {"STRING_DUV", "STRING_TEMP", "STRING_DUVTEMP"};

// A major isotemperature mark and the spacing of the minor lines between it and the next mark; for
// example {2000, 50} draws minor lines every 50 up to the next mark.
struct TemperatureRow {
    double temperature;
    double step;
};

constexpr TemperatureRow kDefaultOwnList[] = {{1500, 100}, {2000, 100}, {3000, 100}, {4000, 100},
                                              {5000, 100}, {6000, 100}, {7000, 100}, {8000, 200},
                                              {10000, 500}, {12000, 500}, {15000, 1000}, {20000, 1000}};
// Used when ownList is off; it also has no 1500 row, unlike the default own list.
constexpr TemperatureRow kFixedList[] = {{2000, 50}, {3000, 100}, {4000, 100}, {5000, 100},
                                         {6000, 100}, {7000, 100}, {8000, 200}, {10000, 500},
                                         {12000, 500}, {15000, 1000}, {20000, 1000}};
// The range used when the list is fixed, or when an own list is empty or implausible.
constexpr double kFallbackLow = 2000.0;
constexpr double kFallbackHigh = 20000.0;

// Sets the count and allocates before filling, so marks and steps hold exactly rows.size()
// entries.
void FillList(NonlinearGridPoint& list, std::span<const TemperatureRow> rows)
{
    list.SetCount(static_cast<int>(rows.size()));
    list.Allocate();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        list.marks[i] = rows[i].temperature;
        list.steps[i] = rows[i].step;
    }
}

// The reciprocal temperature at a fractional table index; this is the inverse of the formula in
// PlanckianIndex.
double RecipAt(double index)
{
    return kPlanckianStart + index * kPlanckianStep;
}

// The fractional table index of a temperature; false for a temperature that is not positive or lies
// outside the table.
bool PlanckianIndex(double temperature, double& index)
{
    // The negated test also rejects NaN, which fails every comparison.
    if (!(temperature > 0.0) || !std::isfinite(temperature)) {
        return false;
    }
    index = (1.0 / temperature - kPlanckianStart) / kPlanckianStep;
    return index >= 0.0 && index <= kPlanckianSampleCount - 1;
}

// Table interpolation at a fractional index; the in-range flag is dropped, so the caller must keep
// the index sensible.
double Smooth(std::span<const double> table, double index)
{
    bool inRange = false;
    return InterpolateSmooth(table, index, inRange);
}

// The decimals of a Duv value: the smallest k (0 to 11) for which its fraction times 10^k lies
// within 1e-8 of an integer; 11 when none does.
int Decimals(double a)
{
    // Adding 1e-8 before flooring makes 2.9999999999 count as 3 with a fraction near 0. For a =
    // 0.015, f stays 0.015 and k = 3 is the first whole product (15). For a = -0.02, floor gives
    // -1, f = 0.98, and k = 2.
    const double f = std::abs(a - std::floor(a + 1e-8));
    double scale = 1.0;
    for (int k = 0; k <= 11; ++k) {
        const double v = f * scale;
        if (std::abs(v - std::round(v)) < 1e-8) {
            return k;
        }
        scale *= 10.0;
    }
    return 11;
}

// Converts DirectionAngle's radians to whole degrees, rounding with saturation.
double AngleDegrees(double dx, double dy)
{
    return static_cast<double>(SaturatedRound(DirectionAngle(dx, dy) * 180.0 / std::numbers::pi));
}

}  // namespace

// Duv lines sampled per table column: Cell(k, j) is the point at Duv duvStart + k * duvStep beside
// table index first + j.
struct BBLocus_PlotForm::Grid {
    int first = 0;  // table index of column 0
    int columns = 0;
    int rows = 0;
    double axisStart = 0.0;  // reciprocal temperature of column 0
    S2d_fmap u;
    S2d_fmap v;

    // Fractional column of a temperature on the grid's reciprocal axis; it may be negative or past
    // the last column.
    double ColumnOf(double temperature) const { return (1.0 / temperature - axisStart) / kPlanckianStep; }
};

// SetDefaults runs last and replaces the Duv range set here with -0.01, step 0.01, 3 lines. It
// leaves temperatures alone, so they keep the default own list.
BBLocus_PlotForm::BBLocus_PlotForm()
{
    duvStart = -0.02;
    duvStep = 0.01;
    duvCount = 5;
    duvSubdivisions = 2;
    FillList(temperatures, kDefaultOwnList);
    majorIsotemperature.width = 2.0;
    minorIsotemperature.width = 1.0;
    minorIsotemperature.style = kLineDot;
    majorDuv.width = 2.0;
    minorDuv.width = 1.0;
    minorDuv.style = kLineDash;
    SetDefaults();
}

// Three Duv lines at -0.01, 0 and +0.01, each split in two; the line and label settings return to
// their defaults.
void BBLocus_PlotForm::SetDefaults()
{
    SetLocusDefaults();
    label.automaticDirection = true;
    label.distance = GetStandardTickLength();
    label.distanceFlag = false;
    label.fixedDigits = true;
    label.digits = 0;
    label.form = LabelForm::Radius;
    label.box = false;
    label.dot = false;
    label.borderWidth = 0;
    SetLabelType(kFitLine);
    duvStart = -0.01;
    duvStep = 0.01;
    duvCount = 3;
    duvSubdivisions = 2;
    numberLabels_ = kDuvAndTemperature;
    minorIsotemperature.width = 1.0;
    minorIsotemperature.style = kLineDot;
    minorDuv.width = 1.0;
    minorDuv.style = kLineDash;
    majorIsotemperature.width = 2.0;
    majorDuv.width = 2.0;
}

void BBLocus_PlotForm::SetNumberLabels(int value)
{
    // Keeps the value a valid index into kNumberLabelWords for WriteBody.
    numberLabels_ = std::clamp(value, 0, 2);
}

// With an own list, the range is its rounded smallest and largest marks. For example, the default
// list gives 1500 to 20000. An empty list, a low end under 100, low not below high, or a high end
// over 1e7 falls back to 2000 to 20000.
void BBLocus_PlotForm::ChooseTemperatures()
{
    if (ownList) {
        working_.CopyFrom(temperatures);
        const std::size_t rows = working_.Rows();
        if (rows > 0) {
            const auto [lo, hi] = std::minmax_element(working_.marks.begin(),
                                                      working_.marks.begin() + static_cast<std::ptrdiff_t>(rows));
            low_ = RoundToInt(*lo);
            high_ = RoundToInt(*hi);
        }
        if (rows == 0 || low_ < 100.0 || low_ >= high_ || high_ > 10000000.0) {
            low_ = kFallbackLow;
            high_ = kFallbackHigh;
        }
    } else {
        FillList(working_, kFixedList);
        low_ = kFallbackLow;
        high_ = kFallbackHigh;
    }
}

bool BBLocus_PlotForm::Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool /*force*/)
{
    if (!BeginLocusPreparation(renderer, diagram, nesting)) {
        return false;
    }
    // BuildGrid, DrawLocus and the isotemperature drawing read working_, low_ and high_, so they
    // must be chosen before any drawing.
    ChooseTemperatures();
    return CheckPlottable(renderer);
}

// CIE 1960 u,v to x,y: x = 3u / (2u - 8v + 4) and y = 2v / (2u - 8v + 4), with the common factor 2
// cancelled. A zero denominator sends the point to -10000, -10000, far off the plane.
Point2D BBLocus_PlotForm::UvToPlane(double u, double v) const
{
    const double den = u - 4.0 * v + 2.0;
    double x = -10000.0;
    double y = -10000.0;
    if (den != 0.0) {
        x = 1.5 * u / den;
        y = v / den;
    }
    return engine.MapToPlane(x, y, 1.0 - x - y);
}

BBLocus_PlotForm::Grid BBLocus_PlotForm::BuildGrid() const
{
    const ObserverTables& tables = Spectral();
    const std::span<const double> tu = tables.planckU.Samples();
    const std::span<const double> tv = tables.planckV.Samples();
    const int n = static_cast<int>(std::min(tu.size(), tv.size()));

    Grid grid;
    // The factors 0.99999 and 1.00001 widen the range slightly, so a mark exactly at low_ or high_
    // still falls inside the grid.
    const int c = RoundToInt((1.0 / (low_ * 0.99999) - kPlanckianStart) / kPlanckianStep);
    const int e = RoundToInt((1.0 / (high_ * 1.00001) - kPlanckianStart) / kPlanckianStep);
    grid.first = c;
    // Two columns more than the span leave room past the high end for the interpolation and for
    // DrawDuvNumbers, which needs a column before the last. A span that yields fewer than one
    // column gives an empty grid.
    grid.columns = e - c + 2;
    grid.rows = std::clamp(duvCount, 0, kMaxDuvLines);
    grid.axisStart = RecipAt(c);
    if (n < 1 || grid.columns < 1 || grid.rows < 1) {
        grid.columns = 0;
        grid.rows = 0;
        return grid;
    }
    // A grid that cannot be held is not drawn, never written past.
    if (!grid.u.Allocate(grid.columns, grid.rows) || !grid.v.Allocate(grid.columns, grid.rows)) {
        grid.columns = 0;
        grid.rows = 0;
        return grid;
    }
    for (int j = 0; j < grid.columns; ++j) {
        // Columns past either end of the table repeat its end sample.
        const int index = std::clamp(c + j, 0, n - 1);
        const double uL = tu[static_cast<std::size_t>(index)];
        const double vL = tv[static_cast<std::size_t>(index)];
        bool inRange = false;
        const double du = InterpolateSmoothSlope(tu, index, inRange);
        const double dv = InterpolateSmoothSlope(tv, index, inRange);
        const double length = std::hypot(du, dv);
        for (int k = 0; k < grid.rows; ++k) {
            // The offset is along the unit normal (dv, -du) of the locus tangent. When the slope
            // is zero, the offset falls back to u alone.
            const double d = duvStart + k * duvStep;
            if (length == 0.0) {
                grid.u.Cell(k, j) = uL + d;
                grid.v.Cell(k, j) = vL;
            } else {
                grid.u.Cell(k, j) = uL + d * dv / length;
                grid.v.Cell(k, j) = vL - d * du / length;
            }
        }
    }
    return grid;
}

// Skips hidden styles and lines of fewer than two points. The pen is at least one pixel wide, and
// the polyline is clipped to the bitmap.
void BBLocus_PlotForm::DrawStyledLine(GraphBitmap& renderer, const gLineProp& style, const std::vector<Point2D>& plane)
{
    if (!style.visible || plane.size() < 2) {
        return;
    }
    Canvas& dc = renderer.CurrentDC();
    MonoDashLine drawer(style.style, style.width, renderer.DashBase());
    drawer.SetLimits(renderer.BitmapWidth(), renderer.BitmapHeight());
    dc.SetPen(drawer.CreatePen(style.style, style.width, std::max(1, renderer.LineWidthPixels(style.width)),
                               static_cast<ColorRef>(style.colour)));
    std::vector<CanvasPoint> points;
    points.reserve(plane.size());
    for (const Point2D& p : plane) {
        const PixelPoint pixel = engine.ToPixel(p);
        points.push_back({pixel.x, pixel.y});
    }
    drawer.DrawClippedPolyline(dc, points);
}

// Each row draws its major line and parts - 1 minor lines interpolated toward the next row; the
// last row draws its major line only. For example, start -0.01, step 0.01, 3 rows, 2 parts gives
// -0.01 major, -0.005 minor, 0 skipped, 0.005 minor and 0.01 major.
void BBLocus_PlotForm::DrawDuvLines(GraphBitmap& renderer, const Grid& grid)
{
    const int parts = std::max(duvSubdivisions, 1);
    std::vector<Point2D> line(static_cast<std::size_t>(grid.columns));
    for (int i = 0; i < grid.rows; ++i) {
        const int subdivisions = i + 1 < grid.rows ? parts : 1;
        for (int s = 0; s < subdivisions; ++s) {
            const double b = static_cast<double>(s) / parts;
            const double d = duvStart + (i + b) * duvStep;
            // A hundredth of a step absorbs rounding in start + i * step.
            if (std::abs(d) < duvStep / 100.0) {
                continue;  // the locus itself
            }
            const int next = std::min(i + 1, grid.rows - 1);
            for (int j = 0; j < grid.columns; ++j) {
                const double u = (1.0 - b) * grid.u.Cell(i, j) + b * grid.u.Cell(next, j);
                const double v = (1.0 - b) * grid.v.Cell(i, j) + b * grid.v.Cell(next, j);
                line[static_cast<std::size_t>(j)] = UvToPlane(u, v);
            }
            DrawStyledLine(renderer, s == 0 ? majorDuv : minorDuv, line);
        }
    }
}

// Walks the table from index 0 in tenths of an index, with the last interval taking its endpoint
// too. It stops at the first point whose reciprocal temperature falls below 1/high_, so the high
// end is cut at high_ while the low end always starts at the table's first sample.
void BBLocus_PlotForm::DrawLocus(GraphBitmap& renderer)
{
    const ObserverTables& tables = Spectral();
    const std::span<const double> tu = tables.planckU.Samples();
    const std::span<const double> tv = tables.planckV.Samples();
    const int n = static_cast<int>(std::min(tu.size(), tv.size()));
    if (n < 2) {
        return;
    }
    Canvas& dc = renderer.CurrentDC();
    dc.SetPen(CanvasPen{PenKind::Solid, renderer.LineWidthPixels(mainLineWidth),
                        static_cast<ColorRef>(mainLineColour), {}});
    const auto toPixel = [this](double u, double v) {
        const PixelPoint p = engine.ToPixel(UvToPlane(u, v));
        return CanvasPoint{p.x, p.y};
    };
    std::vector<CanvasPoint> points{toPixel(tu[0], tv[0])};
    // The 1e-6 margin keeps the point that lies exactly at 1/high_.
    const double stop = 1.0 / high_ - 1e-6;
    for (int i = 0; i + 1 < n; ++i) {
        const int pieces = i + 2 < n ? 9 : 10;
        for (int j = 0; j <= pieces; ++j) {
            const double t = i + j / 10.0;
            if (stop > RecipAt(t)) {
                dc.Polyline(points);
                return;
            }
            points.push_back(toPixel(Smooth(tu, t), Smooth(tv, t)));
        }
    }
    dc.Polyline(points);
}

// Each mark gets a major line across the Duv rows at its column, then minor lines every step until
// the next mark; the last mark gets its major line only. Marks must ascend: a mark not below its
// successor is skipped with its minor lines. For example, marks 2000 and 3000 with step 50 give
// minor lines at 2050 to 2950, which is 19 lines.
void BBLocus_PlotForm::DrawIsotemperatureLines(GraphBitmap& renderer, const Grid& grid)
{
    const std::size_t rows = working_.Rows();
    std::vector<Point2D> line(static_cast<std::size_t>(grid.rows));
    const auto drawAt = [&](double p, const gLineProp& style) {
        const double m = grid.ColumnOf(p);
        if (!(m > -1e-5 && m < grid.columns)) {
            return;
        }
        for (int k = 0; k < grid.rows; ++k) {
            // Interpolating along each row at fractional column m places the line between table
            // columns.
            line[static_cast<std::size_t>(k)] = UvToPlane(Smooth(grid.u.Row(k), m), Smooth(grid.v.Row(k), m));
        }
        DrawStyledLine(renderer, style, line);
    };
    for (std::size_t r = 0; r < rows; ++r) {
        const double t = working_.marks[r];
        const double a = working_.steps[r];
        double index = 0.0;
        if (!PlanckianIndex(t, index)) {
            continue;
        }
        if (r + 1 == rows) {
            drawAt(t, majorIsotemperature);
            continue;
        }
        const double t2 = working_.marks[r + 1];
        if (!(t2 > t)) {
            continue;
        }
        drawAt(t, majorIsotemperature);
        // Fewer than 100 positions: a step of at most a hundredth of the interval draws none.
        if (!(a > (t2 - t) / 100.0)) {
            continue;
        }
        for (int k = 1;; ++k) {
            const double p = t + k * a;
            if (!(p < t2)) {
                break;
            }
            drawAt(p, minorIsotemperature);
        }
    }
}

// Duv lines go first, then the locus, then the isotemperature lines, so each later kind is drawn
// over the earlier ones.
void BBLocus_PlotForm::DrawLines(GraphBitmap& renderer)
{
    if (!LocusDrawable(renderer)) {
        return;
    }
    std::lock_guard lock(GraphBitmap::DrawingLock());
    renderer.PushClipLevel(1);
    const bool withGrid = gridOn && duvCount > 0;
    Grid grid;
    if (withGrid) {
        grid = BuildGrid();
        DrawDuvLines(renderer, grid);
    }
    if (mainLineOn) {
        DrawLocus(renderer);
    }
    if (withGrid) {
        DrawIsotemperatureLines(renderer, grid);
    }
    renderer.PopClipLevel();
}

// With a grid, the label goes at the outer Duv row and follows the isotemperature line from row 0
// to that row. With one row or a zero step, it goes on row 0, a quarter turn from that row, using
// the columns one to each side. Without a grid, it goes on the locus itself, a quarter turn from
// the locus tangent.
void BBLocus_PlotForm::DrawTemperatureNumbers(GraphBitmap& renderer, const Grid* grid)
{
    const ObserverTables& tables = Spectral();
    const std::span<const double> tu = tables.planckU.Samples();
    const std::span<const double> tv = tables.planckV.Samples();
    const std::size_t rows = working_.Rows();
    label.inverted = fontInversion;
    NumberSeries series(renderer);
    for (std::size_t r = 0; r < rows; ++r) {
        const double t = working_.marks[r];
        double index = 0.0;
        if (!PlanckianIndex(t, index)) {
            continue;
        }
        Point2D at;
        double angle = 0.0;
        if (grid != nullptr) {
            const double m = grid->ColumnOf(t);
            // This range is wider than drawAt's, so a number can sit on a column that drew no
            // line.
            if (m < 0.0 || m > grid->columns) {
                continue;
            }
            const auto rowPoint = [&](int k, double column) {
                return UvToPlane(Smooth(grid->u.Row(k), column), Smooth(grid->v.Row(k), column));
            };
            if (grid->rows >= 2 && duvStep != 0.0) {
                const Point2D base = rowPoint(0, m);
                at = rowPoint(grid->rows - 1, m);
                angle = AngleDegrees(at.x - base.x, at.y - base.y);
            } else {
                const Point2D before = rowPoint(0, m - 1.0);
                const Point2D after = rowPoint(0, m + 1.0);
                at = rowPoint(0, m);
                angle = AngleDegrees(after.y - before.y, -(after.x - before.x));
            }
        } else {
            const Point2D before = UvToPlane(Smooth(tu, index - 1.0), Smooth(tv, index - 1.0));
            const Point2D after = UvToPlane(Smooth(tu, index + 1.0), Smooth(tv, index + 1.0));
            at = UvToPlane(Smooth(tu, index), Smooth(tv, index));
            angle = AngleDegrees(after.y - before.y, -(after.x - before.x));
        }
        // Outside the locus; inside where it does not fit there; otherwise the mark alone.
        if (!label.DrawNumber(renderer, series, std::array<double, 2>{angle, angle + 180.0},
                              CFormat("%d", SaturatedInt(t)), at.x, at.y)) {
            label.DrawString(renderer, angle, std::string(), at.x, at.y, false, true);
        }
    }
}

// Numbers go at the last column, which is the high-temperature end, and follow the row from the
// column before it. Digits are the most needed by the step and the first two values; for -0.01 and
// 0.01 these are 2, 0 and 2, so 2 digits.
void BBLocus_PlotForm::DrawDuvNumbers(GraphBitmap& renderer, const Grid& grid)
{
    if (grid.columns < 2) {
        return;
    }
    label.fixedDigits = true;
    label.digits = std::max({Decimals(duvStep), Decimals(duvStart + duvStep), Decimals(duvStart + 2.0 * duvStep)});
    label.inverted = true;
    const std::string format = label.GetNumberFormat();
    const int last = grid.columns - 1;
    for (int j = 0; j < grid.rows; ++j) {
        const Point2D at = UvToPlane(grid.u.Cell(j, last), grid.v.Cell(j, last));
        const Point2D before = UvToPlane(grid.u.Cell(j, last - 1), grid.v.Cell(j, last - 1));
        const double angle = AngleDegrees(at.x - before.x, at.y - before.y);
        label.DrawString(renderer, angle, CFormat(format.c_str(), duvStart + j * duvStep), at.x, at.y, false, false);
    }
}

void BBLocus_PlotForm::DrawMarksAndLabels(GraphBitmap& renderer)
{
    if (!label.plot || !LocusDrawable(renderer)) {
        return;
    }
    std::lock_guard lock(GraphBitmap::DrawingLock());
    renderer.PushClipLevel(1);
    // Drawing sets the label's marks and digits; the stored settings are given back after.
    const PointLabelSettings stored = label;
    SetUpMarkDrawing(renderer);
    SetUpNumberMark(GetStandardTickLength(), GetStandardTickLength());
    const bool withGrid = gridOn && duvCount > 0;
    Grid grid;
    if (withGrid) {
        grid = BuildGrid();
    }
    if (numberLabels_ != kDuvOnly) {
        DrawTemperatureNumbers(renderer, withGrid ? &grid : nullptr);
    }
    // Duv numbers need at least two rows, and DrawDuvNumbers also returns for fewer than two
    // columns.
    if (numberLabels_ != kTemperatureOnly && withGrid && grid.rows >= 2) {
        DrawDuvNumbers(renderer, grid);
    }
    static_cast<PointLabelSettings&>(label) = stored;
    renderer.PopClipLevel();
}

std::uint8_t BBLocus_PlotForm::GetFreeBlueLevel()
{
    // Every colour this item draws with is passed, so the level found is none of them.
    return LowestFreeBlue({label.fontColour, MarkColour(), mainLineColour, majorIsotemperature.colour,
                           minorIsotemperature.colour, majorDuv.colour, minorDuv.colour});
}

void BBLocus_PlotForm::WriteTag(std::string& out) const
{
    out += "COLORTEMP_FORM\n";
}

// The field order must match ReadBody: grid flag, Duv start, step, count and subdivisions,
// reserved flag, four reserved values, label word, four line styles, own-list flag, then the list.
// %.17g writes doubles so they read back unchanged.
void BBLocus_PlotForm::WriteBody(std::string& out) const
{
    out += CFormat(" %d\n", gridOn ? 1 : 0);
    out += CFormat("  %.17g %.17g %d %d\n", duvStart, duvStep, duvCount, duvSubdivisions);
    out += CFormat("  %d\n", reservedFlag ? 1 : 0);
    out += CFormat("  %.17g  %.17g  %.17g  %.17g\n", reservedValues[0], reservedValues[1], reservedValues[2],
                   reservedValues[3]);
    out += CFormat("  %s\n", kNumberLabelWords[numberLabels_]);
    majorIsotemperature.WriteText(out);
    minorIsotemperature.WriteText(out);
    majorDuv.WriteText(out);
    minorDuv.WriteText(out);
    out += CFormat("  %d\n", ownList ? 1 : 0);
    WriteListAndBody(out, temperatures, " %.17g  %.17g\n");
}

bool BBLocus_PlotForm::ReadBody(QoTextFile& file)
{
    DataBlockReader reader(file, "ColorPlotData");
    if (!reader.ReadFlag(gridOn) || !reader.ReadReal(duvStart) || !reader.ReadReal(duvStep) ||
        !reader.ReadNumber(duvCount) || !reader.ReadNumber(duvSubdivisions) || !reader.ReadFlag(reservedFlag)) {
        return reader.Fail();
    }
    // Only the upper bound is enforced here; BuildGrid clamps rows at zero, and DrawDuvLines
    // treats fewer than one subdivision as one.
    duvCount = std::min(duvCount, kMaxDuvLines);
    duvSubdivisions = std::min(duvSubdivisions, kMaxDuvSubdivisions);
    for (double& value : reservedValues) {
        if (!reader.ReadReal(value)) {
            return reader.Fail();
        }
    }
    // Text older than version 13 has no label word and gets both kinds of number.
    numberLabels_ = kDuvAndTemperature;
    if (reader.Version() >= 13) {
        std::string word;
        if (!reader.ReadWord(word)) {
            return reader.Fail();
        }
        const auto* found = std::find(std::begin(kNumberLabelWords), std::end(kNumberLabelWords), word);
        // An unknown word fails the read instead of being guessed.
        if (found == std::end(kNumberLabelWords)) {
            return reader.Fail();
        }
        numberLabels_ = static_cast<int>(found - std::begin(kNumberLabelWords));
    }
    if (!majorIsotemperature.ReadText(file) || !minorIsotemperature.ReadText(file) || !majorDuv.ReadText(file) ||
        !minorDuv.ReadText(file)) {
        return reader.Fail();
    }
    if (!reader.ReadFlag(ownList)) {
        return reader.Fail();
    }
    return ReadListAndBody(reader, file, temperatures);
}

bool BBLocus_PlotForm::WriteSummary(ChromaDataSummaryConv& /*summary*/, GraphBitmap& /*renderer*/,
                                    std::string& /*text*/)
{
    // This item adds nothing to a summary and reports success.
    return true;
}

void BBLocus_PlotForm::CopyFrom(const BBLocus_PlotForm& source)
{
    // The self-copy guard keeps the temperature list from being copied onto itself.
    if (&source == this) {
        return;
    }
    ColorPlotData::CopyFrom(source);
    CopyFormSettings(source);
    gridOn = source.gridOn;
    ownList = source.ownList;
    temperatures.CopyFrom(source.temperatures);
    duvStart = source.duvStart;
    duvStep = source.duvStep;
    duvCount = source.duvCount;
    duvSubdivisions = source.duvSubdivisions;
    reservedFlag = source.reservedFlag;
    reservedValues = source.reservedValues;
    numberLabels_ = source.numberLabels_;
    majorIsotemperature = source.majorIsotemperature;
    minorIsotemperature = source.minorIsotemperature;
    majorDuv = source.majorDuv;
    minorDuv = source.minorDuv;
}

std::unique_ptr<ColorPlotData> BBLocus_PlotForm::Clone() const
{
    // Starts from a default item, then copies every stored setting over it.
    auto copy = std::make_unique<BBLocus_PlotForm>();
    copy->CopyFrom(*this);
    return copy;
}

const char* BBLocus_PlotForm::GetKindName() const
{
    return "Blackbody locus";
}

ItemKind BBLocus_PlotForm::GetKind() const
{
    return ItemKind::BlackbodyLocus;
}

int BBLocus_PlotForm::GetSummaryItemNames(std::vector<std::string>& names) const
{
    return CommonSummaryItemNames(names);
}

}  // namespace Brisol
