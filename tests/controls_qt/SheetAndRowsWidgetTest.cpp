// Property sheets (their size and place as they open), caption fitting, ratio and colour rows, the read-only table view, the bitmap button, UI fonts
// and the Qt clipboard port, driven by keys and mouse.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "controls/qt/BoundScrollBar.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/CFoBitmapButton.h"
#include "controls/qt/CResizeSheet.h"
#include "controls/qt/CaptionFit.h"
#include "controls/qt/ColorEditDlg.h"
#include "controls/qt/RatioEditDlg.h"
#include "controls/qt/TableViewCtrl.h"
#include "controls/qt/UiFont.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtPorts.h"
#include "tests/controls_qt/WidgetTestSupport.h"

namespace Brisol {
namespace {

// A page with one number box that copies it into `out` on OK.
class CountingPage : public CResizePage {
public:
    // The page keeps `out` by reference, so that variable must outlive the page.
    explicit CountingPage(double& out) : out_(out) {}
    // Counts InitPage calls, which show when a page's controls are built and that they are built
    // only once.
    int created = 0;
    // Counts OkStep calls, which show which pages take part when OK is pressed.
    int okSteps = 0;
    NumEditBox* box = nullptr;

protected:
    // Builds the box bound to the private value, which starts at 1.0 and is shown at once.
    void InitPage() override
    {
        ++created;
        box = new NumEditBox(this);
        box->logic().bound = &value_;
        box->ShowBoundValue();
    }
    // Copies the page's bound value to `out`; the tests expect this only from accepted sheets and
    // only for pages that were shown.
    void OkStep() override
    {
        ++okSteps;
        out_ = value_;
    }

private:
    double& out_;
    double value_ = 1.0;
};

TEST(CResizeSheet, OpensOnItsPageAndOnlyShownPagesRunTheirOkStep)
{
    double first = 0.0;
    double second = 0.0;
    int active = -1;
    CResizeSheet sheet("Item");
    auto* a = new CountingPage(first);
    auto* b = new CountingPage(second);
    a->SetPageTitle("A");
    b->SetPageTitle("B");
    // Both pages report the sheet's active page index into the same int, so it holds the last
    // report.
    a->activePageOut = &active;
    b->activePageOut = &active;
    sheet.AddPage(a);
    sheet.AddPage(b);
    // Opening on page 1 builds only B; A is never shown, so it is never created.
    sheet.SetStartPage(1);
    ShowActive(sheet);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(b->created, 1);
    EXPECT_EQ(a->created, 0);
    TypeInto(b->box, QStringLiteral("3.5"));
    // OK commits B's typed 3.5 and runs only B's OkStep; A leaves `first` at 0 and the sheet stays
    // on page 1.
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(second, 3.5);
    EXPECT_EQ(a->okSteps, 0);
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(sheet.ActivePage(), 1);
}

TEST(CResizeSheet, TabsCreatePagesOnceAndReportThePageItClosedOn)
{
    double value = 0.0;
    int active = -1;
    CResizeSheet sheet("Item");
    auto* a = new CountingPage(value);
    auto* b = new CountingPage(value);
    a->activePageOut = &active;
    b->activePageOut = &active;
    sheet.AddPage(a);
    sheet.AddPage(b);
    ShowActive(sheet);
    QTabBar* bar = sheet.Tabs()->tabBar();
    // Clicking B, A and B again shows each page at least once; counts of 1 show the second visit
    // to B reuses what the first one built.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(a->created, 1);
    EXPECT_EQ(b->created, 1);
    // Rejecting still reports the page the sheet closed on, 1, but runs no OkStep.
    sheet.reject();
    EXPECT_EQ(active, 1);
    EXPECT_EQ(b->okSteps, 0);
}

TEST(CResizeSheet, WithOkNotDefaultEnterPressesNothing)
{
    double value = 0.0;
    CResizeSheet sheet("Item");
    // With OK not the default button, Enter in the box presses nothing: the sheet stays open and
    // its result stays 0.
    sheet.okDefault = false;
    // customCancel makes the Cancel button carry cancelText.
    sheet.customCancel = true;
    sheet.cancelText = "Close without saving";
    auto* page = new CountingPage(value);
    sheet.AddPage(page);
    ShowActive(sheet);
    EXPECT_EQ(sheet.CancelButton()->text(), QStringLiteral("Close without saving"));
    page->box->setFocus();
    QTest::keyClick(page->box, Qt::Key_Return);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), 0);
}

