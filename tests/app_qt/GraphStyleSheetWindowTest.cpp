// The graph style sheet and the legend format dialog opened from the real main window on the
// offscreen platform: typed values reach the diagram in one undo step, Cancel leaves no trace, the
// two plot switches are saved where they belong, and the sheet remembers its page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/CommandIds.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtStyleDialogs.h"
#include "app/window/qt/StyleCommandRoutes.h"
#include "controls/qt/CResizeSheet.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeItemDialogs.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

using velkora_test::OnNextModal;
using velkora_test::Named;

// Every fixture loads this example diagram, and the tests rely on its starting style: a non-zero
// low byte in the graph area colour, the axes plot on, the fringe plot off, a positive legend
// spacing and a remembered sheet page of 1.
const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";

// Replaces the text of `box` as typed, leaving the focus in it.
void Type(QLineEdit& box, const QString& text)
{
    // The box takes the focus first so the key clicks reach it, and selectAll makes the typed text
    // replace the old value instead of adding to it.
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
}

// This assumes the modal widget is a CResizeSheet, because a static_cast does no check, so call it
// only with the style sheet.
QTabWidget& Tabs(QWidget& sheet) { return *static_cast<CResizeSheet&>(sheet).Tabs(); }

// Each test starts from the real main window with its view, the item and style command routes
// connected, and the example loaded and fully drawn.
class GraphStyleSheetWindowTest : public ::testing::Test {
protected:
    GraphStyleSheetWindowTest()
    {
        // Forcing English makes the undo labels compared below match, and the destructor clears
        // this override again.
        SetUiLanguageOverride(UiLanguage::English);
        view_ = new CVelkoraView(doc_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        frame_.resize(1280, 900);
        frame_.show();
        // The style routes take *items_ by reference, so the item routes must exist first, and the
        // destructor tears them down in the reverse order.
        items_ = ConnectItemCommands(frame_, *view_, doc_);
        routes_ = ConnectStyleCommands(frame_, *view_, doc_, *items_, styles_, calculator_, catalog_);
        // A failed load is recorded here, but the constructor carries on, so the test still runs
        // and reports its own failures too.
        EXPECT_TRUE(doc_.LoadDataFile(kExample));
        WaitForRender();
    }
    ~GraphStyleSheetWindowTest() override
    {
        // routes_ is reset before items_ because it was built on top of it.
        routes_.reset();
        items_.reset();
        SetUiLanguageOverride(std::nullopt);
    }

    void WaitForRender()
    {
        // When nothing is drawing, this returns at once, and otherwise it waits up to 20 s for the
        // render to finish. The ASSERT ends only this helper, not the test.
        QSignalSpy finished(view_, &CVelkoraView::renderFinished);
        if (view_->IsRendering()) {
            ASSERT_TRUE(finished.wait(20000));
        }
    }

    void ClickGraphColorStyle()
    {
        // The click opens the sheet modally, so the callback given to OnNextModal beforehand must
        // close it, or the click never returns.
        QTest::mouseClick(view_->Control(StyleCommand::kGraphColorStyleButton), Qt::LeftButton);
        WaitForRender();
    }

    std::string Saved()
    {
        // The document is saved into the temp folder and read back whole. If the save fails, that
        // is recorded and the text returned may be empty.
        const std::string path = folder_.Folder() + "/saved.vkd";
        EXPECT_TRUE(doc_.SaveDataFile(path));
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Members are built in declaration order, so folder_ and store_ come before doc_, doc_ before
    // frame_, and frame_ before styles_, each of which uses the earlier ones.
    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
    CVelkoraView* view_ = nullptr;
    QtDialogCatalog catalog_;
    QtStyleDialogs styles_{&frame_};
    FakeItemDialogs calculator_;
    std::unique_ptr<ItemListRoutes> items_;
    std::unique_ptr<StyleCommandRoutes> routes_;
};

TEST_F(GraphStyleSheetWindowTest, TypedColourAndWidthReachTheDiagramInOneStep)
{
    // The copy is taken before the edit, and the ASSERT makes sure that typing 0 really changes
    // the low byte.
    const GraphViewProperty before = doc_.Diagram().style;
    ASSERT_NE(before.graphAreaColour & 0xFF, 0);
    // The undo index is recorded so the test can prove that both typed values together add exactly
    // one undo entry.
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& sheet) {
        Type(Named<QLineEdit>(sheet, QStringLiteral("c125_R")), QStringLiteral("0"));
        Tabs(sheet).setCurrentIndex(1);
        Type(Named<QLineEdit>(sheet, QStringLiteral("box_Frame")), QStringLiteral("2"));
        static_cast<CResizeSheet&>(sheet).OkButton()->click();  // the frame box keeps the focus
    });
    ClickGraphColorStyle();
    const GraphViewProperty& style = doc_.Diagram().style;
    // Only the low byte may change. The mask 0xFFFF00 checks that the other two colour bytes keep
    // their old values.
    EXPECT_EQ(style.graphAreaColour & 0xFF, 0);
    EXPECT_EQ(style.graphAreaColour & 0xFFFF00, before.graphAreaColour & 0xFFFF00);
    // The 2 typed in the frame box is stored as 14.0 in the style.
    EXPECT_EQ(style.frameWidth, 14.0);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Graph Style Edit");
    // Undo once the redraw after the edit has given the view back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view_->IsRendering(); }));
    // Any message the undo shows is answered with Ok.
    ports_.QueueAnswer(MessageAnswer::Ok);
    doc_.OnEditUndo();
    EXPECT_EQ(doc_.Diagram().style.graphAreaColour, before.graphAreaColour);
    EXPECT_EQ(doc_.Diagram().style.frameWidth, before.frameWidth);
}

