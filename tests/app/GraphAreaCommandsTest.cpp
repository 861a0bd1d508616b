// The graph-area commands over a headless view and fake dialogs: adding, creating from a
// selection, applying, deleting, the chart sheet's OK and Cancel, the drag-mode switch, the
// visible-area colour window and what the context menus grey.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/document/AreaCombo.h"
#include "app/document/DocumentPorts.h"
#include "app/document/GraphAreaCommands.h"
#include "app/document/GridFormCommands.h"
#include "app/document/VelkoraDoc.h"
#include "app/view/MouseEditing.h"
#include "core/StringTable.h"
#include "model/ChromaDiagramProperty.h"
#include "model/ChromaticityFigure.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeChartDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace C = GraphCommand;

// The view as the commands and the document see it: an area box mirroring the diagram, a
// selection, drag mode.
class FakeAreaView final : public GraphAreaView, public ViewPort {
public:
    // Keeps a reference to the document, so the document must outlive the view; the fixture
    // declares `document_` before `view_`, which builds it first and destroys it last.
    explicit FakeAreaView(CVelkoraDoc& document) : document_(document) {}

    // Returns false while `busy` is set; ABusyViewRunsNothing sets it and expects every command to
    // leave the areas, the dialogs, the messages, the redraws and the undo ring untouched.
    bool BeginBusy() override { return !busy; }
    void EndBusy() override {}
    bool FillAreaCombo() override
    {
        // Rebuilds the rows from the diagram and puts the box on the current area, so after each
        // fill `rows.size()` equals the area count and `boxRow` equals `currentArea`, which the
        // tests compare.
        rows = AreaComboRows(document_.Diagram());
        boxRow = document_.Diagram().currentArea;
        return true;
    }
    // Carries the box row back into the document as the current area, the reverse of
    // FillAreaCombo.
    void SelectAreaFromCombo() override { MakeAreaCurrent(document_, boxRow); }
    void SelectGraphArea(bool redraw) override
    {
        // The area is made current first, then the selection frame is dropped and the redraw
        // recorded; a delete ends here, which is why its test sees exactly one level-2 update.
        SelectAreaFromCombo();
        RemoveSelectionFrame();
        if (redraw) {
            UpdateGraph(2);
        }
    }
    void RemoveSelectionFrame() override { selection.reset(); }
    // Records each requested redraw level in order, so tests can check both how many redraws ran
    // and at which level.
    void UpdateGraph(int level) override { updates.push_back(level); }
    void RefreshFormControls() override {}
    void SetDragMode(bool on) override { dragMode = on; }
    bool DragMode() const override { return dragMode; }
    // Keeps only the last observer field applied; the sheet test expects 10 after ticking the
    // ten-degree option.
    void ApplyObserverField(int field) override { observer = field; }
    void PublishAreaBackground() override { ++backgrounds; }
    bool SelectionValid() const override { return selection.has_value(); }
    bool SelectionPressed() const override { return pressed; }
    // Hands back the stored range unchanged, or nothing when no selection is held, matching
    // SelectionValid.
    std::optional<AreaRange> SelectionToAreaRange() const override { return selection; }
    // Gives a non-null renderer pointer; the add test checks that the sheet call saw a renderer
    // and that the diagram's `preparingRenderer` is null again afterwards.
    GraphBitmap* MainRenderer() override { return reinterpret_cast<GraphBitmap*>(&renderer); }
    bool NumberByStaticId() const override { return true; }
    bool UndoCheckEnabled() const override { return false; }
    void RefreshForNewDiagram() override { FillAreaCombo(); }
    void ShowLuminanceCaption(std::string_view) override {}

    bool busy = false;
    std::vector<AreaComboRow> rows;
    // -1 until the first fill; the fixture fills once on construction.
    int boxRow = -1;
    std::optional<AreaRange> selection;
    // True by default, so a selection a test sets counts as pressed unless the test clears this.
    bool pressed = true;
    std::vector<int> updates;
    bool dragMode = false;
    int observer = 0;
    int backgrounds = 0;
    int renderer = 0;

private:
    CVelkoraDoc& document_;
};

