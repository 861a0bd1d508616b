// The RGBW data page's decisions: input systems and their two sets of values, presets with the
// luminance step, paste and copy through the clipboard, the reference, the base check and the
// reduced form of a rendering colour space.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/StandardRgbSystem.h"
#include "core/StringTable.h"
#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/item/RGBW_PasteFormLogic.h"
#include "items/StandardLuminance.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorCoordutil.h"
#include "platform/RecordingPorts.h"
#include "render/GraphBitmap.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using L = CColorPlotDataEditLogic;

// The fixture's diagram loads this file, and the HSV base test takes the diagram's first item from
// it as its base, so that test depends on the file holding at least one item.
const std::string kExample = std::string(VELKORA_TEST_DATA_DIR) + "/rgb-systems-first.vkd";

// Index i of the result is filled by GetStandardRgbSystem(i); Preset() looks names up in this same
// order and passes the index to OnPreset.
std::vector<RgbwPreset> StandardPresets()
{
    std::vector<RgbwPreset> presets(kStandardRgbSystemCount);
    for (int i = 0; i < kStandardRgbSystemCount; ++i) {
        GetStandardRgbSystem(i, presets[static_cast<std::size_t>(i)]);
    }
    return presets;
}

// Each test gets its own diagram, preset list, fake nested dialogs and page. The destructor sets
// the standard luminance back to 1.0 because SetStandardLuminance is global and the
// luminance-radio test leaves it at 50, which would change the radios of the tests that run after
// it.
class RgbwPageTest : public testing::Test {
protected:
    // EXPECT rather than ASSERT: a failed load marks the test failed, but the body still runs.
    RgbwPageTest() : presets(StandardPresets()) { EXPECT_TRUE(diagram.LoadText(kExample, true)); }
    ~RgbwPageTest() override { SetStandardLuminance(1.0); }

    // The page on a copy of `item`, as the sheet opens it.
    L& Open(const RGBW_PlotData& item, bool reduced = false)
    {
        // The reduced form, for a rendering colour space, gets no diagram. Each Open replaces
        // `page`, so a reference returned by an earlier Open must not be used after the next one;
        // the tests that reopen take a fresh reference every time.
        page = std::make_unique<L>(item, reduced ? nullptr : &diagram, true, presets, nested, reduced);
        // Set before Initialize because SheetTitle builds on this caption, as the title-warning
        // test expects.
        page->sheetCaption = "RGBW Item Data No.1";
        page->Initialize();
        return *page;
    }

