// Preparation of a Multipoint item: the input values of every accepted colour system become
// working values of the item's working scale type, then the common tail binds the item to the
// current graph area and builds its runs.
#include <cmath>

#include "core/CFormat.h"
#include "core/ColorFormulas.h"
#include "core/ColorMatchingFunctions.h"
#include "core/ColorTemperature.h"
#include "core/DominantWavelength.h"
#include "core/Interpolate.h"
#include "core/S2d_fmap.h"
#include "items/Multipoint_PlotData.h"
#include "model/ChromaticityFigure.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

// Writes the three working slots; the input slots are left untouched.
void SetWorking(MultipointPoint& point, const ColorTriple& value)
{
    point.s[0] = value.first;
    point.s[1] = value.second;
    point.s[2] = value.third;
}

// defaultPoint's first three numbers hold the null values; the point's inputs sit in slots 4 to 6.
bool InputIsNull(const MultipointPoint& point, const MultipointPoint& nulls)
{
    return point.s[4] == nulls.s[0] && point.s[5] == nulls.s[1] && point.s[6] == nulls.s[2];
}

// True when the two inputs of a CCT or dominant-wavelength point (slots 2 and 4) are the null values.
bool PairInputIsNull(const MultipointPoint& point, const MultipointPoint& nulls)
{
    return point.s[2] == nulls.s[0] && point.s[4] == nulls.s[1];
}

// A point whose two converted inputs (slots 2 and 4) are the null values stays null: the null values
// become its working pair, and the caller skips the conversion.
bool KeepNullPair(MultipointPoint& point, const MultipointPoint& nulls)
{
    if (!PairInputIsNull(point, nulls)) {
        return false;
    }
    point.s[0] = point.s[2];
    point.s[1] = point.s[4];
    return true;
}

}  // namespace

// Scale types 3, 4 and 12 test the three input slots, 10, 11, 14 and 16 the input pair, and every
// other type the working values; an index out of range is not null.
bool Multipoint_PlotData::IsNullInput(int index) const
{
    if (index < 0 || index >= StoredCount()) {
        return false;
    }
    const MultipointPoint& point = points[static_cast<std::size_t>(index)];
    switch (scaleType) {
    case 3:
    case 4:
    case 12:
        return InputIsNull(point, defaultPoint);
    case 10:
    case 11:
    case 14:
    case 16:
        return PairInputIsNull(point, defaultPoint);
    default:
        return IsNullPoint(index);
    }
}

// Example: Y 10, x 0.3, y 0.4 gives X = 10 / 0.4 * 0.3 = 7.5 and Z = 0.3 * 10 / 0.4 = 7.5; a zero
// y or Y gives a default ColorTriple.
ColorTriple LxyToXyz(double luminance, double x, double y)
{
    if (y == 0.0 || luminance == 0.0) {
        return {};
    }
    return {luminance / y * x, luminance, (1.0 - x - y) * luminance / y};
}

