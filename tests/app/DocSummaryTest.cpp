// The document's summary commands: what the summary holds, where it goes, what the status bar
// says, and the two dialogs that steer it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/document/BatchDiagramLoad.h"
#include "app/document/DocumentPorts.h"
#include "app/document/VelkoraDoc.h"
#include "app/summary/ItemSummaryCommand.h"
#include "app/summary/SelectSumOutputLogic.h"
#include "app/summary/SummOptionDlgLogic.h"
#include "app/summary/SummaryPorts.h"
#include "app/summary/SummaryText.h"
#include "core/ProgramVersion.h"
#include "core/StringTable.h"
#include "items/SglWave_PlotForm.h"
#include "model/SummaryOptions.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "render/GraphBitmap.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UtcZone.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

// Stands in for the document's view and observes only its busy protocol: BeginBusy grants the busy
// state unless `busy` is set, and the tests compare `taken` with `given` to check that each
// granted busy state is released.
class BusyView final : public ViewPort {
public:
    bool BeginBusy() override
    {
        // Every attempt is counted, including refused ones, so a refused command shows as `taken`
        // rising while `given` stays put.
        ++taken;
        return !busy;
    }
    void EndBusy() override { ++given; }
    // Undo checking is reported as off, and the remaining view hooks do nothing, because the
    // summary tests look only at busy handling.
    bool UndoCheckEnabled() const override { return false; }
    void RemoveSelectionFrame() override {}
    void RefreshForNewDiagram() override {}
    void ShowLuminanceCaption(std::string_view) override {}

    // Setting `busy` makes every BeginBusy refuse, which the summary commands treat as the view
    // being in use.
    bool busy = false;
    int taken = 0;
    int given = 0;
};

// The view's summary side: prepares the document's diagram and records what the window was sent.
// The preparation runs at once, or, when deferred, when the test lets it (as a render thread does
// after the command has returned).
class SummaryView final : public SummaryViewPort {
public:
    // Only a reference to the document is kept, so the fixture must construct `doc_` before this
    // view; its member order does so.
    explicit SummaryView(CVelkoraDoc& doc) : doc_(doc) {}
    // Make passes this same renderer to MakeSummary, so the command and the preparation work on
    // one bitmap.
    GraphBitmap* MainRenderer() override { return &renderer; }
    // The PrepareStep given to `work` succeeds only when `prepares` is set and the renderer
    // prepares the document's diagram; `&&` short-circuits, so with `prepares` false Prepare is
    // never called.
    void RunPreparation(std::function<void(const PrepareStep& prepare)> work, std::function<void()> then) override
    {
        // The callables are moved into the closure so that it can outlive this call when it is
        // queued in `pending`.
        auto run = [this, work = std::move(work), then = std::move(then)] {
            work([this] { return prepares && renderer.Prepare(doc_.Diagram()); });
            then();
        };
        // When not deferred, the work and its continuation run before RunPreparation returns,
        // which is why Make finds its result already set.
        if (deferred) {
            pending.push_back(std::move(run));
        } else {
            run();
        }
    }
    // Runs the deferred preparations and what follows each.
    void RunPending()
    {
        // std::exchange empties `pending` before iterating, so a preparation queued by a running
        // step lands in a fresh list for the next RunPending instead of growing the vector being
        // walked.
        for (auto& run : std::exchange(pending, {})) {
            run();
        }
    }
    void ShowSummaryWindow() override { ++shown; }
    // Titles and texts are pushed together, so index i of both vectors comes from the same call.
    void SendSummaryToWindow(std::string_view title, std::string_view text) override
    {
        titles.emplace_back(title);
        texts.emplace_back(text);
    }

    GraphBitmap renderer;
    // With `prepares` false, every PrepareStep reports failure, as a view that cannot draw the
    // diagram would.
    bool prepares = true;
    bool deferred = false;
    std::vector<std::function<void()>> pending;
    int shown = 0;
    std::vector<std::string> titles;
    std::vector<std::string> texts;

private:
    // The diagram is read only when a preparation runs, so a deferred preparation sees the diagram
    // as it is at RunPending.
    CVelkoraDoc& doc_;
};

// The dialogs: answers set by the test, questions recorded.
class SummaryDialogs final : public SummaryDialogPort {
public:
    // Each question is recorded, even when the answer is a cancel; an empty `savePath` is the
    // cancelled dialog.
    std::optional<std::string> AskSavePath(const SaveFileQuestion& question) override
    {
        questions.push_back(question);
        return savePath;
    }
    // `openedWith` captures the dialog's checks as it opened, before `chooseOutput` changes them,
    // and `outputOk` is the dialog's OK or Cancel.
    bool RunSelectSumOutput(SelectSumOutputLogic& dialog) override
    {
        ++outputChoices;
        openedWith = {dialog.InstantView(), dialog.LimitToPlotItems()};
        if (chooseOutput) {
            chooseOutput(dialog);
        }
        return outputOk;
    }
    bool RunSummOptionDlg(SummOptionDlgLogic& dialog) override
    {
        // The script edits the dialog's values; `optionsOk` then decides whether the command keeps
        // them.
        if (editOptions) {
            editOptions(dialog);
        }
        return optionsOk;
    }