// A page whose controls stand in a layout of at least `size`.
class LaidOutPage : public CResizePage {
public:
    // The label's minimum size passes through the layout into the page's size hint, so the sheet
    // must make room for at least `size`.
    explicit LaidOutPage(QSize size) : size_(size) {}

protected:
    void InitPage() override
    {
        auto* layout = new QVBoxLayout(this);
        auto* body = new QLabel(QStringLiteral("page"), this);
        body->setMinimumSize(size_);
        layout->addWidget(body);
    }

private:
    QSize size_;
};

// A page whose one control is placed by hand at `place`.
class PlacedPage : public CResizePage {
public:
    explicit PlacedPage(QRect place) : place_(place) {}

protected:
    // With no layout, the page's size hint says nothing of the control, which stands only at its
    // hand-set geometry.
    void InitPage() override
    {
        auto* box = new QLabel(QStringLiteral("placed"), this);
        box->setGeometry(place_);
        // A child added to a widget that is already visible stays hidden until shown, so the
        // control is shown here.
        box->show();
    }

private:
    QRect place_;
};

// One opening case: a test name, a function that makes fresh pages for each run, and an optional
// asked size.
struct SheetOpening {
    const char* name;
    std::vector<CResizePage*> (*pages)();
    QSize asked;  // the size the pages ask for; empty: none
};

class CResizeSheetOpening : public ::testing::TestWithParam<SheetOpening> {};

TEST_P(CResizeSheetOpening, OpensAtThePagesSizeWithEveryTabInViewOverItsOpenerAndOnTheScreen)
{
    QWidget opener;
    opener.setGeometry(200, 150, 700, 500);
    opener.show();
    CResizeSheet sheet("Blackbody Locus and Color Temperature Data No.2", &opener);
    // Titles repeat every four pages; no case has more than four pages, so each tab gets its own
    // title.
    const std::vector<CResizePage*> pages = GetParam().pages();
    const char* titles[] = {"Item Name", "Blackbody Locus Data", "duv Line", "Grid Table of Color Temp."};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->SetPageTitle(titles[i % 4]);
        sheet.AddPage(pages[i]);
    }
    // An empty asked size leaves the sheet to size itself from its pages.
    if (!GetParam().asked.isEmpty()) {
        sheet.SetSheetSize(GetParam().asked.width(), GetParam().asked.height());
    }
    sheet.show();
    // Processing events lets the sheet finish its opening layout and placement before any geometry
    // is read.
    QApplication::processEvents();
    const QRect screen = sheet.screen()->availableGeometry();
    // Each tab is checked after it becomes current, since a page is built on its first showing and
    // may grow the sheet.
    for (int i = 0; i < sheet.Tabs()->count(); ++i) {
        sheet.Tabs()->setCurrentIndex(i);
        QApplication::processEvents();
        QTabBar* bar = sheet.Tabs()->tabBar();
        // The last tab's rectangle lying inside the bar means no tab was scrolled out of view.
        EXPECT_TRUE(bar->rect().contains(bar->tabRect(bar->count() - 1))) << "tab " << i;
        const QWidget* page = sheet.Tabs()->currentWidget();
        EXPECT_GE(page->width(), page->sizeHint().width()) << "page " << i;
        EXPECT_GE(page->height(), page->sizeHint().height()) << "page " << i;
        EXPECT_TRUE(screen.contains(sheet.frameGeometry()))
            << "page " << i << ": " << sheet.frameGeometry().x() << ", " << sheet.frameGeometry().y() << ", "
            << sheet.frameGeometry().width() << " x " << sheet.frameGeometry().height() << " on " << screen.width()
            << " x " << screen.height();
    }
    // An asked width at or beyond the screen's width cannot be kept, so the width is checked only
    // below it.
    if (!GetParam().asked.isEmpty() && GetParam().asked.width() < screen.width()) {
        EXPECT_GE(sheet.width(), GetParam().asked.width());
    }
    sheet.hide();
}

