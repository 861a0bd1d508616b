/*
 * Holds constant tables of ten standard RGB systems and sixteen illuminant whites and serves them
 * by index. GetStandardRgbSystem fills a preset through GetStandardRgbPrimaries, and
 * ListStandardRgbSystems builds the full preset list from both tables in a fixed order.
 */
#include "core/StandardRgbSystem.h"

#include <array>

namespace Brisol {
namespace {

// One system: its name and the x, y chromaticities of red, green, blue and white.
struct StandardRgbRow {
    const char* name;
    double rx, ry, gx, gy, bx, by, wx, wy;
};

// Rows are indexed by the public system index 0 to 9, so reordering them changes what every index
// means; the order the list offers them in is kept separately in kListOrder.
constexpr std::array<StandardRgbRow, kStandardRgbSystemCount> kStandardRgb = {{
    {"NTSC", 0.67, 0.33, 0.21, 0.71, 0.14, 0.08, 0.310063, 0.316158},
    {"AdobeRGB", 0.64, 0.33, 0.21, 0.71, 0.15, 0.06, 0.312713, 0.329016},
    {"sRGB", 0.64, 0.33, 0.3, 0.6, 0.15, 0.06, 0.312713, 0.329016},
    {"EBU", 0.64, 0.33, 0.29, 0.6, 0.15, 0.06, 0.312713, 0.329016},
    {"SMPTE-240M", 0.67, 0.33, 0.21, 0.71, 0.15, 0.06, 0.312713, 0.329016},
    {"SMPTE-C", 0.63, 0.34, 0.31, 0.595, 0.155, 0.07, 0.312713, 0.329016},
    {"AppleRGB", 0.625, 0.34, 0.28, 0.595, 0.155, 0.07, 0.312713, 0.329016},
    {"ROMM RGB", 0.7347, 0.2653, 0.1596, 0.8404, 0.0366, 0.0001, 0.3457, 0.3585},
    {"DCI-P3", 0.68, 0.32, 0.265, 0.69, 0.15, 0.06, 0.314, 0.351},
    {"BT.2020", 0.708, 0.292, 0.17, 0.797, 0.131, 0.046, 0.3127, 0.329},
}};

constexpr StandardIlluminantWhite kWhites[] = {
    {"A", 0.44757, 0.40745},           {"B", 0.34842, 0.35161},         {"C", 0.310063, 0.316158},
    {"D50", 0.34567, 0.3585},          {"D55", 0.33242, 0.34743},       {"D65", 0.312713, 0.329016},
    {"D75", 0.29902, 0.31485},         {"D93", 0.283, 0.297},           {"E", 0.333333333, 0.333333333},
    {"A(10)", 0.45117, 0.40594},       {"B(10)", 0.3498, 0.3527},       {"C(10)", 0.31039, 0.31905},
    {"D50(10)", 0.34773, 0.35952},     {"D55(10)", 0.33411, 0.34877},   {"D65(10)", 0.31382, 0.331},
    {"D75(10)", 0.29968, 0.3174},
};

// The order in which the list offers the standard systems.
constexpr int kListOrder[] = {9, 8, 1, 2, 3, 4, 5, 0, 6, 7};

bool IsStandardIndex(int index)
{
    return index >= 0 && index < kStandardRgbSystemCount;
}

}  // namespace

void GetStandardRgbPrimaries(int index, double& rx, double& ry, double& gx, double& gy, double& bx, double& by,
                             double& wx, double& wy, std::string& name)
{
    // Checked first so that the row access below never reads outside the table.
    if (!IsStandardIndex(index)) {
        name = "- error -";
        return;
    }
    const StandardRgbRow& row = kStandardRgb[static_cast<std::size_t>(index)];
    rx = row.rx;
    ry = row.ry;
    gx = row.gx;
    gy = row.gy;
    bx = row.bx;
    by = row.by;
    wx = row.wx;
    wy = row.wy;
    name = row.name;
}

bool GetStandardRgbSystem(int index, RgbwPreset& preset)
{
    if (!IsStandardIndex(index)) {
        return false;
    }
    // Each pair goes into first and second of its triple; for example, sRGB (index 2) gives r =
    // (0.64, 0.33) and w = (0.312713, 0.329016).
    preset.scaleType = kScaleXy;
    GetStandardRgbPrimaries(index, preset.r.first, preset.r.second, preset.g.first, preset.g.second,
                            preset.b.first, preset.b.second, preset.w.first, preset.w.second, preset.name);
    return true;
}

std::span<const StandardIlluminantWhite> StandardIlluminantWhites()
{
    // The array converts to a span of all 16 entries in static storage that lives for the whole
    // program.
    return kWhites;
}

void ListStandardRgbSystems(std::vector<RgbwPreset>& presets)
{
    presets.clear();
    for (int index : kListOrder) {
        RgbwPreset preset;
        // The result is not checked because every index in kListOrder lies in 0 to 9.
        GetStandardRgbSystem(index, preset);
        presets.push_back(std::move(preset));
    }
    for (const StandardIlluminantWhite& white : kWhites) {
        RgbwPreset preset;
        // Only W is filled, as (x, y, 0); scaleType keeps its default of 0.
        preset.w = {white.x, white.y, 0.0};
        preset.name = white.name;
        presets.push_back(std::move(preset));
    }
}

}  // namespace Brisol
