// The L*a*b* and HSV base dialogs: the white by illuminant, paste and values, the rule list and its
// snapping, the item list and item checks, the lightness factors' source, the item-level choice
// between no base and a base, and the HSV primaries' check, copy, paste and gamma.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CFormat.h"
#include "core/ScaleType.h"
#include "core/StringTable.h"
#include "dialogs/item/ReferenceWhiteEdit.h"
#include "dialogs/option/HSV_BasePropLogic.h"
#include "dialogs/option/ItemLabSetLogic.h"
#include "dialogs/option/LAB_BasePropLogic.h"
#include "dialogs/option/LabLightFactorDlgLogic.h"
#include "items/RGBW_Item.h"
#include "items/StandardLuminance.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "platform/RecordingPorts.h"
#include "render/GraphBitmap.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using L = LAB_BasePropLogic;
using H = HSV_BasePropLogic;
using F = LabLightFactorDlgLogic;
using I = ItemLabSetLogic;

// Every fixture loads this example. Its RGBW items have static ids 3 and 4, and item 5 is the only
// one the light-factor dialog lists.
const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";
constexpr int kSrgbId = 3;
constexpr int kPatchesId = 5;

// Returns the illuminant's position in the dialog's list, or -1 when the name is absent. The Lab
// dialog's OnSet(-1) leaves the white unchanged.
int IlluminantLine(const std::string& name)
{
    const std::vector<std::string> names = StandardIlluminantNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class BaseDialogsTest : public testing::Test {
protected:
    // Each test starts from a freshly loaded example, standard luminance 1.0 and English texts.
    // Dialogs that read the standard luminance open at level 1 unless a test changes it.
    BaseDialogsTest()
    {
        EXPECT_TRUE(diagram.LoadText(kExample, true));
        SetStandardLuminance(1.0);
        SetUiLanguageOverride(UiLanguage::English);
        diagram.preparingRenderer = &renderer;
    }
    // Undoes what the constructor set. The Lab illuminant test raises the standard luminance to
    // 100, and without this reset the next test would open its dialogs at level 100. The renderer
    // pointer is cleared before the members are destroyed.
    ~BaseDialogsTest() override
    {
        diagram.preparingRenderer = nullptr;
        SetStandardLuminance(1.0);
        SetUiLanguageOverride(std::nullopt);
    }

    // An ownId of -1 excludes no item from the item list; passing an item's id keeps that item
    // out, e.g. id 3 leaves only 4. The const_cast is needed only because the helper is const.
    LabBasePropRequest LabRequest(const RelativeSystemBase& base, int ownId = -1) const
    {
        LabBasePropRequest request;
        request.base = base;
        request.diagram = const_cast<ChromaticityFigure*>(&diagram);
        request.ownId = ownId;
        return request;
    }

    HsvBasePropRequest HsvRequest(const RelativeSystemBase& base, int ownId = -1) const
    {
        HsvBasePropRequest request;
        request.base = base;
        request.diagram = const_cast<ChromaticityFigure*>(&diagram);
        request.ownId = ownId;
        return request;
    }

    // Each row holds an index into diagram.items; this maps it to that item's static id, keeping
    // the row order.
    std::vector<int> ListedIds(const BaseItemList& list) const
    {
        std::vector<int> ids;
        for (const ItemSelectRow& row : list.rows) {
            ids.push_back(diagram.items[static_cast<std::size_t>(row.itemIndex)]->staticId);
        }
        return ids;
    }

    // Returns -1 when the item is not listed.
    int RowOf(const BaseItemList& list, int staticId) const
    {
        const std::vector<int> ids = ListedIds(list);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == staticId) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The tests set the clipboard and read messages and clipboard text through ports; nested
    // records each nested dialog request and supplies the answers, including an OK flag.
    RecordingPorts ports;
    GraphBitmap renderer;
    ChromaticityFigure diagram;
    FakeNestedDialogs nested;
};

// At level 1 the D65 white is X 0.95044922, Y 1, Z 1.08891665; level 100 scales each value by 100,
// e.g. X becomes 95.044922.
TEST_F(BaseDialogsTest, LabSetFromAnIlluminantAtEitherLevel)
{
    RelativeSystemBase base;
    L dialog(LabRequest(base), nested);
    EXPECT_TRUE(dialog.State(L::kLevel1).checked);
    dialog.OnSet(IlluminantLine("D65"));
    EXPECT_NEAR(dialog.Answer().whiteX, 0.95044922, 1e-8);
    EXPECT_EQ(dialog.Answer().whiteY, 1.0);
    EXPECT_NEAR(dialog.Answer().whiteZ, 1.08891665, 1e-8);
    EXPECT_EQ(dialog.State(L::kParameterText).text, " parameter OK");
    dialog.OnLevel(L::kLevel100);
    dialog.OnSet(IlluminantLine("D65"));
    EXPECT_NEAR(dialog.Answer().whiteX, 95.044922, 1e-6);
    EXPECT_NEAR(dialog.Answer().whiteZ, 108.891665, 1e-6);
    dialog.OnSet(-1);  // no line: nothing changes
    EXPECT_EQ(dialog.Answer().whiteY, 100.0);

    // A standard luminance of 100 makes a new dialog open at level 100 instead of level 1.
    SetStandardLuminance(100.0);
    L hundred(LabRequest(base), nested);
    EXPECT_TRUE(hundred.State(L::kLevel100).checked);
    EXPECT_FALSE(hundred.State(L::kLevel1).checked);
}

TEST_F(BaseDialogsTest, LabPasteAndTheParameterCheck)
{
    RelativeSystemBase base;
    // An Xn of 0 fails the parameter check, so the dialog opens with red NG text and the by-values
    // radio checked.
    base.whiteX = 0.0;
    base.whiteY = 1.0;
    base.whiteZ = 1.0;
    L dialog(LabRequest(base), nested);
    EXPECT_EQ(dialog.State(L::kParameterText).text, " parameter NG");
    EXPECT_TRUE(dialog.State(L::kParameterText).red);
    EXPECT_TRUE(dialog.State(L::kByValues).checked);

    // Only two numbers: X and Y are taken, Z keeps 1.0, and a message reports the shortfall.
    ports.SetClipboard("0.5\t0.25");
    dialog.OnPaste();
    EXPECT_EQ(dialog.Answer().whiteX, 0.5);
    EXPECT_EQ(dialog.Answer().whiteY, 0.25);
    EXPECT_EQ(dialog.Answer().whiteZ, 1.0);
    EXPECT_EQ(dialog.State(L::kParameterText).text, " parameter OK");
    EXPECT_FALSE(dialog.State(L::kParameterText).red);

    // A value beyond the double range makes the whole paste fail; text that does not begin with a
    // number fails too. Neither changes the white, so X stays 0.5.
    ports.SetClipboard("0.9 0.8 -1e400");
    dialog.OnPaste();
    ports.SetClipboard("no numbers");
    dialog.OnPaste();
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"The clipboard held 2 of the 3 numbers needed: "
                                        "the missing values were not pasted.",
                                        "\"-1e400\" on line 1 reads as a number that is not finite "
                                        "or lies beyond the range of numbers: nothing was pasted.",
                                        "No text data on the Clipboard\nThe text begins with \"no\" on line 1, which is not a number."}));
    EXPECT_EQ(dialog.Answer().whiteX, 0.5);

    // A typed Y of 0 fails the check again and turns the text red.
    dialog.Value(1) = 0.0;  // typed
    dialog.OnValueChanged();
    EXPECT_TRUE(dialog.State(L::kParameterText).red);
    dialog.OnByItemWhite();  // the white comes from an item: the values' text is no longer red
    EXPECT_FALSE(dialog.State(L::kParameterText).red);
    EXPECT_FALSE(dialog.State(L::kXn).enabled);
    EXPECT_TRUE(dialog.State(L::kItems).enabled);

    // Copy writes the current values tab-separated, including the typed 0.
    dialog.OnCopy();
    EXPECT_EQ(ports.Clipboard(), "0.5\t0\t1");
}

