// The visible-area colour window beside the real main window, offscreen: one window however often it
// is opened, a drag of a bar as one undo step, the presets stored before the redraw, a change made
// while a render holds the view applied once it ends, the reload when the area changes, and the
// ways the window goes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/document/GraphAreaCommands.h"
#include "app/document/VelkoraDoc.h"
#include "app/view/qt/PreUpdateCBox.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/MainFrame.h"
#include "controls/qt/BoundScrollBar.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using L = ChromaViewDlgLogic;

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";

// Builds a real document, main frame and view, with no chart dialogs and only the catalog, then
// loads the example. It waits for that load's render, so each test starts with an idle view.
class ChromaViewWindowTest : public ::testing::Test {
protected:
    ChromaViewWindowTest()
    {
        // The window title, labels and undo labels are compared as English text; the destructor
        // clears the override again.
        SetUiLanguageOverride(UiLanguage::English);
        view_ = new CVelkoraView(doc_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        view_->SetChartDialogs(nullptr, &catalog_);
        frame_.SetView(view_);
        frame_.resize(1280, 900);
        frame_.show();
        EXPECT_TRUE(doc_.LoadDataFile(kExample));
        WaitForRender();
    }
    ~ChromaViewWindowTest() override { SetUiLanguageOverride(std::nullopt); }

    void WaitForRender()
    {
        // If no render is running, it returns at once. Otherwise it waits up to 20 s, and the
        // ASSERT ends only this helper, not the test.
        QSignalSpy finished(view_, &CVelkoraView::renderFinished);
        if (view_->IsRendering()) {
            ASSERT_TRUE(finished.wait(20000));
        }
    }

    // Visible Area Paint on the form.
    ChromaViewDlg& Open()
    {
        // The view owns the window and hands it back through ChromaView(), which is null while no
        // window exists.
        static_cast<QAbstractButton*>(view_->Control(GraphCommand::kVisibleAreaPaint))->click();
        EXPECT_NE(view_->ChromaView(), nullptr);
        return *view_->ChromaView();
    }

    static int WindowCount()
    {
        int count = 0;
        // Counts every top-level ChromaViewDlg, so a second window made by reopening would show up
        // here.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            count += qobject_cast<ChromaViewDlg*>(widget) != nullptr ? 1 : 0;
        }
        return count;
    }

    static void Scroll(ChromaViewDlg& window, int id, QAbstractSlider::SliderAction action, int times)
    {
        // Each triggerAction is one user step. From the tests, one single step moves transmittance
        // or grid transparency by 0.01, so 50 steps take 0 to 0.5.
        auto& bar = Child<BoundScrollBar>(window, id);
        for (int i = 0; i < times; ++i) {
            bar.triggerAction(action);
        }
    }

    static QString Shown(ChromaViewDlg& window, int id) { return Child<QLabel>(window, id).text(); }

    // Reads through the current area each time, so a test that switches areas sees the new area's
    // background.
    ChromaDiagramProperty& Background() { return doc_.Diagram().GetCurrentGraphArea()->background; }

    // The window's deferred deletion.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Members are built in declaration order: doc_ needs store_ and folder_, and frame_ needs
    // doc_.
    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
    CVelkoraView* view_ = nullptr;
    QtDialogCatalog catalog_;
};

TEST_F(ChromaViewWindowTest, OpeningAgainBringsTheSameWindowBackWithoutReloadingIt)
{
    ASSERT_TRUE(view_->Control(GraphCommand::kVisibleAreaPaint)->isEnabled());
    ChromaViewDlg& window = Open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.parentWidget(), nullptr) << "a top-level window of its own";
    EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(window.windowTitle(), "Chromatical Background Property");

    window.setWindowState(Qt::WindowMinimized);
    // The model is changed without notice, so the reopened window still showing "0 %" proves it
    // was not reloaded.
    Background().transmittance = 0.5;  // unannounced: the open window has no reason to reload
    EXPECT_EQ(&Open(), &window);
    EXPECT_EQ(WindowCount(), 1);
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(Shown(window, L::kTransmittanceText), "0 %");

    // Enter hides it and the next opening shows it again; "hide this" minimises it.
    QTest::keyClick(&window, Qt::Key_Return);
    // Return only hides the window; the same object comes back on the next opening.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(&Open(), &window);
    EXPECT_TRUE(window.isVisible());
    Child<QAbstractButton>(window, L::kHide).click();
    EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);
}

TEST_F(ChromaViewWindowTest, ADragOfABarIsOneUndoStepAndUndoReloadsTheWindow)
{
    ChromaViewDlg& window = Open();
    const int steps = doc_.UndoRing().CurrentIndex();
    // Fifty steps make one undo step, not fifty.
    Scroll(window, L::kTransmittanceBar, QAbstractSlider::SliderSingleStepAdd, 50);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Change Transmittance of ChromaBG");
    EXPECT_DOUBLE_EQ(Background().transmittance, 0.5);
    EXPECT_EQ(Shown(window, L::kTransmittanceText), "50 %");
    EXPECT_FALSE(view_->IsRendering()) << "a change does not redraw";

    // The queued Ok answers the question that OnEditUndo asks through the ports.
    ports_.QueueAnswer(MessageAnswer::Ok);
    doc_.OnEditUndo();
    // Undo starts a render, and the window reloads both its label and its bar to 0.
    WaitForRender();
    EXPECT_EQ(Background().transmittance, 0.0);
    EXPECT_EQ(Shown(window, L::kTransmittanceText), "0 %");
    EXPECT_EQ(Child<BoundScrollBar>(window, L::kTransmittanceBar).value(), 0);
}