    std::optional<std::string> savePath;
    std::vector<SaveFileQuestion> questions;
    std::function<void(SelectSumOutputLogic&)> chooseOutput;
    bool outputOk = true;
    int outputChoices = 0;
    // It holds the instant-view check first and the limit-to-plot-items check second.
    std::pair<bool, bool> openedWith;
    std::function<void(SummOptionDlgLogic&)> editOptions;
    bool optionsOk = true;
};

std::string ReadFile(const fs::path& path)
{
    // The file is read in binary mode so that CR LF line ends reach the test unchanged.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DocSummary : public ::testing::Test {
protected:
    // The UI language is fixed to English so that status and message texts compare as written. The
    // store is installed so that options are read from `store_`. The clock is fixed so that the
    // date line always matches Head.
    DocSummary()
    {
        SetUiLanguageOverride(UiLanguage::English);
        InstallSettingsStore(&store_);
        doc_.AttachView(&view_);
        doc_.AttachSummaryPorts(&summaryView_, &dialogs_);
        doc_.SetSummaryClock([] { return velkora_test::kNoon; });
    }
    ~DocSummary() override
    {
        // The store is uninstalled before `store_` is destroyed, so no later code reads a dead
        // store.
        InstallSettingsStore(nullptr);
        SetUiLanguageOverride(std::nullopt);
    }

    // The example diagram, loaded as from its file.
    void LoadExample()
    {
        // VELKORA_SOURCE_DIR comes from the build, so the path does not depend on the working
        // directory.
        const fs::path example = fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd";
        ASSERT_TRUE(LoadDiagramForBatch(doc_.Diagram(), example.string()));
        // Setting filePath makes the summary's file line name this path instead of "-", as test
        // DigitsAndPlottedItemsFollowTheCall checks through Head.
        doc_.Diagram().filePath = example.string();
    }

    // The summary commands read the options from the store at each call, so writing here steers
    // the next call only.
    void Store(const char* section, const char* key, int value) { store_.SetInt(section, key, value); }

    // MakeSummary's result, once the summary has gone out.
    bool Make(bool toCsv, bool showWindow, bool plottedOnly, bool tableOnly)
    {
        // The callback sets `result`; with a view that is not deferred it runs before MakeSummary
        // returns. If it never runs, the EXPECT reports it and value_or turns the missing result
        // into a failure.
        std::optional<bool> result;
        doc_.MakeSummary(summaryView_.renderer, toCsv, showWindow, plottedOnly, tableOnly,
                         [&result](bool made) { result = made; });
        EXPECT_TRUE(result.has_value()) << "the summary never went out";
        return result.value_or(false);
    }

    std::string Head(const std::string& fileLine) const
    {
        // This is the opening of a summary with a header: the title with the program version, a
        // blank line, the date line of the fixed clock, and the given file line.
        return "*\tSummary : " + ProgramVersionText() + "\n\nDate :\t 2026/12/13 12:00:00\n" + fileLine + "\n";
    }

    // Declaration order matters: `folder_` and `store_` must exist before `doc_` uses them, and
    // `doc_` must exist before `summaryView_` binds to it. Destruction runs in reverse.
    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    BusyView view_;
    SummaryView summaryView_{doc_};
    SummaryDialogs dialogs_;

private:
    velkora_test::UtcZone zone_;
};

TEST(SummaryText, FileLineNamesTheDiagramsOwnFileOnly)
{
    // An empty path and the bare name of an unsaved diagram both give "-". A real path is shown as
    // it is, spaces included.
    EXPECT_EQ(SummaryFileLine(""), "File :\t-");
    EXPECT_EQ(SummaryFileLine("newDataFile.vkd"), "File :\t-");
    EXPECT_EQ(SummaryFileLine("/home/u/a b.vkd"), "File :\t/home/u/a b.vkd");
}

