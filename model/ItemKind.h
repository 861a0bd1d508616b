#pragma once
// The kinds of plot items, as ColorPlotData::GetKind answers them.

namespace Brisol {

enum class ItemKind : int {
    Base = 0,              // ColorPlotData
    PointBase = 1,         // PointChromaData, "BASE FORM"
    NumericLabel = 2,      // "NumericLabelForm"
    Rgbw = 3,              // "RGBW"
    Multipoint = 4,        // "Multipoint"
    Overlap = 5,           // "Overlap area"
    SpectrumLocus = 6,     // "Spectrum locus"
    BlackbodyLocus = 7,    // "Blackbody locus"
    ColorDifference = 8,   // "Color Difference"
    RgbwExtend = 9,        // "RGBW_Extend"
    MultiExtend = 10,      // "Multi_Extend"
    MultiBundle = 11,      // "MultiBundling"
};

// The point item kinds: drawn from colour points with a marker of their own (the kinds whose markers
// new markers must differ from), and listing colour values in their summaries.
constexpr bool IsPointItemKind(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Rgbw:
    case ItemKind::Multipoint:
    case ItemKind::Overlap:
    case ItemKind::ColorDifference:
    case ItemKind::RgbwExtend:
    case ItemKind::MultiExtend:
        return true;
    default:
        return false;
    }
}

// The RGBW kinds: an RGB system that relative bases may name.
constexpr bool IsRgbwKind(ItemKind kind)
{
    return kind == ItemKind::Rgbw || kind == ItemKind::RgbwExtend;
}

// The chromaticity and CCT planes (scale types 0, 1, 2, 10, 11, 15, 16, 20): two-dimensional areas.
constexpr bool IsChromaticityPlane(int scaleType)
{
    switch (scaleType) {
    case 0:
    case 1:
    case 2:
    case 10:
    case 11:
    case 15:
    case 16:
    case 20:
        return true;
    default:
        return false;
    }
}

}  // namespace Brisol