TEST_F(BaseDialogsTest, LabRuleListShowsStoredRulesAndSnapsBackFromTheFifth)
{
    struct Case {
        int stored;
        int position;
        int opened;
        bool factorSet;
    };
    // Each case is a stored gain method, then the list position, the method the dialog opens with,
    // and whether Factor Set is enabled. Methods 2, 3 and 7 all open at position 0 as method 0; 6
    // opens as 4; only method 8 enables Factor Set.
    for (const Case& c : {Case{3, 0, 0, false}, Case{2, 0, 0, false}, Case{7, 0, 0, false}, Case{6, 2, 4, false},
                          Case{5, 3, 5, false}, Case{8, 4, 8, true}, Case{1, 1, 1, false}}) {
        RelativeSystemBase base;
        base.gainMethod = c.stored;
        L dialog(LabRequest(base), nested);
        EXPECT_EQ(dialog.RulePosition(), c.position) << c.stored;
        EXPECT_EQ(dialog.Answer().gainMethod, c.opened) << c.stored;
        EXPECT_EQ(dialog.State(L::kFactorSet).enabled, c.factorSet) << c.stored;
        EXPECT_EQ(base.gainMethod, c.stored);  // the opener's record until OK
    }

    RelativeSystemBase base;
    base.gainMethod = 5;
    L dialog(LabRequest(base), nested);
    // Stored method 5 sits at position 3; choosing position 4 snaps the list back to 3 and keeps
    // method 5.
    dialog.OnRuleSelected(4);
    EXPECT_EQ(dialog.RulePosition(), 3);
    EXPECT_EQ(dialog.Answer().gainMethod, 5);
    dialog.OnRuleSelected(1);
    EXPECT_EQ(dialog.Answer().gainMethod, 1);
    EXPECT_EQ(dialog.State(L::kRuleText).text, "Lightness L* = constant value");
    // Without an RGBW item behind the base, this rule's text is red.
    dialog.OnRuleSelected(2);  // without an RGBW item
    EXPECT_EQ(dialog.State(L::kRuleText).text, "No RGB condition( virtual RGB only )");
    EXPECT_TRUE(dialog.State(L::kRuleText).red);
}

