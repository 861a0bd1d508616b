#include "app/window/qt/DisplayCommandRoutes.h"

#include <QStatusBar>
#include <QToolBar>

#include "app/document/VelkoraDoc.h"
#include "app/state/VelkoraApp.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/MainFrame.h"

namespace Brisol {

namespace {

constexpr unsigned kToolbarCommand = 59392;
constexpr unsigned kStatusBarCommand = 59393;
constexpr unsigned kPresetWindowSize = 32883;
constexpr unsigned kExcludeSingleActivation = 32879;
constexpr int kPresetWidth = 1280;
constexpr int kPresetHeight = 1000;

}  // namespace

void ShowToolBar(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, bool shown)
{
    document.toolbarShown = shown;
    frame.ToolBar()->setVisible(shown);
    view.Settings().toolbarShown = shown;
}

void ShowStatusBar(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, bool shown)
{
    document.statusBarShown = shown;
    frame.statusBar()->setVisible(shown);
    view.Settings().statusBarShown = shown;
}

void ConnectDisplayCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, CVelkoraApp* application)
{
    ShowToolBar(frame, view, document, view.Settings().toolbarShown);
    ShowStatusBar(frame, view, document, view.Settings().statusBarShown);
    frame.ConnectCommand(kToolbarCommand, [&] { ShowToolBar(frame, view, document, !document.toolbarShown); });
    frame.ConnectCommand(kStatusBarCommand, [&] { ShowStatusBar(frame, view, document, !document.statusBarShown); });
    frame.ConnectCommand(kPresetWindowSize, [&] {
        if (!view.BeginBusy(false)) {
            return;
        }
        // The top-left corner stays where it is.
        frame.resize(kPresetWidth, kPresetHeight);
        frame.update();
        view.EndBusy();
    });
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
