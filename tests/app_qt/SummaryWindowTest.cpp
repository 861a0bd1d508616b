// The summary window on the offscreen platform: its table, selection and copy, placement, Enter and
// Esc, and the settings it leaves at the view's close.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app/summary/qt/SummaryViewDlg.h"
#include "app/summary/qt/SummaryWindowHost.h"
#include "controls/qt/TableViewCtrl.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::OnNextModal;

class SummaryWindow : public ::testing::Test {
protected:
    SummaryWindow() { SetUiLanguageOverride(UiLanguage::English); }
    ~SummaryWindow() override { SetUiLanguageOverride(std::nullopt); }

    static QString Cell(const SummaryViewDlg& window, int row, int column)
    {
        return window.Model().index(row, column).data().toString();
    }
    static void Click(SummaryViewDlg& window, int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        TableViewCtrl& table = window.Table();
        const QRect cell = table.visualRect(table.model()->index(row, column));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    RecordingPorts ports_;
    MemorySettingsStore store_;
    SummaryWindowHost host_{store_};
};

TEST_F(SummaryWindow, ShowsTheTextAsRowsAndColumns)
{
    // The main window's rectangle is given as left, top, right, bottom.
    host_.ShowSummaryWindow({100, 50, 1300, 950});
    host_.SendSummaryToWindow("Summary: a.vkd", "a\tb\r\nc\td\r\n");
    SummaryViewDlg& window = *host_.Window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Summary: a.vkd"));
    // The two tab fields take columns 1 and 2 after the row-number column, plus one more empty
    // column; the trailing CRLF leaves a third, empty row.
    ASSERT_EQ(window.Model().columnCount(), 4);
    ASSERT_EQ(window.Model().rowCount(), 3);
    const QString expected[3][4] = {{"1", "a", "b", ""}, {"2", "c", "d", ""}, {"3", "", "", ""}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(Cell(window, r, c), expected[r][c]) << r << "," << c;
        }
    }
    EXPECT_EQ(window.Model().headerData(0, Qt::Horizontal).toString(), QString());
    EXPECT_EQ(window.Model().headerData(3, Qt::Horizontal).toString(), QStringLiteral("C3"));
    // The row-number column is 40 wide and the data columns take the standard width, 80 here.
    EXPECT_EQ(window.Table().columnWidth(0), 40);
    EXPECT_EQ(window.Table().columnWidth(1), 80);

    // Line ends of every kind reach the table as lines: LF LF is one empty line.
    host_.SendSummaryToWindow("t", "a\n\nb");
    EXPECT_EQ(window.Model().rowCount(), 3);
    EXPECT_EQ(Cell(window, 1, 1), QString());
    EXPECT_EQ(Cell(window, 2, 1), QStringLiteral("b"));
    host_.SendSummaryToWindow("t", "");
    // Empty text still gives one row and three columns: the row number plus two empty columns.
    EXPECT_EQ(window.Model().rowCount(), 1);
    EXPECT_EQ(window.Model().columnCount(), 3);
}

TEST_F(SummaryWindow, ClickAndShiftClickCopyTheRectangle)
{
    host_.ShowSummaryWindow({100, 50, 1300, 950});
    host_.SendSummaryToWindow("t", "r1\tx\ty\tz\r\nr2\t1\t2\t3\r\nr3\t4\t5\t6\r\nr4\t7\t8\t9\r\n");
    SummaryViewDlg& window = *host_.Window();
    // Nothing selected: Copy leaves the clipboard alone.
    ports_.SetClipboard("kept");
    QTest::mouseClick(&window.CopyButton(), Qt::LeftButton);
    EXPECT_EQ(ports_.Clipboard(), "kept");

    // The click puts the cell's text in the cell line; the shift-click then widens the selection
    // to the rectangle from row 1, column 1 to row 3, column 3.
    Click(window, 1, 1);
    EXPECT_EQ(window.CellLine().text(), QStringLiteral("r2"));
    Click(window, 3, 3, Qt::ShiftModifier);
    QTest::mouseClick(&window.CopyButton(), Qt::LeftButton);
    // Cells are joined with tabs and rows with CRLF, and nothing follows the last row.
    EXPECT_EQ(ports_.Clipboard(), "r2\t1\t2\r\nr3\t4\t5\r\nr4\t7\t8");
    // For cells (1,1) to (3,3) of the model the title reads (1,2)-(3,4).
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Summary : copy (1,2)-(3,4)"));

    // The copy key and the menu's first item copy too.
    ports_.SetClipboard(std::nullopt);
    QTest::keyClick(&window.Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ports_.Clipboard(), "r2\t1\t2\r\nr3\t4\t5\r\nr4\t7\t8");
    ports_.SetClipboard(std::nullopt);
    const QList<QAction*> items = window.ContextMenu().actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Copy selected data"));
    EXPECT_TRUE(items[1]->isSeparator());
    // The third item is the column-width entry that the later tests trigger.
    EXPECT_TRUE(items[2]->isEnabled());
    items[0]->trigger();
    EXPECT_TRUE(ports_.Clipboard().has_value());
}

TEST_F(SummaryWindow, OneWindowPlacedBesideTheMainWindowAndHiddenByEnterOrEsc)
{
    host_.ShowSummaryWindow({100, 50, 1300, 950});
    SummaryViewDlg* window = host_.Window();
    // For a main window at 100, 50, 1300, 950, the window goes to 500, 350, 1100, 800.
    EXPECT_EQ(window->WindowRect(), (SummaryWindowRect{500, 350, 1100, 800}));
    EXPECT_TRUE(window->isVisible());

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QTest::keyClick(window, key);
        EXPECT_FALSE(window->isVisible()) << key;
        // A second show brings the same window back where it was, whatever the main window does.
        host_.ShowSummaryWindow({0, 0, 300, 300});
        EXPECT_EQ(host_.Window(), window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->WindowRect(), (SummaryWindowRect{500, 350, 1100, 800}));
    }
}

