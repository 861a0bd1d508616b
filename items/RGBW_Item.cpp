// Inputs, primaries and the life cycle of the RGBW item.
#include "items/RGBW_Item.h"

#include <cmath>
#include <new>

#include "core/CSpaceXY.h"
#include "items/RgbwTriple.h"
#include "items/StandardLuminance.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

// Radians per degree (pi / 180); LoadInputs uses it to turn an LCh hue in degrees into the angle
// of a* and b*.
constexpr double kDegreesToRadians = 0.017453292519943295;

bool IsTripleSystem(int scaleType)
{
    // Systems 3 to 9 store triples for clearing and pasting; LoadInputs instead picks pairs by
    // naming the x,y, u,v and u',v' systems.
    return scaleType >= 3 && scaleType <= 9;
}

}  // namespace

RGBW_PlotData::RGBW_PlotData() = default;

RGBW_PlotData::~RGBW_PlotData() = default;

const char* RGBW_PlotData::GetKindName() const
{
    return "RGBW";
}

ItemKind RGBW_PlotData::GetKind() const
{
    return ItemKind::Rgbw;
}

std::unique_ptr<ColorPlotData> RGBW_PlotData::Clone() const
{
    // With nothrow, a failed allocation leaves copy empty, and Clone returns an empty pointer
    // rather than throwing.
    auto copy = std::unique_ptr<RGBW_PlotData>(new (std::nothrow) RGBW_PlotData());
    if (copy) {
        copy->CopyFrom(*this);
    }
    return copy;
}

void RGBW_PlotData::CopyFrom(const RGBW_PlotData& source)
{
    // Copying onto itself returns before the base copy runs.
    if (&source == this) {
        return;
    }
    ColorPlotData::CopyFrom(source);
    CopyStyle(source);
    pairs = source.pairs;
    triples = source.triples;
    whiteSum = source.whiteSum;
    whiteOnlyMarking = source.whiteOnlyMarking;
    gammaForm_ = source.gammaForm_;
    gammaValue_ = source.gammaValue_;
    labPlot = source.labPlot;
    referenceId = source.referenceId;
    // The working polygon is not copied, so the copy rebuilds it in its own next preparation.
    workPolygon.clear();
}

bool RGBW_PlotData::ClearInput()
{
    name.clear();
    legendText.clear();
    referenceId = -1;
    pairs = {};
    triples = {};
    return true;
}

void RGBW_PlotData::SetDefaults()
{
    // The gamma, the L*a*b* plot flag and the black pair stay as they are.
    referenceId = -1;
    // Only the R to W pairs are reset here, while the triples, black included, are reset in full
    // below.
    for (int i = kRed; i <= kWhite; ++i) {
        pairs[static_cast<std::size_t>(i)] = {};
    }
    triples = {};
    whiteSum = false;
    whiteOnlyMarking = false;
    workPolygon.clear();
}

bool RGBW_PlotData::SetGamma(int form, double value)
{
    // Only the form is checked; any value is stored with it.
    if (form < kGammaSrgb || form > kGammaValue) {
        return false;
    }
    gammaForm_ = form;
    gammaValue_ = value;
    return true;
}

void RGBW_PlotData::ClearInputPoints()
{
    // This reads workingScaleType, which LoadInputs sets, so it clears the array that the last
    // load worked from; an LCh input is loaded as L*a*b*.
    if (IsTripleSystem(workingScaleType)) {
        triples = {};
    } else {
        pairs = {};
    }
}

bool RGBW_PlotData::IsRelativePassThrough(int areaType) const
{
    // This is true only when the area shows the values' own family: a Lab area for relative L*a*b*
    // values, or an HSV cone or cylinder area for relative HSV values. For example, excluded-base
    // L*a*b* values give true for a Lab area, while an HSV area gives false here and true in
    // IsRelativeHidden.
    const bool labValues = (workingScaleType == kScaleLab || workingScaleType == kScaleLch) &&
                           relativeBase.labBaseKind == RelativeSystemBase::kLabExclude;
    const bool hsvValues = (workingScaleType == kScaleHsvCone || workingScaleType == kScaleHsvCylinder) &&
                           relativeBase.hsvBaseKind == RelativeSystemBase::kHsvExclude;
    return (areaType == kScaleLab && labValues) ||
           ((areaType == kScaleHsvCone || areaType == kScaleHsvCylinder) && hsvValues);
}

