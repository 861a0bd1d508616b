/*
 * Ties the style commands to the main window. The routes object acts as the commands' view by
 * forwarding the busy state, graph redraws and the legend item under the pointer to the view. The
 * connect function wires menu commands, form buttons, graph menu entries and double clicks to the
 * commands the routes own. Each connection captures a raw pointer to those commands, so the caller
 * must keep the returned routes alive as long as the window can fire them. The second overload
 * passes static absent dialogs instead.
 */
#include "app/window/qt/StyleCommandRoutes.h"

#include <QAbstractButton>
#include <utility>

#include "app/dialogports/ItemDialogPort.h"
#include "app/dialogports/StyleDialogPort.h"
#include "app/document/GraphAreaCommands.h"
#include "app/state/CommandIds.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"

namespace Brisol {

// view_ is declared before commands_, so it is already bound when commands_ receives *this as its
// view.
StyleCommandRoutes::StyleCommandRoutes(CVelkoraView& view, CVelkoraDoc& document, StyleCommandPorts ports)
    : view_(view), commands_(document, *this, std::move(ports))
{
}

bool StyleCommandRoutes::BeginBusy() { return view_.BeginBusy(); }

void StyleCommandRoutes::EndBusy() { view_.EndBusy(); }

void StyleCommandRoutes::UpdateGraph(int level) { view_.UpdateGraph(level); }

int StyleCommandRoutes::LegendItemUnderPointer() const { return view_.LegendItemUnderPointer(); }

std::unique_ptr<StyleCommandRoutes> ConnectStyleCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                                                         ItemListRoutes& items, StyleDialogPort& style,
                                                         ItemDialogPort& itemDialogs, const DialogCatalog& catalog)
{
    StyleCommandPorts ports;
    ports.style = &style;
    ports.items = &itemDialogs;
    ports.catalog = &catalog;
    // The lambda holds `items` by reference, so the item list routes must outlive the returned
    // routes.
    ports.editItemAt = [&items](int position) { items.Commands().EditItemAt(position, -1, false); };
    auto routes = std::make_unique<StyleCommandRoutes>(view, document, std::move(ports));
    StyleCommands* commands = &routes->Commands();
    // Main-window commands are connected only when enabled, so a command this build has no dialog
    // for stays unconnected.
    for (const unsigned id : {Command::kEditGraphColor, Command::kEditGraphStyle, Command::kLegendFormat,
                              Command::kStandardLuminance}) {
        if (commands->Enabled(id)) {
            frame.ConnectCommand(id, [commands, id] { commands->Run(id); });
        }
    }
    // The form's two buttons are always connected but greyed through Enabled; the static_cast
    // takes each looked-up control to be a button.
    for (const unsigned id : {StyleCommand::kGraphColorStyleButton, StyleCommand::kBaseSettingButton}) {
        auto* button = static_cast<QAbstractButton*>(view.Control(static_cast<int>(id)));
        button->setEnabled(commands->Enabled(id));
        QObject::connect(button, &QAbstractButton::clicked, &view, [commands, id] { commands->Run(id); });
    }
    for (const unsigned id : {GraphCommand::kGraphColor, GraphCommand::kGraphStyle, GraphCommand::kLegendEditItem,
                              GraphCommand::kLegendFormat}) {
        view.ConnectMenuCommand(id, [commands, id] { commands->Run(id); });
    }
    // The graph area's remaining entries ask the style commands whether they are enabled.
    view.AreaCommands().SetOthersEnabled([commands](unsigned id) { return commands->Enabled(id); });
    view.SetDoubleClickEditors([commands] { commands->ShowGraphStyleSheet(); },
                               [commands](int position) { commands->EditLegendItem(position); });
    return routes;
}

std::unique_ptr<StyleCommandRoutes> ConnectStyleCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                                                         ItemListRoutes& items, const DialogCatalog& catalog)
{
    // Function-local statics give one pair of absent dialogs shared by every call and living until
    // program exit, so the pointers stored in the ports stay valid.
    static AbsentStyleDialogs style;
    static AbsentItemDialogs calculator;
    return ConnectStyleCommands(frame, view, document, items, style, calculator, catalog);
}

}  // namespace Brisol
