// Control states onto widgets.
#include "dialogs/item/qt/PageControls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace Brisol {

// Buttons are tested first, so a check box or radio gets both its text and its check state. A line
// edit's text is replaced only when it differs, so a box already showing the right text keeps its
// cursor position while the user types.
void ApplyControlState(QWidget& widget, const PageControlState& state)
{
    widget.setVisible(state.visible);
    widget.setEnabled(state.enabled);
    const QString text = QString::fromStdString(state.text);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
        button->setChecked(state.checked);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget); edit != nullptr && edit->text() != text) {
        edit->setText(text);
    }
}

}  // namespace Brisol
