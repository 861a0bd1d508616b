/*
 * Switches wrap off and elides long cell text at its right.
 */
#include "controls/qt/OneLineCells.h"

namespace Brisol {

void ShowCellsOnOneLine(QTableView& view)
{
    view.setWordWrap(false);
    view.setTextElideMode(Qt::ElideRight);
}

}  // namespace Brisol