class AreaCommandsTest : public ::testing::Test {
protected:
    AreaCommandsTest()
    {
        // English is forced so message, status and undo-label texts compare literally; the
        // destructor clears the override again.
        SetUiLanguageOverride(UiLanguage::English);
        // One fake stands in for both dialog ports and for the chroma window, so its recorded
        // calls cover every sheet and window the commands open.
        commands_.SetDialogs(&dialogs_, &dialogs_);
        commands_.SetChromaView(&dialogs_);
        // Commands carried out elsewhere count as offered only while they are in `othersOffered_`;
        // tests shrink that set to see them greyed.
        commands_.SetOthersEnabled([this](unsigned command) { return othersOffered_.count(command) != 0; });
        document_.AttachView(&view_);
        view_.FillAreaCombo();
        // Steps counts only from this index, so whatever setup did is left out.
        start_ = document_.UndoRing().CurrentIndex();
    }
    ~AreaCommandsTest() override { SetUiLanguageOverride(std::nullopt); }

    ChromaticityFigure& Diagram() { return document_.Diagram(); }
    const PlotScaleAndArea& Current() { return *Diagram().GetCurrentGraphArea(); }
    int Steps() const { return document_.UndoRing().CurrentIndex() - start_; }
    std::string Label() const { return document_.UndoRing().Current().label; }
    // A user area of `type` made current.
    void AddUserArea(ScaleType type)
    {
        // The last three areas are the defaults, x,y then u,v then u',v'; the one of `type` is
        // made current before inserting. With the three defaults only, kScaleUv gives 3 - 3 + 1 =
        // 1. The tests then find the new user area at index 0 and current.
        Diagram().currentArea = Diagram().AreaCount() - 3 + (type == kScaleUv ? 1 : type == kScaleUvPrime ? 2 : 0);
        Diagram().InsertGraphArea();
        view_.FillAreaCombo();
        // Restarting the count keeps the insert itself out of Steps.
        start_ = document_.UndoRing().CurrentIndex();
    }
    std::vector<unsigned> Greyed(const ContextMenu& menu)
    {
        // Collects the commands of disabled entries in menu order, so the expected lists must keep
        // that order.
        std::vector<unsigned> ids;
        for (const ContextMenuEntry& entry : menu.entries) {
            if (!entry.enabled) {
                ids.push_back(entry.command);
            }
        }
        return ids;
    }

    // `folder_` is built before `document_`, which uses its folder, and `document_` before the
    // view and commands that refer to it.
    RecordingPorts ports_;
    MemorySettingsStore store_;
    velkora_test::TempFolder folder_;
    CVelkoraDoc document_{store_, folder_.Folder()};
    FakeAreaView view_{document_};
    FakeChartDialogs dialogs_;
    GraphAreaCommands commands_{document_, view_};
    int start_ = 0;
    std::set<unsigned> othersOffered_{C::kGraphColor, C::kGraphStyle, C::kLegendEditItem, C::kLegendFormat};
};

TEST_F(AreaCommandsTest, DeletingTheOnlyUvPrimeUserAreaLeavesTheDefaultUvPrimeAreaCurrent)
{
    AddUserArea(kScaleUvPrime);
    const std::string name = Current().name;
    // Ok answers the confirmation whose text is checked next.
    ports_.QueueAnswer(MessageAnswer::Ok);
    ASSERT_TRUE(commands_.Run(C::kDeleteArea));
    EXPECT_EQ(ports_.MessageTexts().back(), "Area : " + name + "\n\nRealy delete the area?");
    EXPECT_EQ(Diagram().AreaCount(), 3);
    // With the only user area gone the three defaults remain, the last one, u',v', is current, and
    // the box follows it.
    EXPECT_EQ(Diagram().currentArea, 2);
    EXPECT_EQ(Current().scaleType, kScaleUvPrime);
    EXPECT_EQ(view_.boxRow, 2);
    EXPECT_EQ(view_.rows.size(), 3U);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Label(), "Delete GraphArea");
    EXPECT_TRUE(document_.UndoEnabled());
    EXPECT_EQ(view_.updates, std::vector<int>{2});
    document_.OnEditUndo();
    // Undo puts the deleted area back at index 0 under its old name.
    EXPECT_EQ(Diagram().AreaCount(), 4);
    EXPECT_EQ(Diagram().areas[0].name, name);
}

