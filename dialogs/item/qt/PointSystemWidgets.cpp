/*
 * Puts number boxes into a ring for Enter and Tab, and builds an OK/Cancel row whose buttons close
 * the given dialog.
 */
#include "dialogs/item/qt/PointSystemWidgets.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "controls/qt/CCREntEdit.h"

namespace Brisol {

void ChainBoxes(const std::vector<CCREntEdit*>& boxes)
{
    const std::size_t count = boxes.size();
    for (std::size_t i = 0; i < count; ++i) {
        boxes[i]->wantsReturn = true;
        // The modulo wraps the ends. With 3 boxes, box 2's next is (2+1)%3 = 0 and box 0's
        // previous is (0+3-1)%3 = 2. Count is added before subtracting so the unsigned index never
        // goes below zero. One box points to itself, and an empty list sets nothing.
        boxes[i]->next = boxes[(i + 1) % count];
        boxes[i]->previous = boxes[(i + count - 1) % count];
    }
}

QDialogButtonBox* OkCancelButtons(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(ControlName(1));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(ControlName(2));
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace Brisol
