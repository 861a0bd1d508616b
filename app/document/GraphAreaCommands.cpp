/*
 * Maps menu and form-button command ids to graph-area edits on the document's diagram. Enabled and
 * MenuAt decide what is offered: dialog commands need a port and a catalog entry, area edits are
 * refused on a default area, and four entries defer to othersEnabled_. Run wraps each command in
 * the view's busy state. Edits push an undo step before changing the diagram, and hold an
 * UndoPause while view calls that would record steps of their own run. chartPage_ carries the
 * sheet's page from one call to the next.
 */
#include "app/document/GraphAreaCommands.h"

#include "app/dialogports/ChartDialogPort.h"
#include "app/dialogports/ChromaViewPort.h"
#include "app/dialogports/DialogCatalog.h"
#include "app/document/AreaCombo.h"
#include "app/document/VelkoraDoc.h"
#include "core/CFormat.h"
#include "core/StringTable.h"
#include "model/ChromaDiagramProperty.h"
#include "model/ChromaticityFigure.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

namespace C = GraphCommand;

constexpr unsigned kUndoChangePlotArea = 299;
constexpr unsigned kUndoAddArea = 300;
constexpr unsigned kUndoDeleteArea = 302;
constexpr unsigned kUndoAreaEdit = 243;
constexpr unsigned kDragModeQuestion = 310;
constexpr unsigned kDefaultAreaNoDelete = 311;
constexpr unsigned kDeleteAreaQuestion = 325;
constexpr unsigned kDefaultAreaNoEdit = 519;

// The undo-enabled flag off while a command's nested steps run, and back as it was at the end.
class UndoPause {
public:
    explicit UndoPause(CVelkoraDoc& document) : document_(document), was_(document.UndoEnabled())
    {
        document_.SetUndoEnabled(false);
    }
    ~UndoPause() { document_.SetUndoEnabled(was_); }
    UndoPause(const UndoPause&) = delete;
    UndoPause& operator=(const UndoPause&) = delete;

private:
    CVelkoraDoc& document_;
    bool was_;
};

// Only the four bounds are written; the area's name, background and other fields stay.
void SetRange(PlotScaleAndArea& area, const AreaRange& range)
{
    area.xMin = range.xMin;
    area.yMin = range.yMin;
    area.xMax = range.xMax;
    area.yMax = range.yMax;
}

}  // namespace

void MakeAreaCurrent(CVelkoraDoc& document, int row)
{
    document.PushUndo(kUndoChangePlotArea);
    // The snapshot moved the document to a new slot of its ring: the diagram is read after it.
    ChromaticityFigure& diagram = document.Diagram();
    // An out-of-range row, such as -1 from an empty box, leaves currentArea as it was.
    if (row >= 0 && row < diagram.AreaCount()) {
        diagram.currentArea = row;
    }
    document.PublishDataChanged();
}

GraphAreaCommands::GraphAreaCommands(CVelkoraDoc& document, GraphAreaView& view) : document_(document), view_(view) {}

void GraphAreaCommands::SetDialogs(ChartDialogPort* dialogs, const DialogCatalog* catalog)
{
    dialogs_ = dialogs;
    catalog_ = catalog;
}

bool GraphAreaCommands::HasDialog(DialogKind kind) const
{
    // The colour window is reached through chromaView_ and every other dialog through dialogs_.
    // Both also need the catalog to list the kind, so before SetDialogs every dialog command
    // reports false.
    const bool port = kind == DialogKind::ChromaView ? chromaView_ != nullptr : dialogs_ != nullptr;
    return port && catalog_ != nullptr && catalog_->Exists(kind);
}

bool GraphAreaCommands::DefaultAreaCurrent() const
{
    return IsDefaultAreaCurrent(document_.Diagram());
}

bool GraphAreaCommands::Enabled(unsigned command) const
{
    const bool sheet = HasDialog(DialogKind::ChartSheet);
    // Deleting and drag mode need no dialog, only a non-default area. Ids not listed here, such as
    // kRedraw or kCopyGraph, are always enabled.
    switch (command) {
    case C::kAddArea:
    case C::kNewButton:
        return sheet;
    case C::kEditAreaName:
    case C::kEditArea:
    case C::kEditGrid:
    case C::kEditButton:
        return sheet && !DefaultAreaCurrent();
    case C::kDeleteArea:
    case C::kDeleteButton:
    case C::kDragMode:
        return !DefaultAreaCurrent();
    case C::kVisibleAreaPaint:
        return HasDialog(DialogKind::ChromaView);
    case C::kGraphColor:
    case C::kGraphStyle:
    case C::kLegendEditItem:
    case C::kLegendFormat:
        return othersEnabled_ && othersEnabled_(command);
    default:
        return true;
    }
}

