#include "app/window/qt/DesktopWindow.h"

#include <QApplication>
#include <QTimer>
#include <utility>

#include "app/document/GraphAreaCommands.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/CommandIds.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/DisplayCommandRoutes.h"
#include "app/window/qt/EditCommandRoutes.h"
#include "app/window/qt/FileCommandRoutes.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/StyleCommandRoutes.h"
#include "app/window/qt/SummaryCommandRoutes.h"
#include "platform/SettingsStore.h"
#include "platform/StatusText.h"

namespace Brisol {

namespace {


// The document's menu commands that the view's graph-area commands carry out, as the form's
// buttons and the graph menu do.
constexpr std::pair<unsigned, unsigned> kAreaMenuCommands[] = {
    {Command::kVisibleAreaColor, GraphCommand::kVisibleAreaPaint},
    {Command::kAddGraphArea, GraphCommand::kAddArea},
};

}  // namespace

DesktopWindow::DesktopWindow(CVelkoraDoc& document, const SettingsStore& store, bool registryInUse,
                             CVelkoraApp* application)
    : document_(document), frame_(document), view_(new CVelkoraView(document, frame_))
{
    // The frame owns the view once it is its central widget.
    view_->ReadSettings(store);
    view_->InitialUpdate();
    frame_.SetView(view_);
    ConnectFileCommands(frame_, *view_, document, dialogs_, {.itemSelect = &itemSelect_, .icc = &iccImport_});
    frame_.ConnectCommand(Command::kMakeBitmapImage, [view = view_] { view->OnBitmapFile(); });
    summaries_ = ConnectSummaryCommands(frame_, *view_, document, store);
    itemDialogs_ = std::make_unique<QtItemDialogs>(document, *view_, &frame_);
    itemRoutes_ = ConnectItemCommands(frame_, *view_, document, *itemDialogs_, dialogs_);
    ConnectEditCommands(frame_, *view_, document, *itemRoutes_,
                        {.catalog = &dialogs_,
                         .itemSelect = &itemSelect_,
                         .options = &optionDialogs_,
                         .registryInUse = registryInUse});
    ConnectDisplayCommands(frame_, *view_, document, application);
    // The "Graph Scale" sheet; the visible-area colour window is the view's own.
    view_->SetChartDialogs(&chartDialogs_, &dialogs_);
    GraphAreaCommands& areas = view_->AreaCommands();
    for (const auto& [menu, command] : kAreaMenuCommands) {
        if (areas.Enabled(command)) {
            frame_.ConnectCommand(menu, [&areas, command] { areas.Run(command); });
        }
    }
    styles_ = ConnectStyleCommands(frame_, *view_, document, *itemRoutes_, styleDialogs_, *itemDialogs_, dialogs_);
    // The summary entries of the item list's menu and of the graph menus.
    SummaryCommandRoutes* summaries = summaries_.get();
    for (const unsigned id : {ListMenu::kItemSummary, ListMenu::kItemShape}) {
        itemRoutes_->ConnectListEntry(id, [summaries, id] { summaries->RunListMenuEntry(id); });
    }
    for (const unsigned id : {ListMenu::kCopyGraphImage, ListMenu::kCopyLegendImage}) {
        view_->ConnectMenuCommand(id, [summaries, id] { summaries->RunListMenuEntry(id); });
    }
}

DesktopWindow::~DesktopWindow() = default;

bool DesktopWindow::TakeHandedOverFile(const std::string& path)
{
    frame_.RestoreAndRaise();
    if (path.empty()) {
        return true;
    }
    // The load would be refused the same way once the event loop turns; a dialog open without the
    // busy state (a file dialog, the About box) holds the file back as well.
    if (view_->IsBusy() || QApplication::activeModalWidget() != nullptr) {
        SetStatusMessage(CVelkoraDoc::kReadingRefusedText, false);
        return false;
    }
    // After the receipt has gone back: the load may ask a question first. The file joins the
    // recent files.
    QTimer::singleShot(0, &frame_, [this, path] { document_.LoadDataFile(path, 0, true); });
    return true;
}

void DesktopWindow::WriteSettings(SettingsStore& store)
{
    summaries_->CloseSummaryWindow(store);
    view_->WriteSettings(store);
}

}  // namespace Brisol