TEST_F(AreaCommandsTest, DeleteAsksAndRefusesTheDefaultAreas)
{
    AddUserArea(kScaleXy);
    // Cancelling the confirmation deletes nothing and adds no step.
    ports_.QueueAnswer(MessageAnswer::Cancel);
    commands_.Run(C::kDeleteButton);
    EXPECT_EQ(Diagram().AreaCount(), 4);
    EXPECT_EQ(Steps(), 0);

    // With one user area at index 0, index 1 is a default area, so deletion is refused with a
    // message instead of a question.
    Diagram().currentArea = 1;
    commands_.Run(C::kDeleteArea);
    EXPECT_EQ(ports_.MessageTexts().back(), "Default Area can not Delete");
    EXPECT_EQ(Diagram().AreaCount(), 4);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(AreaCommandsTest, GraphMenuGreysTheEditsOnADefaultArea)
{
    // A fresh document has only default areas, on which drag mode and the area edits are greyed.
    EXPECT_EQ(commands_.MenuAt(false).kind, ContextMenuKind::kGraph);
    EXPECT_EQ(Greyed(commands_.MenuAt(false)),
              (std::vector<unsigned>{C::kDragMode, C::kDeleteArea, C::kEditAreaName, C::kEditArea, C::kEditGrid}));
    AddUserArea(kScaleXy);
    EXPECT_TRUE(Greyed(commands_.MenuAt(false)).empty());
    std::vector<unsigned> order;
    for (const ContextMenuEntry& entry : commands_.MenuAt(false).entries) {
        order.push_back(entry.command);
    }
    EXPECT_EQ(order, (std::vector<unsigned>{155, 156, 157, 0, 112, 117, 0, 113, 114, 115, 0, 152, 153}));

    // Without the chart sheet in this build, the commands that open it are greyed.
    dialogs_.sheetExists = false;
    // The current area is now a user area, so only the commands that open the sheet are greyed;
    // drag mode and delete stay enabled.
    EXPECT_EQ(Greyed(commands_.MenuAt(false)),
              (std::vector<unsigned>{C::kAddArea, C::kEditAreaName, C::kEditArea, C::kEditGrid}));
    EXPECT_FALSE(commands_.Enabled(C::kNewButton));
    EXPECT_FALSE(commands_.Enabled(C::kEditButton));
    dialogs_.chromaExists = false;
    EXPECT_FALSE(commands_.Enabled(C::kVisibleAreaPaint));
}

TEST_F(AreaCommandsTest, SelectionAndLegendMenus)
{
    view_.selection = AreaRange{0.1, 0.2, 0.3, 0.4};
    view_.pressed = true;
    // A pressed selection turns the graph menu into the selected-area menu; on a default area
    // apply and copy are greyed.
    ContextMenu menu = commands_.MenuAt(false);
    EXPECT_EQ(menu.kind, ContextMenuKind::kSelectedArea);
    EXPECT_EQ(Greyed(menu), (std::vector<unsigned>{C::kApplySelection, C::kCopyGraph})) << "a default area";
    AddUserArea(kScaleXy);
    view_.selection = AreaRange{0.1, 0.2, 0.3, 0.4};
    EXPECT_EQ(Greyed(commands_.MenuAt(false)), std::vector<unsigned>{C::kCopyGraph});
    // Not pressed: copy becomes available while creating and applying from the selection are
    // greyed.
    view_.pressed = false;
    EXPECT_EQ(Greyed(commands_.MenuAt(false)), (std::vector<unsigned>{C::kCreateFromSelection, C::kApplySelection}));

    menu = commands_.MenuAt(true);
    EXPECT_EQ(menu.kind, ContextMenuKind::kLegend);
    EXPECT_EQ(menu.entries.size(), 6U);
    EXPECT_TRUE(Greyed(menu).empty());
    // The entries carried out elsewhere are greyed while their owner does not offer them.
    othersOffered_ = {C::kGraphColor};
    EXPECT_EQ(Greyed(commands_.MenuAt(true)), (std::vector<unsigned>{C::kLegendEditItem, C::kLegendFormat}));
    // Without a selection the graph menu is back; of the entries owned elsewhere only graph style
    // is now unoffered.
    view_.selection.reset();
    EXPECT_EQ(Greyed(commands_.MenuAt(false)), std::vector<unsigned>{C::kGraphStyle});
}

TEST_F(AreaCommandsTest, AddOpensTheSheetAsANewAreaAndCancelKeepsIt)
{
    AddUserArea(kScaleUv);
    const PlotScaleAndArea copied = Current();
    commands_.Run(C::kEditGrid);  // page 2 remembered, then cancelled
    ASSERT_EQ(dialogs_.sheetCalls.size(), 1U);
    EXPECT_EQ(Steps(), 0);

    // Adding opens the sheet on the remembered page, preset from the current u,v area; the new
    // area stays although the sheet is cancelled.
    commands_.Run(C::kAddArea);
    ASSERT_EQ(dialogs_.sheetCalls.size(), 2U);
    const FakeChartDialogs::SheetCall& call = dialogs_.sheetCalls.back();
    EXPECT_EQ(call.page, 2) << "the remembered page";
    EXPECT_TRUE(call.rendererSet);
    EXPECT_TRUE(call.presets);
    EXPECT_EQ(call.pages.axis.scaleType, kScaleUv);
    EXPECT_EQ(call.pages.axis.xMax, copied.xMax);
    EXPECT_EQ(Diagram().preparingRenderer, nullptr) << "cleared after the sheet";

    // The new area is inserted at index 0 under its own name and made current, and the box's first
    // row shows it.
    EXPECT_EQ(Diagram().AreaCount(), 5);
    EXPECT_EQ(Diagram().currentArea, 0);
    EXPECT_EQ(view_.rows.front().name, Current().name);
    EXPECT_NE(Current().name, copied.name);
    EXPECT_EQ(Current().scaleType, kScaleUv);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Label(), "Add New Graph area");
    EXPECT_TRUE(document_.UndoEnabled());
    EXPECT_EQ(view_.updates.back(), 1);
    document_.OnEditUndo();
    EXPECT_EQ(Diagram().AreaCount(), 4);
}