TEST_F(BaseDialogsTest, LabModeOneOpensAsTheItemsWhiteWithAMessage)
{
    RelativeSystemBase base;
    // A base stored with the RGB-on-RGBW kind opens as the white-on-RGBW kind and shows one
    // message about the change.
    base.labBaseKind = RelativeSystemBase::kLabRgbOnRgbw;
    base.baseItem = kSrgbId;
    L dialog(LabRequest(base), nested);
    EXPECT_EQ(dialog.Answer().labBaseKind, RelativeSystemBase::kLabWhiteOnRgbw);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Base tristimulus by RGBW Item\n change \n     (use "
                                                             "W=R+G+B)\n      --> (W = white of the RGBW)"});
    EXPECT_TRUE(dialog.State(L::kByItemWhite).checked);
    // The example's RGBW items hold chromaticities.
    EXPECT_EQ(dialog.State(L::kItemText).text, "Item No.=3\n this data has no luminace.\n\n Item OK");
    EXPECT_FALSE(dialog.State(L::kItemText).red);
    EXPECT_EQ(dialog.State(L::kRuleText).text, "RGBW Item\n three primary colors");  // rule 5 with an item
}

TEST_F(BaseDialogsTest, LabItemListHoldsOtherRgbwItemsOnly)
{
    RelativeSystemBase base;
    L all(LabRequest(base), nested);
    // Only the RGBW items 3 and 4 are listed.
    EXPECT_EQ(ListedIds(all.Items()), (std::vector<int>{3, 4}));
    L own(LabRequest(base, kSrgbId), nested);
    EXPECT_EQ(ListedIds(own.Items()), (std::vector<int>{4}));
    EXPECT_EQ(own.State(L::kItemText).text, "Item No.= _\n\n Item NG");  // mode 0 with Xn 0

    own.OnByItemWhite();
    EXPECT_TRUE(own.State(L::kItemText).red);  // no item yet: the white's check fails
    own.OnItemSelect(0);
    EXPECT_EQ(own.Answer().baseItem, 4);
    EXPECT_EQ(own.State(L::kItemText).text, "Item No.=4\n this data has no luminace.\n\n Item OK");
    EXPECT_FALSE(own.State(L::kItemText).red);
    own.OnItemSelect(1);  // no such row
    EXPECT_EQ(own.Answer().baseItem, 4);
}

