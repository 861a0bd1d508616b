// The locus list page: the list as a three-column table, the whole list to and from the clipboard
// in pairs of numbers (a question before an overwrite of two rows or more), the limit of a list's
// rows, and what OK writes into each locus.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/NonlinearGridPoint.h"
#include "core/StringTable.h"
#include "dialogs/item/ListDataEditDlgLogic.h"
#include "items/BBLocus_PlotForm.h"
#include "items/SglWave_PlotForm.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

using L = ListDataEditDlgLogic;

using Pairs = std::vector<std::pair<double, double>>;

void SetList(NonlinearGridPoint& list, const Pairs& rows)
{
    // The count must be set and the arrays allocated before marks and steps are indexed. An empty
    // list gives a count of 0 with nothing written.
    list.SetCount(static_cast<int>(rows.size()));
    list.Allocate();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        list.marks[i] = rows[i].first;
        list.steps[i] = rows[i].second;
    }
}

Pairs Rows(const NonlinearGridPoint& list)
{
    Pairs rows;
    // Reads one (mark, step) pair per row, so whole lists can be compared in a single EXPECT.
    for (std::size_t i = 0; i < list.Rows(); ++i) {
        rows.emplace_back(list.marks[i], list.steps[i]);
    }
    return rows;
}

TEST(LocusListPage, PasteTakesNumbersInPairsAndAsksBeforeOverwritingTwoRows)
{
    RecordingPorts ports;
    ItemSheetShared shared;
    SglWave_PlotForm locus;
    // Three lines of two numbers each become three rows, whatever the list held before.
    ports.SetClipboard("450 0\n500 10\n550 0");
    struct Case {
        Pairs before;
        bool asked;
    };
    // Lists of zero or one row are replaced without a question. Only the two-row list brings up
    // one question, which the queued Ok answers.
    for (const Case& c : {Case{{}, false}, Case{{{400, 1}}, false}, Case{{{400, 1}, {410, 2}}, true}}) {
        SetList(locus.wavelengths, c.before);
        L page(locus, shared);
        ports.Clear();
        ports.QueueAnswer(MessageAnswer::Ok);
        EXPECT_TRUE(page.OnPaste());
        EXPECT_EQ(Rows(page.List()), (Pairs{{450, 0}, {500, 10}, {550, 0}}));
        EXPECT_EQ(ports.Messages().size(), c.asked ? 1U : 0U);
        // After the paste, the first column of row index 2 holds 2.0.
        EXPECT_EQ(page.Table().Cell(2, 0), 2.0);
    }
    // Messages are cleared on every pass, so the one left is the question from the last, two-row
    // case.
    ASSERT_EQ(ports.Messages().size(), 1U);
    EXPECT_EQ(ports.Messages()[0].buttons, MessageButtons::OkCancel);
    const struct {
        UiLanguage language;
        const char* question;
        const char* caption;
    } questions[] = {
        {UiLanguage::English, "The present data will be overwritten if data is paste.", "Confirm overwrite"},
        {UiLanguage::Japanese, "データを貼りつけると現在のデータが上書きされます", "上書きの確認"},
    };
    for (const auto& q : questions) {
        // The override picks the language of both the question and its caption.
        SetUiLanguageOverride(q.language);
        SetList(locus.wavelengths, {{400, 1}, {410, 2}});
        L asking(locus, shared);
        ports.Clear();
        ports.QueueAnswer(MessageAnswer::Ok);
        EXPECT_TRUE(asking.OnPaste());
        ASSERT_EQ(ports.Messages().size(), 1U);
        EXPECT_EQ(ports.Messages()[0].text, q.question);
        EXPECT_EQ(ports.Messages()[0].caption, q.caption);
    }
    // Clearing the override stops the chosen language from leaking into later tests.
    SetUiLanguageOverride(std::nullopt);

    SetList(locus.wavelengths, {{400, 1}, {410, 2}});
    L page(locus, shared);
    // A Cancel answer makes OnPaste return false and leaves both rows as they were.
    ports.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(page.OnPaste());
    EXPECT_EQ(Rows(page.List()), (Pairs{{400, 1}, {410, 2}}));

    ports.Clear();
    ports.SetClipboard("no numbers");
    // Only the error is recorded even though the list has two rows, so the text is parsed before
    // any overwrite question is asked.
    EXPECT_FALSE(page.OnPaste());
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"No text data on the Clipboard\nThe text begins with \"no\" on line 1, which is not a number."});
    EXPECT_EQ(Rows(page.List()), (Pairs{{400, 1}, {410, 2}}));
}

