#pragma once
// The program's one view: the form (item list, the insert, action and graph-area panels) and the
// diagram with its legend, in a scroll area. Rendering runs on the view's render thread; the
// busy state keeps every command out until the picture is handed over to the user-interface
// thread. Mouse input is recorded and turned into editing steps by the monitor (MouseMonitor).
// The class is defined by concern: VelkoraView.cpp (construction, settings, the document's port),
// VelkoraViewForm.cpp (the form's controls), VelkoraViewLayout.cpp (layout, scrolling, painting),
// VelkoraViewRender.cpp (busy state, render thread), VelkoraViewArea.cpp (graph areas),
// VelkoraViewChroma.cpp (the visible-area colour window), VelkoraViewMouse.cpp (mouse and monitor)
// and VelkoraViewMenu.cpp (menu commands).
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "app/dialogports/ChromaViewPort.h"
#include "app/document/DocumentPorts.h"
#include "app/document/GraphAreaCommands.h"
#include "app/image/BitmapMakingCondition.h"
#include "app/jobs/qt/JobThreadPorts.h"
#include "app/state/ViewSettings.h"
#include "app/view/BusyGate.h"
#include "app/view/FormControls.h"
#include "app/view/MouseEditing.h"
#include "app/view/MouseMonitor.h"
#include "app/view/ViewRender.h"
#include "controls/AreaSelectFrame.h"
#include "dialogs/option/qt/ChromaViewDlg.h"
#include "dialogs/qt/QtNestedDialogs.h"
#include "render/BmpSlView.h"
#include "render/GraphScreenSize.h"

class QLabel;
class QScrollBar;
class QAbstractButton;

