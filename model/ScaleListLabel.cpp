/*
 * Looks up a scale type's label in small static tables. The list's own table is searched first,
 * and the item-table spellings fill in any type it lacks, so each list names only the entries that
 * differ. In the item table, kScaleXy is answered by observer field before any lookup.
 */
#include "model/ScaleListLabel.h"

namespace Brisol {

namespace {

struct LabelEntry {
    ScaleType type;
    const char* text;
};

// The spellings of the item table; the other lists differ in the entries below.
constexpr LabelEntry kItemTableLabels[] = {
    {0, "1931/1964"},      {1, "1960UCS"},      {2, "1976UCS"},
    {3, " XYZ "},          {4, " Lxy "},        {5, "L*a*b*"},
    {6, "L*C*h"},          {7, "L*u*v*"},       {8, " HSV_cone "},
    {9, "HSV_cylinder"},   {10, "Tc duv"},      {11, "Tc du'v'"},
    {12, "RGB Gray level"}, {13, "Spectrum"},   {14, "Dominant Wavelength"},
    {15, "Tc MPCD1960"},   {16, "Tc MPCD1976"}, {20, "1964 xy"},
    {21, "a*b*"},          {23, " HSV "},
};
constexpr LabelEntry kGraphAreaLabels[] = {{8, " HSV_cone"}, {9, " HSV_cylinder "}};
constexpr LabelEntry kItemSelectLabels[] = {
    {9, " HSV_cylinder"}, {10, "CCT+duv"}, {11, "CCT+du'v'"}, {12, "RGB Level"}, {14, "Dominant_Wavelength"},
};

// Linear search where the first matching entry wins; null means the table lacks the type.
template <std::size_t N>
const char* Find(const LabelEntry (&table)[N], ScaleType type)
{
    for (const LabelEntry& entry : table) {
        if (entry.type == type) {
            return entry.text;
        }
    }
    return nullptr;
}

}  // namespace

std::string ScaleListLabel(ScaleLabelList list, ScaleType type, int observerField)
{
    const char* own = nullptr;
    switch (list) {
    case ScaleLabelList::ItemTable:
        // Only fields 2 and 10 name an observer. Any other field falls through to the table's
        // "1931/1964".
        if (type == kScaleXy && observerField == 2) {
            return "1931 xy";
        }
        if (type == kScaleXy && observerField == 10) {
            return "1964 xy";
        }
        break;
    case ScaleLabelList::GraphAreaList:
        // Only the two HSV entries differ here; other types, such as type 5, get their item-table
        // label ("L*a*b*").
        own = Find(kGraphAreaLabels, type);
        break;
    case ScaleLabelList::ItemSelect:
        own = Find(kItemSelectLabels, type);
        break;
    }
    if (own == nullptr) {
        own = Find(kItemTableLabels, type);
    }
    // Types in none of the tables, such as 17 to 19 or 22, give "No Scale".
    return own != nullptr ? own : "No Scale";
}

}  // namespace Brisol
