// The small option dialogs: what each radio and switch sets, the input step's limits, the save
// option's hidden switch, the user-form dialog's ending buttons, the dialog colour and its preview,
// and the texts picked by the user interface's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StringTable.h"
#include "dialogs/option/BitmapRenderingColorDlgLogic.h"
#include "dialogs/option/DataSaveOptionDlgLogic.h"
#include "dialogs/option/EditNewdataDlgLogic.h"
#include "dialogs/option/InitialSetSelectLogic.h"
#include "dialogs/option/InputOptionDlgLogic.h"
#include "dialogs/option/ProcessOptionDlgLogic.h"
#include "dialogs/option/TheOthersOptionLogic.h"
#include "dialogs/option/UpdateTimingOptionLogic.h"
#include "platform/RecordingPorts.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

std::string TextOf(const OptionForm& form, int id)
{
    for (const OptionControl& control : form.Controls()) {
        if (control.id == id) {
            return control.text;
        }
    }
    return "<none>";
}

class OptionDialogsLogic : public ::testing::Test {
protected:
    // Pins the interface language to English so the text checks below see fixed strings, whatever
    // language the machine running the tests uses.
    OptionDialogsLogic() { SetUiLanguageOverride(UiLanguage::English); }
    // Clears the override again so a later test starts from the default language and not from a
    // language left over from this one.
    ~OptionDialogsLogic() override { SetUiLanguageOverride(std::nullopt); }
    // Records beeps and messages; tests that count them call Clear before each case, because one
    // fixture serves every case of a test.
    RecordingPorts ports_;
};

TEST_F(OptionDialogsLogic, ProcessingRadiosSetTheRuleAndPriorityAndTheCheckTheFlag)
{
    using P = ProcessOptionDlgLogic;
    // Each case starts from rule 2, priority 0 and precision on; a thread radio changes only the
    // rule, a priority radio changes only the priority, and the precision check flips the flag
    // from true to false.
    const struct {
        int control;
        int rule, priority;
        bool precision;
    } cases[] = {
        {P::kCoresLessOne, 2, 0, true}, {P::kHalfCores, 3, 0, true}, {P::kOneThread, 1, 0, true},
        {P::kAllCores, 4, 0, true},     {P::kVeryLow, 2, -2, true},  {P::kHigh, 2, 1, true},
        {P::kHiPrecision, 2, 0, false},
    };
    for (const auto& c : cases) {
        // A fresh logic for each case, so the clicks of earlier cases don't carry over.
        P logic(ProcessOptionValues{2, 0, true});
        logic.OnClicked(c.control);
        EXPECT_EQ(logic.Values().calcThreadLimit, c.rule) << c.control;
        EXPECT_EQ(logic.Values().calcThreadPriority, c.priority) << c.control;
        EXPECT_EQ(logic.Values().hiPrecision, c.precision) << c.control;
        // A clicked radio reads checked; the precision check reads unchecked after its click
        // because its flag is now false.
        EXPECT_EQ(logic.Checked(c.control), c.control != P::kHiPrecision);
    }
    // A stored rule or priority outside the radios checks none of them.
    const P odd(ProcessOptionValues{0, 5, false});
    // The stored rule 0 and priority 5 match no radio, and precision false leaves its check off,
    // so all nine controls read unchecked.
    for (const int radio : {P::kAllCores, P::kCoresLessOne, P::kHalfCores, P::kOneThread, P::kHigh, P::kNormal, P::kLow,
                            P::kVeryLow, P::kHiPrecision}) {
        EXPECT_FALSE(odd.Checked(radio)) << radio;
    }
}

TEST_F(OptionDialogsLogic, InputStepIsClampedAndANonNumberBeeps)
{
    using I = InputOptionDlgLogic;
    // The typed step is clamped to the range 1e-8..1: "5" becomes 1.0, while "0" and "-3" become
    // 1e-8. "0.25" is kept, and "abc" beeps once and keeps the earlier 0.5. shown is the text
    // written back into the box, such as "1e-08".
    const struct {
        const char* text;
        double step;
        int beeps;
        const char* shown;
    } cases[] = {
        {"5", 1.0, 0, "1"}, {"0", 1e-8, 0, "1e-08"}, {"abc", 0.5, 1, "0.5"}, {"0.25", 0.25, 0, "0.25"},
        {"-3", 1e-8, 0, "1e-08"},
    };
    for (const auto& c : cases) {
        // Without this Clear, BeepCount would add up over the cases and only the first case could
        // pass.
        ports_.Clear();
        // Starts in mode 2, the fixed step, with step 0.5, which the "abc" case must keep.
        I logic(InputOptionValues{2, 0.5, false, true});
        logic.OnEditDone(I::kStep, c.text);
        EXPECT_DOUBLE_EQ(logic.Values().accuracyStep, c.step) << c.text;
        EXPECT_EQ(ports_.BeepCount(), c.beeps) << c.text;
        EXPECT_EQ(logic.Text(I::kStep), c.shown);
    }
}

