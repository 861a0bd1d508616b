// The Data Transformation page and its two dialogs: the mode by source, the controls of each mode,
// the exclusive transformations, the L*a*b* XYZ normal through the nested dialog, the new item
// made after OK; the whites of the adaptation dialog and the black-point dialog's methods.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/StringTable.h"
#include "dialogs/item/AdaptationDlgLogic.h"
#include "dialogs/item/BlackColorEffectDlgLogic.h"
#include "dialogs/item/ItemExtensionDlgLogic.h"
#include "items/StandardLuminance.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using E = ItemExtensionDlgLogic;
using A = AdaptationDlgLogic;
using B = BlackColorEffectDlgLogic;

// The data folder comes from the VELKORA_TEST_DATA_DIR macro, which is set when the tests are
// built.
const std::string kExample = std::string(VELKORA_TEST_DATA_DIR) + "/rgb-systems-first.vkd";

// The example (sRGB 1, DCI-P3 2, Measured patches 3) with an RGBW Data Transformation item 4.
class TransformationPageTest : public testing::Test {
protected:
    // Loads the three-item example and appends the Data Transformation item as item 4, with a name
    // and legend to check later. It then points the shared sheet state at the diagram, with the
    // gamut fill item set to 1.
    TransformationPageTest()
    {
        EXPECT_TRUE(diagram.LoadText(kExample, true));
        auto item = std::make_unique<RGBW_ExtendData>();
        item->name = "adapted";
        item->legendText = "legend";
        EXPECT_TRUE(diagram.AppendItem(std::move(item), true));
        shared.diagram = &diagram;
        shared.gamutItem = 1;
    }

    // The appended item is the last one in the diagram, so this cast reaches it. Tests change its
    // fields before calling Open.
    RGBW_ExtendData& Item() { return static_cast<RGBW_ExtendData&>(*diagram.items.back()); }
    // Each call builds a new page from the item and the shared state as they are now. Settings
    // made before the call take effect; a page built earlier does not see them.
    E Open() { return E(Item(), shared, nested); }

    ChromaticityFigure diagram;
    ItemSheetShared shared;
    FakeNestedDialogs nested;
};

TEST_F(TransformationPageTest, WithoutASourceTheTransformationControlsAreOff)
{
    E page = Open();
    // A new item has no source yet, so every transformation control is off or hidden.
    EXPECT_FALSE(page.SourceValid());
    EXPECT_EQ(page.TabTitle(), "void data");
    // With no source, SheetTitle returns the caption set from outside; with a source, it is built
    // from the tab title, as the next test shows.
    page.sheetCaption = "ext item Data No.4";
    EXPECT_EQ(page.SheetTitle(), "ext item Data No.4");
    EXPECT_EQ(page.State(E::kSourceLabel).text, "Item= ");
    EXPECT_FALSE(page.State(E::kAdaptation).enabled);
    EXPECT_FALSE(page.State(E::kAdaptationSetting).enabled);
    for (const int id : {E::kBlack, E::kBlackSetting, E::kLabPlot, E::kLabCaption}) {
        EXPECT_FALSE(page.State(id).visible) << id;
    }
    EXPECT_FALSE(page.State(E::kBlackGroup).enabled);
    // Its own item is never a candidate.
    EXPECT_EQ(page.Rows().size(), 3U);
}

TEST_F(TransformationPageTest, AMultipointSourceSwitchesTheModeAndTheNewItemKeepsTheIdentity)
{
    E page = Open();
    // The third row picks item 3, a multipoint item. The page leaves RGBW mode and clears the
    // gamut fill item to 0.
    page.OnSourceButton(2);  // Measured patches
    EXPECT_FALSE(page.RgbwMode());
    EXPECT_EQ(page.TabTitle(), LoadResString(406));
    EXPECT_EQ(page.SheetTitle(), LoadResString(406) + " Data No.4");
    EXPECT_EQ(shared.gamutItem, 0);
    for (const int id : {E::kBlack, E::kBlackSetting, E::kLabPlot, E::kLabCaption}) {
        EXPECT_FALSE(page.State(id).visible) << id;
    }
    EXPECT_TRUE(page.State(E::kStdXyz).enabled);
    EXPECT_TRUE(page.State(E::kStdXyzCaption).visible);
    EXPECT_TRUE(page.State(E::kAdaptation).checked);
    // The label shows the source's number, 3.
    EXPECT_EQ(page.State(E::kSourceLabel).text, "Item= 3");

    page.OnNameEdited("renamed");
    // The replacement is a new object of the multipoint kind. It takes the item's static id and
    // legend, the name just edited and the chosen source id.
    const std::unique_ptr<ColorPlotData> made = page.ReplacementItem();
    ASSERT_EQ(made->GetKind(), ItemKind::MultiExtend);
    EXPECT_EQ(made->staticId, Item().staticId);
    EXPECT_EQ(made->name, "renamed");
    EXPECT_EQ(made->legendText, "legend");
    EXPECT_EQ(static_cast<const Multi_ExtendData&>(*made).sourceId, 3);

    // Back to an RGBW source: an RGBW item again, the gamut fills offered again.
    page.OnSourceButton(0);
    // Choosing an RGBW source again restores the gamut fill item to 1 and makes the replacement an
    // RGBW item.
    EXPECT_EQ(shared.gamutItem, 1);
    EXPECT_EQ(page.ReplacementItem()->GetKind(), ItemKind::RgbwExtend);
}

