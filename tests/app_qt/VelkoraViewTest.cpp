// The diagram view on the offscreen platform: the picture of a loaded diagram, the item list, the
// area box, the busy state during commands and renders, the layout message, the legend's scroll
// bars, the form's colours, the luminance caption, the colour readout and the close question.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QThread>
#include <QTest>
#include <QApplication>

#include "app/state/AppSharedValues.h"
#include "app/view/qt/PreUpdateCBox.h"
#include "controls/qt/ColorGroupBox.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "model/ChromaDiagramProperty.h"
#include "model/ChromaticityFigure.h"
#include "tests/app/FormCoverings.h"
#include "tests/app_qt/ViewFixture.h"
#include "tests/support/SourceTree.h"

namespace Brisol {
namespace {

// Grabs a one-pixel rectangle of the form at `point`, given in form coordinates, and returns its
// colour. grab() paints the widget into an image, so this reads what the view draws even on the
// offscreen platform, where there is no real screen.
QRgb FormPixel(CVelkoraView& view, QPoint point)
{
    return view.Form()->grab(QRect(point, QSize(1, 1))).toImage().pixel(0, 0);
}

TEST_F(ViewTest, LoadedDiagramShowsPictureItemsAndAreas)
{
    // The example is loaded before the view is made, so the view is built on a diagram that
    // already has its three items and five areas.
    ASSERT_TRUE(document_.Diagram().LoadText(ExamplePath(), true));
    CVelkoraView& view = MakeView();
    // The render runs asynchronously and reports through renderFinished, so the busy state must
    // already be set right after RefreshView returns.
    document_.RefreshView();
    ASSERT_TRUE(view.IsBusy()) << "the render holds the busy state until its picture is handed over";
    // WaitForRender returns true at once when no render is under way, so only the busy check
    // before it proves that a render actually started.
    ASSERT_TRUE(WaitForRender());
    EXPECT_FALSE(view.IsBusy());

    // The picture has the laid-out size and is shown at the graph rectangle.
    const ViewPicture* picture = view.Picture();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->rendered);
    // At the fixture's default view size of 1280 x 900, the laid-out graph must come out larger
    // than 400 x 300.
    EXPECT_GT(picture->graph.Width(), 400);
    EXPECT_GT(picture->graph.Height(), 300);
    const QRect graph = view.GraphRect();
    // The graph rectangle on the form must have exactly the picture's size. That makes each
    // picture pixel map one to one onto a form pixel, offset by the rectangle's top-left corner.
    EXPECT_EQ(graph.size(), QSize(picture->graph.Width(), picture->graph.Height()));
    // Converting to RGB32 makes pixel() return opaque values, so they compare directly with qRgb
    // built from the 24-bit picture.
    const QImage shown = view.Form()->grab(graph).toImage().convertToFormat(QImage::Format_RGB32);
    // The sample points are 5 pixels in from the top-left corner, the centre, and 5 pixels in from
    // the far corner. For a graph 600 wide, width - 6 is x = 594, and the last column is 599.
    for (const QPoint p : {QPoint(5, 5), QPoint(graph.width() / 2, graph.height() / 2),
                           QPoint(graph.width() - 6, graph.height() - 6)}) {
        // Grabbing `graph` starts the image at the graph's top-left, so graph-local coordinates
        // index the picture directly.
        const dib_24b expected = picture->graph.PixelAt(p.x(), p.y());
        EXPECT_EQ(shown.pixel(p), qRgb(expected.red, expected.green, expected.blue)) << p.x() << "," << p.y();
    }
    // The plot area must lie inside the graph rectangle.
    EXPECT_TRUE(graph.contains(view.PlotRect()));