TEST_F(DocSummary, ClipboardSummaryReadsTheOptionsAtEachCall)
{
    EXPECT_TRUE(Make(false, false, false, false));
    const std::optional<std::string> first = ports_.Clipboard();
    ASSERT_TRUE(first.has_value());
    // A diagram never saved: "-"; the clock's moment in the date line; JIS note by default.
    EXPECT_TRUE(first->starts_with(Head("File :\t-") + "Calculation of CCT is based on the JIS Z 8725. \n"))
        << *first;
    // There are two status texts, one as the summary starts and one as it succeeds. No window
    // opens, because showWindow is false.
    EXPECT_EQ(ports_.StatusTexts(), (std::vector<std::string>{"Making Summary", "Summary-Copy was succeeded"}));
    EXPECT_EQ(summaryView_.shown, 0);

    // Without the header only the date line opens the text; the JIS choice is read again too.
    Store("SUMMARY", "ADD_HEADER", 0);
    Store("SUMMARY_TC_CAL", "JIS_DEFINITION", 0);
    EXPECT_TRUE(Make(false, false, false, false));
    EXPECT_TRUE(ports_.Clipboard()->starts_with("Date :\t 2026/12/13 12:00:00\n")) << *ports_.Clipboard();
}

TEST_F(DocSummary, TheExamplesSummaryOnTheClipboard)
{
    // Checked by hand: the sRGB triangle's area in x,y is |0.64 x 0.54 - 0.3 x 0.27 - 0.15 x 0.27| / 2
    // = 0.11205, 70.8281 % of NTSC's 0.1582; DCI-P3's 0.152 is 96.0809 %; the first patch's
    // x = 11.54 / 28.83 = 0.400277, y = 10.1 / 28.83 = 0.35033.
    LoadExample();
    ASSERT_TRUE(Make(false, false, false, false));
    // The golden text holds marks for the two parts that vary with the build and the checkout.
    std::string golden = ReadFile(fs::path(VELKORA_SOURCE_DIR) / "tests" / "app" / "golden" / "rgb-systems_summary.txt");
    const auto put = [&golden](const std::string& mark, const std::string& text) {
        // Only the first occurrence of a mark is replaced. A golden file without the mark gives
        // npos, and replace then throws std::out_of_range, failing the test.
        golden.replace(golden.find(mark), mark.size(), text);
    };
    put("@VERSION@", ProgramVersionText());
    put("@FILE@", doc_.Diagram().filePath);
    EXPECT_EQ(ports_.Clipboard(), golden);
}

// The fields of the row `row` of the item `header` ("Data_No.3\tRGBW\tsRGB") in a summary text.
std::vector<std::string> SummaryRow(const std::string& text, const std::string& header, const std::string& row)
{
    // The header must be followed by a newline so that a longer header sharing the prefix is not
    // taken. The row is searched only after that header.
    const std::size_t item = text.find(header + "\n");
    const std::size_t at = text.find("\n \t" + row + "\t", item);
    if (item == std::string::npos || at == std::string::npos) {
        return {};
    }
    std::vector<std::string> fields;
    // The line starts at the space after the newline, so field 0 is " " and field 1 is the row
    // name; for " \tR\t0.64" the fields are " ", "R", "0.64".
    const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    // `<=` together with min(npos, size) emits the last field, and an empty one after a trailing
    // tab: "a\t" gives "a" and "".
    for (std::size_t from = 0; from <= line.size();) {
        const std::size_t tab = std::min(line.find('\t', from), line.size());
        fields.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    return fields;
}

TEST_F(DocSummary, TheExampleGivesTheWorkedOutValuesOfItsPrimaries)
{
    // Worked out by hand for the white at Y = 100: the sRGB primaries are the rows of its RGB to
    // XYZ matrix times 100 (red 41.24, 21.26, 1.93); against the D65 white 95.047, 100, 108.883
    // red has L* = 116 (0.2126)^(1/3) - 16 = 53.24 and a* = 500 ((0.4339)^(1/3) - (0.2126)^(1/3))
    // = 80.09, green 87.73 and -86.18, blue 32.30 and 79.19, the white 100 and 0. The summary shows
    // the plane's two components, then X, Y, Z (the item's white is x 0.312713, y 0.329016, so the
    // last digits differ from the rounded matrix).
    const fs::path example = fs::path(VELKORA_SOURCE_DIR) / "examples" / "rgb-systems.vkd";
    ASSERT_TRUE(LoadDiagramForBatch(doc_.Diagram(), example.string()));
    doc_.Diagram().filePath = example.string();
    struct Case {
        int area;  // counted from the end
        const char* row;
        std::vector<double> values;  // from the third field on, empty fields left out
        double tolerance;
    };
    const Case cases[] = {
        {3, "R", {0.64, 0.33, 41.24, 21.26, 1.93}, 0.02},
        {3, "G", {0.30, 0.60, 35.76, 71.52, 11.92}, 0.02},
        {3, "B", {0.15, 0.06, 18.05, 7.22, 95.05}, 0.02},
        {4, "R", {53.24, 80.09, 41.24, 21.26, 1.93}, 0.02},
        {4, "G", {87.73, -86.18, 35.76, 71.52, 11.92}, 0.02},
        {4, "B", {32.30, 79.19, 18.05, 7.22, 95.05}, 0.02},
        {4, "W", {100.0, 0.0, 95.05, 100.0, 108.89}, 0.02},
    };
    for (const Case& c : cases) {
        std::string reason;
        // The current area selects which plane's components the summary prints, so a summary is
        // made afresh for each case.
        ASSERT_TRUE(MakeAreaCurrentFromEnd(doc_.Diagram(), c.area, reason)) << reason;
        ASSERT_TRUE(Make(false, false, false, false));
        const std::vector<std::string> fields = SummaryRow(*ports_.Clipboard(), "Data_No.3\tRGBW\tsRGB", c.row);
        std::vector<double> values;
        // Values start at field 2, after the blank field and the row name. Empty or non-numeric
        // fields are skipped, and collection stops once a case's count of values is reached.
        for (std::size_t i = 2; i < fields.size() && values.size() < c.values.size(); ++i) {
            double value = 0.0;
            const std::string& field = fields[i];
            // from_chars parses without the locale and accepts a leading minus, as in green's a*
            // of -86.18.
            if (!field.empty() && std::from_chars(field.data(), field.data() + field.size(), value).ec == std::errc()) {
                values.push_back(value);
            }
        }
        // A wrong count stops the case before the element comparison indexes past the shorter
        // vector.
        ASSERT_EQ(values.size(), c.values.size()) << "area " << c.area << " row " << c.row;
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i], c.values[i], c.tolerance) << "area " << c.area << " row " << c.row << " value " << i;
        }
    }

    // The whole CIELAB summary is kept as a golden text, so that any other change of it shows.
    std::string golden =
        ReadFile(fs::path(VELKORA_SOURCE_DIR) / "tests" / "app" / "golden" / "rgb-systems-example_cielab_summary.txt");
    // The clipboard now holds the summary of the last case, made with area 4 from the end current.
    // The lengths 9 and 6 are those of the two marks.
    golden.replace(golden.find("@VERSION@"), 9, ProgramVersionText());
    golden.replace(golden.find("@FILE@"), 6, doc_.Diagram().filePath);
    EXPECT_EQ(*ports_.Clipboard(), golden);
}