TEST_F(AreaCommandsTest, SheetOkWritesThePagesBackAsOneStep)
{
    AddUserArea(kScaleXy);
    // Drag mode is on beforehand so the test can see that rewriting the box row switches it off.
    view_.dragMode = true;
    dialogs_.answerOk = true;
    // Plays the user: edits three pages and leaves the sheet on page 1, which the commands then
    // remember.
    dialogs_.edit = [](ChartSheetPages& pages, int& page) {
        pages.prop.name = "Edited";
        pages.axis.xMin = 0.2;
        pages.axis.tenDegree = true;
        pages.axis.yAxisNameRotated = true;  // "Rotate the name of the vertical axis"
        pages.grid.gridLink = false;
        page = 1;
    };
    ASSERT_FALSE(Current().yAxisNameRotated);
    commands_.Run(C::kEditButton);
    EXPECT_EQ(dialogs_.sheetCalls.back().page, 0);
    EXPECT_EQ(Current().name, "Edited");
    EXPECT_EQ(Current().xMin, 0.2);
    // The ten-degree option becomes observer field 10, both in the area's background and on the
    // view.
    EXPECT_EQ(Current().background.observerField, 10);
    EXPECT_TRUE(Current().yAxisNameRotated);
    EXPECT_FALSE(Current().gridLink);
    EXPECT_EQ(view_.rows[0].name, "Edited");
    EXPECT_EQ(view_.observer, 10);
    EXPECT_FALSE(view_.dragMode) << "the rewritten row switches drag mode off";
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Label(), "Area Edit");
    EXPECT_EQ(view_.updates.back(), 1);
    EXPECT_EQ(commands_.RememberedChartPage(), 1);

    // On a default area the Edit button only tells why.
    Diagram().currentArea = Diagram().AreaCount() - 1;
    commands_.Run(C::kEditButton);
    EXPECT_EQ(ports_.StatusTexts().back(), "Default GraphArea is Noneditable");
    EXPECT_EQ(dialogs_.sheetCalls.size(), 1U);
}

