// The summary and picture-copy commands on the real main window, offscreen: the form's TextOut
// button, Make Data Summary, the selected item's summary and figure, the copies of the shown
// picture and legend, and the summary window's place kept at close.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/document/VelkoraDoc.h"
#include "app/state/CommandIds.h"
#include "app/summary/qt/SummaryViewDlg.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/SummaryCommandRoutes.h"
#include "controls/qt/TableViewCtrl.h"
#include "core/ProgramVersion.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "model/ChromaticityFigure.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "platform/SettingsStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UtcZone.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

// The file is read in binary mode, so its line ends stay as stored and the golden compares byte
// for byte; a file that cannot be opened yields an empty string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test builds the window through ShownWindow, so a test can write settings into store_ first
// and have the view read them.
class SummaryCommandsWindow : public ::testing::Test {
protected:
    SummaryCommandsWindow()
    {
        SetUiLanguageOverride(UiLanguage::English);
        // The store is also installed as the process-wide settings store, and stays installed
        // until the destructor has closed the frame.
        InstallSettingsStore(&store_);
        // The summary clock is fixed at the support file's noon, so any time the document stamps
        // into its output does not change from run to run.
        document_.SetSummaryClock([] { return velkora_test::kNoon; });
    }
    ~SummaryCommandsWindow() override
    {
        // The routes go first, then the frame is closed with force set, and only after that are
        // the installed store and the language override removed.
        routes_.reset();
        frame_.SetForceClose(true);
        frame_.close();
        InstallSettingsStore(nullptr);
        SetUiLanguageOverride(std::nullopt);
    }