bool Multipoint_PlotData::Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force)
{
    BuildNumberFormat(diagram);
    standardWhiteSet = false;
    // Reset on every call; the conversion branches below replace it with the type their values end
    // up in.
    workingScaleType = scaleType;

    int n = StoredCount();
    // Re-read on each use, since preparedCount is changed below.
    const auto prepared = [this] { return std::min(preparedCount, StoredCount()); };
    switch (scaleType) {
    case 3:
    case 4: {
        // The runs of this preparation are built from its own values: the input values are taken
        // over before the tail builds them, and the standard step may turn them into L*a*b*.
        for (MultipointPoint& p : points) {
            SetWorking(p, {p.s[4], p.s[5], p.s[6]});
        }
        // A single point with null input counts as no points, which makes PrepareBase fail on
        // preparedCount.
        preparedCount = n == 1 && IsNullInput(0) ? 0 : n;
        if (!PrepareBase(renderer, diagram, nesting, force)) {
            return false;
        }
        int working = workingScaleType;
        // Runs are first built from XYZ; if the standard step turns the values into L*a*b*, the
        // working type changes and the item is bound and its runs built again.
        if (!ApplyXyzStandard(engine.WhiteXyz(), working, renderer.ScaleType(), false)) {
            return false;
        }
        if (working != workingScaleType) {
            workingScaleType = working;
            if (!BindDiagram(renderer, diagram) || !CheckPlottable(renderer)) {
                return false;
            }
            BuildPolylines(renderer);
        }
        return true;
    }
    case 13:
        // A spectrum item yields one point made from all its samples.
        preparedCount = n > 0 ? 1 : 0;
        workingScaleType = 3;
        if (!PrepareSpectrum(renderer, diagram)) {
            return false;
        }
        return PrepareBase(renderer, diagram, nesting, force);
    default:
        break;
    }

    // Same rule as for types 3 and 4: one null point counts as none.
    if (n == 1 && IsNullInput(0)) {
        n = 0;
    }
    preparedCount = n;
    switch (scaleType) {
    case 10:
    case 11:
    case 16: {
        const bool mpcd = scaleType == 16;
        for (int i = 0; i < prepared(); ++i) {
            MultipointPoint& point = points[static_cast<std::size_t>(i)];
            if (KeepNullPair(point, defaultPoint)) {
                continue;
            }
            auto& s = point.s;
            // Scale type 16 stores Duv in units of 0.0005, so a stored 20 becomes 0.01.
            const double duv = mpcd ? s[4] * 0.0005 : s[4];
            double u = s[0];
            double v = s[1];
            // u and v start from the working slots and are replaced in place; the last flag is set
            // for types 11 and 16.
            CctDuvToUv(u, v, s[2], duv, mpcd, scaleType != 10);
            s[0] = u;
            s[1] = v;
        }
        // Converted CCT points are left as a u, v pair, so the working type becomes 1.
        workingScaleType = 1;
        break;
    }
    case 12: {
        int working = 3;
        if (!PrepareRgbLevel(diagram, renderer.ScaleType(), working)) {
            return false;
        }
        // PrepareRgbLevel may switch to the L*a*b* type through the standard step.
        workingScaleType = working;
        break;
    }
    case 14:
        for (int i = 0; i < prepared(); ++i) {
            MultipointPoint& point = points[static_cast<std::size_t>(i)];
            if (KeepNullPair(point, defaultPoint)) {
                continue;
            }
            auto& s = point.s;
            double x = 0.0;
            double y = 0.0;
            if (!DominantWavelengthToXy(x, y, s[2], s[4], s[5], s[6])) {
                // A failed conversion puts the point at (0, 0) rather than leaving stale values.
                x = y = 0.0;
            }
            s[0] = x;
            s[1] = y;
        }
        // Dominant wavelength points become an x, y pair, working type 0.
        workingScaleType = 0;
        break;
    default:
        break;
    }
    return PrepareBase(renderer, diagram, nesting, force);
}

bool Multipoint_PlotData::PrepareBase(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force)
{
    errorText.clear();
    // The nesting count limits preparation chains; the incremented value is what the inherited
    // Prepare receives.
    if (nesting > kMaxNesting) {
        errorText = CFormat("initial item count overflow %d", nesting);
        return false;
    }
    ++nesting;
    // Cleared first so every early return leaves the item drawing nothing.
    canDrawMarks = canDrawLines = canPaintArea = false;
    PointChromaData::Prepare(renderer, diagram, nesting, force);
    closedOutline = closed;
    // The inherited preparation still runs before an empty item is rejected.
    if (preparedCount <= 0) {
        return false;
    }
    label.borderMode = diagram.ditherCell;
    areaGainMethod = renderer.AreaGainMethod();
    if (!BindDiagram(renderer, diagram)) {
        canDrawMarks = canDrawLines = canPaintArea = false;
        return false;
    }
    // Labels use the lead colour when a lead line or box is shown, otherwise the line colour.
    label.sameColourValue = label.leadLine || label.box ? label.leadColour : lineColour;
    if (!CheckPlottable(renderer)) {
        return false;
    }
    // Runs are rebuilt unless the geometry is kept, and always when forced.
    if (!geometryKept || force) {
        BuildPolylines(renderer);
    }
    return true;
}