    // A linear search by name; an unknown name records a test failure and returns -1 rather than
    // stopping the test.
    int Preset(const std::string& name) const
    {
        for (std::size_t i = 0; i < presets.size(); ++i) {
            if (presets[i].name == name) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << name;
        return -1;
    }

    // The paste form's answer for `form` (1 to 4) with or without a white point.
    static RgbwPasteFormAnswer Form(int form, bool white = true, bool lFirst = true)
    {
        // `white` tells the form whether the item has a white point to read; the page's own
        // request is recorded separately in nested.pasteForms.
        RGBW_PasteFormLogic logic({0, white});
        if (!lFirst) {
            // With lFirst false the form takes x, y, L order from the clipboard; the Lxy paste
            // case shows "0.64 0.33 20" landing as L=20, x=0.64, y=0.33 in the boxes.
            logic.OnRadio(RGBW_PasteFormLogic::kXyL);
        }
        // Forms 1 to 4 map onto consecutive radio ids, so form 1 is kForm1 itself and form 4 is
        // kForm1+3.
        logic.OnForm(RGBW_PasteFormLogic::kForm1 + form - 1);
        return logic.Answer();
    }

    // Twelve boxes, three for each of R, G, B and W in that order; a pair system uses boxes
    // point*3 and point*3+1, so W's x is box 9 and W's y is box 10.
    std::array<double, 12> Grid() const
    {
        std::array<double, 12> grid{};
        for (int i = 0; i < 12; ++i) {
            grid[static_cast<std::size_t>(i)] = page->GridValue(i);
        }
        return grid;
    }

    // Never passed to the page, yet the clipboard text, message boxes and beeps the page produces
    // are read back from here. Members are destroyed in reverse order, so `page` goes first while
    // the diagram, presets and nested dialogs it points to still exist.
    RecordingPorts ports;
    ChromaticityFigure diagram;
    // The white-only test edits a preset after Open and expects the next OnPreset to use the new
    // values, so the page reads this vector rather than a snapshot of it.
    std::vector<RgbwPreset> presets;
    FakeNestedDialogs nested;
    std::unique_ptr<L> page;
};

// Two value sets live side by side: pairs for chromaticity systems and triples for XYZ-like ones.
// Switching within a class keeps the boxes, while switching between classes shows the other set
// and keeps what was typed in the first.
TEST_F(RgbwPageTest, ASystemOfTheSameClassKeepsTheBoxesAndTheOtherClassShowsItsOwnValues)
{
    RGBW_PlotData item;
    item.scaleType = kScaleXy;
    item.pairs[0] = {0.64, 0.33};
    item.triples[0] = {41.24, 21.26, 1.93};
    L& rgbw = Open(item);
    ColorCoordutil lists;
    rgbw.OnSystemSelected(lists.ScaleTypeToComboIndex(kScaleUvPrime));
    EXPECT_EQ(rgbw.Item().scaleType, kScaleUvPrime);
    EXPECT_EQ(rgbw.GridValue(0), 0.64);
    EXPECT_EQ(rgbw.State(L::kColumn1).text, "u'");

    rgbw.GridValue(1) = 0.5;  // typed
    rgbw.OnSystemSelected(lists.ScaleTypeToComboIndex(kScaleXyz));
    EXPECT_EQ(Grid()[0], 41.24);
    EXPECT_EQ(Grid()[2], 1.93);
    EXPECT_TRUE(rgbw.State(L::kColumn3).visible);
    EXPECT_TRUE(rgbw.State(L::kWhiteSum).visible);
    rgbw.OnSystemSelected(lists.ScaleTypeToComboIndex(kScaleXy));
    EXPECT_EQ(Grid()[0], 0.64);
    EXPECT_EQ(Grid()[1], 0.5);
    EXPECT_FALSE(rgbw.State(L::kGridBoxes[2]).visible);
    EXPECT_FALSE(rgbw.State(L::kWhiteSum).visible);
    // The white-sum label comes from the string table of the override language; the override is
    // cleared at the end so later tests see the default language.
    for (const auto& [language, text] : {std::pair{UiLanguage::English, "Use R+G+B in place of W"},
                                         std::pair{UiLanguage::Japanese, "Wの代わりにR+G+Bを適用"}}) {
        SetUiLanguageOverride(language);
        EXPECT_EQ(rgbw.State(L::kWhiteSum).text, text);
    }
    SetUiLanguageOverride(std::nullopt);
}

TEST_F(RgbwPageTest, PresetWithLuminanceGivesXyzAtTheChosenLevel)
{
    // Each pass reopens the page, so the radio chosen in the first pass cannot carry over into the
    // second.
    for (const auto& [radio, level] : {std::pair{L::kLuminance1, 1.0}, std::pair{L::kLuminance100, 100.0}}) {
        L& rgbw = Open(RGBW_PlotData{});
        rgbw.OnSetLuminance(true);
        rgbw.OnLuminanceRadio(level);
        EXPECT_TRUE(rgbw.State(radio).checked);
        rgbw.OnPreset(Preset("sRGB"));
        EXPECT_EQ(rgbw.Item().scaleType, kScaleXyz);
        EXPECT_EQ(rgbw.Digits(), 5);
        EXPECT_EQ(rgbw.Item().name, "sRGB");
        // Values at level 1, in R, G, B, W order of X, Y, Z. The Y values of R, G and B add up to
        // the white's Y: 0.212649343 + 0.715169136 + 0.072181522 = 1.000000001. The tolerance
        // scales with the level, so at 100 it is 1e-4.
        const std::array<double, 12> expected{0.412410846, 0.212649343, 0.019331758, 0.357584568, 0.715169136,
                                              0.119194856, 0.180453804, 0.072181522, 0.950390034, 0.950449218,
                                              1.0,         1.088916648};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(Grid()[i], expected[i] * level, 1e-6 * level) << i;
        }
    }
}