TEST_F(SummaryWindow, ANarrowMainWindowGivesTheMinimumAndTheCloseKeepsThePlace)
{
    // A width of 5 is stored, below the least width of 20, so the window reads it as 20.
    store_.SetInt("SUMMARY", "TABLE_CLMWIDTH", 5);
    SummaryWindowHost host(store_);
    host.ShowSummaryWindow({100, 50, 400, 950});
    host.SendSummaryToWindow("t", "a\tb");
    // With a main window only 300 wide, the summary window comes out 200 wide, from 200 to 400,
    // while its top and bottom stay at 350 and 800.
    EXPECT_EQ(host.Window()->WindowRect(), (SummaryWindowRect{200, 350, 400, 800}));
    // A stored width below the least is read as the least.
    EXPECT_EQ(host.Window()->Table().columnWidth(1), 20);

    host.Window()->setGeometry(10, 20, 300, 250);
    host.Close(store_);
    EXPECT_EQ(host.Window(), nullptr);
    // The stored rectangle is left, top, left + width, top + height: 10 + 300 = 310 and 20 + 250 =
    // 270.
    EXPECT_EQ(LoadSummaryWindowRect(store_), (SummaryWindowRect{10, 20, 310, 270}));
    EXPECT_EQ(store_.GetInt("SUMMARY", "TABLE_CLMWIDTH", 0), 20);
}

// Option > Summary writes the standard column width into the settings: the close keeps it, whether
// the window was never opened, or opened before the change (a window made later takes it), and
// writes the window's own width only when it was changed there.
TEST_F(SummaryWindow, TheCloseKeepsTheColumnWidthThatOptionSummarySet)
{
    enum class Window { Never, OpenedBefore, OpenedAfter, ChangedInIt };
    const struct {
        Window window;
        int kept;
    } cases[] = {{Window::Never, 150}, {Window::OpenedBefore, 150}, {Window::OpenedAfter, 150}, {Window::ChangedInIt, 60}};
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.SetInt("SUMMARY", "TABLE_CLMWIDTH", 80);
        SummaryWindowHost host(store);
        if (c.window == Window::OpenedBefore || c.window == Window::ChangedInIt) {
            host.ShowSummaryWindow({100, 50, 1300, 950});
        }
        // Writing 150 straight into the store stands for what Option > Summary's OK does.
        store.SetInt("SUMMARY", "TABLE_CLMWIDTH", 150);  // Option > Summary's OK
        if (c.window == Window::OpenedAfter) {
            host.ShowSummaryWindow({100, 50, 1300, 950});
            EXPECT_EQ(host.Window()->StandardColumnWidth(), 150);
        }
        if (c.window == Window::ChangedInIt) {
            // The callback drives the next modal dialog, the column-width entry opened by the
            // menu's third item: 60 replaces the selected text in box 1547, and the entry is
            // accepted.
            OnNextModal([](QWidget& dialog) {
                auto& box = Child<QLineEdit>(dialog, 1547);
                box.setFocus();
                box.selectAll();
                QTest::keyClicks(&box, QStringLiteral("60"));
                static_cast<QDialog&>(dialog).accept();
            });
            host.Window()->ContextMenu().actions().at(2)->trigger();
        }
        host.Close(store);
        // Only the width entered in the window itself, 60, replaces the 150 that Option > Summary
        // stored.
        EXPECT_EQ(store.GetInt("SUMMARY", "TABLE_CLMWIDTH", 0), c.kept) << static_cast<int>(c.window);
    }
}

TEST_F(SummaryWindow, TheColumnWidthEntrySetsTheColumnsAndCancelStillReappliesThem)
{
    host_.ShowSummaryWindow({100, 50, 1300, 950});
    host_.SendSummaryToWindow("t", "a\tb\tc\r\n");
    SummaryViewDlg& window = *host_.Window();
    QAction* entry = window.ContextMenu().actions().at(2);
    struct Case {
        const char* typed;
        bool ok;
        int width;
    };
    // The rounds share one window: 700 is kept at 500, 5 is raised to 20, and cancelling 90 leaves
    // the 20 from the previous round.
    for (const Case& c : {Case{"150", true, 150}, Case{"700", true, 500}, Case{"5", true, 20}, Case{"90", false, 20}}) {
        // Column 2 is set off to 33 before each round, so the checks show the entry reapplies the
        // standard width to every data column, even on cancel, while column 0 keeps its 40.
        window.Table().setColumnWidth(2, 33);
        OnNextModal([c](QWidget& dialog) {
            auto& box = Child<QLineEdit>(dialog, 1547);
            box.setFocus();
            box.selectAll();
            QTest::keyClicks(&box, QString::fromLatin1(c.typed));
            if (c.ok) {
                static_cast<QDialog&>(dialog).accept();
            } else {
                static_cast<QDialog&>(dialog).reject();
            }
        });
        entry->trigger();
        EXPECT_EQ(window.StandardColumnWidth(), c.width) << c.typed;
        EXPECT_EQ(window.Table().columnWidth(1), c.width) << c.typed;
        EXPECT_EQ(window.Table().columnWidth(2), c.width) << c.typed;
        EXPECT_EQ(window.Table().columnWidth(0), 40);
    }
}

}  // namespace
}  // namespace Brisol