// Only list index 2, "3:FixedStep", enables the step box. The select-form and paste-form controls
// stay disabled here.
TEST_F(OptionDialogsLogic, InputModeListEnablesTheStepForTheFixedStepOnly)
{
    using I = InputOptionDlgLogic;
    I logic(InputOptionValues{1, 0.01, false, true});
    // The entries must match byte for byte, including the missing space in "3:FixedStep".
    EXPECT_EQ(logic.Entries(I::kModeList), (std::vector<std::string>{"1: DirectValue", "2: AutoModify", "3:FixedStep"}));
    EXPECT_EQ(logic.Selection(I::kModeList), 1);
    EXPECT_FALSE(logic.Enabled(I::kStep));
    logic.OnSelect(I::kModeList, 2);
    EXPECT_EQ(logic.Values().accuracyMode, 2);
    EXPECT_TRUE(logic.Enabled(I::kStep));
    logic.OnSelect(I::kModeList, 0);
    EXPECT_FALSE(logic.Enabled(I::kStep));
    EXPECT_FALSE(logic.Enabled(I::kSelectForm) || logic.Enabled(I::kPasteForm));

    // A mode outside the list shows the first entry and goes back unchanged.
    const I odd(InputOptionValues{7, 0.01, false, true});
    // Mode 7 has no entry, so the list shows index 0, while Values() still returns 7 because
    // nothing was selected.
    EXPECT_EQ(odd.Selection(I::kModeList), 0);
    EXPECT_EQ(odd.Values().accuracyMode, 7);
}

TEST_F(OptionDialogsLogic, InputWheelSwitchesFollowTheirChecks)
{
    using I = InputOptionDlgLogic;
    // The third value is the reverse-wheel switch and the fourth is the zoom limit; both start on
    // here.
    I logic(InputOptionValues{1, 0.01, true, true});
    EXPECT_TRUE(logic.Checked(I::kReverseWheel));
    // Clicking the zoom limit turns only that flag off. The reverse-wheel flag keeps its stored
    // true.
    logic.OnClicked(I::kZoomLimit);
    EXPECT_FALSE(logic.Values().zoomLimit);
    EXPECT_TRUE(logic.Values().reverseWheel);
}

TEST_F(OptionDialogsLogic, UpdateRuleRadiosAndSwitches)
{
    using U = UpdateTimingOptionLogic;
    // The starting rule 5 matches no radio, so each radio reads unchecked before its click. After
    // the click it reads checked and the rule becomes 1, 0 or -1.
    const struct {
        int control;
        int rule;
    } cases[] = {{U::kAlways, 1}, {U::kStandard, 0}, {U::kByButton, -1}};
    for (const auto& c : cases) {
        U logic(UpdateTimingValues{5, true, false});
        EXPECT_FALSE(logic.Checked(c.control));
        logic.OnClicked(c.control);
        EXPECT_EQ(logic.Values().updateRule, c.rule);
        EXPECT_TRUE(logic.Checked(c.control));
    }
    U logic(UpdateTimingValues{1, true, false});
    // Each switch flips its own stored value: undoCheck goes from true to false and
    // selectAfterInsert from false to true.
    logic.OnClicked(U::kUndoCheck);
    logic.OnClicked(U::kKeepSelection);
    EXPECT_FALSE(logic.Values().undoCheck);
    EXPECT_TRUE(logic.Values().selectAfterInsert);
}

TEST_F(OptionDialogsLogic, SaveOptionHidesTheSecondSwitchWithoutTouchingIt)
{
    using D = DataSaveOptionDlgLogic;
    // With both flags on, the force-overwrite switch is shown.
    D logic(DataSaveOptionValues{true, true});
    EXPECT_TRUE(logic.Shown(D::kForceOverwrite));
    // Turning the backup off hides and disables force-overwrite but leaves its stored true, as the
    // check below it shows.
    logic.OnClicked(D::kCreateBackup);
    EXPECT_FALSE(logic.Shown(D::kForceOverwrite));
    EXPECT_FALSE(logic.Enabled(D::kForceOverwrite));
    EXPECT_TRUE(logic.Values().forceOverwrite);
    // With the backup off from the start, the second switch is already hidden when the dialog
    // opens.
    const D off(DataSaveOptionValues{false, true});
    EXPECT_FALSE(off.Shown(D::kForceOverwrite));
}