namespace Brisol {

class BitmapFileCommand;
class BitmapFileWindow;
class CVelkoraDoc;
class ColorPlotData;
class ImageJobRunner;
class CFoBitmapButton;
class ItemListCtrl;
class PreUpdateCBox;
class SettingsStore;
class StatusSink;
class ViewForm;

class CVelkoraView : public QScrollArea,
                     public ViewPort,
                     public GraphAreaView,
                     public ChromaViewPort,
                     private MonitorSink {
    Q_OBJECT
public:
    CVelkoraView(CVelkoraDoc& document, StatusSink& status, QWidget* parent = nullptr);
    ~CVelkoraView() override;

    // How long the view's size must stand still after the first show to count as settled.
    static constexpr int kSizeSettleMs = 250;

    // The view's settings; read once before InitialUpdate, written by the one save at close.
    void ReadSettings(const SettingsStore& store);
    void WriteSettings(SettingsStore& store) const;
    ViewSettings& Settings() { return settings_; }
    // The picture sizes and ratios of the settings go into the layout.
    void ApplyScreenSettings();
    // First set-up: fonts, controls, area box, item list, layout. Renders nothing.
    void InitialUpdate();

    // --- Busy state ------------------------------------------------------------------------------
    bool IsBusy() const { return gate_.IsBusy(); }
    bool IsRendering() const { return gate_.IsRendering(); }
    // The first set-up has run.
    bool SetupComplete() const { return setupComplete_; }
    // Takes the busy state for a command; false (a beep unless quiet) when it is taken.
    bool BeginBusy(bool quiet);
    bool BeginBusy() override { return BeginBusy(false); }
    void EndBusy() override;
    // Test hook: holds the busy state as a running render would.
    void SetRenderHoldForTest(bool hold);

    // --- Graph update ----------------------------------------------------------------------------
    // Renders when level + the update rule is above 0 (level -1 never).
    void UpdateGraph(int level);
    // OnSetLayoutMode (WM_APP+0x0B): lays the form out in mode 1 or 2, stores it, and renders when
    // asked.
    void SetLayoutMode(int mode, bool redraw);
    int FormNumber() const { return settings_.formNumber; }

    // --- What tests and the window look at -------------------------------------------------------
    const ViewPicture* Picture() const { return picture_.get(); }
    QRect GraphRect() const { return graphRect_; }
    QRect PlotRect() const { return plotRect_; }
    QRect LegendRect() const { return legendRect_; }
    // The frame around the picture and its legend, and the separators between the form's panels,
    // as they are painted.
    ControlRect GraphFrame() { return GraphFrameBox(screen_); }
    std::vector<FormLine> SeparatorLines();
    ItemListCtrl* ItemList() const { return itemList_; }
    PreUpdateCBox* AreaBox() const { return areaBox_; }
    QWidget* Control(int id) const;
    QWidget* Form() const;
    MouseStateMon& MouseState() { return mouse_; }
    MouseMonitor& Monitor() { return monitor_; }
    // The clock of the monitor's passes (tests advance their own).
    void SetMonitorClock(std::function<MouseMonitor::Clock::time_point()> clock) { clock_ = std::move(clock); }
    BmpSlView& LegendView() { return legendView_; }

    // --- ViewPort ------------------------------------------------------------------------------------
    bool UndoCheckEnabled() const override { return settings_.undoCheck; }
    void RemoveSelectionFrame() override;
    void RefreshForNewDiagram() override;
    void ShowLuminanceCaption(std::string_view caption) override;
    bool BackgroundWorkEnded() override;

    // --- Graph areas (the area box) ------------------------------------------------------------
    bool FillAreaCombo() override;
    void ApplyObserverField(int field) override;
    void SelectAreaFromCombo() override;
    void SelectGraphArea(bool redraw) override;
    void PublishAreaBackground() override;
    void RefreshFormControls() override;
    bool IsDefaultAreaCurrent();

    // --- Graph-area commands and the context menus ------------------------------------------------
    GraphAreaCommands& AreaCommands() { return areaCommands_; }
    // The chart sheet and the visible-area colour window, and which dialogs this build has.
    void SetChartDialogs(ChartDialogPort* dialogs, const DialogCatalog* catalog);
    // A menu entry this view does not handle itself (copies, style sheets, legend format, item
    // editing) runs `handler`; without one the entry does nothing.
    void ConnectMenuCommand(unsigned command, std::function<void()> handler);
    // What a double click opens inside the busy state: beside the plot frame `styleSheet`, on a
    // legend item `legendItem` with its position; unset: nothing.
    void SetDoubleClickEditors(std::function<void()> styleSheet, std::function<void(int position)> legendItem);
    // Shows a context menu at a point of the form and answers the chosen command, 0 for none.
    using MenuRunner = std::function<unsigned(const ContextMenu& menu, QPoint point)>;
    void SetMenuRunner(MenuRunner runner) { menuRunner_ = std::move(runner); }
    // The legend, selected-area or graph menu at `point` (form coordinates), and its command.
    void ShowContextMenuAt(QPoint point);
    // The legend item under the pointer that the last right click in the legend stored, or -1.
    int LegendItemUnderPointer() const { return legendItem_; }

    // --- Items and the visible-area colour window --------------------------------------------------
    // The item at list position `index`, or none.
    ColorPlotData* GetItemAt(int index);
    // The visible-area colour window's settings (the shared background property) go into the
    // current area, or into the three default areas when one of them is current: one undo step
    // labelled `label` (a bar's repeated changes merge into one step), the change published,
    // nothing drawn. False (refused, with a beep) while busy.
    bool OnVisibleAreaPropertyChanged(const std::string& label, bool fromBar);
    // The window's redraw request: a graph update of level 2; false (a beep) while busy.
    bool OnChromaViewGraphUpdate();

    // --- ChromaViewPort: the window, kept while it stands ------------------------------------------
    bool ChromaViewExists() const override { return !chromaView_.isNull(); }
    void RestoreChromaView() override;
    void CreateChromaView() override;
    void NotifyAreaBackground() override;
    ChromaViewDlg* ChromaView() const { return chromaView_.data(); }

    // --- Mouse editing --------------------------------------------------------------------------
    bool IsOverLayoutDivider(QPoint point) const;
    // A wheel turn at `point` (form coordinates); false when the view scrolls instead.
    bool OnMouseWheel(bool ctrl, int delta, QPoint point);
    // Zooms the current area by exp(`exponent`) about the graph pixel `offset`.
    void ZoomGraphArea(QPoint offset, double exponent);
    // The cursor at `point` and the drag operation a press there would start.
    void OnSetCursor(QPoint point);
    // The item position of the legend row under `point`, or -1.
    int LegendHitTest(QPoint point) const;
    void SetDragMode(bool on) override;
    bool DragMode() const override { return mouse_.dragMode; }
    // The selection rectangle and the legend frame a drag placed.
    const AreaSelectFrame& Selection() const { return selection_; }
    bool SelectionValid() const override { return selection_.Shown(); }
    bool SelectionPressed() const override { return selection_.Pressed(); }
    std::optional<AreaRange> SelectionToAreaRange() const override;
    // The top-left corner, in the graph picture's pixels, of a legend frame placed by a drag beside
    // the legend (a frame standing without the pressed flag); nothing otherwise.
    std::optional<std::pair<int, int>> LegendFrameCorner() const;
    GraphBitmap* MainRenderer() override { return &render_.Main(); }
    bool NumberByStaticId() const override { return settings_.numberByStaticId; }
    void CutExtendGraphArea(double dx, double dy);
    // One step of a left-button drag to `point` (what the monitor sends while the pointer moves).
    void OnDragStep(QPoint point);
    // The colour readout under `point` (form coordinates) into status pane 2.
    void OnPixelColorReadout(QPoint point);

    // --- Summaries -----------------------------------------------------------------------------------
    // The summary's preparation, for the render thread: lays the main renderer (MainRenderer) out
    // for the render size of the moment of this call and prepares the diagram in it; false when
    // either fails.
    std::function<bool()> SummaryPreparation();
    // Runs `work` on the render thread and then `then` on this thread, which goes on meanwhile;
    // a render asked for in between waits for `then`. The caller holds the busy state (so no
    // render runs) until `then` has run.
    void RunOnRenderThread(std::function<void()> work, std::function<void()> then);

    // --- Image making ------------------------------------------------------------------------------
    BitmapConditionSettings& BitmapConditions() { return bitmapConditions_; }
    BitmapFileWindow& BitmapFileHost() { return *bitmapWindow_; }
    ImageJobRunner& ImageJobs() { return *imageJobs_; }

public slots:
    // Draw->Screen: a full render inside the busy state.
    void OnDrawToScreen();
    // Bitmap File (button 1057, the document's "Make BitmapImage"): the settings dialog, then the
    // image job off the user-interface thread; the busy state is held until the job's end.
    void OnBitmapFile();
    // The quick redraw of the graph alone (drag steps, zoom); after the running render when one runs.
    void RedrawGraphRegion();

signals:
    void busyChanged(bool busy);
    // A render's picture was handed over and shown.
    void renderFinished();

protected:
    // PreTranslateMessage's Escape: ends an item-list drag.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ViewForm;
    // A render, or other work on the render thread with what follows it here.
    struct RenderJob {
        ViewRenderRequest request;
        std::function<void()> work;
        std::function<void()> then;
    };

    void BuildForm();
    void ApplyFonts();
    // OnCtlColor: the colours of the form and its panel.
    void ApplyPalettes();
    void LoadButtonImages();
    void SetupToolTips();
    void ConnectControls();
    // The captions of the form's check boxes and radio buttons fitted into their rectangles.
    void FitCaptions();
    // Lays the form out for `mode` in two passes; places the controls when the layout holds.
    void SetViewLayout(int mode);
    void PlaceControls();
    void UpdateScrollSizes();
    void UpdateDisplayRects();
    void UpdateLegendBars();
    // RenderGraph: starts a render on the render thread (the busy state held until its hand-over).
    void StartRender(bool regionOnly);
    ViewRenderRequest RenderRequest(bool regionOnly) const;
    void RenderThreadLoop();
    void HandOver(const std::shared_ptr<ViewPicture>& picture);
    // The end of work run on the render thread: its follow-up, then the renders asked meanwhile.
    void WorkDone(const std::function<void()>& then);
    // The render the end of a render thread job leaves to start, if any (`quick`: a quick redraw).
    void StartPendingRender(bool quick);
    // The window manager sizes a shown window a moment later (a maximised start): once the size
    // has stood still after the first show, a picture laid out for another size is made again.
    void OnFirstSizeSettled();
    // A size differs from another by more than a pixel either way.
    static bool SizeChanged(QSize before, QSize now);
    // The recording of buttons and pointer on the form.
    void OnLButtonDown(QPoint point, bool rightDown);
    void OnLButtonUp(QPoint point, bool rightDown);
    void OnRButtonDown(QPoint point, bool leftDown);
    void OnRButtonUp(QPoint point, bool leftDown);
    void OnMouseMove(QPoint point, bool leftDown, bool rightDown);
    void OnLButtonDblClk(QPoint point);
    // Runs a context-menu command: the area commands, else a connected handler.
    void RunMenuCommand(unsigned command);
    void ShowItemAtPointer(QPoint point);
    PixelMapping GraphMapping() const;
    void StartMonitor();
    void ShowProgress(int percent);
    void Paint(QPainter& painter);
    // The selection frame over the picture, and the start marker while a rubber band is drawn.
    void PaintSelection(QPainter& painter) const;
    void EnableAreaControls();
    // The form's grid check boxes and step buttons (ids 1045-1047, 1074-1079).
    void OnGridControl(int id, bool checked);
    void EnableGridStepButtons(bool on);
    void ShowPaintState();
    void OnAreaComboSelChange(int row);
    // OnHScroll and OnVScroll: the legend view's scroll bars.
    void OnLegendScroll(bool horizontal, int action);
    void OnBusyChanged(bool busy);

    // MonitorSink
    void MonitorPress(MonitorPoint point) override;
    void MonitorRubberBand(MonitorPoint point) override;
    void MonitorRightClick(MonitorPoint point) override;
    void MonitorListScroll(int direction, MonitorPoint point) override;
    void MonitorListDragMoved(MonitorPoint point) override;
    void MonitorDragStep(MonitorPoint point) override;
    void MonitorReadout(MonitorPoint point) override;
    void MonitorBlink(int look, int reason) override;

    CVelkoraDoc& document_;
    StatusSink& status_;
    ViewSettings settings_;
    ACGraphScreenSize screen_;
    BusyGate gate_;
    MouseStateMon mouse_;
    MouseMonitor monitor_;
    QTimer monitorTimer_;
    std::function<MouseMonitor::Clock::time_point()> clock_ = [] { return MouseMonitor::Clock::now(); };
    QTimer blinkTimer_;
    bool testHold_ = false;

    // Render thread.
    ViewRender render_;
    std::thread renderThread_;
    std::mutex renderMutex_;
    std::condition_variable renderWake_;
    std::optional<RenderJob> renderJob_;
    bool renderStop_ = false;
    // While a render runs, the ports reach the user on the user-interface thread.
    std::unique_ptr<JobThreadPorts> uiPorts_;

    std::shared_ptr<ViewPicture> picture_;
    QImage graphImage_;
    QImage legendImage_;
    int laidOutForm_ = -1;
    bool fullRenderPending_ = false;
    Bitmap24 emptyLegend_;
    QRect graphRect_;
    QRect plotRect_;
    QRect legendRect_;
    QSize lastRenderSize_;
    // The view's own size at the last full render, and the wait for its first settled size.
    QSize renderedViewSize_;
    QTimer settleTimer_;
    bool sizeSettled_ = false;
    int graphExtent_ = 0;
    bool layoutDragged_ = false;
    bool setupComplete_ = false;
    bool dataChangedLook_ = false;
    int buttonPercent_ = 0;

    ViewForm* form_ = nullptr;
    std::map<int, QWidget*> controls_;
    ItemListCtrl* itemList_ = nullptr;
    PreUpdateCBox* areaBox_ = nullptr;
    // The busy state greyed the focused area box, and where the focus went then.
    bool areaBoxHadFocus_ = false;
    QPointer<QWidget> focusHandedOn_;
    QLabel* scaleName_ = nullptr;
    QScrollBar* legendHBar_ = nullptr;
    QScrollBar* legendVBar_ = nullptr;
    BmpSlView legendView_;
    QFont fonts_[3];

    // Mouse editing: the selection frame, the graph-area commands, the context menus.
    AreaSelectFrame selection_;
    GraphAreaCommands areaCommands_{document_, *this};
    MenuRunner menuRunner_;
    std::map<unsigned, std::function<void()>> menuHandlers_;
    std::function<void()> styleSheetEditor_;
    std::function<void(int)> legendItemEditor_;
    int legendItem_ = -1;
    // Status pane 2 shows a legend item's number.
    bool itemText_ = false;
    // The visible-area colour window and the dialogs it opens.
    QtNestedDialogs chromaNested_;
    QPointer<ChromaViewDlg> chromaView_;

    // Image making: the conditions ("BITMAPDEFAULT", "GRID_BITMAPDEFILE"), the job runner and the
    // command over this window.
    BitmapConditionSettings bitmapConditions_;
    std::unique_ptr<ImageJobRunner> imageJobs_;
    std::unique_ptr<BitmapFileWindow> bitmapWindow_;
    std::unique_ptr<BitmapFileCommand> bitmapFile_;
};

}  // namespace Brisol