bool Multipoint_PlotData::ApplyXyzStandard(const ColorTriple& white, int& workingType, int areaType, bool valuesReady)
{
    const int count = std::min(preparedCount, StoredCount());
    const bool standard = xyzStdValApply == XyzStdValApply::DValue || xyzStdValApply == XyzStdValApply::Display;
    // The L*a*b* conversion is used only for the DValue and Display options on area types 5 and 6;
    // otherwise the working type is 4 for Lxy input and 3 for the rest.
    if (!standard || (areaType != 5 && areaType != 6)) {
        if (!valuesReady) {
            for (int i = 0; i < count; ++i) {
                auto& p = points[static_cast<std::size_t>(i)];
                SetWorking(p, {p.s[4], p.s[5], p.s[6]});
            }
        }
        workingType = scaleType == 4 ? 4 : 3;
        return true;
    }
    const ColorTriple nulls{defaultPoint.s[0], defaultPoint.s[1], defaultPoint.s[2]};
    workingType = 5;
    // Any zero white component would divide by zero, so every prepared point becomes null and the
    // call fails.
    if (white.first == 0.0 || white.second == 0.0 || white.third == 0.0) {
        for (int i = 0; i < count; ++i) {
            SetWorking(points[static_cast<std::size_t>(i)], nulls);
        }
        return false;
    }
    for (int i = 0; i < count; ++i) {
        auto& p = points[static_cast<std::size_t>(i)];
        ColorTriple xyz;
        // With ready values the working slots already hold XYZ and null points are left as they
        // are.
        if (valuesReady) {
            if (IsNullPoint(i)) {
                continue;
            }
            xyz = {p.s[0], p.s[1], p.s[2]};
        } else if (InputIsNull(p, defaultPoint)) {
            SetWorking(p, nulls);
            continue;
        } else if (scaleType == 4) {
            xyz = LxyToXyz(p.s[4], p.s[5], p.s[6]);
        } else {
            xyz = {p.s[4], p.s[5], p.s[6]};
        }
        // Example: white (95, 100, 108) and XYZ (47.5, 50, 54) give ratios of 0.5 each before
        // XyzRatioToLab.
        SetWorking(p, XyzRatioToLab(xyz.first / white.first, xyz.second / white.second, xyz.third / white.third));
    }
    relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
    standardWhite = white;
    standardWhiteSet = true;
    return true;
}

// RGB levels are divided by their maxima, decoded to linear with the profile's transfer function,
// turned into XYZ by the forward matrix, and finally passed to the standard step with the
// profile's white.
bool Multipoint_PlotData::PrepareRgbLevel(ChromaticityFigure& diagram, int areaType, int& workingType)
{
    const int count = std::min(preparedCount, StoredCount());
    const auto& max = relativeBase.rgbLevelMax;
    const ColorTriple nulls{defaultPoint.s[0], defaultPoint.s[1], defaultPoint.s[2]};
    workingType = 3;
    // A zero maximum would divide by zero, so all prepared points become null and the call fails.
    if (max[0] == 0.0 || max[1] == 0.0 || max[2] == 0.0) {
        for (int i = 0; i < count; ++i) {
            SetWorking(points[static_cast<std::size_t>(i)], nulls);
        }
        return false;
    }
    ColorSystemExchange rgb(engine);
    if (!diagram.ConfigureHsvProfile(rgb, relativeBase, 0)) {
        return false;
    }
    const ColorSystemExchange::TransferFunction decode = rgb.GetDecode();
    // Without a decode function the levels are used as they are.
    const auto linear = [&rgb, decode](double v) { return decode != nullptr ? decode(rgb, v) : v; };
    for (int i = 0; i < count; ++i) {
        auto& p = points[static_cast<std::size_t>(i)];
        if (InputIsNull(p, defaultPoint)) {
            SetWorking(p, nulls);
            continue;
        }
        SetWorking(p, rgb.MatrixForward(linear(p.s[4] / max[0]), linear(p.s[5] / max[1]), linear(p.s[6] / max[2])));
    }
    return ApplyXyzStandard(rgb.WhiteXyz(), workingType, areaType, true);
}

