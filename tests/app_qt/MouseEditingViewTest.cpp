// Mouse editing on the real view and main window, offscreen: the monitor on a fake clock turns a
// right button into the graph menu and a chord into a rubber band painted over the picture, and a
// wheel turn in drag mode zooms as one undo step.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <QWheelEvent>
#include <chrono>

#include "app/state/AppSharedValues.h"
#include "app/state/CommandIds.h"
#include "app/window/qt/MainFrame.h"
#include "controls/qt/ColorRefQt.h"
#include "model/ChromaticityFigure.h"
#include "tests/app_qt/ViewFixture.h"

namespace Brisol {
namespace {

using namespace std::chrono_literals;

class MouseViewTest : public ViewTest {
protected:
    // The example with a user x,y area current, shown.
    CVelkoraView& ShowExample()
    {
        EXPECT_TRUE(document_.LoadDataFile(ExamplePath()));
        ChromaticityFigure& diagram = document_.Diagram();
        diagram.currentArea = diagram.AreaCount() - 3;
        diagram.InsertGraphArea();
        CVelkoraView& view = MakeView();
        view.SetMonitorClock([this] { return now_; });
        view.SetMenuRunner([this](const ContextMenu& menu, QPoint) {
            menus_.push_back(menu.kind);
            return 0U;
        });
        view.UpdateGraph(2);
        EXPECT_TRUE(WaitForRender());
        return view;
    }
    // Monitor passes every 5 ms of the fake clock.
    void Run(std::chrono::milliseconds duration)
    {
        for (const auto end = now_ + duration; now_ < end; now_ += MouseMonitor::kPassInterval) {
            view_->Monitor().Pass(now_);
        }
    }