TEST_F(DocSummary, DigitsAndPlottedItemsFollowTheCall)
{
    LoadExample();
    // VIEW_MT_KETA holds the number of digits. More digits give a longer text, which the size
    // comparison uses as its sign.
    Store("SUMMARY", "VIEW_MT_KETA", 3);
    ASSERT_TRUE(Make(false, false, false, false));
    const std::string three = *ports_.Clipboard();
    Store("SUMMARY", "VIEW_MT_KETA", 9);
    ASSERT_TRUE(Make(false, false, false, false));
    const std::string nine = *ports_.Clipboard();
    EXPECT_TRUE(three.starts_with(Head("File :\t" + doc_.Diagram().filePath))) << three;
    EXPECT_NE(three, nine);
    EXPECT_LT(three.size(), nine.size());
    // The last call's digit count is left in the diagram, so the options are also written into the
    // document.
    EXPECT_EQ(doc_.Diagram().significantDigits, 9);

    // Items whose plot flag is off are left out only when asked.
    for (auto& item : doc_.Diagram().items) {
        item->plot = false;
    }
    // With plottedOnly set, all items are now left out, so no item block header appears.
    ASSERT_TRUE(Make(false, false, true, false));
    EXPECT_EQ(ports_.Clipboard()->find("Data_No."), std::string::npos) << *ports_.Clipboard();
    ASSERT_TRUE(Make(false, false, false, false));
    EXPECT_NE(ports_.Clipboard()->find("Data_No."), std::string::npos);
}

TEST_F(DocSummary, TableOnlyGoesToTheWindowAlone)
{
    LoadExample();
    ports_.SetClipboard("before");
    // Called as toCsv, tableOnly outweighs it: the clipboard keeps its old content, no save dialog
    // is asked, and the window opens even though showWindow is false.
    EXPECT_TRUE(Make(true, false, false, true));
    EXPECT_EQ(ports_.Clipboard(), "before");
    EXPECT_TRUE(dialogs_.questions.empty());
    EXPECT_EQ(summaryView_.shown, 1);
    // The window's title names only the diagram's file name, not its folder.
    EXPECT_EQ(summaryView_.titles, (std::vector<std::string>{"Summary: rgb-systems-first.vkd"}));
    ASSERT_EQ(summaryView_.texts.size(), 1U);
    EXPECT_NE(summaryView_.texts[0].find("Data_No.1\tRGBW\t"), std::string::npos) << summaryView_.texts[0];
}