    // The list holds the three items in order.
    const std::vector<ItemListRow>& rows = view.ItemList()->Model().Rows();
    ASSERT_EQ(rows.size(), 3U);
    const ItemListModel& model = view.ItemList()->Model();
    // The Name column is found by its header text rather than by a fixed index. The text is
    // trimmed because the headers carry leading spaces. If no column matches, an empty string
    // comes back, so the checks fail instead of crashing.
    const auto nameOf = [&](int row) {
        for (int column = 0; column < kItemListColumnCount; ++column) {
            if (model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().trimmed() == "Name") {
                return model.data(model.index(row, column), Qt::DisplayRole).toString();
            }
        }
        // Reached only when no header reads "Name".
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
        // Each combo entry is the area's name with a single leading space prepended.
        EXPECT_EQ(box.itemText(i).toStdString(), " " + diagram.areas[static_cast<std::size_t>(i)].name);
    }
    EXPECT_EQ(box.currentIndex(), diagram.currentArea);
    // Control 1567 is a label that must show the long text of the current area, the same text the
    // box keeps for that row.
    EXPECT_EQ(static_cast<QLabel*>(view.Control(1567))->text(), box.LongText(diagram.currentArea));
    // Without this check, an empty label and an empty long text would pass the comparison above.
    EXPECT_FALSE(box.LongText(diagram.currentArea).isEmpty());
}

TEST_F(ViewTest, ChoosingAnotherAreaRendersItAsOneUndoStep)
{
    ASSERT_TRUE(document_.Diagram().LoadText(ExamplePath(), true));
    CVelkoraView& view = MakeView();
    document_.RefreshView();
    ASSERT_TRUE(WaitForRender());
    // Modified is cleared here, so the later check proves that choosing an area sets it again.
    document_.Diagram().modified = false;
    const int before = document_.Diagram().currentArea;
    // The target is whichever of area 0 or area 1 is not current: 1 when 0 is current, otherwise
    // 0.
    const int target = before == 0 ? 1 : 0;
    // The undo ring position is recorded so that exactly one new step can be counted afterwards.
    const int slotBefore = document_.UndoRing().CurrentIndex();

    PreUpdateCBox& box = *view.AreaBox();
    box.setCurrentIndex(target);
    // setCurrentIndex does not emit activated, because Qt sends that signal only for user
    // interaction. The signal is emitted by hand to stand for the user's choice.
    emit box.activated(target);
    EXPECT_TRUE(view.IsRendering());
    ASSERT_TRUE(WaitForRender());
    const ChromaticityFigure& diagram = document_.Diagram();
    EXPECT_EQ(diagram.currentArea, target);
    // The area change must add one step, not zero and not several.
    EXPECT_EQ(document_.UndoRing().CurrentIndex(), slotBefore + 1) << "one undo step";
    EXPECT_EQ(document_.UndoRing().Current().label, LoadResString(299));
    EXPECT_TRUE(diagram.modified);
    // The status bar's observer field follows the background of the newly chosen area.
    EXPECT_EQ(status_.observer, diagram.areas[static_cast<std::size_t>(target)].background.observerField);
}

// The window manager sizes a shown window a moment after the first picture was begun (a maximised
// start): that picture is made again for the size the view settles at. Later resizes make nothing.
TEST_F(ViewTest, TheFirstPictureIsMadeAgainForTheSizeTheViewSettlesAt)
{
    // The reference view at the default 1280 x 900 supplies the graph rectangle expected once the
    // new view settles at that same size.
    CVelkoraView& reference = MakeView();
    document_.NewData(false);
    ASSERT_TRUE(WaitForRender());
    const QRect wanted = reference.GraphRect();
    // The fixture holds one view at a time, so the reference view is destroyed before the second
    // view is made.
    view_.reset();

    // These steps are the same as in MakeView, but the view starts at 960 x 700 to mimic a window
    // shown before the window manager sizes it.
    view_ = std::make_unique<CVelkoraView>(document_, status_);
    view_->ReadSettings(store_);
    view_->resize(960, 700);
    view_->InitialUpdate();
    view_->show();
    // The spy is created before UpdateGraph so that both the first render and the one made again
    // are counted.
    QSignalSpy finished(view_.get(), &CVelkoraView::renderFinished);
    view_->UpdateGraph(2);
    // Resizing right after the first render begins imitates the window manager's late sizing.
    view_->resize(1280, 900);
    // Two renders are awaited: the first picture at 960 x 700, and the same picture made again for
    // 1280 x 900.
    while (finished.count() < 2) {
        ASSERT_TRUE(finished.wait(20000)) << "renders: " << finished.count();
    }
    // The final graph rectangle equals the reference one, so the second picture used the settled
    // size.
    EXPECT_EQ(view_->GraphRect(), wanted);

    view_->resize(1000, 760);
    // Waiting three times the settle period gives any render a resize might start enough time to
    // begin.
    QTest::qWait(3 * CVelkoraView::kSizeSettleMs);
    // Only the first picture is made again; this resize, coming later, starts no render.
    EXPECT_EQ(finished.count(), 2) << "a later resize waits for Draw->Screen";
    EXPECT_EQ(view_->GraphRect(), wanted);
}

// Down in the area box chooses the next area; the render greys the box meanwhile, and the focus
// comes back to it, so that the next Down chooses again instead of changing the next control.
TEST_F(ViewTest, TheAreaBoxKeepsTheFocusAcrossTheRenderOfItsChoice)
{
    CVelkoraView& view = MakeView();
    document_.NewData(false);
    ASSERT_TRUE(WaitForRender());
    // Keyboard focus needs an active window, even on the offscreen platform.
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    PreUpdateCBox& box = *view.AreaBox();
    // New data provides three areas, so Down can move from row 0 to row 1 and then to row 2.
    ASSERT_EQ(box.count(), 3);
    box.setCurrentIndex(0);
    box.setFocus();
    // The second pass is what shows that the focus came back after the first render greyed the
    // box.
    for (const int row : {1, 2}) {
        QWidget* focused = QApplication::focusWidget();
        // Focus is checked before each key press; if it had moved, the Down key would go to
        // another control.
        ASSERT_EQ(focused, &box) << row;
        QTest::keyClick(focused, Qt::Key_Down);
        ASSERT_TRUE(WaitForRender());
        EXPECT_EQ(box.currentIndex(), row);
        EXPECT_EQ(document_.Diagram().currentArea, row);
    }
}

TEST_F(ViewTest, HeldRenderRefusesCommandsUntilReleased)
{
    CVelkoraView& view = MakeView();
    QSignalSpy busy(&view, &CVelkoraView::busyChanged);
    // Holding the render must emit busyChanged exactly once, carrying true, and must grey the area
    // box.
    view.SetRenderHoldForTest(true);
    ASSERT_EQ(busy.count(), 1);
    EXPECT_TRUE(busy.at(0).at(0).toBool());
    EXPECT_FALSE(view.AreaBox()->isEnabled());

    const int beeps = ports_.BeepCount();
    // Control 1009 is the Draw->Screen button, pressed while the view is busy.
    static_cast<QAbstractButton*>(view.Control(1009))->click();
    EXPECT_EQ(ports_.BeepCount(), beeps + 1) << "Draw->Screen beeps once";
    EXPECT_FALSE(view.IsRendering() && view.Picture() != nullptr) << "and renders nothing";
    // While the hold is on, BeginBusy refuses a second holder and returns false.
    EXPECT_FALSE(view.BeginBusy(true));

    // Releasing the hold emits busyChanged with false, enables the box again and puts "Ready" in
    // the status bar.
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
    // A full render is started and left running.
    view.OnDrawToScreen();
    ASSERT_TRUE(view.IsRendering());
    // The two quick redraw requests arrive while the render is running. They must be merged into
    // one run that starts after the render ends.
    view.RedrawGraphRegion();
    view.RedrawGraphRegion();
    ASSERT_TRUE(finished.wait(20000));
    // When the first render finishes, the queued quick redraw is already running.
    EXPECT_TRUE(view.IsRendering()) << "the quick redraw follows the render";
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(view.IsRendering());
    // regionOnly marks the picture of the quick redraw as opposed to a full render.
    EXPECT_TRUE(view.Picture()->regionOnly);
    // A third render within 200 ms would mean the second request ran separately.
    EXPECT_FALSE(finished.wait(200)) << "asked twice, it ran once";
}

TEST_F(ViewTest, InvalidLayoutModeKeepsLayoutAndFormNumber)
{
    CVelkoraView& view = MakeView();
    // Control 1022 is the list. Its place is recorded to show that an invalid mode leaves it where
    // it was.
    const QRect list = view.Control(1022)->geometry();
    // Mode 3 is refused with one error message, and both the form number and the layout stay as
    // they were.
    view.SetLayoutMode(3, false);
    EXPECT_EQ(ports_.MessageTexts(), std::vector<std::string>{"Error SetMode:graphbitmap"});
    // MakeView leaves the view in form 1.
    EXPECT_EQ(view.FormNumber(), 1);
    EXPECT_EQ(view.Control(1022)->geometry(), list);

    // Mode 2 is accepted and changes the form number.
    view.SetLayoutMode(2, false);
    EXPECT_EQ(view.FormNumber(), 2);
    // The list's place is checked after a repeated call with the same mode, and by then it must
    // differ from its place in form 1.
    view.SetLayoutMode(2, false);
    EXPECT_NE(view.Control(1022)->geometry(), list) << "layout 2 places the list elsewhere";
}

TEST_F(ViewTest, BothFormsKeepPanelsListAndGraphApartAndShowTheLegendReadable)
{
    // The example as the screenshots show it, in the view of a window maximised on a 1600 x 1000
    // screen.
    ASSERT_TRUE(document_.Diagram().LoadText(VELKORA_SOURCE_DIR "/examples/rgb-systems.vkd", true));
    // The view is 1600 x 880, the view size stated for a maximised window on that screen.
    CVelkoraView& view = MakeView(QSize(1600, 880));
    // Form 2 is tried before form 1, so the switch is checked in both directions.
    for (const int form : {2, 1}) {
        SCOPED_TRACE(testing::Message() << "form " << form);
        view.SetLayoutMode(form, true);
        ASSERT_TRUE(WaitForRender());
        std::vector<ControlRect> rects;
        for (const FormControl& control : kFormControls) {
            // The rectangle is stored as left/top plus exclusive right/bottom, using left + width
            // rather than QRect::right(), which is one less.
            const QRect g = view.Control(control.id)->geometry();
            rects.push_back({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
        }
        const std::vector<std::string> coverings =
            velkora_test::FormCoverings(rects, view.GraphFrame(), view.SeparatorLines());
        EXPECT_TRUE(coverings.empty()) << velkora_test::Joined(coverings);
        // The legend inside the frame, its text as high as the form's captions: whole with no
        // scroll bar over it, or, where it is wider than its room (form 2), cut by the room with
        // its bar.
        const ViewPicture* picture = view.Picture();
        ASSERT_NE(picture, nullptr);
        // The legend's text must be at least as tall as one line of the form's font.
        EXPECT_GE(picture->legendTextHeight, QFontMetrics(view.Form()->font()).height());
        const QRect legend = view.LegendRect();
        EXPECT_EQ(legend.height(), picture->legend.Height());
        // The legend counts as whole when its shown width equals the width of its picture. Only
        // form 2 may cut it.
        const bool whole = legend.width() == picture->legend.Width();
        EXPECT_TRUE(whole || form == 2);
        // Control 1232 must be visible exactly when the legend is cut.
        EXPECT_EQ(view.Control(1232)->isVisible(), !whole);
        const ControlRect frame = view.GraphFrame();
        // The frame is turned into a QRect from its corner points, and the legend must lie within
        // it.
        EXPECT_TRUE(QRect(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom)).contains(legend));
        // Control 1233 stays hidden in both forms.
        EXPECT_FALSE(view.Control(1233)->isVisible());
    }
}

TEST_F(ViewTest, LegendPageRightAtNinetyFiveReachesTheEnd)
{
    CVelkoraView& view = MakeView();
    // The legend position is a fraction from 0 to 1. Here it starts at 0.95.
    view.LegendView().SetHorizontalPos(0.95);
    // A page step from 0.95 must stop exactly at the end, 1.0, and not run past it.
    static_cast<QScrollBar*>(view.Control(1232))->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(view.LegendView().HorizontalPos(), 1.0);
    static_cast<QScrollBar*>(view.Control(1232))->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // A single step back from 1.0 gives 0.99, so one step is 0.01 of the range: 1.0 - 0.01 = 0.99.
    EXPECT_DOUBLE_EQ(view.LegendView().HorizontalPos(), 0.99);
}

TEST_F(ViewTest, FormAndGroupBoxColours)
{
    CVelkoraView& view = MakeView();
    // A pixel 3 in from the form's bottom-right corner shows the form's own background colour.
    EXPECT_EQ(FormPixel(view, QPoint(view.Form()->width() - 3, view.Form()->height() - 3)), qRgb(230, 240, 250));
    // Inside the "Action" box, between the Draw->Screen and Bitmap File buttons.
    const QRect action = view.Control(1257)->geometry();
    const QRect draw = view.Control(1009)->geometry();
    // The point is 5 pixels right of the Draw->Screen button, at its vertical centre.
    const QPoint between(draw.right() + 5, draw.center().y());
    // This guard makes sure the sampled point falls inside the Action box, so the colour read is
    // the box's fill and not the form's.
    ASSERT_TRUE(action.contains(between));
    EXPECT_EQ(FormPixel(view, between), qRgb(200, 210, 255));
}

// The panel's captions are black while live; greyed ones keep the style's disabled colour.
TEST_F(ViewTest, GreyedPanelCaptionsReadAsGreyed)
{
    CVelkoraView& view = MakeView();
    // The style's disabled text colour is what greyed captions must keep.
    const QColor styleGrey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    // If the style's grey were black, live and greyed captions could not be told apart, and the
    // test would prove nothing.
    ASSERT_NE(styleGrey, QColor(Qt::black));
    // Only the palettes are compared. No control is disabled here, so each entry's Disabled colour
    // is read directly.
    for (const int id : {1045, 1046, 1047, 1074, 1075, 1076, 1077, 1078, 1079, 1567}) {
        const QPalette palette = view.Control(id)->palette();
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black)) << id;
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::WindowText), styleGrey) << id;
    }
}