    MouseMonitor::Clock::time_point now_{};
    std::vector<ContextMenuKind> menus_;
};

TEST_F(MouseViewTest, RightButtonAloneOpensTheGraphMenuAndTheChordDrawsARubberBand)
{
    CVelkoraView& view = ShowExample();
    QWidget* form = view.Form();
    const QPoint start = view.PlotRect().center();

    QTest::mousePress(form, Qt::RightButton, Qt::NoModifier, start);
    Run(300ms);
    EXPECT_TRUE(menus_.empty()) << "still waiting for a second button";
    Run(10ms);
    ASSERT_EQ(menus_.size(), 1U);
    EXPECT_EQ(menus_[0], ContextMenuKind::kGraph);
    QTest::mouseRelease(form, Qt::RightButton, Qt::NoModifier, start);
    Run(10ms);

    // Right, then left at 200 ms: a rubber band from the press point, finished by the release.
    QTest::mousePress(form, Qt::RightButton, Qt::NoModifier, start);
    Run(200ms);
    view.MouseState().leftDown = true;
    Run(5ms);
    EXPECT_TRUE(view.Selection().Pressed());
    const QPoint end = start + QPoint(60, 40);
    view.MouseState().move = {end.x(), end.y()};
    Run(5ms);
    view.MouseState().rightDown = false;
    QTest::mouseRelease(form, Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_EQ(menus_.size(), 1U) << "no menu for the chord";
    ASSERT_TRUE(view.SelectionValid());
    EXPECT_EQ(view.Selection().Rect(), (std::array<int, 4>{start.x(), start.y(), end.x(), end.y()}));
    EXPECT_FALSE(view.LegendFrameCorner().has_value()) << "a rubber band is no legend frame";

    // Painted from the frame's own pixels over the picture.
    const QImage shown = form->grab().toImage();
    for (const FramePixel& pixel : view.Selection().EdgePixels()) {
        ASSERT_EQ(shown.pixelColor(pixel.x, pixel.y), FromColorRef(pixel.colour)) << pixel.x << "," << pixel.y;
    }

    // The selection's range is what the area commands take; its menu is the selected-area menu.
    const std::optional<AreaRange> range = view.SelectionToAreaRange();
    ASSERT_TRUE(range.has_value());
    EXPECT_LT(range->xMin, range->xMax);
    EXPECT_LT(range->yMin, range->yMax);
    QTest::mousePress(form, Qt::RightButton, Qt::NoModifier, start);
    Run(310ms);
    QTest::mouseRelease(form, Qt::RightButton, Qt::NoModifier, start);
    ASSERT_EQ(menus_.size(), 2U);
    EXPECT_EQ(menus_[1], ContextMenuKind::kSelectedArea);
    view.RemoveSelectionFrame();
    EXPECT_FALSE(view.SelectionValid());
}

// A quick click opens the graph menu when the wait is over; a long press opens it with the button
// still down, and the release that closes it goes to the menu, never to the view: the next quick
// click opens the menu again.
TEST_F(MouseViewTest, AQuickRightClickOpensTheMenuAndSoDoesTheNextAfterAMenuClosed)
{
    CVelkoraView& view = ShowExample();
    QWidget* form = view.Form();
    const QPoint at = view.PlotRect().center();
    const auto quickClick = [&] {
        QTest::mousePress(form, Qt::RightButton, Qt::NoModifier, at);
        Run(100ms);
        QTest::mouseRelease(form, Qt::RightButton, Qt::NoModifier, at);
    };

    quickClick();
    Run(190ms);
    EXPECT_TRUE(menus_.empty()) << "still waiting for a second button";
    Run(20ms);
    ASSERT_EQ(menus_.size(), 1U);

    QTest::mousePress(form, Qt::RightButton, Qt::NoModifier, at);
    Run(400ms);
    ASSERT_EQ(menus_.size(), 2U);

    quickClick();
    Run(210ms);
    ASSERT_EQ(menus_.size(), 3U);
    EXPECT_EQ(menus_[2], ContextMenuKind::kGraph);
}

// A drag in the legend-frame operation leaves a frame of the legend's size at the pointer; its
// corner, relative to the graph picture, is where images and copies paste the legend.
TEST_F(MouseViewTest, ADragPlacesTheLegendFrame)
{
    CVelkoraView& view = ShowExample();
    EXPECT_FALSE(view.LegendFrameCorner().has_value());
    view.SetDragMode(true);
    const QPoint at = view.PlotRect().center();
    MouseStateMon& mouse = view.MouseState();
    mouse.transformStatus = kPlaceLegend;
    mouse.leftDown = true;
    mouse.move = {at.x(), at.y()};
    mouse.moved = true;
    Run(5ms);
    mouse.leftDown = false;
    const std::optional<std::pair<int, int>> corner = view.LegendFrameCorner();
    ASSERT_TRUE(corner.has_value());
    const QPoint graphCorner = view.GraphRect().topLeft();
    EXPECT_EQ(*corner, std::make_pair(at.x() - graphCorner.x(), at.y() - graphCorner.y()));
    const std::array<int, 4> frame = view.Selection().Rect();
    ASSERT_TRUE(view.LegendRect().isValid());
    EXPECT_EQ(frame[2] - frame[0] + 1, view.LegendRect().width());
    EXPECT_EQ(frame[3] - frame[1] + 1, view.LegendRect().height());
}

TEST_F(MouseViewTest, TheCursorPicksTheDragOperation)
{
    CVelkoraView& view = ShowExample();
    QWidget* form = view.Form();
    const QRect plot = view.PlotRect();
    view.SetDragMode(true);
    QTest::mouseMove(form, plot.center());
    EXPECT_EQ(view.MouseState().transformStatus, kMoveArea);
    EXPECT_EQ(form->cursor().shape(), Qt::OpenHandCursor);
    QTest::mouseMove(form, plot.bottomRight() - QPoint(1, 1));
    EXPECT_EQ(view.MouseState().transformStatus, kCutExtendCorner);
    view.SetDragMode(false);
    QTest::mouseMove(form, plot.center());
    EXPECT_EQ(view.MouseState().transformStatus, kNoTransform);
}

TEST_F(ViewTest, GridCheckBoxesEditOrShowTheDiagramAgainWhileBusy)
{
    CVelkoraView& view = MakeView();
    auto* mainGrid = static_cast<QAbstractButton*>(view.Control(1045));
    auto* subGrid = static_cast<QAbstractButton*>(view.Control(1047));
    ASSERT_TRUE(mainGrid->isChecked());
    view.SetRenderHoldForTest(true);
    mainGrid->click();
    EXPECT_TRUE(mainGrid->isChecked()) << "refused: the diagram's value again";
    EXPECT_TRUE(document_.Diagram().mainGrid);
    view.SetRenderHoldForTest(false);
    subGrid->click();
    EXPECT_FALSE(document_.Diagram().subGrid);
    EXPECT_FALSE(view.Control(1074)->isEnabled()) << "no sub grid: no step to choose";
    EXPECT_EQ(document_.UndoRing().Current().label, "Sub Grid");
    EXPECT_FALSE(view.IsRendering()) << "the change waits for Draw->Screen";
}

TEST(MainWindowWheel, AWheelTurnInDragModeZoomsAndOneUndoRestores)
{
    SetUiLanguageOverride(UiLanguage::English);
    RecordingPorts ports;
    MemorySettingsStore store;
    velkora_test::TempFolder folder;
    CVelkoraDoc document(store, folder.Folder());
    {
        CMainFrame frame(document);
        auto* view = new CVelkoraView(document, frame);
        view->ReadSettings(store);
        view->InitialUpdate();
        frame.SetView(view);
        frame.resize(1280, 900);
        frame.show();
        const auto waitForRender = [view] {
            QSignalSpy finished(view, &CVelkoraView::renderFinished);
            return !view->IsRendering() || finished.wait(20000);
        };
        ASSERT_TRUE(document.LoadDataFile(std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd"));
        ASSERT_TRUE(waitForRender());
        const PlotScaleAndArea before = *document.Diagram().GetCurrentGraphArea();

        view->SetDragMode(true);
        const QPoint at = view->PlotRect().center();
        QWheelEvent wheel(at, view->Form()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->Form(), &wheel);
        EXPECT_TRUE(view->IsRendering()) << "the quick redraw";
        ASSERT_TRUE(waitForRender());
        const PlotScaleAndArea& zoomed = *document.Diagram().GetCurrentGraphArea();
        EXPECT_NEAR(zoomed.xMax - zoomed.xMin, (before.xMax - before.xMin) * std::exp(-1.0 / 6.0), 1e-12);
        EXPECT_NEAR(zoomed.yMax - zoomed.yMin, (before.yMax - before.yMin) * std::exp(-1.0 / 6.0), 1e-12);
        EXPECT_EQ(document.UndoRing().Current().label, "Graph Area Zoom");

        frame.UpdateCommandState();
        ports.QueueAnswer(MessageAnswer::Ok);  // the undo question, when it is asked
        frame.Action(Command::kUndo)->trigger();
        ASSERT_TRUE(waitForRender());
        const PlotScaleAndArea& restored = *document.Diagram().GetCurrentGraphArea();
        EXPECT_EQ(restored.xMin, before.xMin);
        EXPECT_EQ(restored.xMax, before.xMax);
        EXPECT_EQ(restored.yMin, before.yMin);
        EXPECT_EQ(restored.yMax, before.yMax);
    }
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