TEST_F(DocSummary, CsvGoesThroughTheDialogAndTheWindowKeepsItsColumns)
{
    LoadExample();
    // The last CSV path offered by the dialog comes from the document, and a successful save
    // replaces it.
    doc_.summaryCsvPath = (folder_.Path() / "last.csv").string();
    const fs::path out = folder_.Path() / "summary.csv";
    dialogs_.savePath = out.string();
    EXPECT_TRUE(Make(true, true, false, false));

    ASSERT_EQ(dialogs_.questions.size(), 1U);
    const SaveFileQuestion& question = dialogs_.questions[0];
    EXPECT_EQ(question.title, "Save the Summary to a CSV file.");
    EXPECT_EQ(question.initialPath, (folder_.Path() / "last.csv").string());
    EXPECT_EQ(question.defaultExtension, ".csv");
    EXPECT_EQ(question.filter, "CSV(*.CSV)|*.CSV||");
    EXPECT_TRUE(question.askBeforeOverwrite);

    const std::string csv = ReadFile(out);
    EXPECT_NE(csv.find("\r\nData_No.1,RGBW,"), std::string::npos) << csv;
    // In the file, TABs become commas and lines end in CR LF, as the search for "\r\nData_No.1,"
    // shows.
    EXPECT_EQ(csv.find('\t'), std::string::npos);
    EXPECT_EQ(doc_.summaryCsvPath, out.string());
    // The window shows the same summary in TAB columns, not the commas of the file.
    ASSERT_EQ(summaryView_.texts.size(), 1U);
    EXPECT_NE(summaryView_.texts[0].find("\nData_No.1\tRGBW\t"), std::string::npos);
    // A CSV save ends with the same success text as a clipboard copy.
    EXPECT_EQ(ports_.StatusTexts().back(), "Summary-Copy was succeeded");
}

TEST_F(DocSummary, CsvFailuresAndCancel)
{
    LoadExample();
    const std::string original = ReadFile(doc_.Diagram().filePath);
    struct Case {
        const char* what;
        std::optional<std::string> path;
        bool result;
        const char* status;
        bool message;
    };
    const Case cases[] = {
        // Kept as the user knows it: a cancelled dialog reports success.
        {"cancel", std::nullopt, true, "Summary-Copy was succeeded", false},
        {"missing folder", (folder_.Path() / "no folder" / "s.csv").string(), false, "Summary-Copy failed", true},
        {"onto the diagram's own file", doc_.Diagram().filePath, false, "Summary-Copy failed", true},
    };
    for (const Case& c : cases) {
        // Messages and status texts are cleared for each case, so `back()` and the message count
        // belong to this case alone.
        ports_.Clear();
        dialogs_.savePath = c.path;
        // The path is reset each time; only a successful write may replace it, and none of these
        // cases writes.
        doc_.summaryCsvPath = "kept.csv";
        EXPECT_EQ(Make(true, false, false, false), c.result) << c.what;
        EXPECT_EQ(ports_.StatusTexts().back(), c.status) << c.what;
        // A failure names the file and the system's reason.
        const std::vector<std::string> messages = ports_.MessageTexts();
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u) << c.what;
        if (c.message) {
            // `*c.path` is read only for cases with a message, and each of those has a path.
            const std::string named = "Couldn't create the file!\n  " + *c.path + ": ";
            EXPECT_EQ(messages[0].substr(0, named.size()), named) << c.what;
            EXPECT_GT(messages[0].size(), named.size()) << c.what;
        }
        EXPECT_EQ(doc_.summaryCsvPath, "kept.csv") << c.what;
    }
    // The refused write onto the diagram's own file leaves its content as it was.
    EXPECT_EQ(ReadFile(doc_.Diagram().filePath), original);
}

TEST_F(DocSummary, CsvLineEndsThroughTheDocument)
{
    struct Case {
        const char* text;
        const char* csv;
    };
    // TABs become commas, a lone LF or CR becomes CR LF, and an existing CR LF is not doubled:
    // "a\tb\r\nc\nd" becomes "a,b\r\nc\r\nd".
    for (const Case& c : {Case{"a\tb\r\nc\nd", "a,b\r\nc\r\nd"}, Case{"a\rb", "a\r\nb"}}) {
        // The same file serves both cases, so the exact match of the second shows that a write
        // replaces the file rather than appending to it.
        const fs::path out = folder_.Path() / "t.csv";
        ASSERT_TRUE(doc_.WriteSummaryFile(out.string(), c.text));
        EXPECT_EQ(ReadFile(out), c.csv);
    }
}

