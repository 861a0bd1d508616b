// The style commands over a headless view and fake dialogs: the graph style sheet, the legend
// format, the legend's Edit Item and the Base Setting; what each offers its dialog, what it takes
// back, the busy refusals and what is greyed while a dialog is missing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/document/DocumentPorts.h"
#include "app/document/GraphAreaCommands.h"
#include "app/document/StyleCommands.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "app/state/CommandIds.h"
#include "core/ScaleType.h"
#include "core/StringTable.h"
#include "items/RGBW_Item.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeItemDialogs.h"
#include "tests/app/FakeStyleDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace C = GraphCommand;
namespace S = StyleCommand;

// A headless view for both the StyleView and ViewPort sides, so tests can check that every busy
// token taken was given back by comparing taken with given.
class FakeStyleView final : public StyleView, public ViewPort {
public:
    // A refusal is not counted, so a command turned away by a busy view leaves both counters at
    // zero; ABusyViewRefusesWithThePartsTexts relies on given staying 0.
    bool BeginBusy() override
    {
        if (busy) {
            return false;
        }
        ++taken;
        return true;
    }
    void EndBusy() override { ++given; }
    void UpdateGraph(int level) override { updates.push_back(level); }
    // -1 by default, so no legend entry is under the pointer; tests set values outside the item
    // range, such as -1 and 2 with two items, to disable Edit Item.
    int LegendItemUnderPointer() const override { return legendItem; }
    bool UndoCheckEnabled() const override { return false; }
    void RemoveSelectionFrame() override {}
    void RefreshForNewDiagram() override {}
    void ShowLuminanceCaption(std::string_view caption) override { captions.emplace_back(caption); }

    bool busy = false;
    int taken = 0;
    int given = 0;
    int legendItem = -1;
    std::vector<int> updates;
    std::vector<std::string> captions;
};

// The constructor forces English so undo labels, captions and status texts compare with fixed
// strings, then attaches the view and clears modified before taking start_, so Steps() counts only
// the test's own undo entries.
class StyleCommandsTest : public ::testing::Test {
protected:
    StyleCommandsTest()
    {
        SetUiLanguageOverride(UiLanguage::English);
        doc_.AttachView(&view_);
        doc_.Diagram().modified = false;
        start_ = doc_.UndoRing().CurrentIndex();
    }
    // Restores the process-wide ProcessDefaultLuminance saved in luminance_ and clears the
    // language override, so neither leaks into later tests.
    ~StyleCommandsTest() override
    {
        ProcessDefaultLuminance.store(luminance_);
        SetUiLanguageOverride(std::nullopt);
    }

    ChromaticityFigure& Diagram() { return doc_.Diagram(); }
    // The number of undo entries added since start_; the Base Setting test resets start_ for each
    // case.
    int Steps() const { return doc_.UndoRing().CurrentIndex() - start_; }
    std::string Label() const { return doc_.UndoRing().Current().label; }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    // Members are initialised in declaration order, so folder_ and store_ exist before doc_ is
    // built from them, and every port exists before commands_ takes them.
    CVelkoraDoc doc_{store_, folder_.Folder()};
    FakeStyleView view_;
    FakeStyleDialogs dialogs_;
    FakeItemDialogs items_;
    std::vector<int> edited_;
    // dialogs_ is passed in two slots and items_ in one; the callback only appends each position
    // it is given to edited_, so tests can see which legend entries were sent for editing.
    StyleCommands commands_{doc_, view_,
                            StyleCommandPorts{&dialogs_, &items_, &dialogs_,
                                              [this](int position) { edited_.push_back(position); }}};
    int start_ = 0;
    // Read during construction, before any test changes the process-wide value, so the destructor
    // can put it back.
    double luminance_ = ProcessDefaultLuminance.load();
};