// Four cases: pages of mixed layout sizes, pages placed by hand, an asked 400 x 300 that the first
// page's 640 x 420 must override, and an asked 5000 x 4000 that the sheet must cut down to stay on
// the screen.
const SheetOpening kOpenings[] = {
    {"PagesInLayouts", [] { return std::vector<CResizePage*>{new LaidOutPage({60, 40}), new LaidOutPage({520, 380}),
                                                             new LaidOutPage({200, 100}), new LaidOutPage({80, 80})}; },
     {}},
    {"PagesPlacedByHand", [] { return std::vector<CResizePage*>{new PlacedPage({10, 10, 600, 300}),
                                                                new PlacedPage({20, 400, 100, 30})}; },
     {}},
    {"ASizeAskedForThatTheFirstPageOutgrows",
     [] { return std::vector<CResizePage*>{new LaidOutPage({640, 420}), new PlacedPage({10, 10, 100, 30})}; },
     {400, 300}},
    {"ASizeAskedForBeyondTheScreen", [] { return std::vector<CResizePage*>{new PlacedPage({10, 10, 100, 30})}; },
     {5000, 4000}},
};

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Pages, CResizeSheetOpening, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<SheetOpening>& info) { return std::string(info.param.name); });

// A page with a context menu of its own, made with its controls.
class MenuPage : public CResizePage {
public:
    // A QMenu is a popup window of its own even with the page as parent, so showing the page must
    // not show the menu.
    QMenu* menu = nullptr;

protected:
    void InitPage() override
    {
        new QLabel(QStringLiteral("list"), this);
        menu = new QMenu(this);
        menu->addAction(QStringLiteral("Edit"));
    }
};

TEST(CResizeSheet, APagesControlsShowAtOnceAndItsMenuWaitsToBeOpened)
{
    // Opened as the first page and as a tab chosen on the sheet on screen.
    for (const int start : {0, 1}) {
        CResizeSheet sheet("Item");
        sheet.AddPage(new MenuPage);
        auto* page = new MenuPage;
        sheet.AddPage(page);
        // When start is 0 the sheet opens on the second page, whose controls are built as it
        // opens; when start is 1 it opens on the first page and the second is reached by a tab
        // switch.
        sheet.SetStartPage(start == 0 ? 1 : 0);
        sheet.show();
        QApplication::processEvents();
        if (start == 1) {
            sheet.findChild<QTabWidget*>()->setCurrentIndex(1);
            QApplication::processEvents();
        }
        // The label is visible either way, while the menu, made in the same InitPage, stays
        // closed.
        EXPECT_TRUE(page->findChild<QLabel*>()->isVisible()) << start;
        EXPECT_FALSE(page->menu->isVisible()) << start;
        sheet.hide();
    }
}

TEST(CResizeSheet, OpensCentredOnItsOpener)
{
    QWidget opener;
    opener.setGeometry(100, 50, 600, 500);
    opener.show();
    CResizeSheet sheet("Item", &opener);
    sheet.AddPage(new LaidOutPage({300, 200}));
    sheet.show();
    QApplication::processEvents();
    // Centres may differ by a few pixels of rounding, so up to 4 pixels of Manhattan distance are
    // allowed.
    const QPoint offset = sheet.frameGeometry().center() - opener.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << ", " << offset.y();
}

