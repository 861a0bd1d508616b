#pragma once
// The standard RGB systems and standard illuminant whites that the RGBW dialogs offer as presets.
#include <span>
#include <string>
#include <vector>

#include "core/ColorTriple.h"
#include "core/ScaleType.h"

// A named set of R, G, B and W values for an RGBW item, in the colour system of its scale type.
// A value that is not set is all zeros; two-dimensional systems keep 0 as the third value.
struct RgbwPreset {
    ScaleType scaleType = 0;
    ColorTriple r;
    ColorTriple g;
    ColorTriple b;
    ColorTriple w;
    std::string name;
};

namespace Brisol {

inline constexpr int kStandardRgbSystemCount = 10;

// Chromaticities x, y of the primaries and the white of standard RGB system `index` (0 to 9) and
// its name. Any other index sets the name to "- error -" and leaves the coordinates as they were.
void GetStandardRgbPrimaries(int index, double& rx, double& ry, double& gx, double& gy, double& bx, double& by,
                             double& wx, double& wy, std::string& name);

// Standard RGB system `index` as a preset of scale type 0 (the third values are left as they were).
// False, with the preset unchanged, for an index outside 0 to 9.
bool GetStandardRgbSystem(int index, RgbwPreset& preset);

struct StandardIlluminantWhite {
    const char* name;
    double x;
    double y;
};

// The 16 standard illuminant whites: "A" to "E" (2-degree observer), then "A(10)" to "D75(10)".
std::span<const StandardIlluminantWhite> StandardIlluminantWhites();

// Empties `presets`, then appends the ten standard RGB systems (newest first: "BT.2020",
// "DCI-P3", ...) and one preset per standard illuminant white (only W set): 26 records.
void ListStandardRgbSystems(std::vector<RgbwPreset>& presets);

}  // namespace Brisol
