// The diagram view on the offscreen platform: the picture of a loaded diagram, the item list, the
// area box, the busy state during commands and renders, the layout message, the legend's scroll
// bars, the form's colours, the colour readout and the close question.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QScrollBar>

#include "app/AppSharedValues.h"
#include "app/qt/ItemListCtrl.h"
#include "app/qt/PreUpdateCBox.h"
#include "model/ChromaticityFigure.h"
#include "tests/app_qt/ViewFixture.h"

namespace Brisol {
namespace {

QRgb FormPixel(CVelkoraView& view, QPoint point)
{
    return view.Form()->grab(QRect(point, QSize(1, 1))).toImage().pixel(0, 0);
}

TEST_F(ViewTest, LoadedDiagramShowsPictureItemsAndAreas)
{
    ASSERT_TRUE(document_.Diagram().LoadText(ExamplePath(), true));
    CVelkoraView& view = MakeView();
    document_.RefreshView();
    ASSERT_TRUE(view.IsBusy()) << "the render holds the busy state until its picture is handed over";
    ASSERT_TRUE(WaitForRender());
    EXPECT_FALSE(view.IsBusy());

    // The picture has the laid-out size and is shown at the graph rectangle.
    const ViewPicture* picture = view.Picture();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->rendered);
    EXPECT_GT(picture->graph.Width(), 400);
    EXPECT_GT(picture->graph.Height(), 300);
    const QRect graph = view.GraphRect();
    EXPECT_EQ(graph.size(), QSize(picture->graph.Width(), picture->graph.Height()));
    const QImage shown = view.Form()->grab(graph).toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint p : {QPoint(5, 5), QPoint(graph.width() / 2, graph.height() / 2),
                           QPoint(graph.width() - 6, graph.height() - 6)}) {
        const dib_24b expected = picture->graph.PixelAt(p.x(), p.y());
        EXPECT_EQ(shown.pixel(p), qRgb(expected.red, expected.green, expected.blue)) << p.x() << "," << p.y();
    }
    EXPECT_TRUE(graph.contains(view.PlotRect()));

    // The list holds the three items in order.
    const std::vector<ItemListRow>& rows = view.ItemList()->Model().Rows();
    ASSERT_EQ(rows.size(), 3U);
    const ItemListModel& model = view.ItemList()->Model();
    const auto nameOf = [&](int row) {
        for (int column = 0; column < kItemListColumnCount; ++column) {
            if (model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().trimmed() == "Name") {
                return model.data(model.index(row, column), Qt::DisplayRole).toString();
            }
        }
        return QString();
    };
    EXPECT_EQ(nameOf(0), "sRGB");
    EXPECT_EQ(nameOf(1), "DCI-P3");
    EXPECT_EQ(nameOf(2), "Measured patches");

    // The area box lists every area with a leading space, the current one selected, its keyword
    // beside.
    PreUpdateCBox& box = *view.AreaBox();
    ChromaticityFigure& diagram = document_.Diagram();
    ASSERT_EQ(box.count(), diagram.AreaCount());
    ASSERT_EQ(box.count(), 5);
    for (int i = 0; i < box.count(); ++i) {
        EXPECT_EQ(box.itemText(i).toStdString(), " " + diagram.areas[static_cast<std::size_t>(i)].name);
    }
    EXPECT_EQ(box.currentIndex(), diagram.currentArea);
    EXPECT_EQ(static_cast<QLabel*>(view.Control(1567))->text(), box.LongText(diagram.currentArea));
    EXPECT_FALSE(box.LongText(diagram.currentArea).isEmpty());
}