TEST_F(GraphStyleSheetWindowTest, CancelLeavesNoTrace)
{
    const GraphViewProperty before = doc_.Diagram().style;
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& sheet) {
        Type(Named<QLineEdit>(sheet, QStringLiteral("c125_R")), QStringLiteral("0"));
        // A second control is changed too before Cancel, and neither change may reach the diagram.
        Named<QAbstractButton>(sheet, QStringLiteral("c1144")).click();
        static_cast<CResizeSheet&>(sheet).CancelButton()->click();
    });
    ClickGraphColorStyle();
    EXPECT_EQ(doc_.Diagram().style.graphAreaColour, before.graphAreaColour);
    EXPECT_EQ(doc_.Diagram().style.frameColour, before.frameColour);
    // No undo entry is added either.
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps);
}

TEST_F(GraphStyleSheetWindowTest, AxisAndFringePlotAreSavedWhereTheyBelong)
{
    ASSERT_TRUE(doc_.Diagram().style.originAxesPlot);
    ASSERT_FALSE(doc_.Diagram().style.fringeMarginPlot);
    OnNextModal([](QWidget& sheet) {
        Tabs(sheet).setCurrentIndex(1);
        Named<QCheckBox>(sheet, QStringLiteral("c1077")).setChecked(false);  // "Axis Plot"
        Named<QCheckBox>(sheet, QStringLiteral("c1076")).setChecked(true);   // "Fringe Plot"
        static_cast<CResizeSheet&>(sheet).OkButton()->click();
    });
    ClickGraphColorStyle();
    // The switches are checked in the saved file text. On a failure, the first 2000 characters of
    // the file are printed to help.
    const std::string text = Saved();
    EXPECT_NE(text.find("CLIP_AREA\t\t21\n"), std::string::npos) << text.substr(0, 2000);
    EXPECT_NE(text.find("FRINGE\t0\t2.000000\t1\n"), std::string::npos);
}

TEST_F(GraphStyleSheetWindowTest, TheSheetStartsOnTheRememberedPage)
{
    // The value starts at -1, so a sheet that never opened makes the check fail.
    int opened = -1;
    OnNextModal([&opened](QWidget& sheet) {
        opened = Tabs(sheet).currentIndex();
        Tabs(sheet).setCurrentIndex(2);
        static_cast<CResizeSheet&>(sheet).OkButton()->click();
    });
    // This opens the sheet through the menu command, and the later opens use the button, so both
    // paths share the remembered page.
    frame_.Action(Command::kEditGraphStyle)->trigger();
    WaitForRender();
    EXPECT_EQ(opened, 1);

    OnNextModal([&opened](QWidget& sheet) {
        opened = Tabs(sheet).currentIndex();
        // The page changed before Cancel is not kept: the next two opens both start on page 2,
        // which was set before OK.
        Tabs(sheet).setCurrentIndex(0);
        static_cast<CResizeSheet&>(sheet).CancelButton()->click();
    });
    ClickGraphColorStyle();
    EXPECT_EQ(opened, 2);

    OnNextModal([&opened](QWidget& sheet) {
        opened = Tabs(sheet).currentIndex();
        static_cast<CResizeSheet&>(sheet).CancelButton()->click();
    });
    ClickGraphColorStyle();
    EXPECT_EQ(opened, 2);
}

TEST_F(GraphStyleSheetWindowTest, LegendFormatStoresTheSpacingInOneStep)
{
    ASSERT_GT(doc_.Diagram().style.legendSpacing, 0.0);
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& dialog) {
        // After c1076 is cleared and c1 is clicked, the legend spacing becomes 0.0 in one undo
        // step.
        Named<QCheckBox>(dialog, QStringLiteral("c1076")).setChecked(false);
        Named<QAbstractButton>(dialog, QStringLiteral("c1")).click();
    });
    frame_.Action(Command::kLegendFormat)->trigger();
    WaitForRender();
    EXPECT_EQ(doc_.Diagram().style.legendSpacing, 0.0);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "The format of the legend has been changed");
}

}  // namespace
}  // namespace Brisol