TEST_F(ViewTest, CheckBoxAndRadioCaptionsFitTheirPlaces)
{
    for (const UiLanguage language : {UiLanguage::English, UiLanguage::Japanese}) {
        // The language is set before MakeView, so the view is built in it. The fixture sets
        // English again for each test and clears the override on teardown.
        SetUiLanguageOverride(language);
        // Each pass replaces the view from the previous language.
        CVelkoraView& view = MakeView();
        // "Graph element expansion" and the grid steps in their narrow rectangles; then the user
        // area's fineness radios, shown for a user area.
        for (const int id : {1045, 1047, 1046, 1074, 1075, 1076, 1077, 1078, 1079}) {
            const QWidget* button = view.Control(id);
            // Each caption's preferred width must fit the width the form gives it.
            EXPECT_LE(button->sizeHint().width(), button->width()) << id;
            // The font must not be shrunk below 9 pixels to make a caption fit.
            EXPECT_GE(QFontInfo(button->font()).pixelSize(), 9) << id;
        }
        // The push buttons and group boxes show their whole caption too.
        for (const int id : {1044, 1052, 1053, 1054, 1067, 1068, 1155, 1156, 1157, 1147}) {
            const auto* button = static_cast<const QAbstractButton*>(view.Control(id));
            // Eight pixels are left for the button's frame. The group boxes below allow 16 pixels
            // for their borders.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8) << id;
        }
        const auto* insert = static_cast<const QGroupBox*>(view.Control(1258));
        // Control 1258 is the "Item Insert" box, whose title must fit inside its frame.
        EXPECT_LE(insert->fontMetrics().horizontalAdvance(insert->title()), insert->width() - 16);
        for (const int id : {1257, 1259}) {
            // Controls 1257 and 1259 are painted group boxes whose caption comes from Caption()
            // rather than title().
            const auto* box = static_cast<const ColorGroupBox*>(view.Control(id));
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->Caption()), box->width() - 16) << id;
        }
    }
}

