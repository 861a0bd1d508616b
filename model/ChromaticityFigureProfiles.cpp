// How a relative-system record of a graph area or an item sets up a colour-system engine for the
// L*a*b*, L*C*h and HSV scales: stored values, the primaries or white of an RGBW item of the
// diagram, or nothing.
#include "core/ColorSystemExchange.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "model/RelativeSystemBase.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// R, G, B, W and black of an RGBW item that serves as a base, one level deeper in the chain.
struct BasePrimaries {
    ColorTriple r;
    ColorTriple g;
    ColorTriple b;
    ColorTriple w;
    ColorTriple k;
};

bool GetBasePrimaries(ChromaticityFigure& diagram, RGBW_PlotData& base, int depth, BasePrimaries& p)
{
    return base.GetPrimariesForBase(diagram, p.r, p.g, p.b, p.w, p.k, depth + 1);
}

bool AllNonZero(const ColorTriple& value)
{
    return value.first != 0.0 && value.second != 0.0 && value.third != 0.0;
}

ColorTriple Sum(const ColorTriple& a, const ColorTriple& b)
{
    return {a.first + b.first, a.second + b.second, a.third + b.third};
}

// The gain function of a gain method; null for a method without one.
ColorSystemExchange::GainFunction GainFunctionOf(int gainMethod)
{
    switch (gainMethod) {
    case 0:
    case 2:
        return ColorSystemExchange::GainXyzSum;
    case 1:
        return ColorSystemExchange::GainLightnessConst;
    case 3:
        return ColorSystemExchange::GainXyzRadius;
    case 4:
    case 6:
        return ColorSystemExchange::GainRgbRadius1;
    case 5:
        return ColorSystemExchange::GainRgbMax1;
    case 8:
        return ColorSystemExchange::GainLightnessLinearEq;
    default:
        return nullptr;
    }
}

// Installs the gain function of the record's gain method, with the sRGB assigned primaries of
// method 6 and the lightness equation of method 8; false (after a message) for a method without
// one.
bool InstallGainMethod(ColorSystemExchange& engine, const RelativeSystemBase& record)
{
    const ColorSystemExchange::GainFunction gain = GainFunctionOf(record.gainMethod);
    if (gain == nullptr) {
        ShowMessageBox("Bad gainMethod : ConfigureCoordinateProf");
        return false;
    }
    engine.SetGainFunction(gain);
    if (record.gainMethod == 6) {
        engine.SetAssignedPrimaries(ColorSystemExchange::kSrgbAssignedPrimaries);
    }
    if (record.gainMethod == 8 && !record.keepEquation) {
        // The record's equation is centred on (a0, b0); the engine's on the origin.
        const double a0 = record.equationA0;
        const double b0 = record.equationB0;
        const double c0 = record.c0 + record.cAA * a0 * a0 + record.cAB * a0 * b0 + record.cBB * b0 * b0 -
                          record.cA * a0 - record.cB * b0;
        // The engine's order: c_aa, c_ab, c_a, c_b, c_bb, c_0.
        engine.SetLightnessEquation({record.cAA, record.cAB, record.cA, record.cB, record.cBB, c0});
    }
    return true;
}

}  // namespace

bool ChromaticityFigure::ConfigureCoordinateProf(ColorSystemExchange& engine, const RelativeSystemBase& record,
                                                 int outputScaleType, int depth)
{
    if (depth > kMaxProfileDepth) {
        return false;
    }
    if (outputScaleType == kScaleHsvCone || outputScaleType == kScaleHsvCylinder) {
        return ConfigureHsvProfile(engine, record, depth + 1);
    }
    if (outputScaleType != kScaleLab && outputScaleType != kScaleLch) {
        engine.SetGainFunction(ColorSystemExchange::GainXyzSum);
        return true;
    }
    if (!InstallGainMethod(engine, record)) {
        return false;
    }
    engine.SetFixedLightness(record.fixedLightness);
    switch (record.labBaseKind) {
    case RelativeSystemBase::kLabDval: {
        const ColorTriple white{record.whiteX, record.whiteY, record.whiteZ};
        if (!AllNonZero(white)) {
            engine.SetHasWhite(false);
            return false;
        }
        engine.SetWhiteXyz(white);
        engine.SetHasWhite(true);
        return true;
    }
    case RelativeSystemBase::kLabExclude:
        engine.SetGainFunction(ColorSystemExchange::GainXyzSum);
        return true;
    case RelativeSystemBase::kLabRgbOnRgbw:
    case RelativeSystemBase::kLabWhiteOnRgbw: {
        RGBW_PlotData* base = FindRgbwItemById(record.baseItem);
        if (base == nullptr) {
            engine.SetHasRgbSystem(false);
            return false;
        }
        BasePrimaries p;
        if (!GetBasePrimaries(*this, *base, depth, p)) {
            return false;
        }
        const ColorTriple white = Sum(p.w, p.k);
        const bool hasWhite = AllNonZero(white);
        if (hasWhite) {
            engine.SetWhiteXyz(white);
        }
        engine.SetHasWhite(hasWhite);
        if (record.applyRgb) {
            engine.SetRgbPrimaries(p.r, p.g, p.b, p.k);
        }
        return hasWhite;
    }
    default:
        return true;
    }
}

bool ChromaticityFigure::ConfigureHsvProfile(ColorSystemExchange& engine, const RelativeSystemBase& record, int depth)
{
    engine.SetFixedValue(record.hsvValue);
    switch (record.hsvBaseKind) {
    case RelativeSystemBase::kHsvRgbOnRgbw:
        engine.SetGainFunction(ColorSystemExchange::GainRgbMax1);
        if (!SetPrimariesFromRgbwItem(engine, record, depth)) {
            return false;
        }
        break;
    case RelativeSystemBase::kHsvExclude:
        engine.SetGainFunction(ColorSystemExchange::GainXyzSum);
        break;
    case RelativeSystemBase::kHsvDval: {
        engine.SetGainFunction(ColorSystemExchange::GainRgbMax1);
        const auto& p = record.primaries;
        if (!engine.SetRgbPrimaries({p[0], p[1], p[2]}, {p[3], p[4], p[5]}, {p[6], p[7], p[8]},
                                    {p[9], p[10], p[11]})) {
            return false;
        }
        break;
    }
    default:
        return false;
    }
    if (record.hsvBaseKind != RelativeSystemBase::kHsvExclude) {
        // The white is the sum of the primaries (the columns of RGB-to-XYZ) and the black.
        const auto& m = engine.RgbToXyz();
        const ColorTriple& black = engine.BlackXyz();
        engine.SetWhiteXyz({m[0] + m[1] + m[2] + black.first, m[3] + m[4] + m[5] + black.second,
                            m[6] + m[7] + m[8] + black.third});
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

bool ChromaticityFigure::SetPrimariesFromRgbwItem(ColorSystemExchange& engine, const RelativeSystemBase& record,
                                                  int depth)
{
    if (depth > kMaxProfileDepth) {
        return false;
    }
    RGBW_PlotData* base = FindRgbwItemById(record.hsvBaseItem);
    if (base == nullptr) {
        engine.SetHasRgbSystem(false);
        return false;
    }
    if (preparingRenderer == nullptr || !base->Prepare(*preparingRenderer, *this, depth, true)) {
        return false;
    }
    BasePrimaries p;
    if (!GetBasePrimaries(*this, *base, depth, p)) {
        return false;
    }
    return engine.SetRgbPrimaries(p.r, p.g, p.b, p.k);
}

}  // namespace Brisol
