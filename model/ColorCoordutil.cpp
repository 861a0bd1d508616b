/*
 * Translates between scale types and the positions of two dialog lists, and builds the texts of
 * those lists. The input-system list maps through one fixed table of sixteen types. The
 * diagram-base list uses its own switch, in which L*a*b* and L*C*h share one position. When
 * tristimulusOnly is set, the map methods check x,y and XYZ first and give them positions 0 and 1,
 * and both text methods return just those two entries. `extended` only changes how many input
 * texts are built, and display names depend on neither flag.
 */
#include "model/ColorCoordutil.h"

#include <array>
#include <iterator>

namespace Brisol {

namespace {

// The scale type at each input-system list position. Positions 14 and 15 are known to the maps
// although no list shows them.
constexpr std::array<ScaleType, 16> kInputListTypes = {
    kScaleXy,         kScaleUv,         kScaleUvPrime,           kScaleXyz,
    kScaleLxy,        kScaleLab,        kScaleLch,               kScaleHsvCone,
    kScaleHsvCylinder, kScaleCct1960,   kScaleCct1976,           kScaleRgbLevel,
    kScaleSpectrum,   kScaleDominantWavelength, kScaleCct1960Old, kScaleCct1976Mpcd,
};
// Texts of the list positions 1 to 13 (position 0 names the observer).
constexpr const char* kInputListTexts[] = {
    "CIE 1960 u-v",   "CIE 1976 u'-v'", "CIE 1931 XYZ", "CIE 1931 Lxy", "CIE 1976 L*a*b*",
    "CIE 1986 L*C*h", "HSV cone",       "HSV cylinder", "CCT+duv",      "CCT+du'v'",
    "RGB Level",      "Spectrum",       "DominantWavelength",
};
// Input positions from here on are offered only by the extended list.
constexpr int kFirstExtendedPosition = 9;
// The number of entries in the extended input list: position 0 plus all thirteen texts of
// kInputListTexts.
constexpr int kShownInputPositions = 14;

// The texts of diagram-base positions 1 to 5; position 3 stands for both L*a*b* and L*C*h.
constexpr const char* kBaseListTexts[] = {
    "CIE 1960 u-v", "CIE 1976 u'-v'", "CIE L*a*b*/L*C*h", "HSV_cone", "HSV_cylinder",
};

const char* XyListText(int observerField)
{
    return observerField == 2 ? "CIE 1931 x-y" : "CIE 1964 x-y";
}

}  // namespace

// The table search ignores `extended`, so a type gets its table position even when the shorter
// list is shown. For example, kScaleLab is found at i = 5. A type absent from the table falls out
// of the loop with -1.
int ColorCoordutil::ScaleTypeToComboIndex(ScaleType type) const
{
    if (tristimulusOnly && (type == kScaleXy || type == kScaleXyz)) {
        return type == kScaleXy ? 0 : 1;
    }
    for (std::size_t i = 0; i < kInputListTypes.size(); ++i) {
        if (kInputListTypes[i] == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ScaleType ColorCoordutil::ComboIndexToScaleType(int position) const
{
    if (tristimulusOnly && (position == 0 || position == 1)) {
        return position == 0 ? kScaleXy : kScaleXyz;
    }
    if (position < 0 || position >= static_cast<int>(kInputListTypes.size())) {
        return kScaleUnknown;
    }
    return kInputListTypes[static_cast<std::size_t>(position)];
}

int ColorCoordutil::ScaleTypeToBaseComboIndex(ScaleType type) const
{
    if (tristimulusOnly && (type == kScaleXy || type == kScaleXyz)) {
        return type == kScaleXy ? 0 : 1;
    }
    // XYZ has no case here, so without tristimulusOnly it reaches the default and gets -1, like
    // every type that is not listed.
    switch (type) {
    case kScaleXy:
        return 0;
    case kScaleUv:
        return 1;
    case kScaleUvPrime:
        return 2;
    case kScaleLab:
    case kScaleLch:
        return 3;
    case kScaleHsvCone:
        return 4;
    case kScaleHsvCylinder:
        return 5;
    default:
        return -1;
    }
}

std::vector<std::string> ColorCoordutil::ScaleComboTexts(int observerField) const
{
    if (tristimulusOnly) {
        return {"CIE 1931 x-y", "CIE 1931 XYZ"};
    }
    // Without `extended`, shown is 9: the x-y text plus the first 8 texts (u-v through HSV
    // cylinder) fill positions 0 to 8. With it, 14 entries end with DominantWavelength at position
    // 13.
    const int shown = extended ? kShownInputPositions : kFirstExtendedPosition;
    std::vector<std::string> texts{XyListText(observerField)};
    texts.insert(texts.end(), std::begin(kInputListTexts), std::begin(kInputListTexts) + (shown - 1));
    return texts;
}

std::vector<std::string> ColorCoordutil::BaseScaleComboTexts(int observerField) const
{
    if (tristimulusOnly) {
        return {"CIE 1931 x-y", "CIE 1931 XYZ"};
    }
    std::vector<std::string> texts{XyListText(observerField)};
    texts.insert(texts.end(), std::begin(kBaseListTexts), std::end(kBaseListTexts));
    return texts;
}

// The name depends only on the type; every type without a case, kScaleUnknown included, gets the
// default.
std::string ColorCoordutil::GetScaleDisplayName(ScaleType type)
{
    switch (type) {
    case kScaleXy:
        return " x y";
    case kScaleUv:
        return " u v";
    case kScaleUvPrime:
        return " u' v'";
    case kScaleXyz:
        return "Tristimulus";
    case kScaleLxy:
        return "L=luminance";
    case kScaleLab:
        return "CIELAB";
    case kScaleLch:
        return "CIELCH";
    case kScaleHsvCone:
        return "HSV cone model";
    case kScaleHsvCylinder:
        return "HSV cylinder model";
    case kScaleCct1960:
        return "CCT and duv(CIE1960)";
    case kScaleCct1976:
        return "CCT and duv(CIE1976)";
    case kScaleRgbLevel:
        return "RGB Gray Level";
    case kScaleSpectrum:
        return "Spectrum";
    case kScaleDominantWavelength:
        return "Dominant Wavelength";
    case kScaleCct1960Old:
        return "CCT(c2=1.438 and MPCD (CIE1960)";
    case kScaleCct1976Mpcd:
        return "CCT(c2=1.438 and MPCD (CIE1976)";
    default:
        return "No Scale";
    }
}

}  // namespace Brisol