TEST_F(ViewTest, ChoosingAnotherAreaRendersItAsOneUndoStep)
{
    ASSERT_TRUE(document_.Diagram().LoadText(ExamplePath(), true));
    CVelkoraView& view = MakeView();
    document_.RefreshView();
    ASSERT_TRUE(WaitForRender());
    document_.Diagram().modified = false;
    const int before = document_.Diagram().currentArea;
    const int target = before == 0 ? 1 : 0;
    const int slotBefore = document_.UndoRing().CurrentIndex();

    PreUpdateCBox& box = *view.AreaBox();
    box.setCurrentIndex(target);
    emit box.activated(target);
    EXPECT_TRUE(view.IsRendering());
    ASSERT_TRUE(WaitForRender());
    const ChromaticityFigure& diagram = document_.Diagram();
    EXPECT_EQ(diagram.currentArea, target);
    EXPECT_EQ(document_.UndoRing().CurrentIndex(), slotBefore + 1) << "one undo step";
    EXPECT_EQ(document_.UndoRing().Current().label, LoadResString(299));
    EXPECT_TRUE(diagram.modified);
    EXPECT_EQ(status_.observer, diagram.areas[static_cast<std::size_t>(target)].background.observerField);
}

TEST_F(ViewTest, HeldRenderRefusesCommandsUntilReleased)
{
    CVelkoraView& view = MakeView();
    QSignalSpy busy(&view, &CVelkoraView::busyChanged);
    view.SetRenderHoldForTest(true);
    ASSERT_EQ(busy.count(), 1);
    EXPECT_TRUE(busy.at(0).at(0).toBool());
    EXPECT_FALSE(view.AreaBox()->isEnabled());

    const int beeps = ports_.BeepCount();
    static_cast<QAbstractButton*>(view.Control(1009))->click();
    EXPECT_EQ(ports_.BeepCount(), beeps + 1) << "Draw->Screen beeps once";
    EXPECT_FALSE(view.IsRendering() && view.Picture() != nullptr) << "and renders nothing";
    EXPECT_FALSE(view.BeginBusy(true));

    view.SetRenderHoldForTest(false);
    ASSERT_EQ(busy.count(), 2);
    EXPECT_FALSE(busy.at(1).at(0).toBool());
    EXPECT_TRUE(view.AreaBox()->isEnabled());
    EXPECT_EQ(status_.texts.back(), "Ready");
}

TEST_F(ViewTest, QuickRedrawDuringRenderRunsOnceAfterIt)
{
    ASSERT_TRUE(document_.Diagram().LoadText(ExamplePath(), true));
    CVelkoraView& view = MakeView();
    QSignalSpy finished(&view, &CVelkoraView::renderFinished);
    view.OnDrawToScreen();
    ASSERT_TRUE(view.IsRendering());
    view.RedrawGraphRegion();
    view.RedrawGraphRegion();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(view.IsRendering()) << "the quick redraw follows the render";
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(view.IsRendering());
    EXPECT_TRUE(view.Picture()->regionOnly);
    EXPECT_FALSE(finished.wait(200)) << "asked twice, it ran once";
}

TEST_F(ViewTest, InvalidLayoutModeKeepsLayoutAndFormNumber)
{
    CVelkoraView& view = MakeView();
    const QRect list = view.Control(1022)->geometry();
    view.SetLayoutMode(3, false);
    EXPECT_EQ(ports_.MessageTexts(), std::vector<std::string>{"Error SetMode:graphbitmap"});
    EXPECT_EQ(view.FormNumber(), 1);
    EXPECT_EQ(view.Control(1022)->geometry(), list);

    view.SetLayoutMode(2, false);
    EXPECT_EQ(view.FormNumber(), 2);
    view.SetLayoutMode(2, false);
    EXPECT_NE(view.Control(1022)->geometry(), list) << "layout 2 places the list elsewhere";
}

TEST_F(ViewTest, LegendPageRightAtNinetyFiveReachesTheEnd)
{
    CVelkoraView& view = MakeView();
    view.LegendView().SetHorizontalPos(0.95);
    static_cast<QScrollBar*>(view.Control(1232))->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(view.LegendView().HorizontalPos(), 1.0);
    static_cast<QScrollBar*>(view.Control(1232))->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_DOUBLE_EQ(view.LegendView().HorizontalPos(), 0.99);
}

