#pragma once
// The settings of an image job: size preset or pixel count, anti-aliasing, file format and JPEG
// quality, the file-name style of the main and legend files, the grid-line width rule and the
// legend's attach position.

namespace Brisol {

class SettingsStore;

class BitmapMakingCondition {
public:
    virtual ~BitmapMakingCondition() = default;

    // The program's default: Middle, anti-aliasing 2x2, PNG, name style 0, pixel count 1000.
    static BitmapMakingCondition ProgramDefault();

    // Size mode of the requested size: width fixed, height fixed, or the pixel count fixed.
    enum SizeMode { kWidthFixed = 0, kHeightFixed = 1, kPixelCountFixed = 2 };

    // The two sides and the size mode of the size preset: presets 0 to 5 give their pixel count
    // (mode 2), -1 and -2 the pixel count as width or height (modes 0 and 1). Another preset
    // leaves the three values as they are.
    void GetPixelSize(int& firstSide, int& secondSide, int& mode) const;

    int sizePreset = 0;        // 0 Small ... 5 Large++, -1 width, -2 height by the pixel count
    bool antiAlias = false;    // render over-sampled and reduce
    int overSampling = 2;      // 2 or 3
    int reductionFilter = 0;   // 1 three-lobe resampling, 0 box reduction
    int fileFormat = 1;        // 0 BMP, 1 PNG, 2 JPEG
    int nameStyle = 0;         // 0 main + "_L", 1 "_M" + "_C", 2 main only
    int pixelCount = 1200;     // side of presets -1 and -2
    int lineMagnification = 1; // 1 to 5, for grid-line rule 2
    int gridLineRule = 1;      // 0 no effect, 1 automatic by size, 2 line magnification
    int jpegQuality = 97;
    int attachPosition = 0;    // 0 none, 1 to 12, 13 the legend frame placed on the view
};

// The conditions the view keeps: the current one (used by every image job and by batch output),
// the saved default (section "BITMAPDEFAULT"), the program default, and two flags: the start
// takes the program default ("APPLY"), the next settings dialog starts from it ("INDLG").
struct BitmapConditionSettings {
    BitmapMakingCondition current;
    BitmapMakingCondition savedDefault;
    BitmapMakingCondition programDefault = BitmapMakingCondition::ProgramDefault();
    bool startFromProgramDefault = false;
    bool dialogFromProgramDefault = false;

    // The condition the settings dialog opens on: the program default after a dialog that was
    // not to be used next time, else the current condition.
    const BitmapMakingCondition& DialogStart() const { return dialogFromProgramDefault ? programDefault : current; }

    // Reads the settings as the view's construction does; with no settings at all the current
    // condition is Middle, anti-aliasing 3x3, box reduction, PNG, quality 97, name style 0,
    // grid-line rule 0 and no attach.
    void Read(const SettingsStore& store);
    // Writes them back as the view's last save does.
    void Write(SettingsStore& store) const;
};

// The grid-line rule stored as "GRID_BITMAPDEFILE" / "APPLY" (2 -> 1, 3 -> 2, else 0) and back.
int GridLineRuleFromSetting(int stored);
int GridLineRuleToSetting(int rule);

}  // namespace Brisol