// Method 8 is the one that enables Factor Set. The dialog hands the nested light-factor dialog its
// current factors, with cAA 2.0 at index 2.
TEST_F(BaseDialogsTest, LabFactorSetTakesTheFactorsBack)
{
    RelativeSystemBase base;
    base.gainMethod = 8;
    base.cAA = 2.0;
    L dialog(LabRequest(base), nested);
    // The nested answer: eight factors taken from item 5.
    nested.lightFactor.factors = {1, 2, 3, 4, 5, 6, 7, 8};
    nested.lightFactor.fromItem = true;
    nested.lightFactor.itemId = kPatchesId;
    ASSERT_TRUE(dialog.OnFactorSet());
    ASSERT_EQ(nested.lightFactors.size(), 1U);
    EXPECT_EQ(nested.lightFactors[0].factors.factors[2], 2.0);
    EXPECT_EQ(nested.lightFactors[0].factors.factors[7], 100.0);
    const RelativeSystemBase& answer = dialog.Answer();
    // The answer's first factor, 1, lands in equationA0 and its eighth, 8, in c0; taking them from
    // an item sets keepEquation and records item 5.
    EXPECT_EQ(answer.equationA0, 1.0);
    EXPECT_EQ(answer.c0, 8.0);
    EXPECT_TRUE(answer.keepEquation);
    EXPECT_EQ(answer.equationNumber, kPatchesId);

    // Opened for an item rather than the graph transform, the rule list is hidden and Factor Set
    // is disabled.
    LabBasePropRequest item = LabRequest(base);
    item.transformControls = false;
    L itemDialog(item, nested);
    EXPECT_FALSE(itemDialog.State(L::kRules).visible);
    EXPECT_FALSE(itemDialog.State(L::kFactorSet).enabled);
}

TEST_F(BaseDialogsTest, LightFactorSourceSwitchesTheControls)
{
    LabLightFactorRequest request;
    request.diagram = &diagram;
    F dialog(request);
    // Typed factors are the default: the factor and formula boxes are enabled, and the item
    // controls are disabled with the item text hidden.
    EXPECT_TRUE(dialog.State(F::kTyped).checked);
    EXPECT_TRUE(dialog.State(F::kFirstFactor).enabled);
    EXPECT_TRUE(dialog.State(F::kFirstFormula + 9).enabled);
    EXPECT_FALSE(dialog.State(F::kItems).enabled);
    EXPECT_FALSE(dialog.State(F::kItemSelect).enabled);
    EXPECT_FALSE(dialog.State(F::kItemText).visible);

    // Switching to an item disables the typed boxes and lists only item 5.
    dialog.OnFromItem();
    EXPECT_TRUE(dialog.State(F::kFromItem).checked);
    EXPECT_FALSE(dialog.State(F::kFirstFactor + 7).enabled);
    EXPECT_TRUE(dialog.State(F::kItemSelect).enabled);
    EXPECT_EQ(dialog.State(F::kItemText).text, "Item No.= _");
    EXPECT_EQ(ListedIds(dialog.Items()), std::vector<int>{kPatchesId});
    dialog.OnItemSelect(0);
    EXPECT_EQ(dialog.State(F::kItemText).text, CFormat("Item No.=%d\n", kPatchesId));
    EXPECT_EQ(dialog.Answer().itemId, kPatchesId);
    EXPECT_TRUE(dialog.Answer().fromItem);
}

TEST_F(BaseDialogsTest, ItemLabSetCaptionsAndTheBaseChoice)
{
    // An excluded Lab base disables the base dialog button; OnBaseDialog then returns false and
    // opens no nested dialog.
    ItemLabSetRequest lab;
    lab.scaleType = kScaleLab;
    lab.base.labBaseKind = RelativeSystemBase::kLabExclude;
    I labSet(lab, nested);
    EXPECT_EQ(labSet.Caption(), "L*a*b* form");
    EXPECT_TRUE(labSet.Checked(I::kExcluded));
    EXPECT_FALSE(labSet.Enabled(I::kBaseDialog));
    EXPECT_TRUE(labSet.Enabled(I::kExcludedNote));
    EXPECT_FALSE(labSet.OnBaseDialog());
    EXPECT_TRUE(nested.labBaseProps.empty());

    ItemLabSetRequest hsv;
    hsv.scaleType = kScaleHsvCone;
    hsv.base.hsvBaseKind = RelativeSystemBase::kHsvRgbOnRgbw;
    hsv.base.labBaseKind = RelativeSystemBase::kLabWhiteOnRgbw;
    hsv.ownId = 7;
    I hsvSet(hsv, nested);
    EXPECT_EQ(hsvSet.Caption(), "HSV form");
    // Choosing the radio that is already checked keeps the item's base kind.
    hsvSet.OnBased();  // the checked radio again: the item's base stays
    EXPECT_EQ(hsvSet.Answer().base.hsvBaseKind, RelativeSystemBase::kHsvRgbOnRgbw);
    hsvSet.OnExcluded();
    EXPECT_FALSE(hsvSet.Enabled(I::kBaseDialog));
    // Coming back from excluded sets the HSV kind to kHsvDval and leaves the Lab kind as it was.
    hsvSet.OnBased();
    EXPECT_EQ(hsvSet.Answer().base.hsvBaseKind, RelativeSystemBase::kHsvDval);
    EXPECT_EQ(hsvSet.Answer().base.labBaseKind, RelativeSystemBase::kLabWhiteOnRgbw);

    // On OK the nested dialog gets the item's own id and its gamma is taken back. When the nested
    // dialog reports not OK, OnBaseDialog returns false and the earlier gamma of 2.5 stays.
    nested.baseAnswer.gamma = 2.5;
    ASSERT_TRUE(hsvSet.OnBaseDialog());
    ASSERT_EQ(nested.hsvBaseProps.size(), 1U);
    EXPECT_EQ(nested.hsvBaseProps[0].ownId, 7);
    EXPECT_EQ(hsvSet.Answer().base.gamma, 2.5);
    nested.ok = false;
    nested.baseAnswer.gamma = 3.0;
    EXPECT_FALSE(hsvSet.OnBaseDialog());
    EXPECT_EQ(hsvSet.Answer().base.gamma, 2.5);
}

