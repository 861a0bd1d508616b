#pragma once
// The main window as the desktop program shows it: the frame with its view, every dialog this
// build has, and the routes from the menus, the toolbar, the form and the context menus to the
// commands. The program and the window tests build it alike.
#include <memory>
#include <string>

#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtChartDialogs.h"
#include "app/window/qt/QtIccImport.h"
#include "app/window/qt/QtItemDialogs.h"
#include "app/window/qt/QtItemSelect.h"
#include "app/window/qt/QtOptionDialogs.h"
#include "app/window/qt/QtStyleDialogs.h"
#include "dialogs/qt/QtNestedDialogs.h"

namespace Brisol {

class CVelkoraApp;
class CVelkoraDoc;
class CVelkoraView;
class ItemListRoutes;
class SettingsStore;
class StyleCommandRoutes;
class SummaryCommandRoutes;

class DesktopWindow {
public:
    // The window over `document`, its view set up from `store`. `registryInUse`: the run keeps its
    // settings in the native store; `application`: the one instance (null in the image mode, which
    // is none), for Option > Exclude single activation.
    DesktopWindow(CVelkoraDoc& document, const SettingsStore& store, bool registryInUse, CVelkoraApp* application);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    CMainFrame& Frame() { return frame_; }
    CVelkoraView& View() { return *view_; }

    // A data file handed over by a later start (OnCopyData): the window comes forward, and the file
    // is loaded once the event loop turns (the load may ask first). While the view is busy or a
    // dialog is open the file is refused with the load's own message. True when it was taken (an
    // empty path only brings the window forward).
    bool TakeHandedOverFile(const std::string& path);

    // At the close: the summary window's place and the view's settings.
    void WriteSettings(SettingsStore& store);

private:
    CVelkoraDoc& document_;
    const QtDialogCatalog dialogs_;
    CMainFrame frame_;
    CVelkoraView* view_;  // owned by the frame
    QtIccImport iccImport_{&frame_};
    QtItemSelect itemSelect_{&frame_};
    std::unique_ptr<SummaryCommandRoutes> summaries_;
    std::unique_ptr<QtItemDialogs> itemDialogs_;
    std::unique_ptr<ItemListRoutes> itemRoutes_;
    QtNestedDialogs nestedDialogs_;
    QtOptionDialogs optionDialogs_{nestedDialogs_, &frame_};
    QtStyleDialogs styleDialogs_{&frame_};
    QtChartDialogs chartDialogs_{nestedDialogs_, &frame_};
    std::unique_ptr<StyleCommandRoutes> styles_;
};

}  // namespace Brisol