// Without luminance a preset gives chromaticities, so an XYZ item turns into x,y. The 12.5 typed
// into the XYZ grid stays in triples[0] while the boxes show the preset's pairs.
TEST_F(RgbwPageTest, APresetWithoutLuminanceKeepsChromaticitiesAndTypedValuesOfTheOtherClass)
{
    RGBW_PlotData item;
    item.scaleType = kScaleXyz;
    L& rgbw = Open(item);
    rgbw.GridValue(0) = 12.5;  // typed into the XYZ grid, then a chromaticity preset
    rgbw.OnPreset(Preset("sRGB"));
    EXPECT_EQ(rgbw.Item().scaleType, kScaleXy);
    EXPECT_EQ(rgbw.Item().triples[0].first, 12.5);
    EXPECT_EQ(rgbw.GridValue(0), 0.64);
    EXPECT_EQ(rgbw.Digits(), 5);
    // The box format width is the digits plus four: 5 digits give "%9.5f", and 0 digits give
    // "%4.0f" in the digits test.
    EXPECT_EQ(rgbw.BoxFormat(), "%9.5f");
}

TEST_F(RgbwPageTest, AWhiteAloneWithoutHeightGivesZeros)
{
    // A white of x=0.3, y=0 with no Y, and no primaries; pushed before Open so the page can reach
    // it by index.
    presets.push_back({kScaleXy, {}, {}, {}, {0.3, 0.0, 0.0}, "white only"});
    L& rgbw = Open(RGBW_PlotData{});
    rgbw.OnSetLuminance(true);
    rgbw.OnPreset(static_cast<int>(presets.size()) - 1);
    EXPECT_EQ(rgbw.Item().scaleType, kScaleXyz);
    // A y of 0 cannot be scaled to a luminance, so every box, not only W's, comes out as 0.
    for (const double value : Grid()) {
        EXPECT_EQ(value, 0.0);
    }
    presets.back().w = {0.3127, 0.329, 0.0};
    rgbw.OnPreset(static_cast<int>(presets.size()) - 1);
    // With Y=1, X = x/y·Y = 0.3127/0.329 ≈ 0.9505, and Y itself is exactly 1.
    EXPECT_NEAR(rgbw.GridValue(9), 0.3127 / 0.329, 1e-12);
    EXPECT_EQ(rgbw.GridValue(10), 1.0);
    EXPECT_EQ(rgbw.Digits(), 4);
}

TEST_F(RgbwPageTest, PasteReadsTheNumbersInTheFormsOrder)
{
    ports.SetClipboard("1 2 3 4 5 6 7 8");
    RGBW_PlotData xy;
    xy.scaleType = kScaleXy;
    // Expected R, G, B, W pairs for the clipboard "1 2 3 4 5 6 7 8". Form 2 reads colour by
    // colour; form 4 reads every x, then every y; form 1 reads W first; form 3 reads every x from
    // W first, then every y, so that R=(2,6) and W=(1,5).
    const struct {
        int form;
        std::array<double, 8> pairs;  // R, G, B, W
    } cases[] = {
        {2, {1, 2, 3, 4, 5, 6, 7, 8}},
        {4, {1, 5, 2, 6, 3, 7, 4, 8}},
        {1, {3, 4, 5, 6, 7, 8, 1, 2}},
        {3, {2, 6, 3, 7, 4, 8, 1, 5}},
    };
    for (const auto& c : cases) {
        nested.pasteForm = Form(c.form);
        L& rgbw = Open(xy);
        rgbw.OnPaste();
        for (std::size_t point = 0; point < 4; ++point) {
            EXPECT_EQ(rgbw.GridValue(static_cast<int>(point * 3)), c.pairs[point * 2]) << c.form << " " << point;
            EXPECT_EQ(rgbw.GridValue(static_cast<int>(point * 3 + 1)), c.pairs[point * 2 + 1]) << c.form << " " << point;
        }
    }
    // The request the page sent still says a white is present, because the xy item has no white
    // sum.
    ASSERT_FALSE(nested.pasteForms.empty());
    EXPECT_TRUE(nested.pasteForms.back().whitePresent);

    // Seven numbers for eight places: W's x takes 7, and the missing W y becomes 0.
    ports.SetClipboard("1 2 3 4 5 6 7");
    nested.pasteForm = Form(2);
    L& rgbw = Open(xy);
    rgbw.OnPaste();
    EXPECT_EQ(rgbw.GridValue(9), 7.0);
    EXPECT_EQ(rgbw.GridValue(10), 0.0);
}