TEST(CResizeSheet, ASheetThatGrowsOnATabSwitchStaysCentredWhereItWasAndOnTheScreen)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // The locus sheets' two sizes: a small first page, a second page that needs much more room.
    const QSize small(440, 200);
    // The large page is cut to the screen less a margin, so the grown sheet can fit on the screen
    // in both cases.
    const QSize large(std::min(770, screen.width() - 40), std::min(430, screen.height() - 100));
    const struct {
        const char* where;
        QPoint openerCentre;
        bool keepsCentre;  // false: the grown sheet would stand beyond the screen's edge there
    } cases[] = {
        {"in the middle of the screen", screen.center(), true},
        {"near the screen's bottom-right corner", screen.bottomRight() - QPoint(small.width() / 2 + 20, small.height() / 2 + 40),
         false},
    };
    for (const auto& place : cases) {
        QWidget opener;
        // The opener is a little larger than the small page and centred on the case's point.
        opener.resize(small.width() + 20, small.height() + 60);
        opener.move(place.openerCentre - QPoint(opener.width() / 2, opener.height() / 2));
        opener.show();
        CResizeSheet sheet("Blackbody Locus and Color Temperature Data No.2", &opener);
        sheet.AddPage(new LaidOutPage(small));
        sheet.AddPage(new LaidOutPage(large));
        sheet.show();
        QApplication::processEvents();
        const QRect before = sheet.frameGeometry();
        // Switching to the large page grows the sheet; the assertion makes sure it grew by more
        // than 100 pixels, enough for the test to mean something.
        sheet.Tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        const QRect after = sheet.frameGeometry();
        ASSERT_GT(after.width(), before.width() + 100) << place.where;
        const QPoint offset = after.center() - before.center();
        // Only where there is room must the centre stay within 2 pixels; near the corner the sheet
        // moves, but in both cases it stays on the screen.
        if (place.keepsCentre) {
            EXPECT_LE(offset.manhattanLength(), 2) << place.where << ": the centre moved by " << offset.x() << ", "
                                                   << offset.y();
        }
        EXPECT_TRUE(screen.contains(after)) << place.where << ": " << after.x() << ", " << after.y() << ", "
                                            << after.width() << " x " << after.height();
        sheet.hide();
    }
}

TEST(CResizeSheet, TheCompactFaceTakesTheCellItsRowsWereMadeFor)
{
    CResizeSheet compact("Item");
    // The compact face must fit the 12-pixel row cell, yet its pixel size may not fall below the
    // smallest control size.
    compact.SetSheetFont("MS UI Gothic", 9);
    // 9 points are 12 pixels of em, and the compact face's cell is its em.
    EXPECT_LE(QFontMetrics(compact.font()).height(), 12);
    EXPECT_GE(QFontInfo(compact.font()).pixelSize(), kSmallestControlPixels);
    CResizeSheet meiryo("Item");
    // The other face at 9 points lands on exactly 12 pixels.
    meiryo.SetSheetFont("Meiryo UI", 9);
    EXPECT_EQ(QFontInfo(meiryo.font()).pixelSize(), 12);
}

TEST(CaptionFit, LongCaptionsBreakIntoLinesThatFitAndLowRowsGrowToALine)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const QString caption = QStringLiteral("Create multiple Multipoint items from the data in the clipboard");
    // The room is the width of the caption's first four words, so the caption needs at least one
    // break.
    const int room = metrics.horizontalAdvance(QStringLiteral("Create multiple Multipoint items"));
    const QString wrapped = WrapCaption(caption, metrics, room);
    // The simplified text equals the caption, so wrapping only swaps spaces for breaks and drops
    // no word.
    EXPECT_EQ(wrapped.simplified(), caption);
    EXPECT_GT(wrapped.count(QLatin1Char('\n')), 0);
    for (const QString& line : wrapped.split(QLatin1Char('\n'))) {
        EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
    }
    // A word wider than the room stands alone; the caption's own breaks stay.
    EXPECT_EQ(WrapCaption(QStringLiteral("Apply ChromaticAdaptation"), metrics, 10),
              QStringLiteral("Apply\nChromaticAdaptation"));
    EXPECT_EQ(WrapCaption(QStringLiteral("Set RGB\n point"), metrics, 1000), QStringLiteral("Set RGB\npoint"));

    // A check box's or radio button's lines fit beside its indicator, whatever width the lines
    // come to fill in the machine's font.
    const QString sentence = QStringLiteral("At the same time as the change of the delimiter definition, I also change "
                                            "the data, which has been a delimiter.");
    // Every width from 150 to 250 pixels is tried, so a break that fits at one width but overflows
    // by a pixel at another is caught.
    for (int width = 150; width <= 250; ++width) {
        QCheckBox check;
        QRadioButton radio;
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(&check), static_cast<QAbstractButton*>(&radio)}) {
            button->resize(width, 200);
            SetWrappedCaption(*button, sentence);
            EXPECT_LE(button->sizeHint().width(), width) << button->metaObject()->className() << " " << width;
        }
    }

    QWidget page;
    auto* label = new QLabel(QStringLiteral("legend"), &page);
    label->setGeometry(7, 76, 58, 6);
    // The 6-pixel label grows to at least one line of its font and keeps its centre: 76 plus half
    // of 6 is 79, checked within a pixel since QRect's centre rounds down to 78.
    FitCaptionHeight(*label);
    EXPECT_GE(label->height(), label->fontMetrics().height());
    EXPECT_LE(std::abs(label->geometry().center().y() - 79), 1);
}