TEST_F(StyleCommandsTest, StyleSheetOffersCopiesAndTakesThemBackAsOneStep)
{
    // The default u,v area is current.
    Diagram().currentArea = Diagram().AreaCount() - 2;
    // A precondition: the area at AreaCount() - 2 has the u,v scale.
    ASSERT_EQ(Diagram().GetCurrentGraphArea()->scaleType, kScaleUv);
    Diagram().style.frameWidth = 4.0;
    Diagram().fontStyle.faceName = "Liberation Sans";
    // Stands in for a user who changes values on all three pages and closes on page 2.
    dialogs_.editSheet = [](GraphStyleSheetPages& pages, int& page) {
        pages.colourPage.graphAreaColour = 0x123456;
        pages.stylePage.frameWidth = 9.0;
        pages.stylePage.spaceLeft = 2.0;
        pages.stylePage.spaceRight = 3.0;
        pages.stylePage.spaceTop = 7.0;
        pages.stylePage.spaceBottom = 5.0;
        pages.fontPage.faceName = "Liberation Serif";
        page = 2;
    };
    EXPECT_TRUE(commands_.Run(S::kGraphColorStyleButton));

    ASSERT_EQ(dialogs_.sheetCalls.size(), 1U);
    const FakeStyleDialogs::SheetCall& call = dialogs_.sheetCalls[0];
    // The first opening is on page 0, marked as the default area, with copies of the current
    // values: frameWidth 4.0 appears on both the colour page and the style page.
    EXPECT_EQ(call.page, 0);
    EXPECT_TRUE(call.defaultArea);
    EXPECT_EQ(call.pages.colourPage.frameWidth, 4.0);
    EXPECT_EQ(call.pages.stylePage.frameWidth, 4.0);
    EXPECT_FALSE(call.pages.invertSpectrumLocus);
    EXPECT_EQ(call.pages.fontPage.faceName, "Liberation Sans");

    EXPECT_EQ(Diagram().style.graphAreaColour, 0x123456);
    EXPECT_EQ(Diagram().style.frameWidth, 9.0);
    EXPECT_EQ(Diagram().fontStyle.faceName, "Liberation Serif");
    // Left and bottom come back scaled by 0.78 (2.0 gives 1.56 and 5.0 gives 3.9), while right and
    // top are stored as given.
    const std::array<double, 4> spaces = Diagram().GetCurrentGraphArea()->extraSpace;
    EXPECT_NEAR(spaces[0], 1.56, 1e-12);
    EXPECT_EQ(spaces[1], 3.0);
    EXPECT_EQ(spaces[2], 7.0);
    EXPECT_NEAR(spaces[3], 3.9, 1e-12);
    // An accepted sheet makes exactly one undo step, one graph update at level 1, and balanced
    // busy calls.
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Label(), "Graph Style Edit");
    EXPECT_EQ(view_.updates, std::vector<int>{1});
    EXPECT_EQ(view_.given, view_.taken);
    // The page it closed on is where it opens next.
    EXPECT_EQ(commands_.StyleSheetPage(), 2);

    // Cancel: nothing changes, the page stays.
    dialogs_.answerOk = false;
    dialogs_.editSheet = [](GraphStyleSheetPages& pages, int& page) {
        pages.stylePage.frameWidth = 1.0;
        page = 0;
    };
    commands_.Run(S::kGraphColorStyleButton);
    // The sheet reopens on the remembered page 2; neither the Cancel nor the page 0 the dialog
    // chose changes it or any value.
    EXPECT_EQ(dialogs_.sheetCalls.back().page, 2);
    EXPECT_EQ(Diagram().style.frameWidth, 9.0);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(view_.updates.size(), 1U);
    EXPECT_EQ(commands_.StyleSheetPage(), 2);
}

// Every run is a Cancel, so only the page each entry opens on is tested. The button reopens the
// last page used: 0 at first, then 1 after kEditGraphStyle set it.
TEST_F(StyleCommandsTest, EachStyleEntryOpensTheSheetOnItsPage)
{
    dialogs_.answerOk = false;
    struct Case {
        unsigned id;
        int page;
    };
    // The button keeps the remembered page; the commands and menu entries set theirs.
    for (const Case& c : {Case{S::kGraphColorStyleButton, 0}, Case{Command::kEditGraphStyle, 1},
                          Case{S::kGraphColorStyleButton, 1}, Case{Command::kEditGraphColor, 0}, Case{C::kGraphStyle, 1},
                          Case{C::kGraphColor, 0}}) {
        ASSERT_TRUE(commands_.Run(c.id));
        EXPECT_EQ(dialogs_.sheetCalls.back().page, c.page) << c.id;
    }
    EXPECT_TRUE(dialogs_.sheetCalls.back().defaultArea);
    // On a user area the style page is told so.
    Diagram().currentArea = Diagram().AreaCount() - 3;
    Diagram().InsertGraphArea();
    commands_.Run(C::kGraphColor);
    EXPECT_FALSE(dialogs_.sheetCalls.back().defaultArea);
    EXPECT_EQ(view_.given, view_.taken);
    // kRedraw is not one of these commands, so Run returns false, unlike the true it gives for its
    // own ids.
    EXPECT_FALSE(commands_.Run(C::kRedraw));
}

