// The style commands on the real main window, offscreen: greyed while this build has no dialog for
// them (form buttons, menu commands, graph and legend menu entries), and reaching their dialogs
// once it has.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "app/dialogports/ItemDialogPort.h"
#include "app/document/GraphAreaCommands.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/CommandIds.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/StyleCommandRoutes.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeItemDialogs.h"
#include "tests/app/FakeStyleDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace C = GraphCommand;

class StyleCommandsWindow : public ::testing::Test {
protected:
    StyleCommandsWindow()
    {
        // English is forced so the captions and pane texts the window builds come out in one
        // language; the destructor lifts the override again.
        SetUiLanguageOverride(UiLanguage::English);
        // The view is built, given its settings and initially updated before the frame takes it
        // with SetView, and the fixture keeps it only as a raw pointer.
        view_ = new CVelkoraView(doc_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        // The item routes are connected here because every test passes them on to
        // ConnectStyleCommands, which each test calls itself with the dialog catalog it wants.
        items_ = ConnectItemCommands(frame_, *view_, doc_);
    }
    ~StyleCommandsWindow() override
    {
        // Both route sets are dropped explicitly, style before item, while frame, view and
        // document are still alive and before the language override is lifted.
        routes_.reset();
        items_.reset();
        SetUiLanguageOverride(std::nullopt);
    }

    // The command constants are unsigned while Control takes an int; the result is the enabled
    // state of the form control with that id.
    bool ButtonEnabled(unsigned id) const { return view_->Control(static_cast<int>(id))->isEnabled(); }
    // Whether the graph or legend menu offers entry `id`.
    bool MenuOffers(bool legend, unsigned id) const
    {
        // The entries are walked in order and the enabled flag of the first entry with this
        // command is returned.
        for (const ContextMenuEntry& entry : view_->AreaCommands().MenuAt(legend).entries) {
            if (entry.command == id) {
                return entry.enabled;
            }
        }
        // An id with no entry records a non-fatal failure and reads as false, so an EXPECT_FALSE
        // on a missing entry still fails the test.
        ADD_FAILURE() << "no entry " << id;
        return false;
    }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    // The document needs store_ and folder_ already built, and frame_ needs doc_; the order of the
    // member declarations is what gives that.
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
    CVelkoraView* view_ = nullptr;
    std::unique_ptr<ItemListRoutes> items_;
    std::unique_ptr<StyleCommandRoutes> routes_;
};

TEST_F(StyleCommandsWindow, WithoutTheirDialogsTheCommandsAreGreyed)
{
    // With a catalog that has no dialogs, connecting must grey the two form buttons, the four menu
    // commands and the style entries of both context menus.
    const AbsentItemDialogs catalog;
    routes_ = ConnectStyleCommands(frame_, *view_, doc_, *items_, catalog);
    EXPECT_FALSE(ButtonEnabled(StyleCommand::kGraphColorStyleButton));
    EXPECT_FALSE(ButtonEnabled(StyleCommand::kBaseSettingButton));
    for (const unsigned id : {Command::kEditGraphColor, Command::kEditGraphStyle, Command::kLegendFormat,
                              Command::kStandardLuminance}) {
        // Asserting first stops the loop before a missing action would be dereferenced on the next
        // line.
        ASSERT_NE(frame_.Action(id), nullptr) << id;
        EXPECT_FALSE(frame_.Action(id)->isEnabled()) << id;
    }
    EXPECT_FALSE(MenuOffers(false, C::kGraphColor));
    EXPECT_FALSE(MenuOffers(false, C::kGraphStyle));
    EXPECT_FALSE(MenuOffers(true, C::kLegendEditItem));
    EXPECT_FALSE(MenuOffers(true, C::kLegendFormat));
    // Copy Legend stays enabled, which shows that only the style entries of the legend menu are
    // greyed, not the whole menu.
    EXPECT_TRUE(MenuOffers(true, C::kCopyLegend)) << "not a style entry";
}

TEST_F(StyleCommandsWindow, WithTheirDialogsTheButtonsAndCommandsOpenThem)
{
    FakeStyleDialogs dialogs;
    FakeItemDialogs calculator;
    // Every dialog is answered with cancel, so each command only opens its dialog and leaves the
    // document unchanged.
    dialogs.answerOk = false;
    calculator.calcOk = {false};
    // The same FakeStyleDialogs object is passed for two of the dialog ports, so its call lists
    // collect what both of them receive.
    routes_ = ConnectStyleCommands(frame_, *view_, doc_, *items_, dialogs, calculator, dialogs);
    ASSERT_TRUE(ButtonEnabled(StyleCommand::kGraphColorStyleButton));
    ASSERT_TRUE(ButtonEnabled(StyleCommand::kBaseSettingButton));
    EXPECT_TRUE(MenuOffers(false, C::kGraphStyle));
    EXPECT_TRUE(MenuOffers(true, C::kLegendFormat));

    QTest::mouseClick(view_->Control(StyleCommand::kGraphColorStyleButton), Qt::LeftButton);
    QTest::mouseClick(view_->Control(StyleCommand::kBaseSettingButton), Qt::LeftButton);
    frame_.Action(Command::kEditGraphStyle)->trigger();
    frame_.Action(Command::kLegendFormat)->trigger();
    // Of the four commands, the colour-style button and Edit Graph Style are expected to reach the
    // style sheet; the second of those calls, from the menu command, opens it at page 1.
    ASSERT_EQ(dialogs.sheetCalls.size(), 2U);
    EXPECT_EQ(dialogs.sheetCalls[1].page, 1);
    EXPECT_EQ(dialogs.legendCalls.size(), 1U);
    // The one remaining command, the base-setting button, is expected to reach the calculator
    // dialog once.
    EXPECT_EQ(calculator.calcRequests.size(), 1U);
    // None of the four commands leaves the view holding its busy state.
    EXPECT_FALSE(view_->IsBusy());
}

TEST_F(StyleCommandsWindow, ADoubleClickBesideThePlotFrameOpensTheStyleSheet)
{
    FakeStyleDialogs dialogs;
    FakeItemDialogs calculator;
    dialogs.answerOk = false;
    routes_ = ConnectStyleCommands(frame_, *view_, doc_, *items_, dialogs, calculator, dialogs);
    // The window is sized and shown and the example loaded, so the view renders a real picture
    // whose plot frame can be hit.
    frame_.resize(1280, 900);
    frame_.show();
    ASSERT_TRUE(doc_.LoadDataFile(std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd"));
    QSignalSpy finished(view_, &CVelkoraView::renderFinished);
    // Each wait gives up after 20 s; a timeout returns false and ends the loop, so a render that
    // never finishes fails the picture check below rather than hanging the test.
    while (view_->IsBusy() && finished.wait(20000)) {
    }
    const ViewPicture* picture = view_->Picture();
    ASSERT_NE(picture, nullptr);
    const QRect graph = view_->GraphRect();
    // The point lies halfway between plotTop and plotBottom and 3 pixels right of plotRight, moved
    // by the graph rectangle's top-left into form coordinates; the assertion keeps it inside the
    // graph area.
    const int middleY = (picture->plotTop + picture->plotBottom) / 2;
    const QPoint beside = graph.topLeft() + QPoint(picture->plotRight + 3, middleY);
    ASSERT_TRUE(graph.contains(beside));
    QTest::mouseDClick(view_->Form(), Qt::LeftButton, {}, beside);
    EXPECT_EQ(dialogs.sheetCalls.size(), 1U);
    // Inside the frame it is the area's sheet that opens, not this one.
    QTest::mouseDClick(view_->Form(), Qt::LeftButton, {},
                       graph.topLeft() + QPoint((picture->plotLeft + picture->plotRight) / 2, middleY));
    // The count stays at one: the double-click at the middle of the plot does not add a call to
    // this sheet.
    EXPECT_EQ(dialogs.sheetCalls.size(), 1U);
    EXPECT_FALSE(view_->IsBusy());
}

}  // namespace
}  // namespace Brisol