TEST_F(AreaCommandsTest, CreateFromSelectionTakesTheRoundedRange)
{
    // A rubber band on the x,y default area, rounded to multiples of 0.05.
    const PixelMapping mapping{0.0, 900.0, 0.001, -0.001};
    // Read as thousandths, the band spans 0.112 to 0.388 in x and 0.237 to 0.512 in y; to the
    // nearest 0.05 that is 0.1 to 0.4 and 0.25 to 0.5, as checked below.
    view_.selection = SelectionRange(mapping, 112, 900 - 237, 388, 900 - 512, {2, 0.05});
    commands_.Run(C::kCreateFromSelection);
    // A fourth area is made straight from the selection, with no sheet opened, and the selection
    // is dropped.
    EXPECT_EQ(Diagram().AreaCount(), 4);
    EXPECT_EQ(Diagram().currentArea, 0);
    EXPECT_NEAR(Current().xMin, 0.1, 1e-12);
    EXPECT_NEAR(Current().yMin, 0.25, 1e-12);
    EXPECT_NEAR(Current().xMax, 0.4, 1e-12);
    EXPECT_NEAR(Current().yMax, 0.5, 1e-12);
    EXPECT_FALSE(view_.selection.has_value());
    EXPECT_TRUE(dialogs_.sheetCalls.empty());
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Label(), "Add New Graph area");
}

TEST_F(AreaCommandsTest, ApplyTakesTheSelectionOnUserAreasOnly)
{
    view_.selection = AreaRange{0.1, 0.2, 0.3, 0.4};
    // On a default area applying is refused with a message and no step.
    commands_.Run(C::kApplySelection);
    EXPECT_EQ(ports_.MessageTexts().back(), "Default area is not Changable.");
    EXPECT_EQ(Steps(), 0);

    AddUserArea(kScaleXy);
    view_.selection.reset();
    commands_.Run(C::kApplySelection);
    EXPECT_EQ(Steps(), 0) << "no selection: nothing";
    view_.selection = AreaRange{0.1, 0.2, 0.3, 0.4};
    commands_.Run(C::kApplySelection);
    EXPECT_EQ(Current().xMin, 0.1);
    EXPECT_EQ(Current().yMax, 0.4);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Label(), "Graph area Edit");
    EXPECT_FALSE(view_.selection.has_value());
    EXPECT_TRUE(document_.UndoEnabled());
}

TEST_F(AreaCommandsTest, DragModeOnADefaultAreaOffersANewArea)
{
    ports_.QueueAnswer(MessageAnswer::Cancel);
    // On a default area the drag-mode button asks first; Cancel leaves drag mode off and adds no
    // area.
    commands_.Run(C::kMouseButton);
    EXPECT_FALSE(view_.dragMode);
    EXPECT_EQ(Diagram().AreaCount(), 3);

    ports_.QueueAnswer(MessageAnswer::Ok);
    // Ok creates a user area through the sheet, then switches drag mode on.
    commands_.Run(C::kMouseButton);
    EXPECT_TRUE(view_.dragMode);
    EXPECT_EQ(Diagram().AreaCount(), 4);
    EXPECT_EQ(dialogs_.sheetCalls.size(), 1U) << "its sheet opens as a new area";
    commands_.Run(C::kDragMode);
    EXPECT_FALSE(view_.dragMode);
}