TEST_F(RgbwPageTest, PasteOfTriplesAndOfLxyInItsOtherOrder)
{
    RGBW_PlotData xyz;
    xyz.scaleType = kScaleXyz;
    ports.SetClipboard("1 2 3 4 5 6 7 8 9 10 11 12");
    nested.pasteForm = Form(2);
    L& rgbw = Open(xyz);
    rgbw.OnPaste();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(rgbw.GridValue(i), i + 1.0);
    }
    // Form(1, false) answers that no white was given, which turns the white sum on. The recorded
    // request still says whitePresent because the item had no white sum when the form was opened.
    EXPECT_FALSE(rgbw.Item().whiteSum);
    nested.pasteForm = Form(1, false);
    rgbw.OnPaste();
    EXPECT_TRUE(rgbw.Item().whiteSum);
    ASSERT_EQ(nested.pasteForms.size(), 2U);
    EXPECT_EQ(nested.pasteForms.back().whitePresent, true);

    RGBW_PlotData lxy;
    lxy.scaleType = kScaleLxy;
    ports.SetClipboard("0.64 0.33 20");
    nested.pasteForm = Form(2, true, false);
    L& lxyPage = Open(lxy);
    lxyPage.OnPaste();
    EXPECT_EQ(lxyPage.GridValue(0), 20.0);
    EXPECT_EQ(lxyPage.GridValue(1), 0.64);
    EXPECT_EQ(lxyPage.GridValue(2), 0.33);
}

TEST_F(RgbwPageTest, PasteWithoutNumbersSaysSoAndChangesNothing)
{
    RGBW_PlotData item;
    item.pairs[0] = {0.64, 0.33};
    item.scaleType = kScaleXy;
    // Both an empty clipboard and text with no number leave R's x at 0.64. The second message adds
    // the first word and its line after the common text.
    for (const char* text : {"", "no numbers here"}) {
        ports.SetClipboard(text);
        L& rgbw = Open(item);
        rgbw.OnPaste();
        EXPECT_EQ(rgbw.GridValue(0), 0.64);
    }
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"No text data on the Clipboard",
                                        "No text data on the Clipboard\nThe text begins with \"no\" on line 1, "
                                        "which is not a number."}));
    // Cancel in the paste form reads nothing.
    nested.ok = false;
    ports.SetClipboard("1 2");
    L& rgbw = Open(item);
    rgbw.OnPaste();
    EXPECT_EQ(rgbw.GridValue(0), 0.64);
}

