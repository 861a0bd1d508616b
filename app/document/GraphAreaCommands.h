#pragma once
// The graph-area commands of the view: add, create from a selection, apply a selection, delete,
// edit through the chart property sheet, the drag-mode switch, the visible-area colour window, and
// the three context menus of the picture (graph, selected area, legend) with what they grey.
// Each command takes the busy state, snapshots, edits, publishes, updates the graph and gives the
// busy state back. Qt-free: the view is reached through GraphAreaView.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/document/AreaRange.h"

namespace Brisol {

class CVelkoraDoc;
class ChartDialogPort;
class ChromaViewPort;
class DialogCatalog;
class GraphBitmap;
enum class DialogKind;

// What the graph-area commands need of the view.
class GraphAreaView {
public:
    virtual ~GraphAreaView() = default;
    virtual bool BeginBusy() = 0;
    virtual void EndBusy() = 0;
    // Rebuilds the area box from the diagram's areas and selects the current one.
    virtual bool FillAreaCombo() = 0;
    // Makes the area box's row current (undo step "Change Plot Area"), with the observer, the
    // form's paint text and the shared area background following it.
    virtual void SelectAreaFromCombo() = 0;
    // As SelectAreaFromCombo, then the selection removed, the graph updated (level 2) when
    // `redraw`, and the form's area controls refreshed.
    virtual void SelectGraphArea(bool redraw) = 0;
    virtual void RemoveSelectionFrame() = 0;
    virtual void UpdateGraph(int level) = 0;
    virtual void RefreshFormControls() = 0;
    virtual void SetDragMode(bool on) = 0;
    virtual bool DragMode() const = 0;
    virtual void ApplyObserverField(int field) = 0;
    virtual void PublishAreaBackground() = 0;
    // The selection rectangle: whether one stands, and whether it was drawn by a press (a rubber
    // band) rather than placed as a legend frame.
    virtual bool SelectionValid() const = 0;
    virtual bool SelectionPressed() const = 0;
    // The rounded area range of the selection; nothing when there is none.
    virtual std::optional<AreaRange> SelectionToAreaRange() const = 0;
    // The renderer the chart sheet's coordinate page prepares the diagram with.
    virtual GraphBitmap* MainRenderer() = 0;
    virtual bool NumberByStaticId() const = 0;
};

// Command ids of the context menus and the form's area buttons.
namespace GraphCommand {
inline constexpr unsigned kCreateFromSelection = 111;
inline constexpr unsigned kAddArea = 112;
inline constexpr unsigned kEditAreaName = 113;
inline constexpr unsigned kEditArea = 114;
inline constexpr unsigned kEditGrid = 115;
inline constexpr unsigned kApplySelection = 116;
inline constexpr unsigned kDeleteArea = 117;
inline constexpr unsigned kGraphColor = 152;
inline constexpr unsigned kGraphStyle = 153;
inline constexpr unsigned kDiscardSelection = 154;
inline constexpr unsigned kRedraw = 155;
inline constexpr unsigned kDragMode = 156;
inline constexpr unsigned kCopyGraph = 157;
inline constexpr unsigned kLegendRedraw = 159;
inline constexpr unsigned kCopyLegend = 160;
inline constexpr unsigned kLegendEditItem = 161;
inline constexpr unsigned kLegendFormat = 162;
// The form's buttons.
inline constexpr unsigned kEditButton = 1155;
inline constexpr unsigned kDeleteButton = 1156;
inline constexpr unsigned kNewButton = 1157;
inline constexpr unsigned kMouseButton = 1069;
inline constexpr unsigned kVisibleAreaPaint = 1252;
}  // namespace GraphCommand

struct ContextMenuEntry {
    unsigned command = 0;  // 0: a separator
    unsigned text = 0;     // string id
    bool enabled = true;
};

enum class ContextMenuKind { kGraph, kSelectedArea, kLegend };

struct ContextMenu {
    ContextMenuKind kind = ContextMenuKind::kGraph;
    std::vector<ContextMenuEntry> entries;
};

class GraphAreaCommands {
public:
    GraphAreaCommands(CVelkoraDoc& document, GraphAreaView& view);

    // The dialogs and which of them this build has; without them the commands that open one are
    // greyed.
    void SetDialogs(ChartDialogPort* dialogs, const DialogCatalog* catalog);
    // The visible-area colour window (the view keeps it).
    void SetChromaView(ChromaViewPort* chromaView) { chromaView_ = chromaView; }
    // Whether the menu entries carried out elsewhere (the style sheet, legend format and legend item
    // entries) are offered; unset: greyed.
    void SetOthersEnabled(std::function<bool(unsigned command)> enabled) { othersEnabled_ = std::move(enabled); }
    // Whether a command or form button can run now (its dialog exists; the area rule).
    bool Enabled(unsigned command) const;

    // ShowGraphMenu, ShowAreaSelectionMenu and ShowLegendMenu: the menu a right click opens, the
    // legend menu inside the legend, else the selected-area menu while a selection stands, else
    // the graph menu.
    ContextMenu MenuAt(bool inLegend) const;
    // Runs a menu command or form button; false for one this class does not handle.
    bool Run(unsigned command);

    // --- The commands ----------------------------------------------------------------------------
    // A copy of the current area in front of all; its chart sheet opens as a new area.
    void AddGraphArea();
    // A copy of the current area in front of all, made current, with `range` or the selection's
    // range; true when a range was taken.
    bool CreateGraphArea(std::optional<AreaRange> range);
    void ApplySelectedArea();
    void EditCurrentGraphArea();
    void DeleteCurrentGraphArea();
    // The chart sheet on `page` (-1: the remembered one). OK writes the pages back as one step
    // "Area Edit"; Cancel after a new area (`newArea`) keeps it. True when the area was written or
    // refreshed.
    bool ShowChartPropertySheet(int page, bool newArea);
    // Drag mode on or off; on a default area it first offers to make a user area.
    void ToggleDragMode();
    // Opens the visible-area colour window, or brings the open one back.
    void OpenVisibleAreaPaint();
    // Tells the colour window that the shared background changed, when it is open.
    void NotifyAreaBackground();

    int RememberedChartPage() const { return chartPage_; }

private:
    bool HasDialog(DialogKind kind) const;
    // The current area's row rewritten after a sheet: drag mode off, observer and background
    // following the area.
    void RefreshCurrentAreaEntry();
    bool DefaultAreaCurrent() const;
    // Runs `edit` inside the busy state.
    template <typename Edit>
    void Busy(Edit edit);

    CVelkoraDoc& document_;
    GraphAreaView& view_;
    ChartDialogPort* dialogs_ = nullptr;
    ChromaViewPort* chromaView_ = nullptr;
    const DialogCatalog* catalog_ = nullptr;
    std::function<bool(unsigned)> othersEnabled_;
    // The page the chart sheet opens on, kept for the whole run.
    int chartPage_ = 0;
};

// The Qt-free part of choosing an area from the box: one undo step "Change Plot Area" and `row`
// made current when it names an area; the change published.
void MakeAreaCurrent(CVelkoraDoc& document, int row);

}  // namespace Brisol