bool RGBW_PlotData::IsRelativeHidden(int areaType) const
{
    const bool labValues = (workingScaleType == kScaleLab || workingScaleType == kScaleLch) &&
                           relativeBase.labBaseKind == RelativeSystemBase::kLabExclude;
    const bool hsvValues = (workingScaleType == kScaleHsvCone || workingScaleType == kScaleHsvCylinder) &&
                           relativeBase.hsvBaseKind == RelativeSystemBase::kHsvExclude;
    // This is the complement for relative values. Any area outside their family hides them, and
    // for L*a*b* values that includes an LCh area, since only kScaleLab is accepted.
    return (areaType != kScaleLab && labValues) ||
           (areaType != kScaleHsvCone && areaType != kScaleHsvCylinder && hsvValues);
}

ColorTriple RGBW_PlotData::ConvertWorking(ScaleType output, const ColorTriple& value)
{
    // The converter is reselected on every call, so the engine stays set for the last output that
    // was asked for.
    engine.SelectConverter(workingScaleType, output);
    return engine.Convert(value.first, value.second, value.third);
}

RgbwInputMode RGBW_PlotData::LoadInputs()
{
    // Only an LCh input changes the working system, and it becomes L*a*b*.
    workingScaleType = scaleType;
    if (scaleType == kScaleXy || scaleType == kScaleUv || scaleType == kScaleUvPrime) {
        for (std::size_t i = 0; i < kPointCount; ++i) {
            working[i] = {pairs[i].x, pairs[i].y, 0.0};
            // A pair at exactly (0, 0) counts as not given.
            present[i] = !(pairs[i].x == 0.0 && pairs[i].y == 0.0);
        }
        inputMode = kRgbwPairs;
    } else {
        inputMode = kRgbwTriples;
        if (scaleType == kScaleLch) {
            workingScaleType = kScaleLab;
            for (std::size_t i = 0; i < kPointCount; ++i) {
                const ColorTriple& lch = triples[i];
                present[i] = IsPresent(lch);
                // An absent point is zeroed too: a value kept from an earlier load would make the
                // white or the black count as given below.
                working[i] = {};
                if (present[i]) {
                    const double h = lch.third * kDegreesToRadians;
                    // For example, L=50, C=20, h=90 gives a*=20·cos(π/2)≈0 and b*=20.
                    working[i] = {lch.first, lch.second * std::cos(h), lch.second * std::sin(h)};
                }
            }
        } else {
            for (std::size_t i = 0; i < kPointCount; ++i) {
                working[i] = triples[i];
                present[i] = IsPresent(triples[i]);
            }
        }
        // The typed white is replaced by R + G + B + K summed in XYZ and converted back to the
        // working system. Without all three primaries, the white becomes zero.
        if (whiteSum) {
            ColorTriple sum{};
            if (present[kRed] && present[kGreen] && present[kBlue]) {
                const ColorTriple r = ConvertWorking(kScaleXyz, working[kRed]);
                const ColorTriple g = ConvertWorking(kScaleXyz, working[kGreen]);
                const ColorTriple b = ConvertWorking(kScaleXyz, working[kBlue]);
                // Outside XYZ the black is zeroed, so it adds nothing to the sum and counts as
                // absent below.
                if (workingScaleType != kScaleXyz) {
                    working[kBlack] = {};
                }
                sum = Add(Add(r, g), Add(b, working[kBlack]));
                // A zero sum is not converted back, so the white stays zero and counts as absent.
                if (IsPresent(sum)) {
                    baseEngine.SelectConverter(kScaleXyz, workingScaleType);
                    sum = baseEngine.Convert(sum.first, sum.second, sum.third);
                }
            }
            working[kWhite] = sum;
        }
        // For triples, the white and black presence is recomputed from the working values, after
        // any LCh conversion or white sum.
        present[kWhite] = IsPresent(working[kWhite]);
        present[kBlack] = IsPresent(working[kBlack]);
    }
    allPrimaries = present[kRed] && present[kGreen] && present[kBlue];
    return inputMode;
}

