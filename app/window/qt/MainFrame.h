#pragma once
// The main window: menus from the menu table, the toolbar with our own icons drawn for the screen's
// pixel ratio, the status bar (message, the message it replaced, readout or progress, observer),
// the commands it offers by the view's busy state and the undo ring, and the question before it
// closes. The view is its central widget.
#include <QMainWindow>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/document/DocumentPorts.h"
#include "app/view/StatusSink.h"
#include "app/window/CommandState.h"
#include "app/window/StartupTask.h"
#include "app/window/StatusBarState.h"
#include "app/window/ToolbarBand.h"
#include "platform/StatusText.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QToolBar;

namespace Brisol {

class CVelkoraDoc;

class CMainFrame final : public QMainWindow,
                         public StatusSink,
                         public StatusPort,
                         public FramePort,
                         public StartupWindow {
    Q_OBJECT
public:
    // Builds the window hidden; the start-up task shows it. Becomes the process's status port and
    // the document's frame.
    explicit CMainFrame(CVelkoraDoc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Hosts `view` as the central widget. A view with a `busyChanged(bool)` signal greys the
    // commands while it is busy; one with an `OnDrawToScreen()` slot carries out Graph Redraw; the
    // program's view (CVelkoraView) also lays its form out for the start-up task (ApplyFormLayout).
    void SetView(QWidget* view);
    QWidget* View() const { return view_; }

    // Makes command `id` carry out `handler` and offers it (by the rules of CommandEnabled).
    void ConnectCommand(unsigned id, std::function<void()> handler);
    // The menu action of command `id`, or null.
    QAction* Action(unsigned id) const;
    QToolBar* ToolBar() const { return toolbar_; }
    const ToolbarBand& Band() const { return band_; }

    // Closing asks nothing (batch modes).
    void SetForceClose(bool force) { forceClose_ = force; }
    // Recomputes which commands are offered from the view's busy state and the undo ring.
    void UpdateCommandState();

    // Status panes as shown.
    QString PaneText(int pane) const;
    bool ProgressShown() const;

    // StatusSink
    void SetStatusText(std::string_view text) override;
    void SetStatusReady() override;
    void SetReadoutText(std::string_view text) override;
    void SetProgress(int percent) override;
    void SetObserverField(int degrees) override;
    void CommandStateChanged() override;
    // StatusPort
    void SetStatusMessage(std::string_view text, bool skipRepeat) override;
    // FramePort
    void SetWindowTitle(std::string_view title) override;
    std::optional<std::string> AskSavePath() override;
    // StartupWindow
    void ShowPlaced(const PlacementChoice& choice) override;
    void ApplyFormLayout() override;
    void ShowStatus(const std::string& text) override;

    // The placement stored at close ("FormWndPosition" / "Place").
    WindowPlacement CurrentPlacement() const;
    // A later start found this window: a minimised window comes back as it was before (maximised
    // stays maximised, only the minimised state is cleared), then it comes to the front.
    void RestoreAndRaise();

public slots:
    void OnBusyChanged(bool busy);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void ShowPanes();

    CVelkoraDoc& document_;
    QWidget* view_ = nullptr;
    ToolbarBand band_;
    StatusBarState status_;
    CommandFlags flags_;
    bool forceClose_ = false;
    std::map<unsigned, QAction*> actions_;
    std::map<unsigned, std::function<void()>> handlers_;
    std::vector<QMenu*> menus_;
    QToolBar* toolbar_ = nullptr;
    QLabel* messagePane_ = nullptr;
    QLabel* historyPane_ = nullptr;
    QStackedWidget* readoutPane_ = nullptr;
    QLabel* readoutLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* observerPane_ = nullptr;
};

}  // namespace Brisol
