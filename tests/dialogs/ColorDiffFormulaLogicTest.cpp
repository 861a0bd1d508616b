// The colour-difference formula page: the list of a new item, the parameter rows and sets, check
// marks as enabled flags, Add, Delete, a kind change that keeps the parameters, and the layout of
// the three rows in one place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StringTable.h"
#include "dialogs/item/ColorDiffDlg2Logic.h"
#include "items/DifferencePlotData.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

using L = ColorDiffDlg2Logic;

// The texts the boxes of the shown row hold, "%7.4f" each.
std::vector<double> ShownParameters(L& page)
{
    std::vector<double> values;
    // Walks these ten box ids in this fixed order and keeps the bound value of each visible box,
    // so the result follows this list's order. A hidden box must have no bound value at all.
    for (const int box : {1496, 1069, 1070, 1071, 1072, 1073, 1074, 1080, 1081, 1082}) {
        if (page.State(box).visible) {
            EXPECT_NE(page.Bound(box), nullptr) << box;
            values.push_back(*page.Bound(box));
        } else {
            EXPECT_EQ(page.Bound(box), nullptr) << box;
        }
    }
    return values;
}

TEST(ColorDiffFormulaPage, ANewItemShowsFourCheckedLinesAndTheTextilesSet)
{
    L page(Difference_PlotData(), false);
    EXPECT_EQ(page.LineTexts(), (std::vector<std::string>{"  No.1 : dE*ab", "  No.2 : dE00", "  No.3 : dE94 ",
                                                          "  No.4 : CMC"}));
    for (const ColorDiffEquation& equation : page.Equations()) {
        EXPECT_TRUE(equation.enabled);
    }
    EXPECT_EQ(page.Selected(), 0);
    EXPECT_TRUE(ShownParameters(page).empty());
    EXPECT_TRUE(page.State(L::kDeab).checked);
    EXPECT_FALSE(page.State(L::kFirstSet).visible);
    EXPECT_FALSE(page.State(L::kChroma).visible);

    // Index 2 is the dE94 line; its kind shows both set buttons and the chroma control.
    page.OnSelect(2);
    EXPECT_EQ(page.State(L::kFirstSet).text, "Set Param. Graphic Arts");
    EXPECT_EQ(page.State(L::kSecondSet).text, "Set Param. Textiles");
    EXPECT_TRUE(page.State(L::kChroma).visible);
    EXPECT_TRUE(page.State(1486).visible);  // K1=
    page.OnSecondSet();
    // K1, K2, KL, KC, KH.
    EXPECT_EQ(ShownParameters(page), (std::vector<double>{0.048, 0.014, 2.0, 1.0, 1.0}));
    // The first set overwrites every value the second set wrote: K1 0.048 becomes 0.045, K2 0.014
    // becomes 0.015 and KL 2.0 becomes 1.0.
    page.OnFirstSet();
    EXPECT_EQ(ShownParameters(page), (std::vector<double>{0.045, 0.015, 1.0, 1.0, 1.0}));
}

TEST(ColorDiffFormulaPage, AClearedLineGreysItsControlsAndKeepsItsMarkThroughAKindClick)
{
    L page(Difference_PlotData(), false);
    page.OnCheck(1, false);
    page.OnSelect(0);
    page.OnSelect(1);
    for (const int radio : {L::kDeab, L::kDe94, L::kDe00, L::kCmc}) {
        EXPECT_FALSE(page.State(radio).enabled) << radio;
    }
    // A cleared line greys its parameter box but keeps it visible.
    EXPECT_FALSE(page.State(1073).enabled);
    EXPECT_TRUE(page.State(1073).visible);
    EXPECT_EQ(page.State(L::kGroup).text, "Invalid state   No.2 : Color difference format and parameter settings");

    // A check mark changed just before a kind radio stays.
    page.OnCheck(1, true);
    page.OnCheck(1, false);
    // Kind radio 1 gives dE94 here, while radio 3 gives CMC in a later test; the enabled flag from
    // the last OnCheck survives the kind change.
    page.OnKind(1);
    EXPECT_FALSE(page.Equations()[1].enabled);
    EXPECT_EQ(page.Equations()[1].kind, ColorDiffKind::CIE1976Lab_dE94);

    page.OnSelect(0);
    EXPECT_EQ(page.State(L::kGroup).text, "No.1 : Color difference format and parameter settings");
}