bool RGBW_PlotData::ComputePrimariesXYZ(ColorTriple& r, ColorTriple& g, ColorTriple& b, ColorTriple& w,
                                        ColorTriple& k)
{
    // The inputs are reloaded on every call, so the results follow the latest typed values and
    // scale type.
    LoadInputs();
    closedOutline = allPrimaries;
    // The outputs are zeroed first, so every point left absent or unhandled comes back as (0, 0,
    // 0).
    r = g = b = w = k = {};
    if (IsChromaticityPlane(workingScaleType)) {
        if (!allPrimaries) {
            return false;
        }
        std::array<ColorTriple, 4> xy{};
        // The first four points are R, G, B and W by the enum order, so the black is not converted
        // on a chromaticity plane.
        for (std::size_t i = 0; i < xy.size(); ++i) {
            xy[i] = ConvertWorking(kScaleXy, working[i]);
        }
        CSpaceXY space;
        if (space.SetPrimaries(xy[kRed].first, xy[kRed].second, xy[kGreen].first, xy[kGreen].second,
                               xy[kBlue].first, xy[kBlue].second, xy[kWhite].first, xy[kWhite].second,
                               GetStandardLuminance())) {
            r = space.RedColumn();
            g = space.GreenColumn();
            b = space.BlueColumn();
            // Here the white is the sum of the system's columns, not the typed white's XYZ.
            w = Add(Add(r, g), b);
            return true;
        }
        // In slice mode, a failed system still succeeds through the slice primaries, and
        // fallbackUsed records that.
        if (sliceMode) {
            ComputeSlicePrimaries(r, g, b, w);
            fallbackUsed = true;
            return true;
        }
        errorText = "The primaries and the white span no RGB system.";
        return false;
    }
    // The values are returned unconverted, still in their relative system, black included.
    if (IsRelativePassThrough(areaScaleType)) {
        r = working[kRed];
        g = working[kGreen];
        b = working[kBlue];
        w = working[kWhite];
        k = working[kBlack];
        return true;
    }
    if (present[kBlack]) {
        k = ConvertWorking(kScaleXyz, working[kBlack]);
    }
    ColorTriple* outputs[] = {&r, &g, &b};
    // The index i runs over kRed to kBlue (0 to 2), matching the outputs array; absent primaries
    // stay zero.
    for (std::size_t i = kRed; i <= kBlue; ++i) {
        if (present[i]) {
            *outputs[i] = ConvertWorking(kScaleXyz, working[i]);
        }
    }
    if (present[kWhite]) {
        w = ConvertWorking(kScaleXyz, working[kWhite]);
    } else if (allPrimaries) {
        w = Add(Add(r, g), b);
    }
    return true;
}

bool RGBW_PlotData::ComputePrimariesWithOffset(ColorTriple& r, ColorTriple& g, ColorTriple& b, ColorTriple& w,
                                               ColorTriple& offset)
{
    ColorTriple cr, cg, cb, cw, ck;
    // The result of ComputePrimariesXYZ is ignored, so this method returns true even when the
    // computation fails.
    ComputePrimariesXYZ(cr, cg, cb, cw, ck);
    // The offset added here is the one the caller passes in, and offset takes K only after the
    // loop. Points that are absent leave the caller's r, g, b, w untouched.
    if (!IsChromaticityPlane(workingScaleType) && present[kBlack]) {
        const ColorTriple computed[] = {cr, cg, cb, cw};
        ColorTriple* outputs[] = {&r, &g, &b, &w};
        for (std::size_t i = kRed; i <= kWhite; ++i) {
            if (present[i]) {
                *outputs[i] = Add(computed[i], offset);
            }
        }
    } else {
        r = cr;
        g = cg;
        b = cb;
        w = cw;
    }
    offset = ck;
    return true;
}

bool RGBW_PlotData::GetPrimariesXYZ(ColorTriple& r, ColorTriple& g, ColorTriple& b, ColorTriple& w, ColorTriple& k)
{
    return ComputePrimariesXYZ(r, g, b, w, k);
}

bool RGBW_PlotData::GetPrimariesForBase(ChromaticityFigure& diagram, ColorTriple& r, ColorTriple& g, ColorTriple& b,
                                        ColorTriple& w, ColorTriple& k, int depth)
{
    if (!diagram.ConfigureCoordinateProf(baseEngine, relativeBase, workingScaleType, depth)) {
        return false;
    }
    const bool labBase = (workingScaleType == kScaleLab || workingScaleType == kScaleLch) &&
                         relativeBase.labBaseKind != RelativeSystemBase::kLabExclude;
    const bool hsvBase = (workingScaleType == kScaleHsvCone || workingScaleType == kScaleHsvCylinder) &&
                         relativeBase.hsvBaseKind != RelativeSystemBase::kHsvExclude;
    // Relative L*a*b* or HSV values with a base that is not excluded are read through the base
    // engine; every other input is read through the working engine itself.
    engine.SetInputSide(labBase || hsvBase ? &baseEngine : &engine);
    return GetPrimariesXYZ(r, g, b, w, k);
}

