#pragma once
// The cursors of the diagram view: the system's shapes and the program's own for the graph-area
// operations.
#include <QCursor>

#include "app/view/MouseEditing.h"

namespace Brisol {

QCursor CursorFor(ViewCursor cursor);

}  // namespace Brisol
