#pragma once
// A table view's cells each show one line: a text too long for its cell is elided at its end, never
// wrapped onto a second line (a number broken after its point reads as another number). The value
// itself stays as it is in the model and in the cell editor.
#include <QTableView>

namespace Brisol {

void ShowCellsOnOneLine(QTableView& view);

}  // namespace Brisol