TEST_F(BaseDialogsTest, HsvPrimariesCheckCopyAndPaste)
{
    RelativeSystemBase base;
    H dialog(HsvRequest(base));
    // Three rows of three values, one row per primary, as copy writes them.
    const std::vector<double> srgb = {0.4124, 0.2126, 0.0193, 0.3576, 0.7152, 0.1192, 0.1805, 0.0722, 0.9505};
    for (int i = 0; i < 9; ++i) {
        dialog.Primary(i) = srgb[static_cast<std::size_t>(i)];
    }
    dialog.OnPrimaryChanged();
    EXPECT_EQ(dialog.State(H::kParameterText).text, " parameter OK");
    EXPECT_FALSE(dialog.State(H::kParameterText).red);

    // Copy puts one row per line, tab-separated; pasting it back restores all nine values exactly.
    dialog.OnCopy();
    EXPECT_EQ(ports.Clipboard(), "0.4124\t0.2126\t0.0193\n0.3576\t0.7152\t0.1192\n0.1805\t0.0722\t0.9505");
    for (int i = 0; i < 9; ++i) {
        dialog.Primary(i) = 0.0;
    }
    dialog.OnPaste();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(dialog.Primary(i), srgb[static_cast<std::size_t>(i)]) << i;
    }

    // 0.1 / 3 survives the copy and paste round trip to 15 significant digits.
    dialog.Primary(3) = 0.1 / 3.0;  // not exact in 15 digits
    dialog.OnCopy();
    dialog.Primary(3) = 0.0;
    dialog.OnPaste();
    EXPECT_EQ(CFormat("%.15g", dialog.Primary(3)), CFormat("%.15g", 0.1 / 3.0));

    // Six numbers fill only primaries 0 to 5; primaries 6 to 8 keep their values, e.g. 0.1805.
    ports.SetClipboard("1 2 3 4 5 6");
    dialog.OnPaste();
    EXPECT_EQ(dialog.Primary(5), 6.0);
    EXPECT_EQ(dialog.Primary(6), 0.1805);

    // Twelve numbers: the first nine are taken and the last three are reported as unused.
    ports.SetClipboard("1 0 0 0 1 0 0 0 1 9 9 9");
    dialog.OnPaste();
    EXPECT_EQ(dialog.Primary(8), 1.0);
    EXPECT_EQ(dialog.State(H::kParameterText).text, " parameter OK");

    // Copying row 0 into row 1 makes two equal rows, which fails the check.
    for (int i = 0; i < 3; ++i) {
        dialog.Primary(3 + i) = dialog.Primary(i);  // two equal rows
    }
    dialog.OnPrimaryChanged();
    EXPECT_EQ(dialog.State(H::kParameterText).text, " parameter NG");

    // An empty clipboard only shows the no-text message.
    ports.SetClipboard(std::nullopt);
    dialog.OnPaste();
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"The clipboard held 6 of the 9 numbers needed: "
                                        "the missing values were not pasted.",
                                        "Numbers beyond what the paste takes were left unused: 3 (lines: 1). A "
                                        "comma separates numbers, so a decimal comma splits one number in two; a "
                                        "shifted column does the same.",
                                        "No text data on the Clipboard"}));
}