TEST_F(RgbwPageTest, PasteRefusesANumberBeyondRangeWholeAndSaysWhenNumbersRunShort)
{
    SetUiLanguageOverride(UiLanguage::English);
    RGBW_PlotData item;
    item.scaleType = kScaleXy;
    item.pairs = {Point2D{0.64, 0.33}, Point2D{0.3, 0.6}, Point2D{0.15, 0.06}, Point2D{0.3127, 0.329}};
    nested.pasteForm = Form(2);  // R, G, B, then W
    const std::string notFinite = " reads as a number that is not finite or lies beyond the range of numbers: "
                                  "nothing was pasted.";
    const struct {
        std::string text;
        std::string message;
    } refused[] = {
        {"0.64\t0.33\t1e400\t0.6\t0.15\t0.06\t0.3127\t0.329", "\"1e400\" on line 1" + notFinite},
        {"-1e400 0.33 0.3 0.6 0.15 0.06 0.3127 0.329", "\"-1e400\" on line 1" + notFinite},
        {"0.64 0.33\r\nnan 0.6", "\"nan\" on line 2" + notFinite},
        {std::string("0.64\0\t0.33", 10), "The clipboard holds bytes that are not text (NUL on line 1): nothing was pasted."},
    };
    for (const auto& c : refused) {
        // Cleared for each case so that MessageTexts holds only this case's message.
        ports.Clear();
        ports.SetClipboard(c.text);
        L& rgbw = Open(item);
        rgbw.OnPaste();
        EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{c.message}) << c.text;
        EXPECT_EQ(rgbw.GridValue(3), 0.3) << c.text;
        EXPECT_EQ(rgbw.GridValue(9), 0.3127) << c.text;
    }
    // Three numbers where the form takes eight: R and G x are pasted, G y, B and W become 0, and
    // the page says that they were set to 0.
    ports.Clear();
    ports.SetClipboard("0.64\t0.33\t0.3");
    L& rgbw = Open(item);
    rgbw.OnPaste();
    EXPECT_EQ(rgbw.GridValue(0), 0.64);
    EXPECT_EQ(rgbw.GridValue(3), 0.3);
    EXPECT_EQ(rgbw.GridValue(4), 0.0);
    EXPECT_EQ(rgbw.GridValue(9), 0.0);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"The clipboard held 3 of the 8 numbers needed: "
                                                             "the missing values were set to 0."});
    SetUiLanguageOverride(UiLanguage::Japanese);
    // Same clipboard, read again; back() is compared because the English message from the previous
    // paste is still recorded.
    Open(item).OnPaste();
    EXPECT_EQ(ports.MessageTexts().back(),
              "クリップボードの数値は必要な数に足りません（3個／8個）。足りない値は0にしました。");
    SetUiLanguageOverride(std::nullopt);
}

TEST_F(RgbwPageTest, APasteThatStopsAtAWordNamesItAndWhatTheClipboardHeld)
{
    SetUiLanguageOverride(UiLanguage::English);
    RGBW_PlotData item;
    item.scaleType = kScaleXy;
    nested.pasteForm = Form(2);  // R, G, B, then W, a colour a line
    // Seven numbers in all, but only 0.64, 0.33 and 0.3 come before "abc", so G gets (0.3, 0) and
    // B and W are zero.
    ports.SetClipboard("0.64\t0.33\n0.3\tabc\n0.15\t0.06\n0.3127\t0.329");
    L& rgbw = Open(item);
    rgbw.OnPaste();
    // The reading stops at the word: G is (0.3, 0), B and W are 0.
    EXPECT_EQ(rgbw.GridValue(3), 0.3);
    EXPECT_EQ(rgbw.GridValue(4), 0.0);
    EXPECT_EQ(rgbw.GridValue(9), 0.0);
    EXPECT_EQ(ports.MessageTexts(),
              std::vector<std::string>{"The clipboard held 7 numbers, but reading stopped at \"abc\" on line 2, which "
                                       "is not a number: what came after it was not read.\n3 of the 8 numbers needed "
                                       "came before it: the missing values were set to 0."});
    // A colour line short of a number moves the numbers of the colours after it.
    ports.Clear();
    ports.SetClipboard("0.64\t0.33\n0.3\n0.15\t0.06\n0.3127\t0.329");
    L& shifted = Open(item);
    shifted.OnPaste();
    EXPECT_EQ(shifted.GridValue(4), 0.15);
    EXPECT_EQ(shifted.GridValue(10), 0.0);
    EXPECT_EQ(ports.MessageTexts(),
              std::vector<std::string>{"The clipboard held 7 of the 8 numbers needed: the missing values were set to "
                                       "0.\nLines that held fewer numbers than a row takes: 2 (1 of 2). Numbers are "
                                       "read one after another, so such a row was filled up from the next line and "
                                       "the rows after it shifted."});
    SetUiLanguageOverride(std::nullopt);
}