TEST_F(ViewTest, FormAndGroupBoxColours)
{
    CVelkoraView& view = MakeView();
    EXPECT_EQ(FormPixel(view, QPoint(view.Form()->width() - 3, view.Form()->height() - 3)), qRgb(230, 240, 250));
    // Inside the "Action" box, between the Draw->Screen and Bitmap File buttons.
    const QRect action = view.Control(1257)->geometry();
    const QRect draw = view.Control(1009)->geometry();
    const QPoint between(draw.right() + 5, draw.center().y());
    ASSERT_TRUE(action.contains(between));
    EXPECT_EQ(FormPixel(view, between), qRgb(200, 210, 255));
}

TEST_F(ViewTest, CloseQuestionOnlyForModifiedDiagrams)
{
    CVelkoraView& view = MakeView();
    int saves = 0;
    const auto save = [&saves] {
        ++saves;
        return false;
    };
    document_.Diagram().modified = false;
    EXPECT_TRUE(view.CanCloseView(save));
    EXPECT_TRUE(ports_.Messages().empty());

    document_.Diagram().modified = true;
    struct Case {
        MessageAnswer answer;
        bool closes;
        int saves;
    };
    for (const Case& c : {Case{MessageAnswer::Cancel, false, 0}, Case{MessageAnswer::No, true, 0},
                          Case{MessageAnswer::Yes, false, 1}}) {
        ports_.Clear();
        saves = 0;
        ports_.QueueAnswer(c.answer);
        EXPECT_EQ(view.CanCloseView(save), c.closes);
        EXPECT_EQ(saves, c.saves);
        ASSERT_EQ(ports_.Messages().size(), 1U);
        EXPECT_EQ(ports_.Messages()[0].text, "Is the changed data saved? ");
        EXPECT_EQ(ports_.Messages()[0].caption, "check whether data is saved");
        EXPECT_FALSE(view.IsBusy());
    }
    view.SetRenderHoldForTest(true);
    EXPECT_FALSE(view.CanCloseView(save)) << "busy: the close is refused";
    view.SetRenderHoldForTest(false);
}

TEST_F(ViewTest, ReadoutShowsOwnPixelsAndWhyTheScreenCannotBeRead)
{
    ChromaticityFigure& diagram = document_.Diagram();
    diagram.InsertGraphArea();
    PlotScaleAndArea& area = *diagram.GetCurrentGraphArea();
    area.scaleType = kScaleXy;
    area.background.paint = false;
    for (GraphGridProperty* grid : {&area.xGrid, &area.yGrid}) {
        grid->mainGrid = false;
        grid->subGrid = false;
    }
    diagram.mainGrid = false;
    diagram.subGrid = false;
    diagram.style.graphAreaColour = 0xE6F0FA;
    store_.SetInt("SCREENMONITOR", "COLORRGB", 1);
    CVelkoraView& view = MakeView();
    view.UpdateGraph(2);
    ASSERT_TRUE(WaitForRender());

    // The left button held still inside the box: a readout every pass.
    const QRect plot = view.PlotRect();
    MouseStateMon& mouse = view.MouseState();
    mouse.leftDown = true;
    mouse.current = {plot.left() + 20, plot.top() + 20};
    mouse.move = mouse.current;
    view.Monitor().Pass(MouseMonitor::Clock::now());
    EXPECT_EQ(status_.readout, "250, 240, 230");

    mouse.move = {view.Control(1259)->geometry().center().x(), view.Control(1259)->geometry().center().y()};
    view.Monitor().Pass(MouseMonitor::Clock::now());
    EXPECT_EQ(status_.readout, LoadResString(61208));
    mouse.leftDown = false;
}

}  // namespace
}  // namespace Brisol
