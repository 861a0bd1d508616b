#pragma once
// Colour-system codes (`ScaleType`), their data-file keywords and their component labels.
#include <string>

// The integer code of a colour system, used by graph areas, item inputs, the conversion engine,
// the data file and the dialogs. Code 100 stands for an unknown keyword.
using ScaleType = int;

namespace Brisol {

inline constexpr ScaleType kScaleXy = 0;             // CIE 1931 (or 1964) x, y
inline constexpr ScaleType kScaleUv = 1;             // CIE 1960 u, v
inline constexpr ScaleType kScaleUvPrime = 2;        // CIE 1976 u', v'
inline constexpr ScaleType kScaleXyz = 3;            // tristimulus X, Y, Z
inline constexpr ScaleType kScaleLxy = 4;            // Y, x, y
inline constexpr ScaleType kScaleLab = 5;            // CIE 1976 L*, a*, b*
inline constexpr ScaleType kScaleLch = 6;            // L*, C*, h (degrees)
inline constexpr ScaleType kScaleLuv = 7;            // CIE 1976 L*, u*, v*
inline constexpr ScaleType kScaleHsvCone = 8;        // H (degrees), S, V
inline constexpr ScaleType kScaleHsvCylinder = 9;    // H (degrees), S, V
inline constexpr ScaleType kScaleCct1960 = 10;       // CCT and Duv in CIE 1960 u, v
inline constexpr ScaleType kScaleCct1976 = 11;       // CCT and Duv in CIE 1976 u', v'
inline constexpr ScaleType kScaleRgbLevel = 12;
inline constexpr ScaleType kScaleSpectrum = 13;
inline constexpr ScaleType kScaleDominantWavelength = 14;
inline constexpr ScaleType kScaleCct1960Old = 15;    // CCT (c2 = 1.438) and Duv in CIE 1960 u, v
inline constexpr ScaleType kScaleCct1976Mpcd = 16;   // CCT (c2 = 1.438) and a distance in MPCD
inline constexpr ScaleType kScaleXy1964 = 20;        // CIE 1964 x, y
inline constexpr ScaleType kScaleAb = 21;            // a*b* plane of L*a*b*
inline constexpr ScaleType kScaleHs = 23;            // HS disc of HSV: S cos H, S sin H
inline constexpr ScaleType kScaleUnknown = 100;

// The data-file keyword of a code, or null for a code without one.
const char* GetScaleTypeKeyword(ScaleType code);

// The code of a data-file keyword (exact, case-sensitive); "HSVmodel" also gives 9. Every keyword
// that GetScaleTypeKeyword writes reads back; anything else gives 100.
ScaleType FindScaleTypeByKeyword(const char* keyword);

// The three component captions and the difference caption of a code. False, with the outputs
// untouched, for a code without labels. The difference caption is skipped when `difference` is null.
bool GetScaleTypeLabels(ScaleType code, std::string& first, std::string& second, std::string& third,
                        std::string* difference = nullptr);

}  // namespace Brisol