TEST_F(RgbwPageTest, DecimalCommasSplitNumbersAndThePageSaysHowManyWereLeftUnused)
{
    SetUiLanguageOverride(UiLanguage::English);
    RGBW_PlotData item;
    item.scaleType = kScaleXy;
    nested.pasteForm = Form(2);
    // The comma separates numbers: eight decimal-comma values are sixteen numbers.
    ports.SetClipboard("0,64\t0,33\n0,30\t0,60\n0,15\t0,06\n0,3127\t0,329");
    L& rgbw = Open(item);
    rgbw.OnPaste();
    EXPECT_EQ(rgbw.GridValue(0), 0.0);
    EXPECT_EQ(rgbw.GridValue(1), 64.0);
    EXPECT_EQ(ports.MessageTexts(),
              std::vector<std::string>{"Numbers beyond what the paste takes were left unused: 8 (lines: 3, 4). A "
                                       "comma separates numbers, so a decimal comma splits one number in two; a "
                                       "shifted column does the same."});
    // As many numbers as the form takes: nothing to say.
    ports.Clear();
    ports.SetClipboard("1 2 3 4 5 6 7 8");
    Open(item).OnPaste();
    EXPECT_TRUE(ports.MessageTexts().empty());
    SetUiLanguageOverride(std::nullopt);
}

TEST_F(RgbwPageTest, CopyPutsTheTypedValuesOnTheClipboard)
{
    RGBW_PlotData item;
    item.scaleType = kScaleXyz;
    // With the white sum on, W is not typed, so the copy holds only the R, G and B rows, one per
    // line and tab-separated.
    item.whiteSum = true;
    L& rgbw = Open(item);
    const std::array<double, 9> typed{41.24, 21.26, 1.93, 35.76, 71.52, 11.92, 18.05, 7.22, 95.05};
    for (int i = 0; i < 9; ++i) {
        rgbw.GridValue(i) = typed[static_cast<std::size_t>(i)];
    }
    rgbw.OnCopy();
    EXPECT_EQ(ports.Clipboard(), "41.24\t21.26\t1.93\n35.76\t71.52\t11.92\n18.05\t7.22\t95.05");

    RGBW_PlotData pairs;
    pairs.scaleType = kScaleXy;
    L& xy = Open(pairs);
    xy.GridValue(9) = 0.3127;
    xy.OnCopy();
    // Values are written in their shortest form ("0", "0.3127") rather than in the box format, and
    // W's row is included because the pair item has no white sum.
    EXPECT_EQ(ports.Clipboard(), "0\t0\n0\t0\n0\t0\n0.3127\t0");
}

TEST_F(RgbwPageTest, AReferenceDisablesTheInputsAndNamesTheItem)
{
    RGBW_PlotData item;
    item.staticId = 9;
    item.referenceId = 5;
    L& rgbw = Open(item);
    // With a reference set, the system list, the first grid box, the luminance check and the copy
    // arrow are disabled; paste stays enabled.
    for (const int id : {static_cast<int>(L::kSystemList), L::kGridBoxes[0], static_cast<int>(L::kSetLuminance),
                         static_cast<int>(L::kCopyArrow)}) {
        EXPECT_FALSE(rgbw.State(id).enabled) << id;
    }
    EXPECT_TRUE(rgbw.State(L::kPaste).enabled);
    EXPECT_EQ(rgbw.State(L::kSystemName).text, "Refer to 5");

    nested.chosenId = 5;
    rgbw.OnReference();
    ASSERT_EQ(nested.itemSelects.size(), 1U);
    EXPECT_EQ(nested.itemSelects[0].chosenId, 5);
    // The item select is given the current reference, no position, and the item's own staticId as
    // the id to exclude.
    EXPECT_EQ(nested.itemSelects[0].chosenPosition, -1);
    EXPECT_EQ(nested.itemSelects[0].excludedId, 9);
    EXPECT_EQ(rgbw.Item().referenceId, 5);
    nested.ok = false;
    nested.chosenId = 2;
    // Cancel keeps the reference; an OK that chooses -1 clears it, enables the inputs again and
    // restores the system's own name.
    rgbw.OnReference();
    EXPECT_EQ(rgbw.Item().referenceId, 5);
    nested.ok = true;
    nested.chosenId = -1;
    rgbw.OnReference();
    EXPECT_EQ(rgbw.Item().referenceId, -1);
    EXPECT_TRUE(rgbw.State(L::kSystemList).enabled);
    EXPECT_EQ(rgbw.State(L::kSystemName).text, " x y");
}