TEST_F(TransformationPageTest, BlackPointAndAdaptationExcludeEachOther)
{
    // Set before Open so the page starts on an RGBW source, item 1.
    Item().sourceId = 1;
    E page = Open();
    ASSERT_TRUE(page.SourceValid());
    EXPECT_TRUE(page.RgbwMode());
    EXPECT_EQ(page.TabTitle(), LoadResString(405));
    // The page opens with adaptation on, so only the adaptation setting button is live and the
    // black point's button is off.
    EXPECT_TRUE(page.State(E::kAdaptationSetting).enabled);
    EXPECT_FALSE(page.State(E::kBlackSetting).enabled);
    EXPECT_FALSE(page.State(E::kStdXyz).enabled);

    // Turning on one transformation turns the other off and swaps which setting button is enabled.
    page.OnBlack();
    EXPECT_FALSE(page.RgbwItem().adaptationOn);
    EXPECT_TRUE(page.RgbwItem().blackCorrectionOn);
    EXPECT_FALSE(page.State(E::kAdaptationSetting).enabled);
    EXPECT_TRUE(page.State(E::kBlackSetting).enabled);
    page.OnAdaptation();
    EXPECT_TRUE(page.RgbwItem().adaptationOn);
    EXPECT_FALSE(page.RgbwItem().blackCorrectionOn);

    // Scripts the nested black point dialog's answer. The page sends one request and copies the
    // returned mode and point into the item.
    nested.blackPoint = {{0.5, 0.5, 0.5}, 1};
    page.OnBlackSetting();
    ASSERT_EQ(nested.blackPoints.size(), 1U);
    EXPECT_EQ(page.RgbwItem().blackMode, 1);
    EXPECT_EQ(page.RgbwItem().blackXyz.second, 0.5);

    nested.adaptation.whiteForm = WhiteForm::Tristimulus;
    nested.adaptation.targetWhite = {95.0, 100.0, 108.0};
    nested.adaptation.whiteFromSource = true;
    // The request is marked rgbw because the source is an RGBW item; the scripted white form,
    // target white and source-white flag all land in the item.
    page.OnAdaptationSetting();
    ASSERT_EQ(nested.adaptations.size(), 1U);
    EXPECT_TRUE(nested.adaptations[0].rgbw);
    EXPECT_EQ(page.RgbwItem().whiteForm, WhiteForm::Tristimulus);
    EXPECT_TRUE(page.RgbwItem().whiteFromSource);
    EXPECT_EQ(page.RgbwItem().targetWhite[2], 108.0);
}

TEST_F(TransformationPageTest, SourceLabelByPositionAndTheXyzNormalDialog)
{
    // Numbered by position, source item 1 is first in the list and shows as 0.
    shared.numberByStaticId = false;
    Item().sourceId = 1;
    E byPosition = Open();
    EXPECT_EQ(byPosition.State(E::kSourceLabel).text, "Item= 0");

    shared.numberByStaticId = true;
    Item().sourceId = 3;
    // With the nested XYZ normal dialog missing, its button is greyed even for a multipoint
    // source.
    nested.missing = {NestedDialog::MultiStdXyz};
    EXPECT_FALSE(Open().State(E::kStdXyz).enabled);
    nested.missing.clear();

    struct Case {
        int mode;
        int labBaseKind;
    };
    // Each mode picks a Lab base kind: mode 1 gives kLabExclude and mode 0 gives kLabDval. The
    // white Z of 110 is copied either way.
    for (const Case c : {Case{1, RelativeSystemBase::kLabExclude}, Case{0, RelativeSystemBase::kLabDval}}) {
        // A fresh page for each case, so the first case's answer cannot carry over.
        E page = Open();
        nested.stdXyz = {{90.0, 100.0, 110.0}, c.mode};
        page.OnStdXyz();
        EXPECT_EQ(static_cast<int>(page.MultipointItem().xyzStdValApply), c.mode);
        EXPECT_EQ(page.MultipointItem().relativeBase.whiteZ, 110.0);
        EXPECT_EQ(page.MultipointItem().relativeBase.labBaseKind, c.labBaseKind) << c.mode;
    }
}