TEST_F(ChromaViewWindowTest, APresetIsStoredAndThenRedrawn)
{
    ChromaViewDlg& window = Open();
    QSignalSpy finished(view_, &CVelkoraView::renderFinished);
    // A preset button sets density, mix ratio and gain as one undo step, then starts a render.
    // Redraw stays greyed until the render finishes.
    Child<QAbstractButton>(window, 1532).click();
    EXPECT_EQ(doc_.UndoRing().Current().label, "Chroma background paint : Recommended 4");
    EXPECT_EQ(Background().density, 0.25);
    EXPECT_EQ(Background().mixRatio, 2);
    EXPECT_EQ(Background().paintGain, 2);
    EXPECT_TRUE(view_->IsRendering());
    EXPECT_FALSE(Child<QAbstractButton>(window, L::kRedraw).isEnabled()) << "greyed while the view renders";
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(Child<QAbstractButton>(window, L::kRedraw).isEnabled());
}

TEST_F(ChromaViewWindowTest, AChangeDuringAHeldRenderIsAppliedWhenItEnds)
{
    ChromaViewDlg& window = Open();
    const int steps = doc_.UndoRing().CurrentIndex();
    const double before = Background().gridTransparency;
    // While the render is held, the transmittance bar is disabled but the grid transparency bar is
    // not. Its steps only beep and leave both the model and the undo ring untouched.
    view_->SetRenderHoldForTest(true);
    EXPECT_FALSE(Child<BoundScrollBar>(window, L::kTransmittanceBar).isEnabled());
    ASSERT_TRUE(Child<BoundScrollBar>(window, L::kGridTransparencyBar).isEnabled());
    // Clears earlier beeps, so the count covers only these two steps.
    ports_.Clear();
    Scroll(window, L::kGridTransparencyBar, QAbstractSlider::SliderSingleStepAdd, 2);
    EXPECT_EQ(ports_.BeepCount(), 2);
    EXPECT_EQ(Background().gridTransparency, before);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps);

    view_->SetRenderHoldForTest(false);
    // Once the hold is released, processing events applies the two pending steps as one undo step:
    // 0.02 more.
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(Background().gridTransparency, before + 0.02);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "ChromaBG Grid-Transparent");
    EXPECT_TRUE(Child<BoundScrollBar>(window, L::kTransmittanceBar).isEnabled());
}

TEST_F(ChromaViewWindowTest, AnotherAreaReloadsAndTheCloseBoxRedrawsWhereEscapeDoesNot)
{
    ChromaViewDlg& window = Open();
    ChromaticityFigure& diagram = doc_.Diagram();
    // Picks an area other than the current one, so the example must hold at least two areas.
    const int other = diagram.currentArea == 0 ? 1 : 0;
    diagram.areas[static_cast<std::size_t>(other)].background.transmittance = 0.7;
    view_->AreaBox()->setCurrentIndex(other);
    // setCurrentIndex does not emit activated, so the test emits it as a user's choice would.
    emit view_->AreaBox()->activated(other);
    WaitForRender();
    EXPECT_EQ(Shown(window, L::kTransmittanceText), "70 %");

    // The close box starts a redraw, and the window is deleted later; Settle runs that deferred
    // deletion, so ChromaView() turns null.
    window.close();
    EXPECT_TRUE(view_->IsRendering()) << "the close box asks for a redraw";
    WaitForRender();
    Settle();
    EXPECT_EQ(view_->ChromaView(), nullptr);

    ChromaViewDlg& again = Open();
    EXPECT_NE(&again, nullptr);
    EXPECT_EQ(Shown(again, L::kTransmittanceText), "70 %") << "a new window loads the current area";
    // Escape closes and deletes the window without a redraw.
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(view_->IsRendering());
    Settle();
    EXPECT_EQ(view_->ChromaView(), nullptr);
    EXPECT_EQ(WindowCount(), 0);
}

// The window opens centred on the main window and wholly on the screen, never at the screen's
// corner over the main window's menu bar: with the main window in the middle of the screen, and
// with the main window's centre near the screen's lower right corner (the window then keeps to
// the screen).
TEST_F(ChromaViewWindowTest, ItOpensCentredOnTheMainWindowAndWhollyOnTheScreen)
{
    // Uses the available geometry, which leaves out the screen's reserved areas.
    const QRect free = frame_.screen()->availableGeometry();
    frame_.resize(free.size() / 2);
    const QSize main = frame_.frameGeometry().size();
    for (const bool inTheCorner : {false, true}) {
        // In the corner case, a window centred 20 px inside the bottom-right corner would overflow
        // the screen. It is expected to sit flush with that corner instead.
        const QPoint centre = inTheCorner ? free.bottomRight() - QPoint(20, 20) : free.center();
        frame_.move(centre - QPoint(main.width() / 2, main.height() / 2));
        ChromaViewDlg& window = Open();
        const QRect placed = window.frameGeometry();
        EXPECT_TRUE(free.contains(placed)) << inTheCorner;
        if (inTheCorner) {
            EXPECT_EQ(placed.bottomRight(), free.bottomRight());
        } else {
            // A 1 px tolerance covers rounding when sizes are halved.
            EXPECT_LE((placed.center() - frame_.frameGeometry().center()).manhattanLength(), 1);
        }
        // Each pass closes and deletes the window, so the next Open builds and places a new one.
        QTest::keyClick(&window, Qt::Key_Escape);
        Settle();
    }
}

}  // namespace
}  // namespace Brisol
