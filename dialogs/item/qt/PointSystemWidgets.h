#pragma once
// Pieces shared by the settings dialogs of point input systems: a control named by its id, a ring
// of number boxes that Enter and Tab go round, and the OK/Cancel row.
#include <QString>
#include <vector>

class QDialog;
class QDialogButtonBox;
class QWidget;

namespace Brisol {

class CCREntEdit;

inline QString ControlName(int id) { return QStringLiteral("c%1").arg(id); }

// Names `widget` "c<id>" and answers it.
template <typename Widget>
Widget* Named(Widget* widget, int id)
{
    widget->setObjectName(ControlName(id));
    return widget;
}

// Enter and Tab move from each box to the next and from the last back to the first.
void ChainBoxes(const std::vector<CCREntEdit*>& boxes);

// OK ("c1") accepting and Cancel ("c2", reached by Tab only) rejecting `dialog`.
QDialogButtonBox* OkCancelButtons(QDialog& dialog);

}  // namespace Brisol