TEST(AdaptationDialog, AnRgbwSourceWhiteDisablesTheSourceRow)
{
    AdaptationRecord request;
    request.rgbw = true;
    request.whiteFromSource = true;
    // The default white form is chromaticity, as Answer shows below, so the third value row and
    // the Z labels are hidden.
    A dialog(request);
    EXPECT_EQ(dialog.Caption(), LoadResString(405) + " : Bradford Transform");
    EXPECT_TRUE(dialog.State(A::kFromSource).checked);
    // Taking the white from the RGBW source greys every control of the source row.
    for (const int id : {A::kSourceFirst, A::kSourceSecond, A::kSourceCopy, A::kSourcePaste, A::kSourceListSet}) {
        EXPECT_FALSE(dialog.State(id).enabled) << id;
    }
    for (const int id : {A::kSourceThird, A::kTargetThird, A::kSourceZLabel, A::kTargetZLabel}) {
        EXPECT_FALSE(dialog.State(id).visible) << id;
    }
    dialog.OnFromSource(false);
    EXPECT_TRUE(dialog.State(A::kSourceFirst).enabled);
    dialog.OnFromSource(true);
    // Clearing the check and setting it again leaves the source white taken, in chromaticity form.
    EXPECT_EQ(dialog.Answer().whiteForm, WhiteForm::Chromaticity);
    EXPECT_TRUE(dialog.Answer().whiteFromSource);
}

TEST(AdaptationDialog, AMultipointTristimulusWhiteFromD65CopiedAndPasted)
{
    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    // The level is read when the dialog is built; setting the luminance back to 1 afterwards
    // leaves the dialog at 100.
    SetStandardLuminance(100.0);
    AdaptationRecord request;
    request.whiteForm = WhiteForm::Tristimulus;
    request.whiteFromSource = true;  // not offered to Multipoint items
    A dialog(request);
    SetStandardLuminance(1.0);
    EXPECT_EQ(dialog.Caption(), "Extension Item of Multipoint : Bradford Transform");
    EXPECT_FALSE(dialog.State(A::kFromSource).visible);
    EXPECT_FALSE(dialog.State(A::kByValue).visible);
    EXPECT_TRUE(dialog.State(A::kSourceFirst).enabled);
    EXPECT_EQ(dialog.Level(), 100.0);
    const std::vector<std::string> names = A::IlluminantNames();
    ASSERT_EQ(names.size(), 16U);
    // D65 is found by name, so the test does not depend on its place among the 16 names.
    const int d65 = static_cast<int>(std::find(names.begin(), names.end(), "D65") - names.begin());
    dialog.OnListSet(true, d65);
    // D65 at x 0.312713, y 0.329016, scaled to Y = 100: X = 100·x/y ≈ 95.045 and Z = 100·(1 − x −
    // y)/y ≈ 108.89.
    EXPECT_DOUBLE_EQ(dialog.Value(true, 0), 100 * 0.312713 / 0.329016);
    EXPECT_EQ(dialog.Value(true, 1), 100.0);
    EXPECT_DOUBLE_EQ(dialog.Value(true, 2), 100 * (1 - 0.312713 - 0.329016) / 0.329016);
    // Copy writes the three values tab-separated, with 100 written without a decimal part.
    dialog.OnCopy(true);
    EXPECT_EQ(ports.Clipboard(), "95.0449218275099\t100\t108.891664843047");

    ports.SetClipboard("0.9 1.1");
    // Two numbers fill X and Y; Z keeps the D65 value, and a message reports the shortfall.
    dialog.OnPaste(true);
    EXPECT_EQ(dialog.Value(true, 0), 0.9);
    EXPECT_EQ(dialog.Value(true, 1), 1.1);
    EXPECT_DOUBLE_EQ(dialog.Value(true, 2), 100 * (1 - 0.312713 - 0.329016) / 0.329016);
    // Text that does not begin with a number pastes nothing into the other row and gives the
    // second message.
    ports.SetClipboard("none");
    dialog.OnPaste(false);
    ports.SetClipboard("0.5 NaN 0.5");
    // A NaN anywhere stops the whole paste, so X stays 0.9 even though 0.5 came first.
    dialog.OnPaste(true);
    EXPECT_EQ(dialog.Value(true, 0), 0.9);
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"The clipboard held 2 of the 3 numbers needed: "
                                        "the missing values were not pasted.",
                                        "No text data on the Clipboard\nThe text begins with \"none\" on line 1, which is not a number.",
                                        "\"NaN\" on line 1 reads as a number that is not finite "
                                        "or lies beyond the range of numbers: nothing was pasted."}));
    EXPECT_EQ(dialog.Answer().whiteForm, WhiteForm::Tristimulus);
    // Multipoint items never take the source white, so the requested flag comes back false.
    EXPECT_FALSE(dialog.Answer().whiteFromSource);
    SetUiLanguageOverride(std::nullopt);
}

