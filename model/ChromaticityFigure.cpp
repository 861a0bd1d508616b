#include "model/ChromaticityFigure.h"

#include "core/ColorSystemExchange.h"
#include "model/ColorPlotData.h"
#include "model/DistinctMarker.h"
#include "model/RelativeSystemBase.h"
#include "platform/UserPrompt.h"

namespace Brisol {

ChromaticityFigure::ChromaticityFigure() = default;
ChromaticityFigure::~ChromaticityFigure() = default;

ColorPlotData* ChromaticityFigure::FindItemById(int staticId) const
{
    for (const auto& item : items) {
        if (item->staticId == staticId) {
            return item.get();
        }
    }
    return nullptr;
}

std::unique_ptr<PlotPointMarking> ChromaticityFigure::MakeDistinctMarker(int outlineMode, bool reseed,
                                                                        bool defaultsFirst)
{
    GeneratorRandomSource source(random);
    return Brisol::MakeDistinctMarker(items, source, outlineMode, reseed, defaultsFirst);
}

std::unique_ptr<PlotPointMarking> ChromaticityFigure::TryDistinctMarker(double threshold, bool& success,
                                                                       int outlineMode, bool defaultsFirst)
{
    GeneratorRandomSource source(random);
    return Brisol::TryDistinctMarker(items, source, threshold, success, outlineMode, defaultsFirst);
}

namespace {

bool AllNonZero(double a, double b, double c)
{
    return a != 0.0 && b != 0.0 && c != 0.0;
}

}  // namespace

bool ChromaticityFigure::ConfigureCoordinateProf(ColorSystemExchange& engine, const RelativeSystemBase& record,
                                                 int outputScaleType, int depth)
{
    if (depth > kMaxProfileDepth) {
        return false;
    }
    if (outputScaleType == 8 || outputScaleType == 9) {
        return ConfigureHsvProfile(engine, record, depth + 1);
    }
    if (outputScaleType != 5 && outputScaleType != 6) {
        engine.SetGainFunction(ColorSystemExchange::GainXyzSum);
        return true;
    }
    switch (record.gainMethod) {
    case 0:
    case 2:
        engine.SetGainFunction(ColorSystemExchange::GainXyzSum);
        break;
    case 1:
        engine.SetGainFunction(ColorSystemExchange::GainLightnessConst);
        break;
    case 3:
        engine.SetGainFunction(ColorSystemExchange::GainXyzRadius);
        break;
    case 4:
        engine.SetGainFunction(ColorSystemExchange::GainRgbRadius1);
        break;
    case 5:
        engine.SetGainFunction(ColorSystemExchange::GainRgbMax1);
        break;
    case 6:
        engine.SetGainFunction(ColorSystemExchange::GainRgbRadius1);
        engine.SetAssignedPrimaries(ColorSystemExchange::kSrgbAssignedPrimaries);
        break;
    case 8: {
        engine.SetGainFunction(ColorSystemExchange::GainLightnessLinearEq);
        if (!record.keepEquation) {
            const double a0 = record.equationA0;
            const double b0 = record.equationB0;
            const double c0 = record.c0 + record.cAA * a0 * a0 + record.cAB * a0 * b0 + record.cBB * b0 * b0 -
                              record.cA * a0 - record.cB * b0;
            // The engine's order: c_aa, c_ab, c_a, c_b, c_bb, c_0.
            engine.SetLightnessEquation({record.cAA, record.cAB, record.cA, record.cB, record.cBB, c0});
        }
        break;
    }
    default:
        ShowMessageBox("Bad gainMethod : ConfigureCoordinateProf");
        return false;
    }
    engine.SetFixedLightness(record.fixedLightness);
    switch (record.labBaseKind) {
    case RelativeSystemBase::kLabDval:
        if (AllNonZero(record.whiteX, record.whiteY, record.whiteZ)) {
            engine.SetWhiteXyz({record.whiteX, record.whiteY, record.whiteZ});
            engine.SetHasWhite(true);
            return true;
        }
        engine.SetHasWhite(false);
        return false;
    case RelativeSystemBase::kLabExclude:
        engine.SetGainFunction(ColorSystemExchange::GainXyzSum);
        return true;
    case RelativeSystemBase::kLabRgbOnRgbw:
    case RelativeSystemBase::kLabWhiteOnRgbw:
        // The white and primaries of an RGBW item come with that item kind; until the diagram
        // holds one, the base item is missing.
        engine.SetHasRgbSystem(false);
        return false;
    default:
        return true;
    }
}

bool ChromaticityFigure::ConfigureHsvProfile(ColorSystemExchange& engine, const RelativeSystemBase& record,
                                             int /*depth*/)
{
    engine.SetFixedValue(record.hsvValue);
    switch (record.hsvBaseKind) {
    case RelativeSystemBase::kHsvDval: {
        engine.SetGainFunction(ColorSystemExchange::GainRgbMax1);
        const auto& p = record.primaries;
        if (!engine.SetRgbPrimaries({p[0], p[1], p[2]}, {p[3], p[4], p[5]}, {p[6], p[7], p[8]},
                                    {p[9], p[10], p[11]})) {
            return false;
        }
        const auto& m = engine.RgbToXyz();
        const ColorTriple& black = engine.BlackXyz();
        engine.SetWhiteXyz({m[0] + m[1] + m[2] + black.first, m[3] + m[4] + m[5] + black.second,
                            m[6] + m[7] + m[8] + black.third});
        break;
    }
    case RelativeSystemBase::kHsvExclude:
        engine.SetGainFunction(ColorSystemExchange::GainXyzSum);
        break;
    case RelativeSystemBase::kHsvRgbOnRgbw:
        // The primaries of an RGBW item come with that item kind; until then the item is missing.
        engine.SetGainFunction(ColorSystemExchange::GainRgbMax1);
        engine.SetHasRgbSystem(false);
        return false;
    default:
        return false;
    }
    switch (record.hsvTransferForm) {
    case 0:
        engine.SetTransferSrgb();
        break;
    case 1:
        engine.SetTransferGamma(2.2);
        break;
    case 2:
        engine.SetTransferGamma(record.gamma);
        break;
    default:
        break;
    }
    return true;
}

}  // namespace Brisol