TEST_F(ViewTest, TheFormSpeaksTheInterfaceLanguage)
{
    struct Case {
        UiLanguage language;
        int id;
        const char* caption;
    };
    // Each case builds a fresh view in its language and reads one control's caption.
    const Case cases[] = {
        {UiLanguage::English, 1258, "Item Insert"}, {UiLanguage::English, 1157, "New"},
        {UiLanguage::English, 1045, "MainGrid"},    {UiLanguage::English, 1046, "Graph element expansion"},
        {UiLanguage::Japanese, 1258, "アイテム挿入"}, {UiLanguage::Japanese, 1259, "グラフエリア/スケール"},
        {UiLanguage::Japanese, 1067, "上へ"},         {UiLanguage::Japanese, 1155, "編集"},
        {UiLanguage::Japanese, 1147, "基本設定"},     {UiLanguage::Japanese, 1047, "副グリッド"},
        {UiLanguage::Japanese, 1046, "グラフ要素の拡大"}, {UiLanguage::Japanese, 1044, "RGBW"},
    };
    for (const Case& c : cases) {
        SetUiLanguageOverride(c.language);
        CVelkoraView& view = MakeView();
        const QWidget* control = view.Control(c.id);
        QString caption;
        // The caption is read according to the control's type: the title of a QGroupBox, Caption()
        // for ColorGroupBox, otherwise the button text. qobject_cast returns null when the type
        // does not match.
        if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
            caption = box->title();
        } else if (const auto* painted = qobject_cast<const ColorGroupBox*>(control)) {
            caption = painted->Caption();
        } else {
            caption = static_cast<const QAbstractButton*>(control)->text();
        }
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.id;
        // List column 3 carries the Name header with two leading spaces in both languages.
        EXPECT_EQ(view.ItemList()->model()->headerData(3, Qt::Horizontal).toString(),
                  QString::fromUtf8(c.language == UiLanguage::Japanese ? "  名前" : "  Name"));
    }
}