ContextMenu GraphAreaCommands::MenuAt(bool inLegend) const
{
    ContextMenu menu;
    // The legend menu wins over a standing selection when the click is inside the legend.
    if (inLegend) {
        menu.kind = ContextMenuKind::kLegend;
        menu.entries = {{C::kLegendRedraw, 275},
                        {C::kCopyLegend, 276},
                        {},
                        {C::kLegendEditItem, 277, Enabled(C::kLegendEditItem)},
                        {},
                        {C::kLegendFormat, 122, Enabled(C::kLegendFormat)}};
        return menu;
    }
    if (view_.SelectionValid()) {
        const bool pressed = view_.SelectionPressed();
        menu.kind = ContextMenuKind::kSelectedArea;
        // Only a pressed (rubber-band) selection can create or apply an area, and applying is also
        // refused on the default area. A legend-frame selection offers copying the graph instead.
        menu.entries = {{C::kCreateFromSelection, 289, pressed},
                        {C::kApplySelection, 268, pressed && !DefaultAreaCurrent()},
                        {C::kCopyGraph, 274, !pressed},
                        {C::kDiscardSelection, 110, true}};
        return menu;
    }
    menu.kind = ContextMenuKind::kGraph;
    // The U suffixes make every pair deduce as pair<unsigned, unsigned> for the one initializer
    // list. The {0U, 0U} rows are separators, kept enabled by the command == 0 test before Enabled
    // is asked.
    for (const auto& [command, text] :
         {std::pair{C::kRedraw, 272U}, {C::kDragMode, 273U}, {C::kCopyGraph, 274U}, {0U, 0U}, {C::kAddArea, 264U},
          {C::kDeleteArea, 269U}, {0U, 0U}, {C::kEditAreaName, 265U}, {C::kEditArea, 266U}, {C::kEditGrid, 267U},
          {0U, 0U}, {C::kGraphColor, 270U}, {C::kGraphStyle, 271U}}) {
        menu.entries.push_back({command, text, command == 0 || Enabled(command)});
    }
    return menu;
}

template <typename Edit>
void GraphAreaCommands::Busy(Edit edit)
{
    // A busy view skips the command silently; Run still reports it as handled.
    if (!view_.BeginBusy()) {
        return;
    }
    edit();
    view_.EndBusy();
}

bool GraphAreaCommands::Run(unsigned command)
{
    switch (command) {
    case C::kRedraw:
    case C::kLegendRedraw:
        Busy([this] { view_.UpdateGraph(2); });
        return true;
    case C::kDragMode:
    case C::kMouseButton:
        Busy([this] { ToggleDragMode(); });
        return true;
    case C::kAddArea:
    case C::kNewButton:
        Busy([this] { AddGraphArea(); });
        return true;
    case C::kCreateFromSelection:
        Busy([this] { CreateGraphArea(std::nullopt); });
        return true;
    case C::kApplySelection:
        Busy([this] { ApplySelectedArea(); });
        return true;
    case C::kDiscardSelection:
        Busy([this] { view_.RemoveSelectionFrame(); });
        return true;
    case C::kDeleteArea:
    case C::kDeleteButton:
        Busy([this] { DeleteCurrentGraphArea(); });
        return true;
    case C::kEditAreaName:
    case C::kEditArea:
    case C::kEditGrid:
        // The page index is the offset from kEditAreaName: 113 opens page 0, 114 page 1 and 115
        // page 2.
        Busy([this, command] { ShowChartPropertySheet(static_cast<int>(command - C::kEditAreaName), false); });
        return true;
    case C::kEditButton:
        Busy([this] { EditCurrentGraphArea(); });
        return true;
    case C::kVisibleAreaPaint:
        Busy([this] { OpenVisibleAreaPaint(); });
        return true;
    default:
        return false;
    }
}

void GraphAreaCommands::AddGraphArea()
{
    // The sheet opens only when no selection range was taken and the area current after insertion
    // is not a default one.
    if (!CreateGraphArea(std::nullopt) && !DefaultAreaCurrent()) {
        ShowChartPropertySheet(-1, true);
    }
}

bool GraphAreaCommands::CreateGraphArea(std::optional<AreaRange> range)
{
    // One undo step covers the whole insertion. The pause below keeps SelectAreaFromCombo and
    // SelectGraphArea, which would record Change Plot Area, from adding their own.
    document_.PushUndo(kUndoAddArea);
    bool taken = false;
    {
        const UndoPause pause(document_);
        document_.Diagram().InsertGraphArea();
        view_.FillAreaCombo();
        // An explicit range wins, otherwise the selection's rounded range is used. With neither,
        // the new area just becomes current without a redraw.
        if (!range) {
            range = view_.SelectionToAreaRange();
        }
        if (range) {
            view_.SelectAreaFromCombo();
            SetRange(*document_.Diagram().GetCurrentGraphArea(), *range);
            view_.RemoveSelectionFrame();
            view_.UpdateGraph(2);
            view_.RefreshFormControls();
            taken = true;
        } else {
            view_.SelectGraphArea(false);
        }
    }
    document_.PublishDataChanged();
    return taken;
}