TEST_F(RgbwPageTest, ButtonsOfMissingDialogsAreGreyed)
{
    RGBW_PlotData item;
    item.scaleType = kScaleLab;
    nested.missing = {NestedDialog::GenericItemSelect, NestedDialog::ItemLabSet, NestedDialog::RgbwPasteForm};
    L& rgbw = Open(item);
    for (const int id : {L::kReference, L::kBase, L::kPaste}) {
        EXPECT_FALSE(rgbw.State(id).enabled) << id;
    }
    // Cleared after Open without reopening, yet Base becomes enabled, so the state is computed
    // when it is asked for rather than at Initialize.
    nested.missing.clear();
    EXPECT_TRUE(rgbw.State(L::kBase).enabled);
    EXPECT_EQ(rgbw.State(L::kBase).text, "L*a*b* setting");
}

TEST_F(RgbwPageTest, TheTitleWarnsWhileTheBaseCannotBeSetUp)
{
    RGBW_PlotData item;
    item.scaleType = kScaleXy;
    L& rgbw = Open(item);
    EXPECT_EQ(rgbw.SheetTitle(), "RGBW Item Data No.1");
    ColorCoordutil lists;
    // Lab with a white of 0, 0, 0 cannot be set up, so the title flashes and gains string 153 and
    // the pointer to the setting dialog.
    rgbw.OnSystemSelected(lists.ScaleTypeToComboIndex(kScaleLab));  // Xn, Yn, Zn all 0
    EXPECT_TRUE(rgbw.TitleFlashing());
    EXPECT_EQ(rgbw.SheetTitle(), "RGBW Item Data No.1" + LoadResString(153) + " ---> L*a*b* setting");

    nested.labSetAnswer.whiteX = 95.047;
    nested.labSetAnswer.whiteY = 100.0;
    nested.labSetAnswer.whiteZ = 108.883;
    // The answer's white is written into the item, which clears the warning and restores the plain
    // caption.
    rgbw.OnBaseButton();
    ASSERT_EQ(nested.labSets.size(), 1U);
    EXPECT_EQ(nested.labSets[0].scaleType, kScaleLab);
    EXPECT_FALSE(rgbw.TitleFlashing());
    EXPECT_EQ(rgbw.SheetTitle(), "RGBW Item Data No.1");
}

TEST_F(RgbwPageTest, AnHsvItemBasedOnAnRgbwItemPassesTheBaseCheck)
{
    GraphBitmap renderer;
    // The base check uses the diagram's preparing renderer. It is reset before the local renderer
    // is destroyed, since the diagram lives on in the fixture.
    diagram.preparingRenderer = &renderer;
    RGBW_PlotData item;
    item.scaleType = kScaleHsvCone;
    item.relativeBase.hsvBaseKind = RelativeSystemBase::kHsvRgbOnRgbw;
    item.relativeBase.hsvBaseItem = diagram.items[0]->staticId;
    L& rgbw = Open(item);
    EXPECT_FALSE(rgbw.TitleFlashing()) << rgbw.SheetTitle();
    EXPECT_EQ(rgbw.State(L::kBase).text, "HSV setting");
    diagram.preparingRenderer = nullptr;
}

TEST_F(RgbwPageTest, RowsFocusAndDigits)
{
    RGBW_PlotData item;
    item.scaleType = kScaleXyz;
    item.triples[0] = {1, 0, 0};
    L& rgbw = Open(item);
    // Row 0 holds a nonzero value and row 1 is all zeros.
    EXPECT_TRUE(rgbw.RowFilled(0));
    EXPECT_FALSE(rgbw.RowFilled(1));
    EXPECT_EQ(rgbw.FocusRing().size(), 12U);
    // The white sum drops W's three boxes from the focus ring, 12 down to 9, and disables them.
    rgbw.OnWhiteSum(true);
    EXPECT_EQ(rgbw.FocusRing().size(), 9U);
    EXPECT_FALSE(rgbw.State(L::kGridBoxes[11]).enabled);
    // Digits are clamped to the range 0 to kMaxDigits: -1 becomes 0 and 25 becomes the maximum.
    rgbw.OnDigits(-1);
    EXPECT_EQ(rgbw.Digits(), 0);
    EXPECT_EQ(rgbw.BoxFormat(), "%4.0f");
    rgbw.OnDigits(25);
    EXPECT_EQ(rgbw.Digits(), L::kMaxDigits);
}