// A first start without settings: New data keeps the standard luminance of 100 on the form and in
// the settings written at close.
TEST_F(ViewTest, NewDataKeepsTheStandardLuminanceOfTheSettings)
{
    // ProcessDefaultLuminance is shared across the process. It is saved here and stored back at
    // the end so that other tests see their own value.
    const double before = ProcessDefaultLuminance.load();
    CVelkoraView& view = MakeView();
    const auto caption = [&] { return static_cast<QLabel*>(view.Control(1483))->text(); };
    // Before any data exists, the caption already reads the standard luminance of 100.
    EXPECT_EQ(caption(), "Default Y=100");
    document_.NewData(false);
    ASSERT_TRUE(WaitForRender());
    EXPECT_EQ(caption(), "Default Y=100");
    EXPECT_EQ(document_.Diagram().defaultLuminance, 100.0);
    // A separate store keeps what WriteSettings writes apart from what the fixture's store
    // supplied.
    MemorySettingsStore atClose;
    view.WriteSettings(atClose);
    // The fallback of 0 makes a missing key fail instead of passing as 100.
    EXPECT_EQ(atClose.GetInt("COLORSPACE", "DEFAULT_LUMINANCE", 0), 100);
    ProcessDefaultLuminance.store(before);
}

TEST_F(ViewTest, CloseQuestionOnlyForModifiedDiagrams)
{
    CVelkoraView& view = MakeView();
    // An unmodified diagram closes without asking anything.
    document_.Diagram().modified = false;
    EXPECT_TRUE(document_.CanCloseDocument());
    EXPECT_TRUE(ports_.Messages().empty());

    // A diagram made by New has no file: Yes finds nowhere to save it (no frame asks) and stays.
    document_.Diagram().modified = true;
    struct Case {
        MessageAnswer answer;
        bool closes;
    };
    // Cancel keeps the document open, No closes it without saving, and Yes stays open because a
    // diagram made by New has no file to save to.
    for (const Case& c : {Case{MessageAnswer::Cancel, false}, Case{MessageAnswer::No, true},
                          Case{MessageAnswer::Yes, false}}) {
        // The recorded messages are cleared, so each case sees exactly its own question.
        ports_.Clear();
        ports_.QueueAnswer(c.answer);
        EXPECT_EQ(document_.CanCloseDocument(), c.closes);
        ASSERT_EQ(ports_.Messages().size(), 1U);
        EXPECT_EQ(ports_.Messages()[0].text, "Is the changed data saved? ");
        EXPECT_EQ(ports_.Messages()[0].caption, "check whether data is saved");
        // Asking the question must not leave the view in the busy state.
        EXPECT_FALSE(view.IsBusy());
    }
    // While a render holds the busy state, the close is refused.
    view.SetRenderHoldForTest(true);
    EXPECT_FALSE(document_.CanCloseDocument()) << "busy: the close is refused";
    view.SetRenderHoldForTest(false);
}

