// The item-selection dialog's widgets.
#include "dialogs/item/qt/GenericItemSelectDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/StringTable.h"
#include "dialogs/item/qt/ItemSelectListView.h"

namespace Brisol {

namespace {

using L = GenericItemSelectDlgLogic;

// Minimum size of the list in pixels; the list also takes any extra height through its stretch
// factor of 1.
constexpr int kListWidth = 460;
constexpr int kListHeight = 300;

}  // namespace

GenericItemSelectDlg::GenericItemSelectDlg(GenericItemSelectDlgLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(L::Caption());
    auto* list = new ItemSelectListView(logic_.Columns(), logic_.Rows(), this);
    list->setObjectName(QStringLiteral("c%1").arg(L::kList));
    list->setMinimumSize(kListWidth, kListHeight);
    auto* label = new QLabel(QString::fromStdString(logic_.LabelText()), this);
    label->setObjectName(QStringLiteral("c%1").arg(L::kLabel));
    label->setMinimumWidth(80);
    // The sunken panel frames the text that describes the current choice.
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    auto* rest = new QPushButton(QString::fromStdString(LoadResString(14709)), this);
    rest->setObjectName(QStringLiteral("c%1").arg(L::kRest));
    rest->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    // Cancel takes focus only by Tab, not by a mouse click.
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);

    auto* choice = new QHBoxLayout;
    choice->addWidget(label);
    choice->addWidget(rest);
    choice->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list, 1);
    layout->addLayout(choice);
    layout->addWidget(buttons);

    // The chosen item's row is shown highlighted before any label change counts.
    list->SelectRow(logic_.ChosenRow());
    // A selected row is reported to the logic, and the label then shows the logic's text for the
    // new choice.
    connect(list, &ItemSelectListView::rowSelected, this, [this, label](int row) {
        logic_.OnRowSelected(row);
        label->setText(QString::fromStdString(logic_.LabelText()));
    });
    // After OnRest, the label is cleared directly instead of being read back from the logic.
    connect(rest, &QPushButton::clicked, this, [this, label] {
        logic_.OnRest();
        label->clear();
    });
    // accepted goes to this class's accept; rejected goes to QDialog::reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &GenericItemSelectDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace Brisol
