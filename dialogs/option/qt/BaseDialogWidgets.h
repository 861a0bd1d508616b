#pragma once
// Widgets shared by the L*a*b* and HSV base dialogs: a control named by its id, its state shown
// (black on red where the logic says so), an item list filled from the logic's rows, number boxes
// bound to doubles, and the OK/Cancel row.
#include <QString>
#include <vector>

#include "dialogs/option/BaseDialogParts.h"

class QDialog;
class QDialogButtonBox;
class QTreeWidget;
class QWidget;

namespace Brisol {

class FloatEditBox;

inline QString BaseControlName(int id) { return QStringLiteral("c%1").arg(id); }

// Names `widget` "c<id>" and answers it.
template <typename Widget>
Widget* NamedControl(Widget* widget, int id)
{
    widget->setObjectName(BaseControlName(id));
    return widget;
}

// Shows `state` on a label, button or other widget: visible, enabled, text (labels and buttons),
// checked (checkable buttons) and the red background of a label.
void ShowControlState(QWidget& widget, const BaseControlState& state);

// A report list of `list`'s columns and rows, one row selected at a time.
QTreeWidget* MakeItemList(const BaseItemList& list, int id, QWidget* parent);
// The selected row of `list`, or -1.
int SelectedRow(const QTreeWidget& list);

// A box bound to `value` in `format`, named "c<id>".
FloatEditBox* MakeBoundBox(double& value, const char* format, int id, QWidget* parent);
// Enter and Tab move from each box to the next and from the last back to the first.
void ChainBoundBoxes(const std::vector<FloatEditBox*>& boxes);

// OK ("c1") accepting and Cancel ("c2", reached by Tab only) rejecting `dialog`.
QDialogButtonBox* BaseOkCancel(QDialog& dialog);

}  // namespace Brisol