bool Multipoint_PlotData::PrepareSpectrum(GraphBitmap& renderer, ChromaticityFigure& diagram)
{
    if (points.empty()) {
        return false;
    }
    // With wavelength pairs the single point is zeroed and the call fails.
    if (relativeBase.wavelengthPairs) {
        SetWorking(points[0], {});
        return false;
    }
    S2d_fmap table;
    double scale = 0.0;
    int depth = 0;
    if (!BuildSpectrumTable(diagram, table, scale, depth)) {
        preparedCount = 0;
        return false;
    }
    ColorTriple xyz;
    CalcSpectrumXyz(table, xyz);
    // The table scale, built up along the reference chain, multiplies the computed XYZ.
    SetWorking(points[0], {xyz.first * scale, xyz.second * scale, xyz.third * scale});
    preparedCount = 1;
    // The white is the current graph area's: the item is bound to the diagram before reading it.
    if (!BindDiagram(renderer, diagram)) {
        return false;
    }
    int working = 3;
    const bool ok = ApplyXyzStandard(engine.WhiteXyz(), working, renderer.ScaleType(), true);
    workingScaleType = working;
    return ok;
}

// A reference spectrum item is built first, recursively and up to kMaxSpectrumDepth deep; its
// samples weight this item's samples and its scale carries over.
bool Multipoint_PlotData::BuildSpectrumTable(ChromaticityFigure& diagram, S2d_fmap& table, double& scale, int& depth)
{
    if (depth > kMaxSpectrumDepth) {
        return false;
    }
    ++depth;
    S2d_fmap reference;
    const int id = relativeBase.spectrumItem;
    const bool hasReference = id >= 1;
    if (!hasReference) {
        scale = 1.0;
    } else {
        auto* item = dynamic_cast<Multipoint_PlotData*>(diagram.FindItemById(id));
        // The reference must be a Multipoint item of scale type 13 whose own table builds.
        if (item == nullptr || item->GetKind() != ItemKind::Multipoint || item->scaleType != 13 ||
            !item->BuildSpectrumTable(diagram, reference, scale, depth)) {
            return false;
        }
    }
    const int count = relativeBase.sampleCount;
    // The sample count must equal the number of stored points, one sample per point in slot 5.
    if (count != StoredCount() || !table.Allocate(count)) {
        return false;
    }
    const double start = relativeBase.startWavelength;
    const double step = relativeBase.wavelengthStep;
    // A zero step leaves the column axis as Allocate set it.
    if (step != 0.0) {
        table.columnAxis.start = start;
        table.columnAxis.step = step;
        table.columnAxis.scale = 1.0 / step;
    }
    for (int j = 0; j < count; ++j) {
        double sample = points[static_cast<std::size_t>(j)].s[5];
        if (hasReference) {
            const S2dAxis& axis = reference.columnAxis;
            // Example: start 380, step 5 and j 2 give 390 nm; with a reference starting at 380
            // with step 10 that is position 1.0; a zero reference step always uses 1.0.
            const double at = axis.step != 0.0 ? (start + j * step - axis.start) / axis.step : 1.0;
            bool inRange = false;
            sample *= InterpolateLinear(reference.Samples(), at, inRange);
        }
        table.Cell(0, j) = sample;
    }
    // Each level multiplies its intensity scale onto the scale of its reference.
    scale *= relativeBase.intensityScale;
    return true;
}

}  // namespace Brisol
