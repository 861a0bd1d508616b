#pragma once
// The picture's context menus as Qt pop-up menus.
#include <QPoint>

#include "app/document/GraphAreaCommands.h"

class QWidget;

namespace Brisol {

// Shows `menu` at the screen point `global` and answers the chosen command, 0 when none was chosen.
unsigned RunContextMenu(const ContextMenu& menu, QWidget* parent, QPoint global);

}  // namespace Brisol