TEST(RatioEditDlg, BarKeysStepTheValueAndTypingMovesTheBar)
{
    QWidget window;
    window.resize(300, 300);
    double value = 2.0;
    RatioEditDlg rows;
    // One row named Size, bound to `value` at 2.0; the bar runs opposite to the value, with 2.0 at
    // position 36.
    rows.CreateRows(&window, 0, 0, 60, {"Size"}, {&value}, {1.0}, {}, 1.0);
    ShowActive(window);
    BoundScrollBar* bar = rows.bars[0];
    EXPECT_EQ(bar->value(), 36);
    bar->setFocus();
    // Up raises the value one 0.1 step to 2.1, writes " 2.100" in the box and moves the bar to
    // position 35.
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(value, 2.1);
    EXPECT_EQ(rows.boxes[0]->text(), QStringLiteral(" 2.100"));
    EXPECT_EQ(bar->value(), 35);
    TypeInto(rows.boxes[0], QStringLiteral("1"));
    // Enter commits the typed 1 as 1.0 and moves the bar to 50.
    QTest::keyClick(rows.boxes[0], Qt::Key_Return);
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(bar->value(), 50);
}

TEST(ColorEditDlg, BarsAndBoxesFollowTheBoundColour)
{
    RecordingPorts ports;
    QWidget window;
    window.resize(300, 300);
    std::uint32_t colour = 0x102030;
    ColorEditDlg rows;
    rows.rows.bound = &colour;
    rows.CreateControls(&window, 0, 0, "Colour", 1200);
    ShowActive(window);
    // Box 0 shows the colour's low byte, 0x30 = 48.
    EXPECT_EQ(rows.boxes[0]->text(), QStringLiteral(" 48"));
    rows.bars[1]->setFocus();
    // Bar positions run opposite to the byte: Home, position 0, sets the middle byte to 0xFF, and
    // End sets it to 0.
    QTest::keyClick(rows.bars[1], Qt::Key_Home);
    EXPECT_EQ(rows.bars[1]->value(), 0);
    EXPECT_EQ(colour, 0x10FF30U);
    QTest::keyClick(rows.bars[1], Qt::Key_End);
    EXPECT_EQ(colour, 0x100030U);
    // 300 is over 255 and commits as 0xFF in the high byte without a beep, so that byte's bar goes
    // to position 0.
    TypeInto(rows.boxes[2], QStringLiteral("300"));
    QTest::keyClick(rows.boxes[2], Qt::Key_Return);
    EXPECT_EQ(colour, 0xFF0030U);
    EXPECT_EQ(rows.bars[2]->value(), 0);
    EXPECT_EQ(ports.BeepCount(), 0);
    ASSERT_TRUE(WaitUntil([&] { return rows.boxes[0]->hasFocus(); }));  // B moves on to R
}

