// The settings dialogs of XYZ, RGB-level and spectral points: the reference XYZ with its modes,
// illuminants and clipboard, the RGB data dialog's nested dialogs, and the spectral form with the
// list of spectra it may be combined with.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/EditBoxLogic.h"
#include "core/StringTable.h"
#include "dialogs/item/Multi_StdXYZ_DlgLogic.h"
#include "dialogs/item/RGB_DataSetDlgLogic.h"
#include "dialogs/item/SpactrumPropDlgLogic.h"
#include "items/Multipoint_PlotData.h"
#include "items/StandardLuminance.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using X = Multi_StdXYZ_DlgLogic;
using S = SpactrumPropDlgLogic;

// Looks up the name's index in StandardIlluminantNames(); a name not in the table yields the
// table's size, one past the last line.
int IlluminantLine(const std::string& name)
{
    const std::vector<std::string> names = StandardIlluminantNames();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The default luminance for one test.
class LuminanceScope {
public:
    // Keeps the default luminance that was in force and sets the test's value; the destructor puts
    // the saved value back so later tests start from it. Copying is deleted so the restore runs
    // only once.
    explicit LuminanceScope(double luminance) : saved_(GetStandardLuminance()) { SetStandardLuminance(luminance); }
    ~LuminanceScope() { SetStandardLuminance(saved_); }
    LuminanceScope(const LuminanceScope&) = delete;
    LuminanceScope& operator=(const LuminanceScope&) = delete;

private:
    double saved_;
};

// Each case picks an illuminant at both scales. kScale1 gives Y = 1 with the tabled X and Z.
// kScale100 multiplies all three by 100, so D65's X 0.950449218 becomes 95.0449218. The tolerance
// widens from 1e-9 to 1e-7 by the same factor.
TEST(StdXyzDialogTest, SetGivesTheIlluminantsWhiteAtTheChosenScale)
{
    LuminanceScope luminance(1.0);
    X dialog({{}, 2, false});
    // With the default luminance at 1.0 the dialog opens on the kScale1 radio.
    EXPECT_TRUE(dialog.Checked(X::kScale1));
    EXPECT_FALSE(dialog.Checked(X::kScale100));
    struct Case {
        const char* name;
        double x, z;
    };
    const Case cases[] = {
        {"D65", 0.950449218, 1.088916648}, {"D50", 0.964211994, 0.825188285}, {"A", 1.098466069, 0.355822800}};
    for (const Case& c : cases) {
        // The scale is chosen before each OnSet because OnSet applies whichever scale radio is
        // checked at that moment.
        dialog.OnScale(X::kScale1);
        dialog.OnSet(IlluminantLine(c.name));
        EXPECT_NEAR(dialog.Value(0), c.x, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(dialog.Value(1), 1.0) << c.name;
        EXPECT_NEAR(dialog.Value(2), c.z, 1e-9) << c.name;
        dialog.OnScale(X::kScale100);
        dialog.OnSet(IlluminantLine(c.name));
        EXPECT_NEAR(dialog.Value(0), 100 * c.x, 1e-7) << c.name;
        EXPECT_DOUBLE_EQ(dialog.Value(1), 100.0) << c.name;
        EXPECT_NEAR(dialog.Value(2), 100 * c.z, 1e-7) << c.name;
    }
    // No line, or one past the table: nothing.
    const MultiStdXyzRecord before = dialog.Answer();
    dialog.OnSet(-1);
    dialog.OnSet(static_cast<int>(StandardIlluminantNames().size()));
    EXPECT_EQ(dialog.Answer().normal, before.normal);
    EXPECT_EQ(StandardIlluminantNames().size(), 16U);
}

TEST(StdXyzDialogTest, TheScaleRadiosFollowTheDefaultLuminance)
{
    {
        // The inner block's scope restores the luminance before the outer scope sets 50. A value
        // of 100 checks kScale100 and gives IlluminantScale 100.
        LuminanceScope luminance(100.0);
        X dialog({});
        EXPECT_TRUE(dialog.Checked(X::kScale100));
        EXPECT_EQ(dialog.IlluminantScale(), 100.0);
    }
    LuminanceScope luminance(50.0);
    // A luminance of 50 matches neither radio, so both stay unchecked and IlluminantScale falls
    // back to 1.0.
    X dialog({});
    EXPECT_FALSE(dialog.Checked(X::kScale100));
    EXPECT_FALSE(dialog.Checked(X::kScale1));
    EXPECT_EQ(dialog.IlluminantScale(), 1.0);
}

TEST(StdXyzDialogTest, TheModeDecidesTheRadioAndWhatIsEnabled)
{
    // These are the eleven controls that concern the entered values; valuesEnabled counts how many
    // of them the dialog enables.
    const std::vector<int> valueControls{X::kXn,  X::kYn,          X::kZn,       X::kValueCaption, X::kCopy,
                                         X::kPaste, X::kIlluminants, X::kSet,     X::kScale100,     X::kScale1,
                                         X::kIlluminantCaption};
    const auto valuesEnabled = [&](const X& dialog) {
        return std::count_if(valueControls.begin(), valueControls.end(), [&](int id) { return dialog.Enabled(id); });
    };
    // Mode 1 has no radio; OK keeps it.
    X asGraph({{1, 2, 3}, 1, false});
    // Mode 1 checks none of the three mode radios and disables every value control. With
    // displayWhite false it also disables the display-white radio.
    for (const int radio : {X::kGraphWhite, X::kDisplayWhite, X::kGivenValues}) {
        EXPECT_FALSE(asGraph.Checked(radio));
    }
    EXPECT_EQ(valuesEnabled(asGraph), 0);
    EXPECT_FALSE(asGraph.Enabled(X::kDisplayWhite));
    EXPECT_EQ(asGraph.Answer().mode, 1);

    // displayWhite true enables the display-white radio, and mode 3 checks it. The value controls
    // stay off until kGivenValues is chosen, which enables all eleven. kGraphWhite then answers
    // mode 0.
    X display({{}, 3, true});
    EXPECT_TRUE(display.Checked(X::kDisplayWhite));
    EXPECT_TRUE(display.Enabled(X::kDisplayWhite));
    EXPECT_EQ(valuesEnabled(display), 0);
    display.OnMode(X::kGivenValues);
    EXPECT_TRUE(display.Checked(X::kGivenValues));
    EXPECT_EQ(valuesEnabled(display), static_cast<long>(valueControls.size()));
    display.OnMode(X::kGraphWhite);
    EXPECT_EQ(display.Answer().mode, 0);
}

TEST(StdXyzDialogTest, CopyAndPasteTheThreeValues)
{
    // RecordingPorts stands in for the clipboard, message boxes and beeps, and records them for
    // the checks below.
    RecordingPorts ports;
    // English is forced so the message texts compare as written; the override is cleared at the
    // end.
    SetUiLanguageOverride(UiLanguage::English);
    X dialog({{95.047, 100, 108.883}, 2, false});
    // Copy writes the three values tab-separated in their shortest form, so 100 has no decimals.
    dialog.OnCopy();
    EXPECT_EQ(ports.Clipboard(), "95.047\t100\t108.883");

    dialog = X({{1, 2, 3}, 2, false});
    ports.SetClipboard("95.047\t100\t108.883");
    dialog.OnPaste();
    EXPECT_EQ(dialog.Answer().normal, (WhiteXyz{95.047, 100, 108.883}));

    dialog = X({{1, 2, 3}, 2, false});
    // A single number replaces only X. Y and Z keep 2 and 3, and a message says 1 of the 3 numbers
    // arrived.
    ports.SetClipboard("7");
    dialog.OnPaste();
    EXPECT_EQ(dialog.Answer().normal, (WhiteXyz{7, 2, 3}));

    // Text that is not a number changes nothing and reports where the text starts. Only two
    // messages are expected in all, so the full paste raised none.
    ports.SetClipboard("abc");
    dialog.OnPaste();
    EXPECT_EQ(dialog.Answer().normal, (WhiteXyz{7, 2, 3}));
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"The clipboard held 1 of the 3 numbers needed: "
                                        "the missing values were not pasted.",
                                        "No text data on the Clipboard\nThe text begins with \"abc\" on line 1, which is not a number."}));
    SetUiLanguageOverride(std::nullopt);
}

