/*
 * Builds a Qt pop-up from a context menu's entries. exec blocks until the user picks an action or
 * dismisses the menu.
 */
#include "app/view/qt/GraphContextMenu.h"

#include <QAction>
#include <QMenu>

#include "core/StringTable.h"

namespace Brisol {

unsigned RunContextMenu(const ContextMenu& menu, QWidget* parent, QPoint global)
{
    QMenu popup(parent);
    for (const ContextMenuEntry& entry : menu.entries) {
        // Command 0 marks a separator, which keeps 0 free as the answer for no choice.
        if (entry.command == 0) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(QString::fromStdString(LoadResString(entry.text)));
        action->setData(entry.command);
        action->setEnabled(entry.enabled);
    }
    const QAction* chosen = popup.exec(global);
    // A dismissed menu returns a null action, answered as 0.
    return chosen != nullptr ? chosen->data().toUInt() : 0;
}

}  // namespace Brisol