TEST_F(OptionDialogsLogic, UserFormButtonsEndAsOkWithTheirActionAndTheFlagsTaken)
{
    using E = EditNewdataDlgLogic;
    const struct {
        int button;
        int action;
    } cases[] = {{1260, 0}, {1261, 1}, {1264, 2}, {1265, 3}, {1262, 4}, {1263, 5}};
    for (const auto& c : cases) {
        E logic(EditNewdataValues{7, true, true, true});
        // Before an ending button is pressed, action reads kPlainOk.
        EXPECT_EQ(logic.Values().action, E::kPlainOk);
        // A non-ending switch clicked first; its change to applyNewItemForm must survive the
        // ending click that follows.
        logic.OnClicked(E::kApplyNewItem);
        // Each ending button returns Ok, so the dialog closes as accepted and the flags set so far
        // go back with it.
        EXPECT_EQ(logic.OnClicked(c.button), OptionClickEnd::Ok);
        EXPECT_EQ(logic.Values().action, c.action);
        EXPECT_TRUE(logic.Values().applyNewDataForm);
        EXPECT_FALSE(logic.Values().applyNewItemForm);
        EXPECT_TRUE(logic.Values().applyPresetForm);
    }
    E logic(EditNewdataValues{});
    // A plain switch returns None, so clicking it doesn't close the dialog.
    EXPECT_EQ(logic.OnClicked(E::kApplyPreset), OptionClickEnd::None);
    EXPECT_FALSE(logic.Values().applyPresetForm);
    // Cancel doesn't return Ok; it marks the action kCancelled so the caller can tell it apart
    // from every button action.
    logic.OnCancel();
    EXPECT_EQ(logic.Values().action, E::kCancelled);
}

TEST_F(OptionDialogsLogic, RegistryRadiosSetTheStore)
{
    using R = InitialSetSelectLogic;
    // The constructor argument true selects the registry radio.
    R logic(true);
    EXPECT_TRUE(logic.Checked(R::kRegistry));
    EXPECT_FALSE(logic.Checked(R::kIniFile));
    logic.OnClicked(R::kIniFile);
    EXPECT_FALSE(logic.Registry());
    logic.OnClicked(R::kRegistry);
    EXPECT_TRUE(logic.Registry());
}

TEST_F(OptionDialogsLogic, EtcLinePatternOutsideTheRadiosShowsMiddleAndBecomesOne)
{
    using T = TheOthersOptionLogic;
    FakeNestedDialogs nested;
    TheOthersValues values;
    // Line pattern 5 matches no radio.
    values.linePatternCode = 5;
    T logic(values, nested);
    // The logic shows the middle radio and stores 1, so the next save writes 1 even if the user
    // never clicks a pattern radio.
    EXPECT_TRUE(logic.Checked(T::kMiddle));
    EXPECT_EQ(logic.Values().linePatternCode, 1);
    logic.OnClicked(T::kLong);
    EXPECT_EQ(logic.Values().linePatternCode, 2);
}

TEST_F(OptionDialogsLogic, EtcSwitchesEachSetTheirOwnValue)
{
    using T = TheOthersOptionLogic;
    const struct {
        int control;
        // A pointer to a member lets a single loop check each switch against its own field.
        bool TheOthersValues::*value;
    } cases[] = {
        {T::kDithering, &TheOthersValues::bitmapDithering}, {T::kRandomMarker, &TheOthersValues::randomMarker},
        {T::kBitmapDefault, &TheOthersValues::bitmapDefault}, {T::kPngCopy, &TheOthersValues::pngImageCopy},
        {T::kIdealNumber, &TheOthersValues::idealNumber},   {T::kColourFixed, &TheOthersValues::dialogColourFixed},
    };
    FakeNestedDialogs nested;
    for (const auto& c : cases) {
        // Each case starts from default values, so the click must flip exactly the field named in
        // that case.
        const TheOthersValues before;
        T logic(before, nested);
        logic.OnClicked(c.control);
        // Checked with NE rather than a fixed value, because a click flips the field whatever its
        // default is.
        EXPECT_NE(logic.Values().*c.value, before.*c.value) << c.control;
        EXPECT_EQ(logic.Checked(c.control), logic.Values().*c.value);
    }
}