// The ownId defaults to 5, which the spectrum tests reuse as the edited item's static id. The
// white 1, 2, 3 and kLabExclude are the starting values the answers are compared against.
PointSystemRequest Request(int ownId = 5)
{
    PointSystemRequest request;
    request.base.whiteX = 1;
    request.base.whiteY = 2;
    request.base.whiteZ = 3;
    request.base.labBaseKind = RelativeSystemBase::kLabExclude;
    request.ownId = ownId;
    request.mode = 0;
    request.title = "Spectral Intensity";
    return request;
}

TEST(RgbDataSetDialogTest, TheReferenceXyzTurnsTheLightnessModeToTheStoredWhite)
{
    FakeNestedDialogs nested;
    // The fake nested dialog answers OK with this white, mode 2 and displayWhite true.
    nested.stdXyz = {{95.047, 100, 108.883}, 2, true};
    RGB_DataSetDlgLogic dialog(Request(), nested);
    // The nested dialog receives the request's white (1, 2, 3) and displayWhite true. After OK,
    // the answer takes mode 2 and Z 108.883, and switches labBaseKind to kLabDval.
    EXPECT_TRUE(dialog.OnLabXyz());
    ASSERT_EQ(nested.stdXyzs.size(), 1U);
    EXPECT_TRUE(nested.stdXyzs[0].displayWhite);
    EXPECT_EQ(nested.stdXyzs[0].normal, (std::array<double, 3>{1, 2, 3}));
    const PointSystemAnswer& answer = dialog.Answer();
    EXPECT_EQ(answer.base.labBaseKind, RelativeSystemBase::kLabDval);
    EXPECT_EQ(answer.mode, 2);
    EXPECT_EQ(answer.base.whiteZ, 108.883);

    // Mode 0 leaves the lightness mode; a Cancel leaves everything.
    nested.stdXyz = {{4, 5, 6}, 0, true};
    // An answer of mode 0 leaves labBaseKind at kLabExclude.
    RGB_DataSetDlgLogic graphWhite(Request(), nested);
    graphWhite.OnLabXyz();
    EXPECT_EQ(graphWhite.Answer().base.labBaseKind, RelativeSystemBase::kLabExclude);
    // With ok false, OnLabXyz returns false and the answer keeps X = 1 and mode 0.
    nested.ok = false;
    RGB_DataSetDlgLogic cancelled(Request(), nested);
    EXPECT_FALSE(cancelled.OnLabXyz());
    EXPECT_EQ(cancelled.Answer().base.whiteX, 1);
    EXPECT_EQ(cancelled.Answer().mode, 0);
}

