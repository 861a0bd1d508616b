/*
 * Checks the bitmap-export conditions without a window. It covers how output names follow the name
 * style and format, how a size preset becomes pixel dimensions, and how stored settings are read,
 * defaulted and written back. It also covers how the settings-dialog model snaps stored values,
 * checks its radios, enables controls and closes. Stored values go through a memory store built by
 * StoreOf into BitmapConditionSettings::Read; a BmpSetSave opened on a condition is edited, and
 * ApplyTo carries its result back into the settings. The last test covers the view settings:
 * line-pattern codes, worker counts and default-luminance snapping.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/image/BMPfileNameFix.h"
#include "app/image/BitmapMakingCondition.h"
#include "app/image/BmpSetSave.h"
#include "app/image/LegendAttachPos.h"
#include "app/state/DefaultLuminance.h"
#include "app/state/ViewSettings.h"
#include "platform/MemorySettingsStore.h"

namespace Brisol {
namespace {

using Settings = std::map<std::string, int>;

// A store holding `values` ("SECTION/KEY" -> value).
std::unique_ptr<MemorySettingsStore> StoreOf(const Settings& values)
{
    // Each name is split at its first slash. A name without one makes find return npos, so
    // substr(0, npos) gives the whole name as the section, and npos + 1 wraps to 0, so the key is
    // the whole name too.
    auto store = std::make_unique<MemorySettingsStore>();
    for (const auto& [name, value] : values) {
        const std::size_t slash = name.find('/');
        store->SetInt(name.substr(0, slash), name.substr(slash + 1), value);
    }
    return store;
}

// Style 0 gives a bare main name and an "_L" legend; style 1 gives "_M" and "_C"; style 2 gives a
// main name only. Format 0, 1 and 2 give .bmp, .png and .jpg, and style 3 or format 3 give empty
// names. An existing "_M", "_L" or "_s" before the extension is dropped, but "_x" stays. ".jpeg"
// and ".Jpg" are replaced, while ".PnG" is kept and ".png" is appended after it.
TEST(BMPfileNameFix, NamesByStyleAndFormat)
{
    const struct {
        std::string path;
        int style;
        int format;
        std::string main;
        std::string legend;
    } cases[] = {
        {"/out/chart_M.png", 0, 2, "/out/chart.jpg", "/out/chart_L.jpg"},
        {"/out/chart.jpeg", 1, 0, "/out/chart_M.bmp", "/out/chart_C.bmp"},
        {"/out/chart_L.jpeg", 1, 0, "/out/chart_M.bmp", "/out/chart_C.bmp"},
        {"/out/chart.PnG", 0, 1, "/out/chart.PnG.png", "/out/chart.PnG_L.png"},
        {"map_x.bmp", 0, 0, "map_x.bmp", "map_x_L.bmp"},
        {"out.png", 0, 0, "out.bmp", "out_L.bmp"},
        {"out.png", 2, 1, "out.png", ""},
        {"out_s.Jpg", 2, 2, "out.jpg", ""},
        {"out", 0, 1, "out.png", "out_L.png"},
        {"out.png", 3, 1, "", ""},
        {"out.png", 0, 3, "", ""},
    };
    for (const auto& c : cases) {
        // A fresh object per case, so a nameStyle set by one case cannot carry into the next.
        BMPfileNameFix names;
        names.nameStyle = c.style;
        // The streamed path, style and format name the failing row, since all rows share one loop.
        EXPECT_EQ(names.MainName(c.path, c.format), c.main) << c.path << " " << c.style << " " << c.format;
        EXPECT_EQ(names.LegendName(c.path, c.format), c.legend) << c.path << " " << c.style << " " << c.format;
    }
}

// Presets 0 to 5 give 4:3 sizes from 320x240 up to 9600x7200 with mode 2. Preset -1 gives
// pixelCount in both outputs with mode 0, and -2 does the same with mode 1. These are the dialog's
// direct Width and Height choices, as the later tests show. A preset outside -2..5 writes nothing.
TEST(BitmapMakingCondition, PixelSizeByPreset)
{
    const struct {
        int preset;
        int first, second, mode;
    } cases[] = {{0, 320, 240, 2}, {1, 640, 480, 2}, {2, 1280, 960, 2}, {3, 2400, 1800, 2}, {4, 4800, 3600, 2},
                 {5, 9600, 7200, 2}, {-1, 777, 777, 0}, {-2, 777, 777, 1}, {6, -5, -6, -7}, {-3, -5, -6, -7}};
    for (const auto& c : cases) {
        BitmapMakingCondition condition;
        condition.sizePreset = c.preset;
        condition.pixelCount = 777;
        // Sentinel values: the rows for 6 and -3 expect them back, which proves that an unknown
        // preset leaves all three outputs untouched.
        int first = -5;
        int second = -6;
        int mode = -7;
        condition.GetPixelSize(first, second, mode);
        EXPECT_EQ(std::tie(first, second, mode), std::tie(c.first, c.second, c.mode)) << c.preset;
    }
}

// With nothing stored, the conditions differ from ProgramDefault() in one place: oversampling is 3
// here, while the program default has 2.
TEST(BitmapConditionSettings, NoSettingsGiveMiddleAt3x3InPng)
{
    const Settings none;
    BitmapConditionSettings settings;
    settings.Read(*StoreOf(none));
    const BitmapMakingCondition& c = settings.current;
    EXPECT_EQ(c.sizePreset, 2);
    EXPECT_TRUE(c.antiAlias);
    EXPECT_EQ(c.overSampling, 3);
    EXPECT_EQ(c.reductionFilter, 0);
    EXPECT_EQ(c.fileFormat, 1);
    EXPECT_EQ(c.jpegQuality, 97);
    EXPECT_EQ(c.nameStyle, 0);
    EXPECT_EQ(c.pixelCount, 1000);
    EXPECT_EQ(c.gridLineRule, 0);
    EXPECT_EQ(c.lineMagnification, 1);
    EXPECT_EQ(c.attachPosition, 0);
}

TEST(BitmapConditionSettings, GridRuleIsStoredOneHigher)
{
    // The APPLY value is the rule plus one, so 1..3 read as rules 0..2. The stored values 0 and 9
    // fall outside that range and read as rule 0.
    for (const auto& [stored, rule] : std::map<int, int>{{1, 0}, {2, 1}, {3, 2}, {0, 0}, {9, 0}}) {
        BitmapConditionSettings settings;
        const Settings values{{"GRID_BITMAPDEFILE/APPLY", stored}};
        settings.Read(*StoreOf(values));
        EXPECT_EQ(settings.current.gridLineRule, rule) << stored;
    }
    // The inverse mapping, used when writing, so a rule round-trips through the store.
    EXPECT_EQ(GridLineRuleToSetting(0), 1);
    EXPECT_EQ(GridLineRuleToSetting(1), 2);
    EXPECT_EQ(GridLineRuleToSetting(2), 3);
}

TEST(BitmapConditionSettings, ProgramDefaultAtStartAndWrittenBack)
{
    // BITMAPDEFAULT/APPLY 1 asks to start from the program default, so the stored FORM 2 lands
    // only in savedDefault. The grid magnification is still read into current.
    const Settings values{{"BITMAPDEFAULT/APPLY", 1}, {"BITMAPDEFAULT/FORM", 2}, {"BITMAPDEFAULT/EDGE_ENHANCE", 1},
                          {"GRID_BITMAPDEFILE/MAG", 4}};
    BitmapConditionSettings settings;
    settings.Read(*StoreOf(values));
    // 2 is the program default's oversampling, not the 3 that an empty store gives.
    EXPECT_EQ(settings.current.overSampling, 2) << "the program default";
    EXPECT_EQ(settings.current.fileFormat, 1);
    EXPECT_EQ(settings.current.lineMagnification, 4);
    EXPECT_EQ(settings.savedDefault.fileFormat, 2);
    EXPECT_EQ(settings.savedDefault.reductionFilter, 0) << "the stored edge enhancement is not used";

    // Written into an empty store and read back, to check that the apply flag, the saved format
    // and the magnification survive the round trip.
    MemorySettingsStore written;
    settings.Write(written);
    BitmapConditionSettings again;
    again.Read(written);
    EXPECT_EQ(again.savedDefault.fileFormat, 2);
    EXPECT_TRUE(again.startFromProgramDefault);
    EXPECT_EQ(again.current.lineMagnification, 4);
    // Edge enhancement is written as 0 whatever was read. Grid APPLY is written as 1, which is
    // rule 0 plus one.
    EXPECT_EQ(written.GetInt("BITMAPDEFAULT", "EDGE_ENHANCE", -1), 0);
    EXPECT_EQ(written.GetInt("GRID_BITMAPDEFILE", "APPLY", -1), 1);
}

TEST(BmpSetSave, OpensWithSnappedValues)
{
    // Snapping seen here: 79 and below go to 40, 80 through 97 to 95, and 99 and 100 to 100.
    const struct {
        int stored;
        int snapped;
    } qualities[] = {{97, 95}, {99, 100}, {80, 95}, {79, 40}, {100, 100}, {0, 40}};
    for (const auto& q : qualities) {
        EXPECT_EQ(BmpSetSave::SnapJpegQuality(q.stored), q.snapped) << q.stored;
    }
    BitmapMakingCondition stored;
    // Each value lies outside what the dialog offers. Oversampling 5 opens as 2, magnification 9
    // is held at the top value 5, and attach position 4 is reset to 0.
    stored.overSampling = 5;
    stored.lineMagnification = 9;
    stored.attachPosition = 4;
    stored.sizePreset = -2;
    // The second argument is where callers pass dialogFromProgramDefault; true here opens with
    // "used next time" unchecked. The third tells whether the view has a legend frame.
    const BmpSetSave dialog(stored, true, false);
    EXPECT_EQ(dialog.Working().overSampling, 2);
    EXPECT_EQ(dialog.Working().lineMagnification, 5);
    EXPECT_EQ(dialog.Working().attachPosition, 0);
    // Preset -2 opens the direct choice on Height and enables the pixel box.
    EXPECT_EQ(dialog.Direct(), BmpSetSave::DirectChoice::Height);
    EXPECT_TRUE(dialog.PixelBoxEnabled());
    EXPECT_FALSE(dialog.UsedNextTime()) << "INDLG on";
}

TEST(BmpSetSave, ControlsAndClosing)
{
    BmpSetSave dialog(BitmapMakingCondition::ProgramDefault(), false, false);
    // Choosing the direct pixel number starts on Width, so the preset becomes -1.
    dialog.SelectDirectPixelNumber();
    EXPECT_EQ(dialog.Working().sizePreset, -1);
    dialog.SelectHeight();
    // A preset replaces the direct choice and disables the pixel box, even after Height was
    // picked.
    dialog.SelectPreset(3);
    EXPECT_FALSE(dialog.PixelBoxEnabled());
    // 60000 is held at the 50000 limit that PixelLimitText shows, and the call returns true. For
    // 640, which fits, it returns false.
    EXPECT_TRUE(dialog.SetPixelCount(60000));
    EXPECT_EQ(dialog.Working().pixelCount, 50000);
    EXPECT_FALSE(dialog.SetPixelCount(640));
    dialog.SetFormat(2);
    EXPECT_TRUE(dialog.QualityEnabled());
    dialog.SetJpegQuality(97);
    EXPECT_EQ(dialog.Working().jpegQuality, 95);
    dialog.SetGridLineRule(2);
    // Magnification steps are held at the floor of 1, so -2 from there stays at 1 and +2 then
    // gives 3.
    dialog.StepMagnification(-2);
    EXPECT_EQ(dialog.Working().lineMagnification, 1);
    dialog.StepMagnification(+2);
    EXPECT_EQ(dialog.Working().lineMagnification, 3);

    // Zero is what the attach-position dialog answers when cancelled; the settings dialog then
    // stays open.
    EXPECT_FALSE(dialog.CloseMainAndLegend(0)) << "the attach-position dialog was cancelled";
    EXPECT_EQ(dialog.Closed(), BmpSetSave::Close::None);
    // Without a legend frame, closing on Main+Legend needs a position, so the close is not
    // recorded until CloseMainAndLegend gets one.
    dialog.CloseWith(BmpSetSave::Close::MainAndLegend);
    EXPECT_EQ(dialog.Closed(), BmpSetSave::Close::None) << "no legend frame: the position dialog must answer";
    EXPECT_TRUE(dialog.CloseMainAndLegend(7));
    EXPECT_EQ(dialog.Working().attachPosition, 7);

    BitmapConditionSettings settings;
    // "Used next time" is still checked, so ApplyTo copies the working values into both current
    // and savedDefault and leaves dialogFromProgramDefault false.
    dialog.ApplyTo(settings);
    EXPECT_EQ(settings.current.sizePreset, 3);
    EXPECT_EQ(settings.savedDefault.fileFormat, 2);
    EXPECT_FALSE(settings.dialogFromProgramDefault);

    BmpSetSave framed(BitmapMakingCondition::ProgramDefault(), false, true);
    framed.SetUsedNextTime(false);
    // With a legend frame, Main+Legend closes at once and takes attach position 13.
    framed.CloseWith(BmpSetSave::Close::MainAndLegend);
    EXPECT_EQ(framed.Working().attachPosition, 13);
    BitmapConditionSettings other;
    // With "used next time" off, ApplyTo only marks the next dialog to start from the program
    // default and leaves savedDefault as it was.
    framed.ApplyTo(other);
    EXPECT_TRUE(other.dialogFromProgramDefault);
    EXPECT_EQ(other.savedDefault.sizePreset, 0) << "the saved default is kept";
}

// The checked radio among `ids`, or 0 when none is.
int CheckedOf(const BmpSetSave& dialog, std::initializer_list<int> ids)
{
    // Returns the last checked id and fails the test if a second radio of the same group is also
    // checked.
    int checked = 0;
    for (int id : ids) {
        if (dialog.Control(id).checked) {
            EXPECT_EQ(checked, 0) << "two radios of one group checked: " << checked << " and " << id;
            checked = id;
        }
    }
    return checked;
}

TEST(BmpSetSave, StoredValuesSelectTheirRadios)
{
    using D = BmpSetSave;
    // Quality radios follow the snapped value: 97 and 80 check Middle, 99 checks High, and 79
    // checks Low.
    const struct {
        int quality;
        int radio;
    } qualities[] = {{97, D::kRadioQualityMiddle}, {99, D::kRadioQualityHigh}, {80, D::kRadioQualityMiddle},
                     {79, D::kRadioQualityLow}};
    for (const auto& q : qualities) {
        BitmapMakingCondition stored = BitmapMakingCondition::ProgramDefault();
        stored.jpegQuality = q.quality;
        const BmpSetSave dialog(stored, false, false);
        EXPECT_EQ(CheckedOf(dialog, {D::kRadioQualityHigh, D::kRadioQualityMiddle, D::kRadioQualityLow}), q.radio)
            << q.quality;
    }

    // Values that select no radio open as the program default's, and the status bar says so.
    const struct {
        int preset, format, style;
        int presetRadio, formatRadio, styleRadio;
        bool noted;
    } stored[] = {
        {3, 2, 1, D::kRadioLarge, D::kRadioJpeg, D::kRadioNameStyle1, false},
        {2, 7, 0, D::kRadioMiddle, D::kRadioPng, D::kRadioNameStyle0, true},
        {9, 0, 2, D::kRadioMiddle, D::kRadioBmp, D::kRadioNameStyle2, true},
        {-3, 1, -1, D::kRadioMiddle, D::kRadioPng, D::kRadioNameStyle0, true},
        {-2, 0, 5, D::kRadioDirect, D::kRadioBmp, D::kRadioNameStyle0, true},
    };
    for (const auto& c : stored) {
        BitmapMakingCondition condition;
        condition.sizePreset = c.preset;
        condition.fileFormat = c.format;
        condition.nameStyle = c.style;
        const BmpSetSave dialog(condition, false, false);
        const std::string which = std::to_string(c.preset) + " " + std::to_string(c.format) + " " + std::to_string(c.style);
        // All seven size radios belong to one group, so CheckedOf also proves that Direct and the
        // presets are never checked together.
        EXPECT_EQ(CheckedOf(dialog, {D::kRadioSmall, D::kRadioStandard, D::kRadioMiddle, D::kRadioLarge,
                                     D::kRadioLargePlus, D::kRadioLargePlusPlus, D::kRadioDirect}),
                  c.presetRadio)
            << which;
        EXPECT_EQ(CheckedOf(dialog, {D::kRadioBmp, D::kRadioPng, D::kRadioJpeg}), c.formatRadio) << which;
        EXPECT_EQ(CheckedOf(dialog, {D::kRadioNameStyle0, D::kRadioNameStyle1, D::kRadioNameStyle2}), c.styleRadio)
            << which;
        EXPECT_EQ(!dialog.StatusNote().empty(), c.noted) << which << ": " << dialog.StatusNote();
    }
    BitmapMakingCondition seven = BitmapMakingCondition::ProgramDefault();
    seven.fileFormat = 7;
    // An invalid format opens as PNG (1), and the status note quotes the rejected value.
    const BmpSetSave dialog(seven, false, false);
    EXPECT_EQ(dialog.Working().fileFormat, 1);
    EXPECT_NE(dialog.StatusNote().find('7'), std::string::npos) << dialog.StatusNote();
}

TEST(BmpSetSave, EnablingFollowsTheChoices)
{
    using D = BmpSetSave;
    BmpSetSave dialog(BitmapMakingCondition::ProgramDefault(), false, false);
    // Each preset click keeps the dialog open and disables the pixel box and both direction
    // radios. The last click, LargePlusPlus, leaves preset 5.
    for (int preset : {D::kRadioSmall, D::kRadioStandard, D::kRadioMiddle, D::kRadioLarge, D::kRadioLargePlus,
                       D::kRadioLargePlusPlus}) {
        EXPECT_EQ(dialog.OnClicked(preset), D::Next::Stay);
        for (int id : {D::kEditPixels, D::kRadioWidth, D::kRadioHeight}) {
            EXPECT_FALSE(dialog.Control(id).enabled) << preset << " leaves " << id << " enabled";
        }
    }
    EXPECT_EQ(dialog.Working().sizePreset, 5);

    // The direct choice: Width first, then the one chosen last, kept across a preset.
    const struct {
        int click;
        int preset;
        int radio;
    } direct[] = {{D::kRadioDirect, -1, D::kRadioWidth}, {D::kRadioHeight, -2, D::kRadioHeight},
                  {D::kRadioSmall, 0, D::kRadioHeight},  {D::kRadioDirect, -2, D::kRadioHeight},
                  {D::kRadioWidth, -1, D::kRadioWidth}};
    for (const auto& step : direct) {
        dialog.OnClicked(step.click);
        EXPECT_EQ(dialog.Working().sizePreset, step.preset) << step.click;
        EXPECT_EQ(CheckedOf(dialog, {D::kRadioWidth, D::kRadioHeight}), step.radio) << step.click;
        const bool direct = step.preset < 0;
        for (int id : {D::kEditPixels, D::kRadioWidth, D::kRadioHeight}) {
            EXPECT_EQ(dialog.Control(id).enabled, direct) << step.click << " " << id;
        }
    }

    // JPEG alone enables the quality radios and their label.
    for (const auto& [format, enabled] : std::map<int, bool>{{D::kRadioBmp, false}, {D::kRadioJpeg, true},
                                                              {D::kRadioPng, false}}) {
        dialog.OnClicked(format);
        for (int id : {D::kRadioQualityHigh, D::kRadioQualityMiddle, D::kRadioQualityLow, D::kStaticQuality}) {
            EXPECT_EQ(dialog.Control(id).enabled, enabled) << format << " " << id;
        }
    }

    // The second argument carries the new check state for check boxes. Turning anti-aliasing off
    // disables both oversampling radios.
    dialog.OnClicked(D::kCheckAntiAlias, false);
    EXPECT_FALSE(dialog.Working().antiAlias);
    EXPECT_FALSE(dialog.Control(D::kRadio2x2).enabled);
    EXPECT_FALSE(dialog.Control(D::kRadio3x3).enabled);
    dialog.OnClicked(D::kCheckAntiAlias, true);
    dialog.OnClicked(D::kRadio3x3);
    EXPECT_EQ(dialog.Working().overSampling, 3);
    EXPECT_TRUE(dialog.Control(D::kRadio3x3).enabled);

    // "Lanczos3" stays hidden and disabled, "Auto adjust" disabled and without effect.
    EXPECT_FALSE(dialog.Control(D::kCheckLanczos).visible);
    EXPECT_FALSE(dialog.Control(D::kCheckLanczos).enabled);
    EXPECT_FALSE(dialog.Control(D::kRadioAutoAdjust).enabled);
    // Auto adjust is disabled, so clicking it after No effect leaves the grid rule at 0.
    dialog.OnClicked(D::kRadioNoEffect);
    dialog.OnClicked(D::kRadioAutoAdjust);
    EXPECT_EQ(dialog.Working().gridLineRule, 0);
    EXPECT_FALSE(dialog.Control(D::kScrollMagnification).enabled);
    EXPECT_FALSE(dialog.Control(D::kStaticMagnification).enabled);
    // Only the magnification rule enables the scroll bar and its value label.
    dialog.OnClicked(D::kRadioMagnification);
    EXPECT_TRUE(dialog.Control(D::kScrollMagnification).enabled);
    EXPECT_TRUE(dialog.Control(D::kStaticMagnification).enabled);
}

TEST(BmpSetSave, MagnificationBarStaysWithinOneToFive)
{
    BitmapMakingCondition stored = BitmapMakingCondition::ProgramDefault();
    // Rule 2 is the magnification rule, so the bar is live and starts at 2.
    stored.gridLineRule = 2;
    stored.lineMagnification = 2;
    BmpSetSave dialog(stored, false, false);
    const struct {
        ScrollCode code;
        int thumb;
        int position;
    } moves[] = {{ScrollCode::LineDown, 0, 3}, {ScrollCode::PageDown, 0, 5}, {ScrollCode::LineDown, 0, 5},
                 {ScrollCode::PageUp, 0, 3},   {ScrollCode::Top, 0, 1},      {ScrollCode::LineUp, 0, 1},
                 {ScrollCode::Bottom, 0, 5},   {ScrollCode::Thumb, 2, 2},    {ScrollCode::Thumb, 9, 5},
                 {ScrollCode::Thumb, -4, 1},   {ScrollCode::PageDown, 0, 3}};
    for (const auto& move : moves) {
        EXPECT_EQ(dialog.ScrollMagnification(move.code, move.thumb), move.position)
            << static_cast<int>(move.code) << " " << move.thumb;
        EXPECT_EQ(dialog.Working().lineMagnification, move.position);
    }
    // The label follows the final position, 3.
    EXPECT_EQ(dialog.Text(BmpSetSave::kStaticMagnification), "x 3");
}

TEST(BmpSetSave, NextDialogStartsFromTheProgramDefaultWhenNotKept)
{
    BitmapConditionSettings settings;
    // These values differ from the program default, so the second dialog shows which start it
    // used.
    settings.current.sizePreset = -1;
    settings.current.pixelCount = 640;
    settings.current.fileFormat = 2;
    settings.current.nameStyle = 1;
    settings.current.antiAlias = false;

    // dialogFromProgramDefault starts out false, so DialogStart gives current and the first dialog
    // opens with 640 pixels.
    BmpSetSave first(settings.DialogStart(), settings.dialogFromProgramDefault, false);
    EXPECT_EQ(first.Working().pixelCount, 640);
    first.OnClicked(BmpSetSave::kCheckUsedNextTime, false);
    EXPECT_EQ(first.OnClicked(BmpSetSave::kButtonMakeFiles), BmpSetSave::Next::End);
    first.ApplyTo(settings);
    EXPECT_EQ(settings.current.fileFormat, 2) << "this job still uses what was chosen";

    // After "used next time" was unchecked, DialogStart gives the program default: Middle,
    // anti-aliased, 2x2, PNG, style 0, 1000 pixels.
    const BmpSetSave second(settings.DialogStart(), settings.dialogFromProgramDefault, false);
    const BitmapMakingCondition& c = second.Working();
    EXPECT_EQ(std::tie(c.sizePreset, c.antiAlias, c.overSampling, c.fileFormat, c.nameStyle, c.pixelCount),
              std::make_tuple(2, true, 2, 1, 0, 1000));
    // The unchecked box also carries over, so the user keeps the choice until checking it again.
    EXPECT_FALSE(second.Control(BmpSetSave::kCheckUsedNextTime).checked);
    EXPECT_TRUE(second.Control(BmpSetSave::kRadioMiddle).checked);
    EXPECT_TRUE(second.Control(BmpSetSave::kRadio2x2).checked);
}

TEST(BmpSetSave, ClosingButtons)
{
    using D = BmpSetSave;
    const struct {
        int button;
        D::Close closed;
    } buttons[] = {{D::kButtonMakeFiles, D::Close::MakeFiles}, {D::kButtonMain, D::Close::Main},
                   {D::kButtonLegend, D::Close::Legend}, {D::kButtonCancel, D::Close::Cancel}};
    // Each closing button ends the dialog and records its own Close value. A new dialog per button
    // keeps one close from hiding the next.
    for (const auto& b : buttons) {
        BmpSetSave dialog(BitmapMakingCondition::ProgramDefault(), false, false);
        EXPECT_EQ(dialog.OnClicked(b.button), D::Next::End);
        EXPECT_EQ(dialog.Closed(), b.closed);
    }
    BmpSetSave framed(BitmapMakingCondition::ProgramDefault(), false, true);
    EXPECT_EQ(framed.OnClicked(D::kButtonMainAndLegend), D::Next::End);
    EXPECT_EQ(framed.Working().attachPosition, 13);
    BmpSetSave unframed(BitmapMakingCondition::ProgramDefault(), false, false);
    // Without a legend frame, Main+Legend asks for an attach position instead of closing.
    EXPECT_EQ(unframed.OnClicked(D::kButtonMainAndLegend), D::Next::AskAttachPosition);
    // Position 13 belongs to the legend frame only, so it is refused here and the attach position
    // stays 0.
    EXPECT_FALSE(unframed.CloseMainAndLegend(13)) << "13 needs a legend frame";
    EXPECT_EQ(unframed.Working().attachPosition, 0);
}

TEST(BmpSetSave, EveryAttachButtonsPlaceReachesTheSettings)
{
    // Each of the twelve buttons of the attach-position dialog (1271 on the right edge, lower, is 12)
    // closes "Main+Legend" with its place, and the settings keep it.
    for (const LegendAttachButton& button : kLegendAttachButtons) {
        BmpSetSave dialog(BitmapMakingCondition::ProgramDefault(), false, false);
        ASSERT_EQ(dialog.OnClicked(BmpSetSave::kButtonMainAndLegend), BmpSetSave::Next::AskAttachPosition);
        EXPECT_TRUE(dialog.CloseMainAndLegend(button.position)) << button.id;
        EXPECT_EQ(dialog.Closed(), BmpSetSave::Close::MainAndLegend) << button.id;
        BitmapConditionSettings settings;
        dialog.ApplyTo(settings);
        EXPECT_EQ(settings.current.attachPosition, button.position) << button.id;
    }
    // No place chosen, or one beyond the twelve, keeps the settings dialog open.
    for (const int position : {0, 14, -1}) {
        BmpSetSave dialog(BitmapMakingCondition::ProgramDefault(), false, false);
        EXPECT_FALSE(dialog.CloseMainAndLegend(position)) << position;
        EXPECT_EQ(dialog.Working().attachPosition, 0) << position;
    }
}

TEST(BmpSetSave, TextsComeFromTheStringTable)
{
    BmpSetSave dialog(BitmapMakingCondition::ProgramDefault(), false, false);
    EXPECT_EQ(BmpSetSave::Title(), "Creating a bitmap of the chromaticity diagram");
    EXPECT_EQ(dialog.Text(BmpSetSave::kRadioDirect), "Specifies pixels number");
    EXPECT_EQ(dialog.Text(BmpSetSave::kGroupNameStyle), "File name Style");
    EXPECT_EQ(dialog.Text(BmpSetSave::kButtonMainAndLegend), "Main\n+Legend");
    EXPECT_EQ(BmpSetSave::PixelLimitText(), "< 50000");
    // Every control in kControlIds must have a label except the pixel edit and the magnification
    // scroll bar, which are left out of this check.
    for (int i = 0; i < BmpSetSave::kControlCount; ++i) {
        const int id = BmpSetSave::kControlIds[i];
        if (id != BmpSetSave::kEditPixels && id != BmpSetSave::kScrollMagnification) {
            EXPECT_FALSE(dialog.Text(id).empty()) << id;
        }
    }
}

TEST(ViewSettings, CodesRulesAndLuminance)
{
    const Settings none;
    ViewSettings view;
    view.Read(*StoreOf(none));
    // With nothing stored, line-pattern code 1 gives a base size of 2.0.
    EXPECT_EQ(view.LinePatternBaseSize(), 2.0);
    EXPECT_EQ(view.defaultLuminance, 100.0);
    EXPECT_EQ(view.screenBitmapWidth, 800);
    EXPECT_EQ(view.screenHeight, 500);
    // 7 is not a known code and falls back to 1, a thread limit of 0 is raised to 1, and a
    // luminance of 4 snaps to 1.0.
    const Settings odd{{"RENDERFORM/LINE_PATTERN_BASESIZE", 7}, {"MULTI_THREAD/CALC_THREAD_LIMIT", 0},
                       {"COLORSPACE/DEFAULT_LUMINANCE", 4}};
    view.Read(*StoreOf(odd));
    EXPECT_EQ(view.linePatternCode, 1);
    EXPECT_EQ(view.calcThreadLimit, 1);
    EXPECT_EQ(view.defaultLuminance, 1.0);
    // The base size is two to the power of the code, from 0.5 at -1 to 8.0 at 3.
    for (const auto& [code, size] : std::map<int, double>{{-1, 0.5}, {0, 1.0}, {1, 2.0}, {2, 4.0}, {3, 8.0}}) {
        view.linePatternCode = code;
        EXPECT_EQ(view.LinePatternBaseSize(), size) << code;
    }
    // With 8 cores: first argument 4 uses all 8, 2 uses one fewer (7), and 9 gives 0. With 1 core,
    // 2 and 3 still give 1. With 300 cores, 1 gives 1 and 4 is capped at 256.
    EXPECT_EQ(ViewSettings::WorkerCountFor(4, 8), 8);
    EXPECT_EQ(ViewSettings::WorkerCountFor(2, 8), 7);
    EXPECT_EQ(ViewSettings::WorkerCountFor(3, 1), 1);
    EXPECT_EQ(ViewSettings::WorkerCountFor(2, 1), 1);
    EXPECT_EQ(ViewSettings::WorkerCountFor(1, 300), 1);
    EXPECT_EQ(ViewSettings::WorkerCountFor(4, 300), 256);
    EXPECT_EQ(ViewSettings::WorkerCountFor(9, 8), 0);
    // Values below 5 snap to 1.0; 5 and 50 snap to 100.
    EXPECT_EQ(SnapDefaultLuminance(4.99), 1.0);
    EXPECT_EQ(SnapDefaultLuminance(5.0), 100.0);
    EXPECT_EQ(SnapDefaultLuminance(50.0), 100.0);
}

}  // namespace
}  // namespace Brisol
