/*
 * Wires the Display menu's window commands to the main frame. Each bar toggle goes through
 * ShowToolBar or ShowStatusBar, which write the same flag into the document, the frame's bar
 * widget, the view's settings and the menu's check mark, so all four agree. ConnectDisplayCommands
 * first applies the view's saved settings and then connects toggles that flip the document's flag.
 * The preset size and leaving single activation run only when the view's busy state can be taken,
 * and they give it back afterwards.
 */
#include "app/window/qt/DisplayCommandRoutes.h"

#include <QAction>
#include <QStatusBar>
#include <QToolBar>

#include "app/document/VelkoraDoc.h"
#include "app/state/VelkoraApp.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/MainFrame.h"

namespace Brisol {

namespace {

// Command ids of the frame's actions. The two bar toggles show their state through the check mark
// that MarkShown sets on the action.
constexpr unsigned kToolbarCommand = 59392;
constexpr unsigned kStatusBarCommand = 59393;
constexpr unsigned kPresetWindowSize = 32883;
constexpr unsigned kExcludeSingleActivation = 32879;
constexpr int kPresetWidth = 1280;
constexpr int kPresetHeight = 1000;

// The Display menu's entry of a bar carries a check mark while the bar is shown.
void MarkShown(CMainFrame& frame, unsigned command, bool shown)
{
    // A command with no action in the frame is skipped. The action is made checkable on each call
    // so that the mark can appear.
    if (QAction* action = frame.Action(command)) {
        action->setCheckable(true);
        action->setChecked(shown);
    }
}

}  // namespace

void ShowToolBar(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, bool shown)
{
    document.toolbarShown = shown;
    frame.ToolBar()->setVisible(shown);
    view.Settings().toolbarShown = shown;
    MarkShown(frame, kToolbarCommand, shown);
}

void ShowStatusBar(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, bool shown)
{
    document.statusBarShown = shown;
    frame.statusBar()->setVisible(shown);
    view.Settings().statusBarShown = shown;
    MarkShown(frame, kStatusBarCommand, shown);
}

void ConnectDisplayCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, CVelkoraApp* application)
{
    ShowToolBar(frame, view, document, view.Settings().toolbarShown);
    ShowStatusBar(frame, view, document, view.Settings().statusBarShown);
    // The toggle inverts the document's flag, not the widget's visibility, so it flips whatever
    // ShowToolBar last recorded.
    frame.ConnectCommand(kToolbarCommand, [&] { ShowToolBar(frame, view, document, !document.toolbarShown); });
    frame.ConnectCommand(kStatusBarCommand, [&] { ShowStatusBar(frame, view, document, !document.statusBarShown); });
    frame.ConnectCommand(kPresetWindowSize, [&] {
        // When the view is busy, the command is refused and nothing changes.
        if (!view.BeginBusy(false)) {
            return;
        }
        // The top-left corner stays where it is.
        frame.resize(kPresetWidth, kPresetHeight);
        frame.update();
        view.EndBusy();
    });
    // Without an application, the command stays unconnected. The pointer is captured by value and
    // used on each trigger.
    if (application != nullptr) {
        frame.ConnectCommand(kExcludeSingleActivation, [&view, application] {
            if (view.BeginBusy(false)) {
                application->ReleaseSingleInstance();
                view.EndBusy();
            }
        });
    }
}

}  // namespace Brisol