void RGBW_PlotData::ComputeSlicePrimaries(ColorTriple& r, ColorTriple& g, ColorTriple& b, ColorTriple& w)
{
    // The target is measured above the black, using the second component of the black.
    const double luminance = sliceLuminance - working[kBlack].second;
    // This turns chromaticity into XYZ at a fixed Y: X = Y/y·x and Z = Y/y − X − Y. For example,
    // x=0.3127, y=0.3290 and Y=50 give X≈47.52 and Z≈54.45.
    const auto atLuminance = [&](const ColorTriple& point) -> ColorTriple {
        const ColorTriple xy = ConvertWorking(kScaleXy, point);
        // A zero luminance or y=0 returns zeros instead of dividing by zero.
        if (luminance == 0.0 || xy.second == 0.0) {
            return {};
        }
        const double sum = luminance / xy.second;
        const double x = sum * xy.first;
        return {x, luminance, sum - x - luminance};
    };
    ColorTriple* outputs[] = {&r, &g, &b};
    for (std::size_t i = kRed; i <= kBlue; ++i) {
        if (present[i]) {
            *outputs[i] = atLuminance(working[i]);
        }
    }
    if (present[kWhite]) {
        // The black is removed from the white before its chromaticity is taken.
        w = atLuminance(Subtract(working[kWhite], working[kBlack]));
    }
}

ColorTriple RGBW_PlotData::GetNodeInputPoint(int nodeIndex) const
{
    if (nodeIndex < 0 || nodeIndex >= static_cast<int>(nodes.size())) {
        return {};
    }
    int point = 0;
    // A label outside R, G, B, W and K, such as the default '$', yields (0, 0, 0).
    switch (nodes[static_cast<std::size_t>(nodeIndex)].label) {
    case 'R':
        point = kRed;
        break;
    case 'G':
        point = kGreen;
        break;
    case 'B':
        point = kBlue;
        break;
    case 'W':
        point = kWhite;
        break;
    case 'K':
        point = kBlack;
        break;
    default:
        return {};
    }
    const auto index = static_cast<std::size_t>(point);
    // inputMode comes from the last LoadInputs; before any load it is 0 and the pair is returned.
    if (inputMode == kRgbwTriples) {
        return triples[index];
    }
    return {pairs[index].x, pairs[index].y, 0.0};
}

bool RGBW_PlotData::SetInputsFromPasteRow(const std::vector<double>& row, int pasteForm)
{
    ClearInputPoints();
    std::size_t next = 0;
    // Once the row runs out, the remaining components keep the zero set by ClearInputPoints.
    const auto take = [&](double& component) {
        if (next < row.size()) {
            component = row[next++];
        }
    };
    // Forms other than 1 to 4 take only R, G and B. For example, form 2 with a row of 12 triple
    // values fills W from values 0 to 2, then R, G and B; the black is never pasted.
    const bool whiteFirst = pasteForm == 2 || pasteForm == 4;
    const bool whiteLast = pasteForm == 1 || pasteForm == 3;
    if (IsTripleSystem(scaleType)) {
        const auto takeTriple = [&](ColorTriple& t) {
            take(t.first);
            take(t.second);
            take(t.third);
        };
        if (whiteFirst) {
            takeTriple(triples[kWhite]);
        }
        for (std::size_t i = kRed; i <= kBlue; ++i) {
            takeTriple(triples[i]);
        }
        if (whiteLast) {
            takeTriple(triples[kWhite]);
        }
    } else {
        const auto takePair = [&](Point2D& p) {
            take(p.x);
            take(p.y);
        };
        if (whiteFirst) {
            takePair(pairs[kWhite]);
        }
        for (std::size_t i = kRed; i <= kBlue; ++i) {
            takePair(pairs[i]);
        }
        if (whiteLast) {
            takePair(pairs[kWhite]);
        }
    }
    return true;
}

std::size_t RGBW_PlotData::PasteRowValues() const
{
    // kWhite + 1 gives four points, so 12 numbers for triples and 8 for pairs, whatever the paste
    // form.
    return std::size_t{kWhite + 1} * (IsTripleSystem(scaleType) ? 3U : 2U);
}

}  // namespace Brisol