TEST_F(ViewTest, ReadoutShowsOwnPixelsAndWhyTheScreenCannotBeRead)
{
    ChromaticityFigure& diagram = document_.Diagram();
    // A user area is inserted, and its background paint and all grids are switched off. The pixel
    // read inside the plot then shows only the graph area colour.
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
    // The readout lists the low byte first: 0xFA = 250, 0xF0 = 240, 0xE6 = 230, giving "250, 240,
    // 230".
    diagram.style.graphAreaColour = 0xE6F0FA;
    // The setting is stored before MakeView, whose ReadSettings picks it up.
    store_.SetInt("SCREENMONITOR", "COLORRGB", 1);
    CVelkoraView& view = MakeView();
    view.UpdateGraph(2);
    ASSERT_TRUE(WaitForRender());

    // The left button held still inside the box: a readout every pass.
    const QRect plot = view.PlotRect();
    MouseStateMon& mouse = view.MouseState();
    // The mouse state is set directly instead of through events. `move` equal to `current` means
    // the pointer is held still.
    mouse.leftDown = true;
    mouse.current = {plot.left() + 20, plot.top() + 20};
    mouse.move = mouse.current;
    // A single monitor pass at the present time is enough to produce a readout.
    view.Monitor().Pass(MouseMonitor::Clock::now());
    EXPECT_EQ(status_.readout, "250, 240, 230");

    // Over control 1259, outside the view's own picture, the readout shows resource text 13030
    // instead of a colour.
    mouse.move = {view.Control(1259)->geometry().center().x(), view.Control(1259)->geometry().center().y()};
    view.Monitor().Pass(MouseMonitor::Clock::now());
    EXPECT_EQ(status_.readout, LoadResString(13030));
    // The button is released so the shared mouse state is not left pressed.
    mouse.leftDown = false;
}

}  // namespace
}  // namespace Brisol

namespace Brisol {
namespace {

TEST(AreaBoxWidget, RowsKeepTheirLongTextsAndRefuseOutOfRangePositions)
{
    // The box is tested on its own, without a view. The label stands as its companion that shows
    // the long text.
    PreUpdateCBox box;
    QLabel companion;
    box.SetCompanion(&companion);
    EXPECT_EQ(box.InsertRow(0, "first", "CIE1931xy"), 0);
    // An index equal to the row count, here 1, appends.
    EXPECT_EQ(box.InsertRow(1, "last", "CIE1976uv"), 1) << "at the row count it appends";
    // With two rows, index 3 lies beyond the end, and the insert fails with -1.
    EXPECT_EQ(box.InsertRow(3, "beyond", "x"), -1) << "one past the row count fails";
    EXPECT_EQ(box.InsertRow(-1, "before", "x"), -1);
    // Inserting at index 1 moves "last" down to row 2, as the long-text check below shows.
    EXPECT_EQ(box.InsertRow(1, "middle", "CIELAB"), 1);
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(1), " middle");
    EXPECT_EQ(box.LongText(2), "CIE1976uv");
    // Unlike InsertRow, ReplaceRow needs an existing row, so index 3, equal to the count, fails.
    EXPECT_EQ(box.ReplaceRow(3, "x", "y"), -1);
    EXPECT_EQ(box.ReplaceRow(0, "renamed", "CIE1964xy"), 0);
    EXPECT_EQ(box.itemText(0), " renamed");
    // Selecting row 2 copies its long text into the companion label.
    box.SelectRow(2);
    EXPECT_EQ(companion.text(), "CIE1976uv");
    // The plain Qt call setCurrentIndex updates the companion too.
    box.setCurrentIndex(0);
    EXPECT_EQ(companion.text(), "CIE1964xy") << "the companion follows the selection";
    // Deleting row 1 moves the former row 2 up to row 1, and its long text goes with it.
    box.DeleteRow(1);
    EXPECT_EQ(box.LongText(1), "CIE1976uv");
}

}  // namespace
}  // namespace Brisol

