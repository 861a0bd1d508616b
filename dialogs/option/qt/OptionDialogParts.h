#pragma once
// Pieces the option dialogs share: control names after their ids, OK and Cancel placed on a dialog
// whose controls stand at fixed places, and the colour editors' swatches painted.
#include <QString>
#include <initializer_list>

class QDialog;
class QWidget;

namespace Brisol {

class ColorEditDlg;

inline QString ControlName(int id) { return QStringLiteral("c%1").arg(id); }

// OK ("c1") and Cancel ("c2") side by side from (x, y) on `host` (the dialog itself when null),
// wired to the dialog's accept and reject; Cancel takes the focus only by tab, so that clicking it
// leaves a box's typing alone.
void AddOkCancel(QDialog& dialog, int x, int y, QWidget* host = nullptr);

// Paints each editor's swatch on `widget`.
void PaintSwatches(QWidget& widget, std::initializer_list<const ColorEditDlg*> editors);

}  // namespace Brisol