TEST_F(DocSummary, AViewThatCannotPrepareFailsTheSummary)
{
    summaryView_.prepares = false;
    // The failed preparation ends the summary, even with showWindow and tableOnly set: there is an
    // error status, no window and nothing on the clipboard.
    EXPECT_FALSE(Make(false, true, false, true));
    EXPECT_EQ(ports_.StatusTexts(), (std::vector<std::string>{"Making Summary", "Summary : Graph Status Error",
                                                              "Summary-Copy failed"}));
    EXPECT_EQ(summaryView_.shown, 0);
    EXPECT_FALSE(ports_.Clipboard().has_value());
}

TEST_F(DocSummary, MakeDataSummaryAsksForTheOutputUnlessTableOnly)
{
    LoadExample();
    // Table only (the default): the output choice is never asked.
    doc_.OnMakeDataSummary();
    // With table only on, the window shows the summary and the busy state is taken and given back
    // once.
    EXPECT_EQ(dialogs_.outputChoices, 0);
    EXPECT_EQ(summaryView_.shown, 1);
    EXPECT_EQ(view_.taken, 1);
    EXPECT_EQ(view_.given, 1);

    Store("SUMMARY_OUTPUT", "TABLE_ONLY", 0);
    Store("SUMMARY_VIEW", "INSTANT_WINDOW", 0);
    // Cancel after changing the checks: nothing output, nothing stored.
    dialogs_.outputOk = false;
    dialogs_.chooseOutput = [](SelectSumOutputLogic& d) {
        d.SetInstantView(true);
        d.SetLimitToPlotItems(false);
    };
    doc_.OnMakeDataSummary();
    EXPECT_EQ(dialogs_.outputChoices, 1);
    // The dialog opens with instant view from the stored 0, and with limit-to-plot-items on, as
    // stored before the test.
    EXPECT_EQ(dialogs_.openedWith, std::make_pair(false, true));
    EXPECT_FALSE(ports_.Clipboard().has_value());
    SummaryOptions stored;
    stored.Load(store_);
    EXPECT_FALSE(stored.instantWindow);
    EXPECT_TRUE(stored.limitToPlotted);

    // Clipboard: the checks are stored and the window shows the summary too.
    dialogs_.outputOk = true;
    dialogs_.chooseOutput = [](SelectSumOutputLogic& d) {
        d.SetInstantView(true);
        d.SetLimitToPlotItems(false);
        d.OnClipboard();
    };
    doc_.OnMakeDataSummary();
    ASSERT_TRUE(ports_.Clipboard().has_value());
    EXPECT_NE(ports_.Clipboard()->find("Data_No.1\tRGBW"), std::string::npos);
    EXPECT_TRUE(dialogs_.questions.empty());
    // The window count rises to 2 because instant view was checked, even though the output went to
    // the clipboard.
    EXPECT_EQ(summaryView_.shown, 2);
    stored.Load(store_);
    EXPECT_TRUE(stored.instantWindow);
    EXPECT_FALSE(stored.limitToPlotted);
    EXPECT_EQ(view_.taken, view_.given);

    // CSV file: the save dialog.
    dialogs_.chooseOutput = [](SelectSumOutputLogic& d) { d.OnCsvFile(); };
    doc_.OnMakeDataSummary();
    EXPECT_EQ(dialogs_.questions.size(), 1U);
}

TEST_F(DocSummary, CommandsGoOnOnlyWhenTheViewHasPreparedTheDiagram)
{
    LoadExample();
    summaryView_.deferred = true;
    // Make Data Summary (table only): the busy state is held and nothing goes out until the
    // preparation is done; the options are those of the call.
    Store("SUMMARY", "VIEW_MT_KETA", 3);
    doc_.OnMakeDataSummary();
    // The store changes after the command but before its preparation runs. The digits ending at 3
    // show that the options are read when the command is given.
    Store("SUMMARY", "VIEW_MT_KETA", 9);
    EXPECT_EQ(view_.taken, 1);
    EXPECT_EQ(view_.given, 0);
    EXPECT_EQ(summaryView_.shown, 0);
    EXPECT_EQ(ports_.StatusTexts(), std::vector<std::string>{"Making Summary"});
    summaryView_.RunPending();
    EXPECT_EQ(view_.given, 1);
    EXPECT_EQ(summaryView_.shown, 1);
    EXPECT_EQ(doc_.Diagram().significantDigits, 3);
    EXPECT_EQ(ports_.StatusTexts().back(), "Summary-Copy was succeeded");

    // The selected item's summary and figure: their results and `done` come after the preparation.
    const int rowToItem[] = {2, 0, 1};
    using Command = void (*)(CVelkoraDoc&, SummaryViewPort&, const ItemListSelection&, std::function<void()>);
    for (const Command command : {Command{&SummarizeSelectedItem}, Command{&CopySelectedItemShape}}) {
        // The clipboard is emptied before each command, so its having a value afterwards can only
        // come from that command's deferred work.
        ports_.SetClipboard(std::nullopt);
        int done = 0;
        command(doc_, summaryView_, {1, rowToItem}, [&done] { ++done; });
        EXPECT_EQ(done, 0);
        EXPECT_FALSE(ports_.Clipboard().has_value());
        summaryView_.RunPending();
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(ports_.Clipboard().has_value());
    }
}