void GraphAreaCommands::ApplySelectedArea()
{
    if (DefaultAreaCurrent()) {
        ShowMessageBox("Default area is not Changable.");
        return;
    }
    const std::optional<AreaRange> range = view_.SelectionToAreaRange();
    // Without a selection nothing is recorded; the undo step is pushed only once a range exists.
    if (!range) {
        return;
    }
    document_.PushUndo(kUndoGraphAreaEdit);
    // The pause lasts to the end of the method, so the publish and redraw below also run with undo
    // off.
    const UndoPause pause(document_);
    SetRange(*document_.Diagram().GetCurrentGraphArea(), *range);
    document_.PublishDataChanged();
    view_.RemoveSelectionFrame();
    view_.UpdateGraph(2);
}

void GraphAreaCommands::EditCurrentGraphArea()
{
    if (DefaultAreaCurrent()) {
        SetStatusMessage(LoadResString(kDefaultAreaNoEdit));
        return;
    }
    ShowChartPropertySheet(-1, false);
    document_.PublishDataChanged();
}

void GraphAreaCommands::DeleteCurrentGraphArea()
{
    if (DefaultAreaCurrent()) {
        ShowMessageBox(LoadResString(kDefaultAreaNoDelete));
        return;
    }
    // For an area named Wide, the question begins with Area : Wide and a blank line, followed by
    // string 325.
    const std::string question =
        CFormat("Area : %s\n\n", document_.Diagram().GetCurrentGraphArea()->name.c_str()) +
        LoadResString(kDeleteAreaQuestion);
    if (AskOkCancel(question) != MessageAnswer::Ok) {
        return;
    }
    document_.PushUndo(kUndoDeleteArea);
    const UndoPause pause(document_);
    document_.Diagram().RemoveCurrentGraphArea();
    view_.FillAreaCombo();
    view_.SelectGraphArea(true);
}

bool GraphAreaCommands::ShowChartPropertySheet(int page, bool newArea)
{
    if (page >= 0) {
        chartPage_ = page;
    }
    if (!HasDialog(DialogKind::ChartSheet) || document_.Diagram().GetCurrentGraphArea() == nullptr) {
        return false;
    }
    ChromaticityFigure& diagram = document_.Diagram();
    ChartSheetPages pages = ChartPagesFromArea(*diagram.GetCurrentGraphArea());
    ChartSheetRequest request;
    request.diagram = &diagram;
    request.numberByStaticId = view_.NumberByStaticId();
    request.presets = &document_.GetRgbwPresetList();
    // The renderer is lent only for the dialog's run and is cleared right after.
    diagram.preparingRenderer = view_.MainRenderer();
    const bool ok = dialogs_->RunChartSheet(request, pages, chartPage_);
    diagram.preparingRenderer = nullptr;
    // Cancel on an existing area changes nothing. Cancel on a new area still refreshes it, keeping
    // the area but recording no Area Edit step.
    if (!ok && !newArea) {
        return false;
    }
    if (ok) {
        // The step is pushed only after OK, and the diagram is read again after it because the
        // snapshot moves the document to a new ring slot.
        document_.PushUndo(kUndoAreaEdit);
        WriteChartPages(pages, *document_.Diagram().GetCurrentGraphArea());
    }
    RefreshCurrentAreaEntry();
    if (ok) {
        view_.RefreshFormControls();
        view_.RemoveSelectionFrame();
    }
    document_.PublishDataChanged();
    view_.UpdateGraph(1);
    return true;
}

void GraphAreaCommands::RefreshCurrentAreaEntry()
{
    view_.FillAreaCombo();
    view_.SetDragMode(false);
    if (const PlotScaleAndArea* area = document_.Diagram().GetCurrentGraphArea()) {
        view_.ApplyObserverField(area->background.observerField);
    }
    view_.PublishAreaBackground();
}

void GraphAreaCommands::ToggleDragMode()
{
    if (DefaultAreaCurrent()) {
        if (AskOkCancel(LoadResString(kDragModeQuestion)) != MessageAnswer::Ok) {
            return;
        }
        if (!CreateGraphArea(std::nullopt) && !DefaultAreaCurrent()) {
            ShowChartPropertySheet(-1, true);
        }
    }
    // Once OK was answered, the toggle happens whatever the area creation gave.
    view_.SetDragMode(!view_.DragMode());
}

void GraphAreaCommands::OpenVisibleAreaPaint()
{
    if (!HasDialog(DialogKind::ChromaView)) {
        return;
    }
    // An open window is only brought back. The shared background is set from the current area just
    // before a new window is created.
    if (chromaView_->ChromaViewExists()) {
        chromaView_->RestoreChromaView();
        return;
    }
    if (const PlotScaleAndArea* area = document_.Diagram().GetCurrentGraphArea()) {
        SharedChromaDiagramProperty().Set(area->background);
    }
    chromaView_->CreateChromaView();
}

void GraphAreaCommands::NotifyAreaBackground()
{
    if (chromaView_ != nullptr && chromaView_->ChromaViewExists()) {
        chromaView_->NotifyAreaBackground();
    }
}

}  // namespace Brisol