TEST(LocusListPage, APasteSaysWhereReadingStoppedAndWhichStepsBecame0)
{
    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    ItemSheetShared shared;
    SglWave_PlotForm locus;
    SetList(locus.wavelengths, {});
    // The first case's text holds five numbers (400, 500, 600, 2, 7), but only 400 comes before
    // "abc". One row needs two numbers, so its step is set to 0.
    const std::string stopped = "The clipboard held 5 numbers, but reading stopped at \"abc\" on line 1, which is not "
                                "a number: what came after it was not read.";
    const struct {
        const char* text;
        Pairs list;
        std::string message;
    } cases[] = {
        // The reading stops at the word: one wavelength and no step.
        {"400\tabc\n500\n600\t2\t7", {{400, 0}},
         stopped + "\n1 of the 2 numbers needed came before it: the missing values were set to 0."},
        {"450 0\n500 10\n550", {{450, 0}, {500, 10}, {550, 0}},
         "The clipboard held 5 of the 6 numbers needed: the missing values were set to 0."},
        // A line of one number moves the marks of the lines after it into the steps.
        {"450 0\n500\n550 10\n600 20", {{450, 0}, {500, 550}, {10, 600}, {20, 0}},
         "The clipboard held 7 of the 8 numbers needed: the missing values were set to 0.\nLines that held fewer "
         "numbers than a row takes: 2 (1 of 2). Numbers are read one after another, so such a row was filled up "
         "from the next line and the rows after it shifted."},
    };
    // Each case pastes into an empty list, so no question is asked and the only message is the
    // report.
    for (const auto& c : cases) {
        ports.Clear();
        ports.SetClipboard(c.text);
        L page(locus, shared);
        ASSERT_TRUE(page.OnPaste()) << c.text;
        EXPECT_EQ(Rows(page.List()), c.list) << c.text;
        EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{c.message}) << c.text;
    }
    SetUiLanguageOverride(std::nullopt);
}

TEST(LocusListPage, ListsLongerThanALocusHoldsAreRefusedWhole)
{
    RecordingPorts ports;
    ItemSheetShared shared;
    SglWave_PlotForm locus;
    SetList(locus.wavelengths, {{450, 0}});
    L page(locus, shared);
    std::string text;
    // Writing 2 × (kMaxCount + 1) numbers makes one row more than the limit. The whole paste is
    // refused, and the list keeps its single row.
    for (int i = 0; i < 2 * (NonlinearGridPoint::kMaxCount + 1); ++i) {
        text += "1\n";
    }
    ports.SetClipboard(text);
    EXPECT_FALSE(page.OnPaste());
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"The list can hold at most 100000 rows."});
    EXPECT_EQ(Rows(page.List()), (Pairs{{450, 0}}));

    ports.Clear();
    // TakeTable has the same limit. kMaxCount + 1 rows brings one message and leaves the table at
    // one row, while exactly kMaxCount rows is accepted.
    EXPECT_FALSE(page.TakeTable(S2d_fmap(L::kColumns, NonlinearGridPoint::kMaxCount + 1)));
    EXPECT_EQ(ports.MessageTexts().size(), 1U);
    EXPECT_EQ(page.Table().Rows(), 1);
    EXPECT_TRUE(page.TakeTable(S2d_fmap(L::kColumns, NonlinearGridPoint::kMaxCount)));
    EXPECT_EQ(page.List().Count(), NonlinearGridPoint::kMaxCount);
}

