/*
 * Builds the whole default-luminance dialog in its constructor: an explanation label, two radios
 * and OK/Cancel. The radios take their initial check state from the logic once, and each click
 * reports that radio's id to OnRadio. Every control is named "c<id>".
 */
#include "dialogs/item/qt/ChromaticityCalcDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Brisol {

namespace {

using C = ChromaticityCalcDlgLogic;

}  // namespace

ChromaticityCalcDlg::ChromaticityCalcDlg(ChromaticityCalcDlgLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(C::Caption());
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(QString::fromStdString(C::ControlText(C::kExplanation)), this);
    explanation->setObjectName(QStringLiteral("c%1").arg(C::kExplanation));
    layout->addWidget(explanation);
    auto* radios = new QHBoxLayout;
    // Both radios share this dialog as parent, so Qt's auto-exclusion keeps exactly one of them
    // checked.
    for (const int id : {C::kOne, C::kHundred}) {
        auto* radio = new QRadioButton(QString::fromStdString(C::ControlText(id)), this);
        radio->setObjectName(QStringLiteral("c%1").arg(id));
        radio->setChecked(logic_.Checked(id));
        connect(radio, &QRadioButton::clicked, this, [this, id] { logic_.OnRadio(id); });
        radios->addWidget(radio);
    }
    radios->addStretch();
    layout->addLayout(radios);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK and Cancel get the fixed names c1 and c2.
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ChromaticityCalcDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace Brisol