TEST_F(DocSummary, ABusyViewRefusesTheSummaryCommands)
{
    view_.busy = true;
    doc_.OnMakeDataSummary();
    doc_.OnOptionSummary();
    // Two commands are refused, and the single status text expected is this one. Because BeginBusy
    // refused, `given` stays 0.
    EXPECT_EQ(ports_.StatusTexts(), (std::vector<std::string>{"For data in use, edit save option has been canceled."}));
    EXPECT_EQ(summaryView_.shown, 0);
    EXPECT_EQ(view_.given, 0);
}

TEST_F(DocSummary, SummaryOptionsComeBackFromTheStore)
{
    // OK with every value off its default; the others stay as stored.
    Store("SUMMARY_VIEW", "INSTANT_WINDOW", 0);
    dialogs_.editOptions = [](SummOptionDlgLogic& d) {
        SummaryOptions& v = d.Values();
        v.tableForm = false;
        v.addHeader = false;
        v.columnWidth = 120;
        v.jisDefinition = false;
        v.xyzForm = false;
        // Digits go through SetDigits, which clamps to the dialog's range, rather than being
        // written straight into the values.
        d.SetDigits(12);
        v.areaPercent = false;
        v.tableOnly = false;
        v.instantWindow = true;  // not this dialog's to store
    };
    doc_.OnOptionSummary();
    SummaryOptions stored;
    stored.Load(store_);
    EXPECT_FALSE(stored.tableForm);
    EXPECT_FALSE(stored.addHeader);
    EXPECT_EQ(stored.columnWidth, 120);
    EXPECT_FALSE(stored.jisDefinition);
    EXPECT_FALSE(stored.xyzForm);
    EXPECT_EQ(stored.digits, 12);
    EXPECT_FALSE(stored.areaPercent);
    EXPECT_FALSE(stored.tableOnly);
    EXPECT_FALSE(stored.instantWindow);

    // Cancel keeps what was stored.
    dialogs_.optionsOk = false;
    dialogs_.editOptions = [](SummOptionDlgLogic& d) { d.SetDigits(4); };
    doc_.OnOptionSummary();
    stored.Load(store_);
    EXPECT_EQ(stored.digits, 12);
    // Both the OK and the Cancel run release the busy state they took.
    EXPECT_EQ(view_.taken, view_.given);
}

TEST_F(DocSummary, ItemSummaryGoesToTheClipboardAndTheWindow)
{
    LoadExample();
    // Row 3 maps to item 99, which the three-item diagram lacks. Rows -1 and 4 fall outside the
    // table.
    const int rowToItem[] = {2, 0, 1, 99};
    struct Case {
        const char* what;
        int row;
        bool idealNumber;
        const char* title;
        bool text;
        bool message;
    };
    const Case cases[] = {
        {"static id", 1, true, "Summary : Item No.1", true, false},
        {"list position", 1, false, "Summary : Item No.0", true, false},
        {"the measured patches", 0, true, "Summary : Item No.3", true, false},
        {"no row", -1, true, "Summary : Item Select Error", false, false},
        {"a row past the table", 4, true, "Summary : Item Select Error", false, false},
        {"a row of no item", 3, true, "Summary : Item Select Error", false, true},
    };
    for (const Case& c : cases) {
        ports_.Clear();
        ports_.SetClipboard(std::nullopt);
        summaryView_.titles.clear();
        summaryView_.texts.clear();
        // IDEAL_NUMBER chooses the number in the title. When on, it is the item's static id, so
        // row 1, which is item 0, is "No.1". When off, it is the list position, "No.0".
        Store("ITEMLIST_FORM", "IDEAL_NUMBER", c.idealNumber ? 1 : 0);
        SummarizeSelectedItem(doc_, summaryView_, {c.row, rowToItem}, [] {});
        // The window is always sent a title. On an error the title carries it and the text is
        // empty.
        EXPECT_EQ(summaryView_.titles, std::vector<std::string>{c.title}) << c.what;
        ASSERT_EQ(summaryView_.texts.size(), 1U) << c.what;
        // The same text is also left as the last status line.
        EXPECT_EQ(ports_.StatusTexts().back(), c.title) << c.what;
        EXPECT_EQ(ports_.MessageTexts().size(), c.message ? 1U : 0U) << c.what;
        if (c.text) {
            // One item's summary: its own block only, left on the clipboard too.
            const std::string& text = summaryView_.texts[0];
            EXPECT_EQ(ports_.Clipboard(), text) << c.what;
            const std::size_t block = text.find("Data_No.");
            ASSERT_NE(block, std::string::npos) << c.what;
            // A second search from just past the first block must fail, so the text holds a single
            // item block.
            EXPECT_EQ(text.find("Data_No.", block + 1), std::string::npos) << c.what;
        } else {
            EXPECT_EQ(summaryView_.texts[0], "") << c.what;
            EXPECT_FALSE(ports_.Clipboard().has_value()) << c.what;
        }
    }
    // Ports are cleared in each case, so this holds the message of the last case, the row mapped
    // to no item.
    EXPECT_EQ(ports_.MessageTexts(), std::vector<std::string>{"Is not selected a valid item"});

    // A view that cannot prepare: the window is titled with the error and shows nothing.
    summaryView_.prepares = false;
    summaryView_.titles.clear();
    SummarizeSelectedItem(doc_, summaryView_, {1, rowToItem}, [] {});
    EXPECT_EQ(summaryView_.titles, std::vector<std::string>{"Summary : Graph Status Error"});
    EXPECT_EQ(summaryView_.texts.back(), "");
}

