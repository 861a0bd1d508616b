/*
 * Builds a small choice dialog in its constructor: one radio button per MacadamDivGenLogic choice,
 * named "c" plus the choice id and checked as the logic says, in an exclusive group, plus OK and
 * Cancel. A click sends its id to OnChoice at once, so the logic already holds the choice when OK
 * or Cancel closes the dialog.
 */
#include "dialogs/item/qt/MacadamDivGen.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Brisol {

MacadamDivGen::MacadamDivGen(MacadamDivGenLogic& logic, QWidget* parent) : QDialog(parent), logic_(logic)
{
    setWindowTitle(QStringLiteral("atuo fill"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    for (const MacadamDivGenLogic::Choice& choice : MacadamDivGenLogic::Choices()) {
        auto* radio = new QRadioButton(QString::fromLatin1(choice.text), this);
        radio->setObjectName(QStringLiteral("c%1").arg(choice.id));
        radio->setChecked(logic_.Checked(choice.id));
        group->addButton(radio);
        // The id is copied into the lambda so each radio reports its own choice.
        connect(radio, &QRadioButton::clicked, this, [this, id = choice.id] { logic_.OnChoice(id); });
        layout->addWidget(radio);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace Brisol