TEST(ColorDiffFormulaPage, AddInsertsAfterTheSelectedLineAndDeleteKeepsTheLast)
{
    // Records the messages the page shows. Only the refused delete of the single line below adds
    // one; the five-line delete and both Adds are silent.
    RecordingPorts ports;
    L page(Difference_PlotData(), false);
    page.OnSelect(1);
    page.OnAdd();
    EXPECT_EQ(page.Selected(), 2);
    EXPECT_EQ(page.LineTexts(), (std::vector<std::string>{"  No.1 : dE*ab", "  No.2 : dE00", "  No.3 : dE*ab",
                                                          "  No.4 : dE94 ", "  No.5 : CMC"}));
    EXPECT_TRUE(page.Equations()[2].enabled);

    // Deleting the last line leaves none selected; Add then does nothing.
    page.OnSelect(4);
    // Deleting index 4 of five leaves four lines and no selection, rather than moving the
    // selection to the new last line.
    page.OnDelete();
    EXPECT_EQ(page.Selected(), -1);
    EXPECT_EQ(page.Equations().size(), 4U);
    EXPECT_TRUE(ShownParameters(page).empty());
    EXPECT_TRUE(page.State(L::kGroup).text.empty());
    EXPECT_FALSE(page.State(L::kDeab).enabled);
    page.OnAdd();
    EXPECT_EQ(page.Equations().size(), 4U);

    Difference_PlotData one;
    one.equations.resize(1);
    L single(one, false);
    // The only line cannot be deleted: the count stays 1 and the page shows one message.
    single.OnDelete();
    EXPECT_EQ(single.Equations().size(), 1U);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"It can not be a zero"});

    Difference_PlotData none;
    none.equations.clear();
    // A page can also open on no lines at all; Add still needs a selection, so the list stays
    // empty.
    L empty(none, false);
    EXPECT_TRUE(empty.LineTexts().empty());
    empty.OnAdd();
    EXPECT_TRUE(empty.Equations().empty());
}

TEST(ColorDiffFormulaPage, TheJapaneseInterfaceHasItsOwnCaptionAndMessage)
{
    RecordingPorts ports;
    // The override changes both the caption prefix and the message text. It is cleared before the
    // checks so the tests that follow run in the default language.
    SetUiLanguageOverride(UiLanguage::Japanese);
    Difference_PlotData one;
    one.equations.resize(1);
    one.equations[0].enabled = false;
    L page(one, false);
    EXPECT_EQ(page.State(L::kGroup).text, "無効状態　　No.1 : 色差式の選択　パラメータ設定");
    page.OnDelete();
    SetUiLanguageOverride(std::nullopt);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"色差定義式を 0個にはできません"});
}

TEST(ColorDiffFormulaPage, DE94ToCmcKeepsKlAndKcAndTenRecordsStayInOrder)
{
    Difference_PlotData item;
    item.equations.assign(10, ColorDiffEquation{});
    item.equations[0].kind = ColorDiffKind::CIE1976Lab_dE94;
    item.equations[0].p = {1.5, 1.25, 1.0, 0.045, 0.015};
    item.equations[9].kind = ColorDiffKind::CMC_dE;
    L page(item, false);
    // Switching record 0 from dE94 to CMC keeps the values in the first parameter places rather
    // than loading CMC values. Two boxes then show 1.5 and 1.25.
    page.OnKind(3);
    EXPECT_EQ(ShownParameters(page), (std::vector<double>{1.5, 1.25}));
    EXPECT_EQ(page.State(L::kFirstSet).text, "Set Param. 1");
    const std::vector<std::string> lines = page.LineTexts();
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[8], "  No.9 : dE*ab");
    EXPECT_EQ(lines[9], "  No.10 : CMC");

    Difference_PlotData written;
    ItemSheetShared shared;
    page.WriteBack(written, shared);
    // WriteBack copies the page's edited records into the target item, in the same order.
    EXPECT_EQ(written.equations, page.Equations());
}

TEST(ColorDiffFormulaPage, TheThreeParameterRowsShareOnePlace)
{
    const L page(Difference_PlotData(), false);
    std::vector<PlacedControl> layout = page.Layout();
    // Looks up the first placed control with the id. A missing id fails the test but returns an
    // empty rect, so the other checks still run.
    auto rect = [&](int id) {
        for (const PlacedControl& placed : layout) {
            if (placed.id == id) {
                return placed.rect;
            }
        }
        ADD_FAILURE() << id;
        return ControlRect{};
    };
    EXPECT_EQ(rect(L::kList), (ControlRect{28, 41, 254, 152}));
    EXPECT_EQ(rect(L::kGroup), (ControlRect{14, 264, 662, 519}));
    // The three boxes share the 439 to 469 band and are each 63 wide (131 − 68, 149 − 86, 147 −
    // 84); only their left edges differ.
    EXPECT_EQ(rect(1496), (ControlRect{68, 439, 131, 469}));
    EXPECT_EQ(rect(1073), (ControlRect{86, 439, 149, 469}));
    EXPECT_EQ(rect(1081), (ControlRect{84, 439, 147, 469}));

    // The true argument builds the compact page, whose arrow is placed from scaled values.
    const L compact(Difference_PlotData(), true);
    const L::Arrow arrow = compact.ArrowShape();
    EXPECT_EQ(arrow.x, 100);
    EXPECT_EQ(arrow.top, 157);  // 185 x 0.85, cut
    EXPECT_EQ(arrow.tip, 157 + 51);
}

}  // namespace
}  // namespace Brisol