TEST(RgbDataSetDialogTest, TheRgbSystemDialogEditsACopyAndIsGreyedWhenMissing)
{
    FakeNestedDialogs nested;
    // The nested RGB system dialog answers with the request's base, except primaries[0] is 41.24;
    // that value must come back in Answer().
    nested.baseAnswer = Request().base;
    nested.baseAnswer.primaries[0] = 41.24;
    RGB_DataSetDlgLogic dialog(Request(), nested);
    // Maximum(0) is set before opening, and its 1023 arrives in the nested request's
    // rgbLevelMax[0], together with the caption and ownId 5.
    dialog.Maximum(0) = 1023;
    EXPECT_TRUE(dialog.Enabled(RGB_DataSetDlgLogic::kRgbSystem));
    EXPECT_TRUE(dialog.OnRgbSystem());
    ASSERT_EQ(nested.hsvBaseProps.size(), 1U);
    EXPECT_EQ(nested.hsvBaseProps[0].caption, "Display Color system");
    EXPECT_EQ(nested.hsvBaseProps[0].ownId, 5);
    EXPECT_EQ(nested.hsvBaseProps[0].base.rgbLevelMax[0], 1023);
    EXPECT_EQ(dialog.Answer().base.primaries[0], 41.24);

    // With HsvBaseProp marked missing, the button is disabled and OnRgbSystem returns false
    // without opening anything. The recorded count therefore stays at 1.
    nested.missing.insert(NestedDialog::HsvBaseProp);
    RGB_DataSetDlgLogic greyed(Request(), nested);
    EXPECT_FALSE(greyed.Enabled(RGB_DataSetDlgLogic::kRgbSystem));
    EXPECT_FALSE(greyed.OnRgbSystem());
    EXPECT_EQ(nested.hsvBaseProps.size(), 1U);
}