TEST(AdaptationDialog, ListSetGivesTheWhiteAtTheDefaultLuminance)
{
    // "<-- List Set" in the X, Y, Z form: Y is the program's default luminance (Y=1 or Y=100).
    struct Case {
        double luminance;
        double y;
        int checkedLevel;
    };
    // The global luminance is saved and restored, so this test leaves it as it found it.
    const double saved = GetStandardLuminance();
    // Each luminance gives the same Y in the level and checks the matching level radio. D65's X
    // and Z are scaled to that Y, e.g. X ≈ 0.9505 at Y = 1.
    for (const Case c : {Case{1.0, 1.0, A::kLevel1}, Case{100.0, 100.0, A::kLevel100}}) {
        SetStandardLuminance(c.luminance);
        AdaptationRecord request;
        request.whiteForm = WhiteForm::Tristimulus;
        A dialog(request);
        EXPECT_EQ(dialog.Level(), c.y) << c.luminance;
        EXPECT_TRUE(dialog.State(c.checkedLevel).checked) << c.luminance;
        const std::vector<std::string> names = A::IlluminantNames();
        const int d65 = static_cast<int>(std::find(names.begin(), names.end(), "D65") - names.begin());
        // Fills the row chosen by false, the row the previous test did not use.
        dialog.OnListSet(false, d65);
        EXPECT_DOUBLE_EQ(dialog.Value(false, 0), c.y * 0.312713 / 0.329016) << c.luminance;
        EXPECT_EQ(dialog.Value(false, 1), c.y) << c.luminance;
        EXPECT_DOUBLE_EQ(dialog.Value(false, 2), c.y * (1 - 0.312713 - 0.329016) / 0.329016) << c.luminance;
    }
    SetStandardLuminance(saved);
}

TEST(BlackPointDialog, OnlyTheFirstThreeMethodsAreOffered)
{
    // Mode 3 belongs to the fourth method, whose radio is hidden, so none of the three shown
    // radios is checked while Answer still holds 3.
    B dialog({{0.1, 0.2, 0.3}, 3});
    EXPECT_EQ(dialog.Caption(), LoadResString(405) + " : Black point effect");
    for (const int id : {B::kSimpleAdd, B::kKeepWhite, B::kKeepPrimaries}) {
        EXPECT_FALSE(dialog.State(id).checked) << id;
        EXPECT_TRUE(dialog.State(id).visible) << id;
    }
    EXPECT_FALSE(dialog.State(B::kKeepPrimariesAndWhite).visible);
    // The signal form, its R, G and B boxes and its clipboard buttons are all disabled in this
    // dialog.
    for (const int id : {B::kSignalForm, B::kR, B::kG, B::kB, B::kSignalCopy, B::kSignalPaste}) {
        EXPECT_FALSE(dialog.State(id).enabled) << id;
    }
    EXPECT_EQ(dialog.Answer().blackMode, 3);
    // Mode 1 checks the second radio, kKeepWhite.
    dialog.OnMode(1);
    EXPECT_TRUE(dialog.State(B::kKeepWhite).checked);

    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    ports.SetClipboard("5 6");
    // "5 6" fills the first two values and leaves the third at 0.3.
    dialog.OnPaste();
    EXPECT_EQ(dialog.Value(0), 5.0);
    EXPECT_EQ(dialog.Value(1), 6.0);
    EXPECT_EQ(dialog.Value(2), 0.3);
    ports.SetClipboard("7 8 1e999");
    // An out-of-range 1e999 stops the paste, so the first value stays 5.
    dialog.OnPaste();
    EXPECT_EQ(dialog.Value(0), 5.0);
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"The clipboard held 2 of the 3 numbers needed: "
                                        "the missing values were not pasted.",
                                        "\"1e999\" on line 1 reads as a number that is not finite "
                                        "or lies beyond the range of numbers: nothing was pasted."}));
    dialog.OnCopy();
    // Copy writes the current values tab-separated, without trailing zeros.
    EXPECT_EQ(ports.Clipboard(), "5\t6\t0.3");
    // "X Y Z" sets all three, and a paste that fills the form says nothing.
    ports.SetClipboard("7 8 9");
    dialog.OnPaste();
    EXPECT_EQ(dialog.Value(0), 7.0);
    EXPECT_EQ(dialog.Value(1), 8.0);
    EXPECT_EQ(dialog.Value(2), 9.0);
    // A paste that fills the form adds no third message.
    EXPECT_EQ(ports.MessageTexts().size(), 2u);
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
