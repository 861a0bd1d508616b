#pragma once
// The graph style sheet: the colour, style and font pages on the pages' copies. True on OK with
// the copies edited and `page` the page active last; false on Cancel.
#include "dialogs/NestedDialogPort.h"
#include "dialogs/option/GraphStyleRecords.h"

class QWidget;

namespace Brisol {

bool RunGraphStyleSheet(GraphStyleSheetPages& pages, bool defaultArea, int& page, NestedDialogPort& nested,
                        QWidget* parent);

}  // namespace Brisol