TEST_F(BaseDialogsTest, HsvGammaBoxFollowsTheForm)
{
    RelativeSystemBase base;
    // A gamma of 2.4 opens with the sRGB form checked and the gamma box disabled.
    base.gamma = 2.4;
    H dialog(HsvRequest(base));
    EXPECT_TRUE(dialog.State(H::kSrgb).checked);
    EXPECT_FALSE(dialog.State(H::kGammaBox).enabled);
    dialog.OnGammaForm(H::kGammaValue);
    EXPECT_TRUE(dialog.State(H::kGammaBox).enabled);
    EXPECT_FALSE(dialog.State(H::kSrgb).checked);
    // The 2.2 form stores transfer form 1 but keeps the typed gamma of 2.4.
    dialog.OnGammaForm(H::kGamma22);
    EXPECT_FALSE(dialog.State(H::kGammaBox).enabled);
    EXPECT_EQ(dialog.Answer().hsvTransferForm, 1);
    EXPECT_EQ(dialog.Answer().gamma, 2.4);
    EXPECT_FALSE(dialog.State(H::kValueFollows).enabled);
    // The label text follows the current language on each read of State.
    for (const auto& [language, text] :
         {std::pair{UiLanguage::English, "Change the V of RGBW items to the V of the graph area"},
          std::pair{UiLanguage::Japanese, "グラフエリアのV値でRGBWアイテムのV値を変更"}}) {
        SetUiLanguageOverride(language);
        EXPECT_EQ(dialog.State(H::kValueFollows).text, text);
    }
    SetUiLanguageOverride(std::nullopt);
}

TEST_F(BaseDialogsTest, HsvItemChecksAndTheItemWithoutLuminance)
{
    RelativeSystemBase base;
    base.hsvBaseKind = RelativeSystemBase::kHsvRgbOnRgbw;
    // With own id 3, only item 4 is offered. Until an item is chosen the item text is red and Copy
    // is disabled.
    H dialog(HsvRequest(base, kSrgbId));
    EXPECT_EQ(ListedIds(dialog.Items()), std::vector<int>{4});
    EXPECT_TRUE(dialog.State(H::kByItem).checked);
    EXPECT_FALSE(dialog.State(H::kCopy).enabled);
    EXPECT_TRUE(dialog.State(H::kItemText).red);
    dialog.OnItemSelect(0);  // the example's RGBW items hold chromaticities only
    EXPECT_EQ(dialog.State(H::kItemText).text, "Item No.=4\n\n this data has no luminace.");
    EXPECT_EQ(dialog.Answer().hsvBaseItem, 4);
    EXPECT_FALSE(dialog.State(H::kItemText).red);

    // An RGBW item in XYZ with luminance is appended as id 42; it is listed after 4 and passes the
    // item check with no missing-luminance note.
    auto tristimulus = std::make_unique<RGBW_PlotData>();
    tristimulus->staticId = 42;
    tristimulus->scaleType = kScaleXyz;
    tristimulus->triples[RGBW_PlotData::kRed] = {0.4124, 0.2126, 0.0193};
    tristimulus->triples[RGBW_PlotData::kGreen] = {0.3576, 0.7152, 0.1192};
    tristimulus->triples[RGBW_PlotData::kBlue] = {0.1805, 0.0722, 0.9505};
    tristimulus->triples[RGBW_PlotData::kWhite] = {0.9505, 1.0, 1.089};
    diagram.AppendItem(std::move(tristimulus), false);
    H withXyz(HsvRequest(base, kSrgbId));
    ASSERT_EQ(ListedIds(withXyz.Items()), (std::vector<int>{4, 42}));
    withXyz.OnItemSelect(1);
    EXPECT_EQ(withXyz.State(H::kItemText).text, "Item No.=42\n\n\n Item OK");

    // With the HSV base excluded, neither radio is checked, yet Copy and the item list stay
    // enabled.
    RelativeSystemBase excluded;
    excluded.hsvBaseKind = RelativeSystemBase::kHsvExclude;
    H untouched(HsvRequest(excluded));
    EXPECT_FALSE(untouched.State(H::kByValues).checked);
    EXPECT_FALSE(untouched.State(H::kByItem).checked);
    EXPECT_TRUE(untouched.State(H::kCopy).enabled);
    EXPECT_TRUE(untouched.State(H::kItems).enabled);
}

}  // namespace
}  // namespace Brisol