TEST(TableViewCtrl, MouseAndArrowsSelectARectangleAndCtrlCAsksForACopy)
{
    // Each cell's text is its row then its column, so the selection text shows which cells were
    // taken.
    QStandardItemModel model(4, 4);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1%2").arg(r).arg(c)));
        }
    }
    TableViewCtrl view;
    view.resize(400, 300);
    view.SetTableModel(&model);
    view.SetFixedFirstColumn(true);
    // The fixed first column is set to a fixed resize mode.
    EXPECT_EQ(view.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    ShowActive(view);
    auto centre = [&](int row, int column) { return view.visualRect(model.index(row, column)).center(); };
    // Dragging from cell (1, 1) to (2, 3) selects rows 1-2 and columns 1-3; the text joins cells
    // with tabs and rows with CR LF.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, centre(1, 1));
    QTest::mouseMove(view.viewport(), centre(2, 3));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, centre(2, 3));
    EXPECT_EQ(view.SelectionText(), "11\t12\t13\r\n21\t22\t23");
    // Three Left presses from the drag's end would reach column 0, but the cursor stops on column
    // 1.
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(view.selection.current, (CellPos{1, 2}));  // never into the header column
    // Shift+Up leaves column 1 of rows 1 and 2 selected.
    QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(view.SelectionText(), "11\r\n21");
    QSignalSpy copy(&view, &TableViewCtrl::copyRequested);
    // Each Ctrl+C press emits copyRequested once.
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copy.count(), 1);
    // A click in the header column clears the selection.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(0, 0));
    EXPECT_FALSE(view.selection.HasSelection());
}

TEST(CFoBitmapButton, ADisabledButtonShowsItsDisabledImageWhileHovered)
{
    QPixmap image(8, 8);
    image.fill(Qt::red);
    QWidget window;
    window.resize(100, 100);
    CFoBitmapButton button(&window);
    // All five images are the same red square; the test follows which image is current, not how it
    // looks.
    ASSERT_TRUE(button.LoadBitmaps(image, image, image, image, image));
    button.setGeometry(10, 10, 20, 20);
    ShowActive(window);
    QTest::mouseMove(&button, QPoint(5, 5));
    // An enter event is sent straight to the button along with the move, so it takes its hover
    // image.
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.CurrentImage(), ButtonImage::Hover);
    // Disabling while the mouse is still over the button switches to the disabled image.
    button.setEnabled(false);
    EXPECT_EQ(button.CurrentImage(), ButtonImage::Disabled);
    // A null image in the second place makes loading fail.
    EXPECT_FALSE(button.LoadBitmaps(image, QPixmap(), image, image, image));
}

TEST(UiFont, FacesResolveToInstalledFontsAndLongNamesAreCut)
{
    QFont arial;
    // Requested faces resolve to installed families: the first two to Liberation Sans, the third
    // to a Noto Sans CJK JP family.
    ASSERT_TRUE(CreateUiFont(arial, "Arial", 16, 400));
    EXPECT_EQ(QFontInfo(arial).family(), QStringLiteral("Liberation Sans"));
    QFont gothic;
    ASSERT_TRUE(CreateUiFont(gothic, "MS UI Gothic", 16, 400));
    EXPECT_EQ(QFontInfo(gothic).family(), QStringLiteral("Liberation Sans"));
    QFont meiryo;
    ASSERT_TRUE(CreateUiFont(meiryo, "Meiryo UI", 16, 400));
    EXPECT_TRUE(QFontInfo(meiryo).family().startsWith(QStringLiteral("Noto Sans CJK JP")));
    QFont longName;
    // A 40-character name is cut to 31 characters.
    ASSERT_TRUE(CreateUiFont(longName, std::string(40, 'Q'), 16, 400));
    EXPECT_EQ(longName.family().size(), 31);
    double x = 0.0;
    double y = 0.0;
    // With no window, the scale is 1.0 on both axes.
    GetWindowDpiScale(x, y, nullptr);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 1.0);
}

TEST(QtClipboardPort, KeepsUtf8TextWhole)
{
    QtClipboardPort port;
    // Tabs, a newline and Japanese text check that UTF-8 passes both ways unchanged.
    const std::string text = "1\t2.5\nデータ";
    ASSERT_TRUE(port.SetText(text));
    EXPECT_EQ(port.GetText(), text);
    // An emptied clipboard gives no value at all rather than an empty string.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(port.GetText().has_value());
}

}  // namespace
}  // namespace Brisol