// A diagram of spectral items 5 and 6 (6 combined with 5 when asked), an XYZ item 7 and a spectral
// item 8, in that order.
class SpectrumDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Ids 5 to 8 get orderIndex 50 to 80. Item 7 alone is an XYZ item, named S7 like the
        // others.
        const int ids[] = {5, 6, 7, 8};
        for (const int id : ids) {
            auto item = std::make_unique<Multipoint_PlotData>();
            item->staticId = id;
            item->orderIndex = id * 10;
            item->scaleType = id == 7 ? kScaleXyz : kScaleSpectrum;
            item->name = "S" + std::to_string(id);
            ASSERT_TRUE(diagram.AppendItem(std::move(item), false));
        }
    }

    // The lookup is by static id and the result is dereferenced unchecked, so the id must be one
    // of 5 to 8.
    Multipoint_PlotData& Item(int id) { return *dynamic_cast<Multipoint_PlotData*>(diagram.FindItemById(id)); }

    // Collects cell 1 of every row, which holds the item names compared below.
    std::vector<std::string> ListedNames(const S& dialog)
    {
        std::vector<std::string> names;
        for (const ItemSelectRow& row : dialog.Rows()) {
            names.push_back(row.cells[1]);
        }
        return names;
    }

    // The item's own relativeBase becomes the request's base, and the diagram pointer lets the
    // dialog list the other items. byStaticId chooses how CombineText numbers the combined item.
    PointSystemRequest RequestFor(int id, bool byStaticId = true)
    {
        PointSystemRequest request = Request(id);
        request.base = Item(id).relativeBase;
        request.diagram = &diagram;
        request.numberByStaticId = byStaticId;
        return request;
    }

    RecordingPorts ports;
    ChromaticityFigure diagram;
    FakeNestedDialogs nested;
};

TEST_F(SpectrumDialogTest, OpensOnRegularIntervalsAndReturnsTheFlagOff)
{
    // The stored data says wavelength pairs with 0 samples. The dialog opens on regular intervals
    // with the irregular radio disabled, and answers pairs off with the count raised to 1.
    Item(5).relativeBase.wavelengthPairs = true;
    Item(5).relativeBase.sampleCount = 0;
    S dialog(RequestFor(5), nested);
    EXPECT_TRUE(dialog.Checked(S::kRegular));
    EXPECT_FALSE(dialog.Checked(S::kIrregular));
    EXPECT_FALSE(dialog.Enabled(S::kIrregular));
    EXPECT_FALSE(dialog.Answer().base.wavelengthPairs);
    EXPECT_EQ(dialog.Answer().base.sampleCount, 1);
    EXPECT_EQ(dialog.Caption(), "Spectral Intensity");
}

TEST_F(SpectrumDialogTest, TheSampleCountIsClampedToWhatAFileCanHoldWithABeep)
{
    S dialog(RequestFor(5), nested);
    // The box is bound to the sample count, and each Commit stores the clamped value. 0 rises to
    // 1, while 200000 and 1000000000 fall to 100000. Each clamp beeps, so the running count goes
    // 1, 2, 3, 3, and 61 is in range with no beep.
    IntEditBoxLogic box;
    dialog.BindCountBox(box);
    box.ShowBoundValue();
    const std::pair<const char*, int> cases[] = {{"0", 1}, {"200000", 100000}, {"1000000000", 100000}, {"61", 61}};
    int beeps = 0;
    for (const auto& [typed, stored] : cases) {
        box.Commit(typed);
        EXPECT_EQ(dialog.Answer().base.sampleCount, stored) << typed;
        beeps += stored == 61 ? 0 : 1;
        EXPECT_EQ(ports.BeepCount(), beeps) << typed;
    }
}