TEST_F(StyleCommandsTest, LegendFormatOffersTheLegendValues)
{
    Diagram().style.legendTextSize = 11.0;
    dialogs_.editLegend = [](LegendFormat& format) {
        format.textSize = 12.0;
        format.shadow = LegendShadow::LeftTop;
    };
    for (const unsigned id : {C::kLegendFormat, Command::kLegendFormat}) {
        // Only the first run, C::kLegendFormat, answers OK. The second, Command::kLegendFormat,
        // opens on the first run's result and then cancels, so it adds no step and no update.
        dialogs_.answerOk = id == C::kLegendFormat;
        commands_.Run(id);
    }
    ASSERT_EQ(dialogs_.legendCalls.size(), 2U);
    EXPECT_EQ(dialogs_.legendCalls[0].caption, "Legned list form");
    // The dialog is offered a font size base of 15.0 and the legend's current text size, 11.0.
    EXPECT_EQ(dialogs_.legendCalls[0].fontSizeBase, 15.0);
    EXPECT_EQ(dialogs_.legendCalls[0].format.textSize, 11.0);
    EXPECT_EQ(dialogs_.legendCalls[1].format.textSize, 12.0) << "the second opens on the first's result";
    EXPECT_EQ(Diagram().style.legendTextSize, 12.0);
    EXPECT_EQ(Diagram().style.shadow, LegendShadow::LeftTop);
    // OK is one step, Cancel none.
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Label(), "The format of the legend has been changed");
    EXPECT_EQ(view_.updates, std::vector<int>{1});
    EXPECT_EQ(view_.given, view_.taken);
}

TEST_F(StyleCommandsTest, BaseSettingSetsTheDefaultLuminance)
{
    // Starting from 100 makes the first request checkable against 100 and makes its change to 1.0
    // visible.
    ProcessDefaultLuminance.store(100.0);
    struct Case {
        const char* what;
        bool ok;
        bool changed;
        double value;
        const char* caption;  // null: nothing changes
        double process;
    };
    const Case cases[] = {
        {"3", true, true, 3.0, "Default Y=1  ", 1.0},
        {"5", true, true, 5.0, "Default Y=100", 100.0},
        {"OK unchanged", true, false, 1.0, nullptr, 100.0},
        {"Cancel", false, true, 1.0, nullptr, 100.0},
    };
    // Each case clears modified, captions, updates and start_, so its checks cover that run alone.
    // The luminance values carry over, so each request sees what the case before it left.
    for (const Case& c : cases) {
        const double before = Diagram().defaultLuminance;
        const double processBefore = ProcessDefaultLuminance.load();
        Diagram().modified = false;
        view_.captions.clear();
        view_.updates.clear();
        start_ = doc_.UndoRing().CurrentIndex();
        // The fake dialog is scripted with OK or Cancel and with the value and changed flag it
        // returns. Case "3" yields luminance 3 and a process value of 1.0; case "5" yields 5 and
        // 100.
        items_.calcOk = {c.ok};
        items_.calcAnswer = {c.value, c.changed};
        // Only case "5" goes through Command::kStandardLuminance; the others use the button.
        commands_.Run(c.what[0] == '5' ? Command::kStandardLuminance : S::kBaseSettingButton);

        // Every request goes out with changed false, mode 100 and the process-wide luminance as it
        // stood before the run, whatever the case.
        const ChromaticityCalcRequest& request = items_.calcRequests.back();
        EXPECT_FALSE(request.changed) << c.what;
        EXPECT_EQ(request.mode, 100) << c.what;
        EXPECT_EQ(request.luminance, processBefore) << c.what;
        if (c.caption != nullptr) {
            EXPECT_EQ(Diagram().defaultLuminance, c.value) << c.what;
            EXPECT_EQ(ProcessDefaultLuminance.load(), c.process) << c.what;
            EXPECT_EQ(view_.captions, std::vector<std::string>{c.caption}) << c.what;
            EXPECT_EQ(Steps(), 1) << c.what;
            EXPECT_EQ(Label(), "Standard Luminance") << c.what;
            EXPECT_TRUE(Diagram().modified) << c.what;
            EXPECT_EQ(view_.updates, std::vector<int>{1}) << c.what;
        } else {
            // Both OK with changed false and Cancel leave everything as it was: no step, no
            // modified flag, no update.
            EXPECT_EQ(Diagram().defaultLuminance, before) << c.what;
            EXPECT_EQ(ProcessDefaultLuminance.load(), processBefore) << c.what;
            EXPECT_EQ(Steps(), 0) << c.what;
            EXPECT_FALSE(Diagram().modified) << c.what;
            EXPECT_TRUE(view_.updates.empty()) << c.what;
        }
    }
    EXPECT_EQ(view_.given, view_.taken);
}