namespace Brisol {
namespace {

TEST_F(ViewTest, VisibleAreaSettingsGoIntoTheCurrentOrTheDefaultAreas)
{
    CVelkoraView& view = MakeView();
    // The handler reads its values from the shared property, so the property is set before each
    // call.
    ChromaDiagramProperty shared;
    shared.paint = false;
    shared.transmittance = 0.25;
    SharedChromaDiagramProperty().Set(shared);

    // A default area is current: the three default areas take the settings.
    ASSERT_TRUE(view.OnVisibleAreaPropertyChanged("Visible area: paint", false));
    // The document at this point holds only default areas, and every one of them must carry the
    // new settings.
    for (const PlotScaleAndArea& area : document_.Diagram().areas) {
        EXPECT_FALSE(area.background.paint);
        EXPECT_EQ(area.background.transmittance, 0.25);
    }
    EXPECT_EQ(document_.UndoRing().Current().label, "Visible area: paint");
    EXPECT_TRUE(document_.Diagram().modified);
    EXPECT_FALSE(view.IsBusy());
    // Control 1256 reports which areas are not painted.
    EXPECT_EQ(static_cast<QLabel*>(view.Control(1256))->text(), "Not Paint: Field 2\n");

    // A user area is current: it alone takes them.
    document_.Diagram().InsertGraphArea();
    // In this test, area 0 is the user area made current. Area 1 keeps the earlier 0.25, which
    // shows that only the current area changed.
    document_.Diagram().currentArea = 0;
    shared.transmittance = 0.5;
    SharedChromaDiagramProperty().Set(shared);
    ASSERT_TRUE(view.OnVisibleAreaPropertyChanged("Visible area: paint", false));
    EXPECT_EQ(document_.Diagram().areas[0].background.transmittance, 0.5);
    EXPECT_EQ(document_.Diagram().areas[1].background.transmittance, 0.25);

    // While busy, the handler refuses and returns false.
    view.SetRenderHoldForTest(true);
    EXPECT_FALSE(view.OnVisibleAreaPropertyChanged("Visible area: paint", false)) << "refused while busy";
    view.SetRenderHoldForTest(false);
}

TEST_F(ViewTest, ItemAtListPosition)
{
    ASSERT_TRUE(document_.Diagram().LoadText(ExamplePath(), true));
    CVelkoraView& view = MakeView();
    // For a diagram with three items, only positions 0 to 2 return an item.
    EXPECT_EQ(view.GetItemAt(-1), nullptr);
    EXPECT_EQ(view.GetItemAt(3), nullptr);
    ASSERT_NE(view.GetItemAt(2), nullptr);
    // The returned pointer is the document's own item, not a copy.
    EXPECT_EQ(view.GetItemAt(2), document_.Diagram().items[2].get());
}

}  // namespace
}  // namespace Brisol

namespace Brisol {
namespace {

// Answers every question with Cancel and notes the thread it was asked on.
class ThreadNotingPrompt final : public PromptPort {
public:
    // Records the question text and whether it was asked on the application's thread, then always
    // answers Cancel.
    MessageAnswer ShowMessage(std::string_view text, std::string_view, MessageButtons, MessageIcon) override
    {
        questions.emplace_back(text);
        // qApp->thread() is the thread that owns the application object, which is the user
        // interface thread.
        onUiThread.push_back(QThread::currentThread() == qApp->thread());
        return MessageAnswer::Cancel;
    }
    // Beeps are ignored; this prompt counts only questions.
    void Beep() override {}
    std::vector<std::string> questions;
    std::vector<bool> onUiThread;
};

TEST_F(ViewTest, RendersQuestionIsAskedOnTheUserInterfaceThread)
{
    ChromaticityFigure& diagram = document_.Diagram();
    diagram.InsertGraphArea();
    PlotScaleAndArea& area = *diagram.GetCurrentGraphArea();
    area.xGrid.automaticStep = false;
    // A fixed x step of 0.0001 gives so many grid lines that the render stops to ask about them.
    area.xGrid.step = 0.0001;
    CVelkoraView& view = MakeView();
    ThreadNotingPrompt prompt;
    // The prompt must be in place before the render starts.
    InstallPromptPort(&prompt);
    view.OnDrawToScreen();
    ASSERT_TRUE(WaitForRender());
    // ports_ is reinstalled before any assertion. An early return would otherwise leave the port
    // pointing at the local prompt after it is destroyed.
    InstallPromptPort(&ports_);
    ASSERT_EQ(prompt.questions.size(), 1U);
    EXPECT_NE(prompt.questions[0].find("Unusually large number of graduation lines"), std::string::npos);
    // The render asks from another thread, and the question must reach the user interface thread.
    EXPECT_TRUE(prompt.onUiThread[0]);
    ASSERT_NE(view.Picture(), nullptr);
    // A picture exists, but answering Cancel leaves it unrendered.
    EXPECT_FALSE(view.Picture()->rendered) << "Cancel stops the render";
    ASSERT_GE(status_.texts.size(), 2U);
    // The failure text comes second to last, followed by "Ready" as the last status text.
    EXPECT_EQ(status_.texts[status_.texts.size() - 2], "Fail in Graph Update");
    EXPECT_EQ(status_.texts.back(), "Ready");
    EXPECT_FALSE(view.IsBusy());
}

}  // namespace
}  // namespace Brisol