TEST_F(SpectrumDialogTest, TheListHoldsOtherSpectraThatDoNotLeadBack)
{
    // Item 5 lists S6 and S8, excluding itself and the XYZ item S7.
    EXPECT_EQ(ListedNames(S(RequestFor(5), nested)), (std::vector<std::string>{"S6", "S8"}));
    // S6 combined with S5: S5 may no longer be combined with S6, and neither with S8 through S6.
    Item(6).relativeBase.spectrumItem = 5;
    // S6 now leads to S5, so choosing it would close a loop.
    EXPECT_EQ(ListedNames(S(RequestFor(5), nested)), (std::vector<std::string>{"S8"}));
    // S8 leads to S6 and then to S5, so it drops out too.
    Item(8).relativeBase.spectrumItem = 6;
    EXPECT_TRUE(ListedNames(S(RequestFor(5), nested)).empty());
    // An unrelated loop between others ends the walk without hanging.
    Item(6).relativeBase.spectrumItem = 8;
    EXPECT_EQ(ListedNames(S(RequestFor(5), nested)), (std::vector<std::string>{"S6", "S8"}));
}

TEST_F(SpectrumDialogTest, ItemSelectAndEraseSetTheCombineItem)
{
    // S5 combined with S6: S6 cannot take S5, and S5's dialog shows S6.
    Item(5).relativeBase.spectrumItem = 6;
    // S6's list excludes S5, which leads back to it, and the XYZ item S7, leaving S8. S5's dialog
    // names the static id 6.
    EXPECT_EQ(ListedNames(S(RequestFor(6), nested)), (std::vector<std::string>{"S8"}));
    EXPECT_EQ(S(RequestFor(5), nested).CombineText(), "Combine item ID=6");

    // With no combine item the text is string resource 514. OnItemSelect ignores -1 and 2 (past
    // the two rows); row 0 picks S6, and OnErase returns to -1.
    Item(5).relativeBase.spectrumItem = -1;
    S five(RequestFor(5), nested);
    EXPECT_EQ(five.CombineText(), LoadResString(514));
    five.OnItemSelect(-1);
    EXPECT_EQ(five.Answer().base.spectrumItem, -1);
    five.OnItemSelect(2);
    EXPECT_EQ(five.Answer().base.spectrumItem, -1);
    five.OnItemSelect(0);
    EXPECT_EQ(five.Answer().base.spectrumItem, 6);
    EXPECT_EQ(five.CombineText(), "Combine item ID=6");
    five.OnErase();
    EXPECT_EQ(five.Answer().base.spectrumItem, -1);
    EXPECT_EQ(five.CombineText(), LoadResString(514));

    // With the item-number form off the text gives the list position, -1 for a gone item.
    S byPosition(RequestFor(5, false), nested);
    // Row 1 is S8, which stands fourth of the diagram's four items, so the position form shows 3.
    // Id 42 matches no item and shows -1.
    byPosition.OnItemSelect(1);
    EXPECT_EQ(byPosition.Answer().base.spectrumItem, 8);
    EXPECT_EQ(byPosition.CombineText(), "Combine item ID=3");
    Item(5).relativeBase.spectrumItem = 42;
    EXPECT_EQ(S(RequestFor(5, false), nested).CombineText(), "Combine item ID=-1");
}

TEST_F(SpectrumDialogTest, TheReferenceXyzComesWithoutTheDisplayWhite)
{
    nested.stdXyz = {{95.047, 100, 108.883}, 3, false};
    // The spectrum dialog opens the reference XYZ with displayWhite false and takes mode 3 and
    // kLabDval from its answer.
    S dialog(RequestFor(5), nested);
    EXPECT_TRUE(dialog.OnLabXyz());
    ASSERT_EQ(nested.stdXyzs.size(), 1U);
    EXPECT_FALSE(nested.stdXyzs[0].displayWhite);
    EXPECT_EQ(dialog.Answer().mode, 3);
    EXPECT_EQ(dialog.Answer().base.labBaseKind, RelativeSystemBase::kLabDval);
}

}  // namespace
}  // namespace Brisol
