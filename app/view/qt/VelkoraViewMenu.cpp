// The view's menu commands: the context menus, the handlers connected to their entries, and what
// a double click opens.
#include <utility>

#include "app/view/qt/VelkoraView.h"

namespace Brisol {

void CVelkoraView::SetChartDialogs(ChartDialogPort* dialogs, const DialogCatalog* catalog)
{
    areaCommands_.SetDialogs(dialogs, catalog);
    EnableAreaControls();
}

void CVelkoraView::SetDoubleClickEditors(std::function<void()> styleSheet, std::function<void(int)> legendItem)
{
    styleSheetEditor_ = std::move(styleSheet);
    legendItemEditor_ = std::move(legendItem);
}

void CVelkoraView::ConnectMenuCommand(unsigned command, std::function<void()> handler)
{
    menuHandlers_[command] = std::move(handler);
}

void CVelkoraView::RunMenuCommand(unsigned command)
{
    if (command == 0 || areaCommands_.Run(command)) {
        return;
    }
    const auto handler = menuHandlers_.find(command);
    if (handler != menuHandlers_.end()) {
        handler->second();
    }
}

void CVelkoraView::ShowContextMenuAt(QPoint point)
{
    const bool legend = legendRect_.contains(point);
    if (legend) {
        legendItem_ = LegendHitTest(point);
    }
    const unsigned command = menuRunner_(areaCommands_.MenuAt(legend), point);
    // The release that closed the menu went to the menu, never to the view: the buttons are up.
    mouse_.rightDown = false;
    mouse_.leftDown = false;
    RunMenuCommand(command);
}

}  // namespace Brisol