TEST(LocusListPage, CopyWritesEveryRowWithItsLineEndAndFullPrecision)
{
    RecordingPorts ports;
    ItemSheetShared shared;
    BBLocus_PlotForm locus;
    SetList(locus.temperatures, {{450, 0}, {500, 10}});
    const L page(locus, shared);
    EXPECT_TRUE(page.OnCopy());
    // Each row is a mark, a tab, the step and a newline, the last row included.
    EXPECT_EQ(ports.Clipboard(), "450\t0\n500\t10\n");
    SetList(locus.temperatures, {{12345.678, 0.5}});
    // 12345.678 and 0.5 keep all their digits rather than a fixed precision.
    EXPECT_EQ(L(locus, shared).CopyText(), "12345.678\t0.5\n");
    SetList(locus.temperatures, {});
    // An empty list gives nothing to copy, so OnCopy returns false.
    EXPECT_FALSE(L(locus, shared).OnCopy());
}

TEST(LocusListPage, EachLocusShowsItsOwnColumnNoteAndApplyFlag)
{
    ItemSheetShared shared;
    SglWave_PlotForm spectrum;
    spectrum.automaticList = true;
    const L wave(spectrum, shared);
    EXPECT_EQ(wave.Headers(), (std::vector<std::string>{"No", "wave length", "sub div."}));
    EXPECT_EQ(wave.Note(), "Maximum effective\n wave length = 690nm");
    // For the wavelength locus, Apply is the inverse of automaticList: true gives false, and the
    // list is greyed.
    EXPECT_FALSE(wave.Apply());
    EXPECT_FALSE(wave.ListEnabled());
    EXPECT_EQ(L::MenuTexts().front(), "編集(Edit)");
    EXPECT_EQ(L::MenuTexts().back(), "全て選択(Select All Data)");

    BBLocus_PlotForm blackbody;
    blackbody.ownList = true;
    const L temperature(blackbody, shared);
    EXPECT_EQ(temperature.Headers()[1], "Temp.");
    EXPECT_EQ(temperature.Note(), "Maximum Color Temp. 100,000K \n Minimum Color Temp. 1,500K ");
    // For the blackbody locus, Apply follows ownList directly.
    EXPECT_TRUE(temperature.Apply());
}

TEST(LocusListPage, OkWritesTheListAndTheApplyFlagDoubleSpaceGoesToTheSheet)
{
    RecordingPorts ports;
    ports.SetClipboard("450\t0\n500\t10");
    ItemSheetShared shared;
    SglWave_PlotForm spectrum;
    L wave(spectrum, shared);
    wave.OnApply(true);
    wave.OnDoubleSpace(true);
    // The double-space flag goes to the shared sheet state at once, unlike the list and the Apply
    // flag.
    EXPECT_TRUE(shared.doubleSpace);
    // An Ok answer is queued in case the list already has two rows and the overwrite question
    // comes up.
    ports.QueueAnswer(MessageAnswer::Ok);
    ASSERT_TRUE(wave.OnPaste());
    EXPECT_TRUE(spectrum.automaticList);  // nothing before OK
    wave.WriteBack(spectrum, shared);
    // OnApply(true) turns into automaticList false at OK.
    EXPECT_FALSE(spectrum.automaticList);
    EXPECT_EQ(Rows(spectrum.wavelengths), (Pairs{{450, 0}, {500, 10}}));

    BBLocus_PlotForm blackbody;
    blackbody.ownList = true;
    L temperature(blackbody, shared);
    temperature.OnApply(false);
    // Column 0 is left unset. Only columns 1 and 2 become the mark and the step.
    S2d_fmap table(L::kColumns, 1);
    table.Cell(0, 1) = 6500;
    table.Cell(0, 2) = 500;
    ASSERT_TRUE(temperature.TakeTable(table));
    temperature.WriteBack(blackbody, shared);
    EXPECT_FALSE(blackbody.ownList);
    EXPECT_EQ(Rows(blackbody.temperatures), (Pairs{{6500, 500}}));
}

}  // namespace
}  // namespace Brisol