TEST_F(AreaCommandsTest, VisibleAreaWindowOpensOnceThenComesBack)
{
    AddUserArea(kScaleXy);
    Diagram().areas[0].background.observerField = 10;
    commands_.Run(C::kVisibleAreaPaint);
    EXPECT_EQ(dialogs_.chromaCreated, 1);
    EXPECT_EQ(SharedChromaDiagramProperty().Get().observerField, 10);
    // A second run restores the existing window instead of creating another.
    commands_.Run(C::kVisibleAreaPaint);
    EXPECT_EQ(dialogs_.chromaCreated, 1);
    EXPECT_EQ(dialogs_.chromaRestored, 1);
    commands_.NotifyAreaBackground();
    EXPECT_EQ(dialogs_.chromaNotified, 1);
}

TEST_F(AreaCommandsTest, ABusyViewRunsNothing)
{
    AddUserArea(kScaleXy);
    view_.busy = true;
    // One command of each kind, redraw included, all stopped by the busy view.
    for (unsigned command : {C::kAddArea, C::kDeleteArea, C::kEditArea, C::kMouseButton, C::kRedraw}) {
        commands_.Run(command);
    }
    EXPECT_EQ(Diagram().AreaCount(), 4);
    EXPECT_TRUE(dialogs_.sheetCalls.empty());
    EXPECT_TRUE(ports_.MessageTexts().empty());
    EXPECT_TRUE(view_.updates.empty());
    EXPECT_EQ(Steps(), 0);
}

TEST_F(AreaCommandsTest, FormGridControlsSetTheDefaultAreasGridAsOneStepEach)
{
    AddUserArea(kScaleXy);
    const GraphGridProperty userGrid = Diagram().areas[0].xGrid;
    // Each form control writes its own undo step, four in all; the last one's label is checked
    // below.
    SetSubGrid(document_, false);
    SetFineGridStep(document_, 1);
    SetMainGrid(document_, false);
    SetElementsSize(document_, false);
    EXPECT_EQ(Steps(), 4);
    EXPECT_EQ(Label(), "Change graph parts size");
    EXPECT_EQ(Diagram().fineGridStep, 0.02);
    EXPECT_EQ(Diagram().elementSize, 1);
    // Index 0 is the user area; every default area from 1 up gets both its grids changed, with 0.1
    // / 0.02 = 5 subdivisions.
    for (int i = 1; i < Diagram().AreaCount(); ++i) {
        for (const GraphGridProperty* grid : {&Diagram().areas[i].xGrid, &Diagram().areas[i].yGrid}) {
            EXPECT_FALSE(grid->subGrid);
            EXPECT_FALSE(grid->mainGrid);
            EXPECT_EQ(grid->subDivisions, 5) << "0.1 / 0.02";
        }
    }
    EXPECT_EQ(Diagram().areas[0].xGrid, userGrid) << "a user area keeps its grid";

    // Fineness acts on the current area, here the user area, and index 2 sets 30.
    SetGridFineness(document_, 2);
    EXPECT_EQ(Current().xGrid.fineness, 30.0);
    EXPECT_EQ(Label(), "Rough the scale");
    // Index 3 makes no undo step.
    SetFineGridStep(document_, 3);
    EXPECT_EQ(Steps(), 5) << "no such step";
    document_.OnEditUndo();
    EXPECT_EQ(Current().xGrid.fineness, userGrid.fineness);
}

}  // namespace
}  // namespace Brisol
