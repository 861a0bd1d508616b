/*
 * Maps each scale type to the captions of its three components and copies them into a
 * PrimaryColors. The caption tables are static constants, so the pointer CaptionsOf returns stays
 * valid, and SetScale copies the texts into its own strings.
 */
#include "model/PrimaryColors.h"

namespace Brisol {

namespace {

// The three caption texts of one scale type, in component order.
struct Captions {
    const char* first;
    const char* second;
    const char* third;
};

// Null for a type without captions.
const Captions* CaptionsOf(ScaleType type)
{
    // Captions are stored exactly as written, including a leading space or an empty third caption
    // for two-component types.
    static constexpr Captions kXy{" x", " y", ""};
    static constexpr Captions kUv{" u", " v", ""};
    static constexpr Captions kUvPrime{"u'", "v'", ""};
    static constexpr Captions kXyz{"X", "Y", "Z"};
    static constexpr Captions kLxy{"L", "x", "y"};
    static constexpr Captions kLab{"L*", "a*", "b*"};
    static constexpr Captions kLch{"L*", "C*", "h"};
    static constexpr Captions kHsv{"H", "S", "V"};
    static constexpr Captions kCct1960{"CCT", "dvu", ""};
    static constexpr Captions kCct1976{"CCT", "dv'u'", ""};
    static constexpr Captions kRgb{"R", "G", "B"};
    static constexpr Captions kSpectrum{"length(nm)", "Intensity", ""};
    static constexpr Captions kDominant{"length(nm)", "purity(%)", ""};
    static constexpr Captions kMpcd{"CCT", "MPDC", ""};
    switch (type) {
    case kScaleXy:
        return &kXy;
    case kScaleUv:
        return &kUv;
    case kScaleUvPrime:
        return &kUvPrime;
    case kScaleXyz:
        return &kXyz;
    case kScaleLxy:
        return &kLxy;
    case kScaleLab:
        return &kLab;
    case kScaleLch:
        return &kLch;
    // Both HSV shapes share one set of captions.
    case kScaleHsvCone:
    case kScaleHsvCylinder:
        return &kHsv;
    case kScaleCct1960:
        return &kCct1960;
    case kScaleCct1976:
        return &kCct1976;
    case kScaleRgbLevel:
        return &kRgb;
    case kScaleSpectrum:
        return &kSpectrum;
    case kScaleDominantWavelength:
        return &kDominant;
    // These two types share one set of captions.
    case kScaleCct1960Old:
    case kScaleCct1976Mpcd:
        return &kMpcd;
    default:
        return nullptr;
    }
}

}  // namespace

void PrimaryColors::SetScale(ScaleType type)
{
    // The type is stored even when it has no captions.
    scaleType = type;
    if (const Captions* captions = CaptionsOf(type)) {
        first = captions->first;
        second = captions->second;
        third = captions->third;
    }
}

}  // namespace Brisol