TEST_F(OptionDialogsLogic, EtcColourButtonsFollowTheSwitchAndThePreviewFollowsTheColour)
{
    using T = TheOthersOptionLogic;
    FakeNestedDialogs nested;
    TheOthersValues values;
    values.dialogColourFixed = false;
    values.dialogColour = 0xCAECF4;
    T logic(values, nested);
    // While the fixed-colour switch is off, both colour buttons are disabled, and a click on
    // Custom leaves 0xCAECF4 in place.
    EXPECT_FALSE(logic.Enabled(T::kCustom));
    EXPECT_FALSE(logic.Enabled(T::kEditColour));
    logic.OnClicked(T::kCustom);
    EXPECT_EQ(logic.Values().dialogColour, 0xCAECF4UL);
    EXPECT_FALSE(logic.Preview()->fixed);

    // Turning the switch on enables Custom and marks the preview fixed.
    logic.OnClicked(T::kColourFixed);
    EXPECT_TRUE(logic.Enabled(T::kCustom));
    EXPECT_TRUE(logic.Preview()->fixed);
    logic.OnClicked(T::kCustom);
    // Custom stores 0xFAF0E6. In 0x00BBGGRR the low byte 0xE6 is red, 230, and the high byte 0xFA
    // is blue, 250, as the next checks show.
    EXPECT_EQ(logic.Values().dialogColour, 0xFAF0E6UL);
    EXPECT_EQ(logic.Preview()->colour, 0xFAF0E6U);
    EXPECT_EQ(logic.Preview()->Red(), 230);
    EXPECT_EQ(logic.Preview()->Blue(), 250);

    // The fake dialog returns 0x123456 and records the request. The dialog is opened with the
    // current 0xFAF0E6 and background painting on. Its result becomes both the stored colour and
    // the preview colour.
    nested.solidColor.colour = 0x123456;
    logic.OnClicked(T::kEditColour);
    ASSERT_EQ(nested.solidColors.size(), 1u);
    EXPECT_EQ(nested.solidColors[0].colour, 0xFAF0E6U);
    EXPECT_TRUE(nested.solidColors[0].paintBackgroundInColour);
    EXPECT_EQ(logic.Values().dialogColour, 0x123456UL);
    EXPECT_EQ(logic.Preview()->colour, 0x123456U);

    // ok false acts as a cancelled colour dialog: its 0xFFFFFF is dropped and 0x123456 stays.
    nested.ok = false;
    nested.solidColor.colour = 0xFFFFFF;
    logic.OnClicked(T::kEditColour);
    EXPECT_EQ(logic.Values().dialogColour, 0x123456UL);
}

TEST_F(OptionDialogsLogic, EtcEditTheColorIsGreyedWhileTheColourDialogIsMissing)
{
    using T = TheOthersOptionLogic;
    FakeNestedDialogs nested;
    // With no solid-colour dialog available, Edit is greyed even though the switch is on, Custom
    // stays enabled, and a click on the greyed button opens nothing.
    nested.missing.insert(NestedDialog::SolidColor);
    TheOthersValues values;
    values.dialogColourFixed = true;
    T logic(values, nested);
    EXPECT_FALSE(logic.Enabled(T::kEditColour));
    EXPECT_TRUE(logic.Enabled(T::kCustom));
    logic.OnClicked(T::kEditColour);
    EXPECT_TRUE(nested.solidColors.empty());
}

TEST_F(OptionDialogsLogic, TextsFollowTheInterfaceLanguage)
{
    const struct {
        UiLanguage language;
        std::string threads, registry, note;
    } cases[] = {
        {UiLanguage::English, "number of threads", "Apply the registry", "Note:\n    enabling"},
        {UiLanguage::Japanese, "スレッドの数", "レジストリを使う", "注意：\n   有効"},
    };
    FakeNestedDialogs nested;
    for (const auto& c : cases) {
        // The override changes the texts of newly built forms, so each form is built after the
        // override is set.
        SetUiLanguageOverride(c.language);
        EXPECT_EQ(TextOf(ProcessOptionDlgLogic({}), ProcessOptionDlgLogic::kThreadGroup), c.threads);
        EXPECT_EQ(TextOf(InitialSetSelectLogic(true), InitialSetSelectLogic::kRegistry), c.registry);
        // rfind(note, 0) == 0 tests that the text starts with the note; only its opening is
        // checked.
        EXPECT_EQ(TextOf(EditNewdataDlgLogic({}), EditNewdataDlgLogic::kNote).rfind(c.note, 0), 0u);
    }
    // Back to English, the fixture's language, before the full-text checks that follow.
    SetUiLanguageOverride(UiLanguage::English);
    EXPECT_EQ(TextOf(ProcessOptionDlgLogic({}), ProcessOptionDlgLogic::kHiPrecision),
              "Apply high precision color arithmetic to render the visible region.");
    EXPECT_EQ(TextOf(TheOthersOptionLogic({}, nested), TheOthersOptionLogic::kColourFixed),
              "specify a background color of dialog");
    EXPECT_EQ(TextOf(BitmapRenderingColorDlgLogic(), BitmapRenderingColorDlgLogic::kEditRgbw), "Edit RGBW");
}

}  // namespace
}  // namespace Brisol