TEST_F(DocSummary, FigureCopyOfTheSelectedItem)
{
    LoadExample();
    // The appended item lands at index 3. Row 1 maps to it, and the copy refuses it as not
    // effective.
    doc_.Diagram().AppendItem(std::make_unique<SglWave_PlotForm>(), true);
    const int rowToItem[] = {0, 3, 7};
    struct Case {
        const char* what;
        int row;
        const char* status;
    };
    const Case cases[] = {
        {"sRGB", 0, "Copy figure of No.1"},
        {"the spectrum locus", 1, "copy error: not effective item"},
        {"a row of no item", 2, "copy figure: Item Select Error"},
        {"no row", -1, "copy figure: Item Select Error"},
    };
    for (const Case& c : cases) {
        ports_.Clear();
        ports_.SetClipboard(std::nullopt);
        CopySelectedItemShape(doc_, summaryView_, {c.row, rowToItem}, [] {});
        EXPECT_EQ(ports_.StatusTexts(), std::vector<std::string>{c.status}) << c.what;
        // Only the sRGB row puts a figure on the clipboard; every refusal leaves it empty.
        EXPECT_EQ(ports_.Clipboard().has_value(), c.row == 0) << c.what;
    }
    // The sRGB gamut's outline in the example's x,y area: its three primaries.
    ports_.Clear();
    CopySelectedItemShape(doc_, summaryView_, {0, rowToItem}, [] {});
    const std::string text = ports_.Clipboard().value_or("");
    // Each vertex is written as x TAB y on its own line, with 17 significant digits, enough to
    // round-trip a double.
    EXPECT_TRUE(text.starts_with("0.64000000000000001\t0.33000000000000002\n0.29999999999999999\t0.59999999999999998\n"
                                 "0.14999999999999999\t0.059999999999999998\n"))
        << text;

    summaryView_.prepares = false;
    ports_.Clear();
    CopySelectedItemShape(doc_, summaryView_, {0, rowToItem}, [] {});
    // The figure's preparation error has its own status text and is the only status.
    EXPECT_EQ(ports_.StatusTexts(), std::vector<std::string>{"Figure : Graph Status Error"});
}

TEST(SummOptionDlgLogic, DigitsTextsAndTheWidthBox)
{
    // This test has no fixture, so it sets and resets the language itself.
    SetUiLanguageOverride(UiLanguage::English);
    MemorySettingsStore store;
    store.SetInt("SUMMARY", "VIEW_MT_KETA", 20);
    SummaryOptions options;
    options.Load(store);
    SummOptionDlgLogic dialog(options);
    // A stored 20 is clamped to the maximum of 16 once loaded into the dialog.
    EXPECT_EQ(dialog.Values().digits, 16);

    dialog.SetDigits(2);
    // 2 is raised to the minimum of 3, matching the range in the digits control's text.
    EXPECT_EQ(dialog.Values().digits, 3);

    EXPECT_TRUE(dialog.WidthEnabled());
    dialog.Values().tableForm = false;
    // The width box follows the table form check.
    EXPECT_FALSE(dialog.WidthEnabled());

    EXPECT_EQ(SummOptionDlgLogic::ControlText(1280), "Use only table format to display summary");
    EXPECT_EQ(SummOptionDlgLogic::ControlText(1621), "Number of digits (min 3  max 16)");
    // An id the dialog does not know gives an empty text.
    EXPECT_EQ(SummOptionDlgLogic::ControlText(1), "");
    EXPECT_EQ(SelectSumOutputLogic::PromptText(), "Select the output destination of the summary");
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
