#pragma once
// Draws a dialog's picture primitives with a painter: text in the program's fonts, transparent
// background, aligned at its top left; filled discs.
#include "dialogs/DialogPicture.h"

class QPainter;

namespace Brisol {

void PaintDialogPicture(QPainter& painter, const DialogPicture& picture);

}  // namespace Brisol
