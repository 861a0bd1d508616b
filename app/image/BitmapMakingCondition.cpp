/*
 * Maps a stored size preset to pixel sides and moves the view's bitmap conditions to and from the
 * settings store. Read fills the saved default from "BITMAPDEFAULT" and picks the current
 * condition from it or from the program default by the "APPLY" flag. It then lays the grid-line
 * rule and magnification from the grid section on top. Write stores the same keys back, taking the
 * grid values from the current condition and the rest from the saved default, with the grid-line
 * rule converted to its stored numbering.
 */
#include "app/image/BitmapMakingCondition.h"

#include <iterator>
#include <string_view>

#include "platform/SettingsStore.h"

namespace Brisol {
namespace {

constexpr std::string_view kDefaultSection = "BITMAPDEFAULT";
constexpr std::string_view kGridSection = "GRID_BITMAPDEFILE";

struct PresetSides {
    int first;
    int second;
};
// Indexed directly by the preset, so preset 2 gives 1280 by 960 with mode kPixelCountFixed.
constexpr PresetSides kPresetSides[] = {{320, 240}, {640, 480}, {1280, 960}, {2400, 1800}, {4800, 3600}, {9600, 7200}};

}  // namespace

BitmapMakingCondition BitmapMakingCondition::ProgramDefault()
{
    BitmapMakingCondition c;
    c.sizePreset = 2;
    c.antiAlias = true;
    c.pixelCount = 1000;
    return c;
}

void BitmapMakingCondition::GetPixelSize(int& firstSide, int& secondSide, int& mode) const
{
    if (sizePreset >= 0 && sizePreset < static_cast<int>(std::size(kPresetSides))) {
        firstSide = kPresetSides[sizePreset].first;
        secondSide = kPresetSides[sizePreset].second;
        mode = kPixelCountFixed;
    } else if (sizePreset == -1 || sizePreset == -2) {
        // A direct size gives both sides the pixel count, e.g. preset -2 with 1000 gives 1000,
        // 1000 and kHeightFixed; only the mode tells which side is kept.
        firstSide = secondSide = pixelCount;
        mode = sizePreset == -1 ? kWidthFixed : kHeightFixed;
    }
}

int GridLineRuleFromSetting(int stored)
{
    // Round trip: rule 0 is stored as 1 and reads back as 0, rule 2 is stored as 3 and reads back
    // as 2; any stored value but 2 or 3 reads as 0.
    return stored == 2 ? 1 : stored == 3 ? 2 : 0;
}

int GridLineRuleToSetting(int rule)
{
    return rule == 1 ? 2 : rule == 2 ? 3 : 1;
}

void BitmapConditionSettings::Read(const SettingsStore& store)
{
    const auto read = [&store](std::string_view section, std::string_view key, int fallback) {
        return store.GetInt(section, key, fallback);
    };
    savedDefault = BitmapMakingCondition{};
    savedDefault.sizePreset = read(kDefaultSection, "SIZE", 2);
    savedDefault.pixelCount = read(kDefaultSection, "WIDTH", 1000);
    savedDefault.antiAlias = read(kDefaultSection, "ANTIALIAS", 1) != 0;
    savedDefault.overSampling = read(kDefaultSection, "OVERSMP_GAIN", 3);
    // The stored edge enhancement is read and not used: the saved default reduces by boxes.
    read(kDefaultSection, "EDGE_ENHANCE", 0);
    savedDefault.reductionFilter = 0;
    savedDefault.fileFormat = read(kDefaultSection, "FORM", 1);
    savedDefault.jpegQuality = read(kDefaultSection, "QUALITY", 97);
    savedDefault.nameStyle = read(kDefaultSection, "NAMETAG", 0);
    startFromProgramDefault = read(kDefaultSection, "APPLY", 0) != 0;
    dialogFromProgramDefault = read(kDefaultSection, "INDLG", 0) != 0;
    // The whole condition is copied first, so the grid fields read next override those of either
    // default; with no settings at all the grid "APPLY" fallback 1 gives rule 0.
    current = startFromProgramDefault ? programDefault : savedDefault;
    current.gridLineRule = GridLineRuleFromSetting(read(kGridSection, "APPLY", 1));
    current.lineMagnification = read(kGridSection, "MAG", 1);
}

void BitmapConditionSettings::Write(SettingsStore& store) const
{
    const auto write = [&store](std::string_view section, std::string_view key, int value) {
        store.SetInt(section, key, value);
    };
    write(kDefaultSection, "SIZE", savedDefault.sizePreset);
    write(kDefaultSection, "WIDTH", savedDefault.pixelCount);
    write(kDefaultSection, "ANTIALIAS", savedDefault.antiAlias ? 1 : 0);
    write(kDefaultSection, "OVERSMP_GAIN", savedDefault.overSampling);
    write(kDefaultSection, "EDGE_ENHANCE", savedDefault.reductionFilter == 1 ? 1 : 0);
    write(kDefaultSection, "FORM", savedDefault.fileFormat);
    write(kDefaultSection, "QUALITY", savedDefault.jpegQuality);
    write(kDefaultSection, "NAMETAG", savedDefault.nameStyle);
    write(kDefaultSection, "APPLY", startFromProgramDefault ? 1 : 0);
    write(kDefaultSection, "INDLG", dialogFromProgramDefault ? 1 : 0);
    // The grid keys come from the current condition, not the saved default, matching where Read
    // puts them.
    write(kGridSection, "APPLY", GridLineRuleToSetting(current.gridLineRule));
    write(kGridSection, "MAG", current.lineMagnification);
}

}  // namespace Brisol