    // The main window on the example, rendered, with the commands connected.
    CVelkoraView& ShownWindow()
    {
        view_ = new CVelkoraView(document_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        // The routes get their own fixed clock as well; that is why the image-copy pane texts read
        // 12:00:00.
        routes_ = ConnectSummaryCommands(frame_, *view_, document_, store_);
        routes_->SetClock([] { return velkora_test::kNoon; });
        // A fixed geometry for the main window keeps the summary window's placement, which follows
        // from it, the same on every run.
        frame_.setGeometry(100, 50, 1200, 900);
        frame_.show();
        // EXPECT is used rather than ASSERT because a fatal assertion cannot return from a
        // function that returns a reference.
        EXPECT_TRUE(document_.LoadDataFile(ExamplePath()));
        // Until every render asked for meanwhile has handed its picture over.
        QSignalSpy finished(view_, &CVelkoraView::renderFinished);
        // Each wait gives up after 20 s; a false return ends the loop, and the check below then
        // reports the view still busy.
        while (view_->IsBusy() && finished.wait(20000)) {
        }
        EXPECT_FALSE(view_->IsBusy());
        return *view_;
    }

    // Until the command running on the render thread has gone on and given the busy state back.
    void WaitIdle()
    {
        // busyChanged is awaited here, not renderFinished, because the end of a command, not of a
        // render, hands the busy state back.
        QSignalSpy changed(view_, &CVelkoraView::busyChanged);
        while (view_->IsBusy() && changed.wait(20000)) {
        }
        EXPECT_FALSE(view_->IsBusy());
    }

    void SelectListRow(int row)
    {
        ItemListCtrl& list = *view_->ItemList();
        // ClearAndSelect with Rows replaces any earlier selection with the whole of the given row.
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // This is null while no summary window exists, which the tests use to tell whether a command
    // made one.
    SummaryViewDlg* Window() { return routes_->SummaryWindow().Window(); }

    static std::string ExamplePath() { return (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd").string(); }

    RecordingPorts ports_;
    MemorySettingsStore store_;
    velkora_test::TempFolder folder_;
    CVelkoraDoc document_{store_, folder_.Folder()};
    CMainFrame frame_{document_};
    CVelkoraView* view_ = nullptr;
    std::unique_ptr<SummaryCommandRoutes> routes_;
    velkora_test::UtcZone zone_;
};

TEST_F(SummaryCommandsWindow, TextOutShowsTheExamplesSummaryAndTheWindowCopies)
{
    CVelkoraView& view = ShownWindow();
    ASSERT_TRUE(frame_.Action(Command::kMakeDataSummary)->isEnabled());
    // Table only (the default): the window alone, titled with the file's name.
    QTest::mouseClick(view.Control(1010), Qt::LeftButton);
    WaitIdle();
    SummaryViewDlg* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Summary: rgb-systems-first.vkd");
    EXPECT_FALSE(ports_.Clipboard().has_value());
    EXPECT_EQ(frame_.PaneText(0), "Summary-Copy was succeeded");
    EXPECT_FALSE(view.IsBusy());
    // The example's text, one line a row: the file line and the first patch's values are there.
    const SummaryTableModel& model = window->Model();
    ASSERT_GT(model.rowCount(), 20);
    bool fileLine = false;
    bool firstPatch = false;
    // Column 0 holds row numbers, so the file line's label is looked for in column 1 and its path
    // in column 2, while the patch value may sit in any column from 1 on.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString first = model.index(row, 1).data().toString();
        fileLine = fileLine || (first == "File :" && model.index(row, 2).data().toString().endsWith("rgb-systems-first.vkd"));
        for (int column = 1; column < model.columnCount(); ++column) {
            firstPatch = firstPatch || model.index(row, column).data().toString() == "11.54";
        }
    }
    EXPECT_TRUE(fileLine);
    EXPECT_TRUE(firstPatch);

    // Copy in the window: the clicked cell to the clipboard.
    TableViewCtrl& table = window->Table();
    // The click selects the single cell at row 0, column 1, so Copy must put exactly that cell's
    // text on the clipboard.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(table.model()->index(0, 1)).center());
    QTest::mouseClick(&window->CopyButton(), Qt::LeftButton);
    ASSERT_TRUE(ports_.Clipboard().has_value());
    EXPECT_EQ(*ports_.Clipboard(), model.index(0, 1).data().toString().toStdString());

    // A second summary reuses the one window.
    frame_.Action(Command::kMakeDataSummary)->trigger();
    WaitIdle();
    EXPECT_EQ(Window(), window);
}

TEST_F(SummaryCommandsWindow, ThePreparationLeavesTheWindowResponsive)
{
    CVelkoraView& view = ShownWindow();
    // The command returns with the busy state held while the render thread prepares the diagram;
    // a call queued on the user-interface thread runs before the summary goes out.
    bool ranWhileBusy = false;
    // The queued call can only run once the event loop turns, inside WaitIdle; finding the view
    // busy and no window yet shows the command returned to the loop before the summary went out.
    QMetaObject::invokeMethod(
        &view, [&] { ranWhileBusy = view.IsBusy() && Window() == nullptr; }, Qt::QueuedConnection);
    frame_.Action(Command::kMakeDataSummary)->trigger();
    EXPECT_TRUE(view.IsBusy());
    EXPECT_EQ(Window(), nullptr);
    WaitIdle();
    EXPECT_TRUE(ranWhileBusy);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(frame_.PaneText(0), "Summary-Copy was succeeded");
}

TEST_F(SummaryCommandsWindow, MakeDataSummaryFromTheWindowMatchesTheGolden)
{
    // Table-only, the instant window and the plot-item limit are switched off before the view
    // reads its settings, so the command shows the output choice.
    store_.SetInt("SUMMARY_OUTPUT", "TABLE_ONLY", 0);
    store_.SetInt("SUMMARY_VIEW", "INSTANT_WINDOW", 0);
    store_.SetInt("SUMMARY_VIEW", "LIMIT_PLOTITEM", 0);
    ShownWindow();
    // The output choice answers Enter: the clipboard.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    frame_.Action(Command::kMakeDataSummary)->trigger();
    WaitIdle();
    std::string golden = ReadFile(fs::path(VELKORA_SOURCE_DIR) / "tests" / "app" / "golden" / "rgb-systems_summary.txt");
    // put replaces the first occurrence of the mark; a mark missing from the golden makes find
    // return npos and replace throw std::out_of_range.
    const auto put = [&golden](const std::string& mark, const std::string& text) {
        golden.replace(golden.find(mark), mark.size(), text);
    };
    put("@VERSION@", ProgramVersionText());
    put("@FILE@", document_.Diagram().filePath);
    // Comparing the optional with a string holds only when the clipboard has a value equal to the
    // filled-in golden.
    EXPECT_EQ(ports_.Clipboard(), golden);
    // With the instant window off, the summary goes to the clipboard and no summary window is
    // made.
    EXPECT_EQ(Window(), nullptr) << "the window was not asked for";
}

TEST_F(SummaryCommandsWindow, SelectedItemSummaryAndFigure)
{
    ShownWindow();
    struct Case {
        int idealNumber;
        const char* title;
    };
    for (const Case& c : {Case{1, "Summary : Item No.1"}, Case{0, "Summary : Item No.0"}}) {
        // The same row 0 is summarised with IDEAL_NUMBER 1 and then 0, and the title and pane text
        // change with it, from Item No.1 to Item No.0.
        store_.SetInt("ITEMLIST_FORM", "IDEAL_NUMBER", c.idealNumber);
        // The clipboard is emptied each round, and value_or gives an empty string when it has
        // nothing, so the find only passes on this round's output.
        ports_.SetClipboard(std::nullopt);
        SelectListRow(0);
        frame_.Action(Command::kItemSummary)->trigger();
        WaitIdle();
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->windowTitle(), c.title);
        EXPECT_EQ(frame_.PaneText(0), c.title);
        EXPECT_NE(ports_.Clipboard().value_or("").find("Data_No."), std::string::npos);
    }
    // The list menu's entry does the same.
    ports_.SetClipboard(std::nullopt);
    // The list menu entry acts on the selection still left on row 0 by the loop.
    EXPECT_TRUE(routes_->RunListMenuEntry(ListMenu::kItemSummary));
    WaitIdle();
    EXPECT_TRUE(ports_.Clipboard().has_value());

    // Figure copy: sRGB (row 0) gives its outline; the Spectrum Locus row is not a figure.
    int locusRow = -1;
    // Each list row maps through itemIndex to a document item; the last row named Spectrum Locus
    // wins, and -1 leaves the locus check out.
    const auto& rows = view_->ItemList()->Model().Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (document_.Diagram().items[static_cast<std::size_t>(rows[i].itemIndex)]->name == "Spectrum Locus") {
            locusRow = static_cast<int>(i);
        }
    }
    SelectListRow(0);
    ports_.SetClipboard(std::nullopt);
    frame_.Action(Command::kGetItemForm)->trigger();
    WaitIdle();
    // The first outline point is written as a tab-separated pair printed with 17 significant
    // digits, which is why 0.64 reads as 0.64000000000000001.
    EXPECT_TRUE(ports_.Clipboard().value_or("").starts_with("0.64000000000000001\t0.33000000000000002\n"));
    if (locusRow >= 0) {
        SelectListRow(locusRow);
        EXPECT_TRUE(routes_->RunListMenuEntry(ListMenu::kItemShape));
        WaitIdle();
        EXPECT_EQ(frame_.PaneText(0), "copy error: not effective item");
    }
    // An id outside the summary entries is refused, and RunListMenuEntry returns false for it.
    EXPECT_FALSE(routes_->RunListMenuEntry(139)) << "not a summary entry";
    EXPECT_FALSE(view_->IsBusy());
}

TEST_F(SummaryCommandsWindow, PictureCopiesAreTheShownPictures)
{
    CVelkoraView& view = ShownWindow();
    ASSERT_NE(view.Picture(), nullptr);
    const ViewPicture& picture = *view.Picture();
    // The graph bitmap's width sets the resolution of both copies, the legend's too: for example,
    // 700 pixels over 0.14 m gives 5000 dots per metre.
    const int width = picture.graph.Width();
    ASSERT_GT(width, 0);
    ASSERT_GT(picture.legend.Width(), 0);

    // With pngImageCopy on, the clipboard holds PNG bytes; switched off below, the same copy is
    // held as CF_DIB.
    view.Settings().pngImageCopy = true;
    for (const bool legend : {false, true}) {
        EXPECT_TRUE(routes_->RunListMenuEntry(legend ? ListMenu::kCopyLegendImage : ListMenu::kCopyGraphImage));
        const std::optional<ClipboardImage> held = ports_.ClipboardImageHeld();
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(held->format, "PNG");
        const QImage decoded = QImage::fromData(held->bytes.data(), static_cast<int>(held->bytes.size()), "PNG");
        const Bitmap24& shown = legend ? picture.legend : picture.graph;
        ASSERT_EQ(decoded.size(), QSize(shown.Width(), shown.Height()));
        // Both carry the diagram's resolution: 14 cm across the diagram.
        EXPECT_EQ(decoded.dotsPerMeterX(), static_cast<int>(width / 0.14));
        // Bitmap24 rows hold three bytes per pixel in blue, green, red order, so the centre pixel
        // is swapped to red, green, blue before it is compared with the decoded image.
        const std::uint8_t* bgr = shown.Row(shown.Height() / 2) + 3 * (shown.Width() / 2);
        EXPECT_EQ(decoded.pixel(shown.Width() / 2, shown.Height() / 2), qRgb(bgr[2], bgr[1], bgr[0]));
        EXPECT_EQ(frame_.PaneText(0),
                  legend ? "12:00:00: Legend image transfer is succeeded." : "12:00:00: Main image transfer is succeeded.");
    }
    view.Settings().pngImageCopy = false;
    EXPECT_TRUE(routes_->RunListMenuEntry(ListMenu::kCopyGraphImage));
    EXPECT_EQ(ports_.ClipboardImageHeld()->format, "CF_DIB");
    EXPECT_FALSE(view.IsBusy());
}

TEST_F(SummaryCommandsWindow, ThePlaceOfTheSummaryWindowIsKeptAtClose)
{
    ShownWindow();
    frame_.Action(Command::kMakeDataSummary)->trigger();
    WaitIdle();
    ASSERT_NE(Window(), nullptr);
    // The summary window must not have WA_QuitOnClose set, so that closing it does not end the
    // program; only closing the main window does.
    EXPECT_FALSE(Window()->testAttribute(Qt::WA_QuitOnClose)) << "the main window's close ends the program";
    // With left 210, top 220 and height 300, the stored bottom is 220 + 300 = 520.
    Window()->setGeometry(210, 220, 400, 300);
    routes_->CloseSummaryWindow(store_);
    EXPECT_EQ(store_.GetInt("SUMMARY", "VIEWWND_LEFT", 0), 210);
    EXPECT_EQ(store_.GetInt("SUMMARY", "VIEWWND_BOTTOM", 0), 520);
    // Closing the summary window through the routes also releases it, so Window() reads null
    // again.
    EXPECT_EQ(Window(), nullptr);
}

}  // namespace
}  // namespace Brisol
