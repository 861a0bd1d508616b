/*
 * Maps colour-system codes to their data-file keywords and component captions through one table,
 * kNames, searched linearly by code. Keyword lookup walks the codes in kLookupOrder and compares
 * against each code's own table keyword, so both directions read the same strings and a written
 * keyword reads back to its code.
 */
#include "core/ScaleType.h"

#include <cstring>

namespace Brisol {
namespace {

// One row per code. A row written with {} for its labels has all four caption pointers null.
struct ScaleTypeName {
    ScaleType code;
    const char* keyword;
    // Component captions and difference caption; null for a code without labels.
    const char* labels[4];
};

// Every code in kLookupOrder needs a row here, because FindScaleTypeByKeyword hands its keyword to
// strcmp without a null check. Two-component systems give a single space as the third caption.
constexpr ScaleTypeName kNames[] = {
    {0, "CIE1931XYZ", {"x", "y", " ", "dxy"}},
    {1, "CIE1960UCS", {"u", "v", " ", "duv"}},
    {2, "CIE1976UCS", {"u'", "v'", " ", "du'v'"}},
    {3, "TristimulusValueXYZ", {"X", "Y", "Z", "dXYZ"}},
    {4, "Lxy", {"L", "x", "y", "dXYZ"}},
    {5, "CIE1976L*a*b*", {"L*", "a*", "b*", "dE"}},
    {6, "CIE1986L*C*h", {"L*", "C*", "h", "dE"}},
    {7, "CIE1976L*u*v*", {"L*", "u*", "v*", "dE"}},
    {8, "HSV_cone", {"H", "S", "V", "dHSV"}},
    {9, "HSV_cylinder", {"H", "S", "V", "dHSV"}},
    {10, "CCT_CIE1960_duv", {"CCT", "duv", " ", "d-bad"}},
    {11, "CCT_CIE1976_duv", {"CCT", "du'v'", " ", "d-bad"}},
    {12, "RGB_Level", {}},
    {13, "Spectrum", {}},
    {14, "Dominant_Wavelength", {}},
    {15, "CCT(c2=1.438)_CIE1960_duv", {}},
    {16, "CCT(c2=1.438)_CIE1976_duv", {"CCT", "MPCD", " ", "d-bad"}},
    {20, "CIE1964XYZ", {}},
    {21, "a*b*_of_CIE1976L*a*b*", {"a*", "b*", " ", "dab"}},
    {23, "HS_of_HSVmodel", {"H", "S", " ", "dHS"}},
};

// Linear search by code; null for a code without a row, such as 17 or kScaleUnknown (100).
const ScaleTypeName* FindName(ScaleType code)
{
    for (const ScaleTypeName& name : kNames) {
        if (name.code == code) {
            return &name;
        }
    }
    return nullptr;
}

// The order in which keywords are compared; the first match wins.
constexpr ScaleType kLookupOrder[] = {0, 1, 2, 5, 6, 3, 4, 7, 8, 9, 21, 23, 10, 11, 16, 12, 13, 14, 15, 20};

}  // namespace

const char* GetScaleTypeKeyword(ScaleType code)
{
    const ScaleTypeName* name = FindName(code);
    return name ? name->keyword : nullptr;
}

ScaleType FindScaleTypeByKeyword(const char* keyword)
{
    if (keyword == nullptr) {
        return kScaleUnknown;
    }
    // A null keyword was answered above, so strcmp sees only the table's keywords against a real
    // string.
    for (ScaleType code : kLookupOrder) {
        if (std::strcmp(keyword, GetScaleTypeKeyword(code)) == 0) {
            return code;
        }
        // The alias "HSVmodel" is tested only when the walk reaches code 9, after "HSV_cylinder"
        // itself did not match.
        if (code == kScaleHsvCylinder && std::strcmp(keyword, "HSVmodel") == 0) {
            return kScaleHsvCylinder;
        }
    }
    return kScaleUnknown;
}

bool GetScaleTypeLabels(ScaleType code, std::string& first, std::string& second, std::string& third,
                        std::string* difference)
{
    const ScaleTypeName* name = FindName(code);
    // Only the first caption is tested, since each row has either all four captions or none; on
    // false the outputs are left as they were.
    if (name == nullptr || name->labels[0] == nullptr) {
        return false;
    }
    first = name->labels[0];
    second = name->labels[1];
    third = name->labels[2];
    if (difference != nullptr) {
        *difference = name->labels[3];
    }
    return true;
}

}  // namespace Brisol