TEST_F(RgbwPageTest, LuminanceRadiosFollowTheStandardLuminance)
{
    const struct {
        double standard;
        bool one;
        bool hundred;
    } cases[] = {{1.0, true, false}, {100.0, false, true}, {50.0, false, false}};
    for (const auto& c : cases) {
        SetStandardLuminance(c.standard);
        L& rgbw = Open(RGBW_PlotData{});
        EXPECT_EQ(rgbw.State(L::kLuminance1).checked, c.one) << c.standard;
        EXPECT_EQ(rgbw.State(L::kLuminance100).checked, c.hundred) << c.standard;
    }
}

TEST_F(RgbwPageTest, ARenderingColorSpaceOffersTwoSystemsAndHidesTheItemControls)
{
    L& rgbw = Open(RGBW_PlotData{}, true);
    EXPECT_EQ(rgbw.SystemListTexts(), (std::vector<std::string>{"CIE 1931 x-y", "CIE 1931 XYZ"}));
    for (const int id : {L::kCielabWhite, L::kCielabCaption, L::kNumber, L::kPlot, L::kLegend, L::kNameCaption,
                         L::kNameAsLegend, L::kLegendCaption, L::kLegendText}) {
        EXPECT_FALSE(rgbw.State(id).visible) << id;
        EXPECT_FALSE(rgbw.State(id).enabled) << id;
    }
    EXPECT_TRUE(rgbw.State(L::kName).visible);
    // Index 1 is counted in the reduced two-row list, not in the full combo list used elsewhere
    // through ScaleTypeToComboIndex.
    rgbw.OnSystemSelected(1);
    EXPECT_EQ(rgbw.Item().scaleType, kScaleXyz);
    EXPECT_FALSE(rgbw.TitleFlashing());
}

TEST_F(RgbwPageTest, TheGridSitsWhereThePageKeepsIt)
{
    L& rgbw = Open(RGBW_PlotData{});
    // An id missing from the layout gives an empty rect, which fails the comparison that follows.
    const auto find = [&](int id) {
        for (const PlacedControl& placed : rgbw.Layout()) {
            if (placed.id == id) {
                return placed.rect;
            }
        }
        return ControlRect{};
    };
    // 353 × 0.97 = 342.41 becomes 342, and 381 × 0.97 = 369.57 becomes 370.
    EXPECT_EQ(find(L::kGridBoxes[0]), (ControlRect{47, 342, 108, 370}));  // 353 and 381 x 0.97
    // Set after Initialize; the next Layout call already uses the compact scaling.
    rgbw.compact = true;
    EXPECT_EQ(find(L::kSystemList), (ControlRect{25, 150, 142, 263}));  // x 0.97 x 0.85
    EXPECT_EQ(find(L::kCielabWhite), (ControlRect{333, 396, 618, 430}));
}

TEST_F(RgbwPageTest, OkPutsTheTypedGridIntoTheItem)
{
    RGBW_PlotData item;
    item.scaleType = kScaleXy;
    L& rgbw = Open(item);
    rgbw.GridValue(3) = 0.3;
    // OkStep moves the typed boxes into the page's item; WriteBack then copies that item into the
    // caller's target and records the working system.
    rgbw.OkStep();
    EXPECT_EQ(rgbw.Item().pairs[1].x, 0.3);
    RGBW_PlotData target;
    ItemSheetShared shared;
    rgbw.WriteBack(target, shared);
    EXPECT_EQ(target.pairs[1].x, 0.3);
    EXPECT_EQ(target.workingScaleType, kScaleXy);
}

}  // namespace
}  // namespace Brisol