TEST_F(StyleCommandsTest, LegendEditItemOpensTheItemUnderThePointer)
{
    for (const int position : {0, 1}) {
        ASSERT_TRUE(Diagram().InsertItem(std::make_unique<RGBW_PlotData>(), position));
    }
    // With two items, positions -1 and 2 fall outside 0..1, so the command is greyed and running
    // it edits nothing; edited_ ending as {1, 0} proves it.
    for (const int outside : {-1, 2}) {
        view_.legendItem = outside;
        EXPECT_FALSE(commands_.Enabled(C::kLegendEditItem)) << outside;
        commands_.Run(C::kLegendEditItem);
    }
    view_.legendItem = 1;
    commands_.Run(C::kLegendEditItem);
    // The double click on the legend, inside the busy state.
    commands_.EditLegendItem(0);
    EXPECT_EQ(edited_, (std::vector<int>{1, 0}));
    EXPECT_EQ(view_.given, view_.taken);
}

TEST_F(StyleCommandsTest, ABusyViewRefusesWithThePartsTexts)
{
    // BeginBusy now refuses. Every id still reports handled, but only some of them post a status
    // text: the sheet and Base Setting entries share the style text, the legend format entries use
    // the legend text, and the area-menu entries and Edit Item stay silent.
    view_.busy = true;
    view_.legendItem = 0;
    const std::string style = "For data in use, edit graph-color/style has been canceled.";
    const std::string legend = "For data in use, edit legend-list form has been canceled.";
    struct Case {
        unsigned id;
        std::optional<std::string> status;
    };
    const Case cases[] = {
        {S::kGraphColorStyleButton, style}, {Command::kEditGraphColor, style}, {Command::kEditGraphStyle, style},
        {S::kBaseSettingButton, style},     {Command::kStandardLuminance, style}, {C::kLegendFormat, legend},
        {Command::kLegendFormat, legend},   {C::kGraphColor, std::nullopt},     {C::kGraphStyle, std::nullopt},
        {C::kLegendEditItem, std::nullopt},
    };
    for (const Case& c : cases) {
        ports_.Clear();
        EXPECT_TRUE(commands_.Run(c.id));
        EXPECT_EQ(ports_.StatusTexts(), c.status ? std::vector<std::string>{*c.status} : std::vector<std::string>{})
            << c.id;
    }
    EXPECT_TRUE(dialogs_.sheetCalls.empty());
    EXPECT_TRUE(dialogs_.legendCalls.empty());
    EXPECT_TRUE(items_.calcRequests.empty());
    EXPECT_TRUE(edited_.empty());
    // No BeginBusy succeeded, so nothing was given back either.
    EXPECT_EQ(view_.given, 0);
}

TEST_F(StyleCommandsTest, AMissingDialogGreysItsCommandsAndOpensNothing)
{
    struct Case {
        DialogKind kind;
        std::vector<unsigned> ids;
    };
    const Case cases[] = {
        {DialogKind::GraphStyleSheet,
         {S::kGraphColorStyleButton, Command::kEditGraphColor, Command::kEditGraphStyle, C::kGraphColor,
          C::kGraphStyle}},
        {DialogKind::LegendFormat, {C::kLegendFormat, Command::kLegendFormat}},
        {DialogKind::ItemEditor, {C::kLegendEditItem}},
        {DialogKind::ChromaticityCalc, {S::kBaseSettingButton, Command::kStandardLuminance}},
    };
    view_.legendItem = 1;
    for (const Case& c : cases) {
        // The removals are not undone, so the missing dialogs pile up from case to case; each
        // command is checked while its own dialog is gone.
        dialogs_.existing.erase(c.kind);
        for (const unsigned id : c.ids) {
            EXPECT_FALSE(commands_.Enabled(id)) << id;
            commands_.Run(id);
        }
    }
    // Calling the entry points directly also opens nothing once their dialogs are gone.
    commands_.ShowGraphStyleSheet();
    commands_.EditLegendItem(1);
    EXPECT_TRUE(dialogs_.sheetCalls.empty());
    EXPECT_TRUE(dialogs_.legendCalls.empty());
    EXPECT_TRUE(items_.calcRequests.empty());
    EXPECT_TRUE(edited_.empty());
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(view_.given, view_.taken);
}

}  // namespace
}  // namespace Brisol