namespace Brisol {
namespace {

TEST_F(ViewTest, ButtonsAndPointerAreRecordedForTheMonitor)
{
    ChromaticityFigure& diagram = document_.Diagram();
    diagram.InsertGraphArea();
    CVelkoraView& view = MakeView();
    view.UpdateGraph(2);
    ASSERT_TRUE(WaitForRender());
    const QRect plot = view.PlotRect();
    ASSERT_TRUE(plot.isValid());

    // A press outside the graph is not recorded; inside it is, with the monitor running, also
    // beside the plot frame where its edges are dragged.
    const QPoint outside = view.GraphRect().topLeft() - QPoint(5, 5);
    QTest::mousePress(view.Form(), Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_FALSE(view.MouseState().leftDown);
    QTest::mouseRelease(view.Form(), Qt::LeftButton, Qt::NoModifier, outside);
    // Five pixels past the plot's bottom-right corner is still inside the graph, where the plot's
    // edges are dragged.
    const QPoint besideFrame = plot.bottomRight() + QPoint(5, 5);
    ASSERT_TRUE(view.GraphRect().contains(besideFrame));
    QTest::mousePress(view.Form(), Qt::LeftButton, Qt::NoModifier, besideFrame);
    EXPECT_TRUE(view.MouseState().leftDown);
    QTest::mouseRelease(view.Form(), Qt::LeftButton, Qt::NoModifier, besideFrame);
    const QPoint inside = plot.center();
    QTest::mousePress(view.Form(), Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_TRUE(view.MouseState().leftDown);
    EXPECT_EQ(view.MouseState().current, (MonitorPoint{inside.x(), inside.y()}));
    // Releasing 3 pixels to the right moves `current` to the release point.
    QTest::mouseRelease(view.Form(), Qt::LeftButton, Qt::NoModifier, inside + QPoint(3, 0));
    EXPECT_FALSE(view.MouseState().leftDown);
    EXPECT_EQ(view.MouseState().current, (MonitorPoint{inside.x() + 3, inside.y()}));

    // A release while a render holds the busy state still counts: the monitor must not go on
    // stepping for a button that is up.
    QTest::mousePress(view.Form(), Qt::LeftButton, Qt::NoModifier, inside);
    // The hold begins after the press, so the release arrives while the view is busy.
    view.SetRenderHoldForTest(true);
    QTest::mouseRelease(view.Form(), Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_FALSE(view.MouseState().leftDown);
    // With the button up, the monitor must not ask for further passes.
    EXPECT_FALSE(view.Monitor().NeedsPasses());
    view.SetRenderHoldForTest(false);

    // The divider: within 7 pixels of the graph's top edge, in layout 1 only.
    const QRect graph = view.GraphRect();
    // In form 1, where MakeView leaves the view, the divider counts within 7 pixels of the graph's
    // top edge. That means -7 and +7 hit, -8 misses, and a point left of the graph misses.
    EXPECT_TRUE(view.IsOverLayoutDivider({graph.left() + 10, graph.top() - 7}));
    EXPECT_TRUE(view.IsOverLayoutDivider({graph.left() + 10, graph.top() + 7}));
    EXPECT_FALSE(view.IsOverLayoutDivider({graph.left() + 10, graph.top() - 8}));
    EXPECT_FALSE(view.IsOverLayoutDivider({graph.left() - 1, graph.top()}));
}

TEST_F(ViewTest, DragStepEditsTheAreaAndRedrawsIt)
{
    ChromaticityFigure& diagram = document_.Diagram();
    diagram.InsertGraphArea();
    CVelkoraView& view = MakeView();
    view.UpdateGraph(2);
    ASSERT_TRUE(WaitForRender());
    // unitsPerPixelX converts pixels of drag into diagram units.
    const double units = view.Picture()->unitsPerPixelX;
    const double xMax = document_.Diagram().GetCurrentGraphArea()->xMax;
    const QPoint start = view.PlotRect().center();
    // The transform status is set directly to choose an x-extending drag without any mouse events.
    view.MouseState().transformStatus = kCutExtendX;
    view.MouseState().current = {start.x(), start.y()};
    // A drag 10 pixels to the right must raise xMax by 10 × units; with 0.001 units per pixel,
    // that is 0.01.
    view.OnDragStep(start + QPoint(10, 0));
    EXPECT_TRUE(view.IsRendering()) << "a quick redraw";
    ASSERT_TRUE(WaitForRender());
    EXPECT_TRUE(view.Picture()->regionOnly);
    // The tolerance of 1e-12 allows only floating-point rounding.
    EXPECT_NEAR(document_.Diagram().GetCurrentGraphArea()->xMax, xMax + 10 * units, 1e-12);
    // After the step, `current` moves to the drag point, ready for the next step.
    EXPECT_EQ(view.MouseState().current, (MonitorPoint{start.x() + 10, start.y()}));
}

}  // namespace
}  // namespace Brisol
