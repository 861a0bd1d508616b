// The shared widgets of the base dialogs.
#include "dialogs/option/qt/BaseDialogWidgets.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/qt/CCREntEdit.h"

namespace Brisol {

void ShowControlState(QWidget& widget, const BaseControlState& state)
{
    widget.setVisible(state.visible);
    widget.setEnabled(state.enabled);
    const QString text = QString::fromStdString(state.text);
    if (auto* label = qobject_cast<QLabel*>(&widget); label != nullptr) {
        label->setText(text);
        // Autofill is switched on only for red labels. The palette starts from the parent's, so a
        // label that was red goes back to its surroundings once state.red is false.
        label->setAutoFillBackground(state.red);
        QPalette palette = label->parentWidget() != nullptr ? label->parentWidget()->palette() : QPalette();
        if (state.red) {
            palette.setColor(QPalette::Window, Qt::red);
            palette.setColor(QPalette::WindowText, Qt::black);
        }
        label->setPalette(palette);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget); button != nullptr) {
        button->setText(text);
        // Only checkable buttons take the checked state; plain push buttons take their text only.
        if (button->isCheckable()) {
            button->setChecked(state.checked);
        }
    }
}

QTreeWidget* MakeItemList(const BaseItemList& list, int id, QWidget* parent)
{
    auto* tree = NamedControl(new QTreeWidget(parent), id);
    tree->setRootIsDecorated(false);
    tree->setColumnCount(static_cast<int>(list.columns.size()));
    QStringList headers;
    for (const ListColumn& column : list.columns) {
        headers << QString::fromStdString(column.header);
    }
    tree->setHeaderLabels(headers);
    for (std::size_t i = 0; i < list.columns.size(); ++i) {
        tree->setColumnWidth(static_cast<int>(i), list.columns[i].width);
    }
    // Rows are added in the order of list.rows, so a row's index there equals its top-level index,
    // which SelectedRow answers.
    for (const ItemSelectRow& row : list.rows) {
        QStringList cells;
        for (const std::string& cell : row.cells) {
            cells << QString::fromStdString(cell);
        }
        tree->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    return tree;
}

int SelectedRow(const QTreeWidget& list)
{
    QTreeWidgetItem* item = list.currentItem();
    // The current item may exist without being selected; in that case -1 is answered.
    return item != nullptr && item->isSelected() ? list.indexOfTopLevelItem(item) : -1;
}

FloatEditBox* MakeBoundBox(double& value, const char* format, int id, QWidget* parent)
{
    auto* box = NamedControl(new FloatEditBox(parent), id);
    // The box keeps a pointer to value, so value must outlive the box.
    box->logic().bound = &value;
    box->logic().format = format;
    box->ShowBoundValue();
    return box;
}

void ChainBoundBoxes(const std::vector<FloatEditBox*>& boxes)
{
    const std::size_t count = boxes.size();
    for (std::size_t i = 0; i < count; ++i) {
        boxes[i]->wantsReturn = true;
        // Indices wrap with modulo: with three boxes, box 0's previous is (0 + 3 - 1) % 3 = 2. A
        // single box points to itself both ways, and an empty vector skips the loop.
        boxes[i]->next = boxes[(i + 1) % count];
        boxes[i]->previous = boxes[(i + count - 1) % count];
    }
}

QDialogButtonBox* BaseOkCancel(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(BaseControlName(1));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(BaseControlName(2));
    // Tab-only focus stops Cancel from taking focus on a mouse click.
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace Brisol
