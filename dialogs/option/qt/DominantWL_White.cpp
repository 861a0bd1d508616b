/*
 * Builds a dialog for choosing a white point. Two radio buttons pick the common white or a
 * specified one, a button sets the specified white, and a centred label shows the current white.
 * Every click goes first to DominantWL_WhiteLogic and then to Refresh, which re-reads the set
 * button's enabled state and the white text, so the logic holds the state and the widgets only
 * mirror it. Each control's object name is "c" followed by its id, and OK and Cancel are named c1
 * and c2.
 */
#include "dialogs/option/qt/DominantWL_White.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Brisol {

namespace {

using W = DominantWL_WhiteLogic;

// Object names follow the ids the logic uses, so id 5 gives "c5" and a control can be found by
// that id.
QString Name(int id) { return QStringLiteral("c%1").arg(id); }
QString Text(int id) { return QString::fromStdString(W::ControlText(id)); }

}  // namespace

DominantWL_White::DominantWL_White(DominantWL_WhiteLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(W::Caption());
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* common = new QRadioButton(Text(W::kCommon), this);
    common->setObjectName(Name(W::kCommon));
    common->setChecked(logic_.Checked(W::kCommon));
    auto* commonText = new QLabel(Text(W::kCommonText), this);
    commonText->setObjectName(Name(W::kCommonText));
    auto* specified = new QRadioButton(Text(W::kSpecified), this);
    specified->setObjectName(Name(W::kSpecified));
    specified->setChecked(logic_.Checked(W::kSpecified));
    setWhite_ = new QPushButton(Text(W::kSetWhite), this);
    setWhite_->setObjectName(Name(W::kSetWhite));
    white_ = new QLabel(this);
    white_->setObjectName(Name(W::kWhiteText));
    grid->addWidget(common, 0, 0);
    grid->addWidget(commonText, 0, 1);
    grid->addWidget(specified, 1, 0);
    grid->addWidget(setWhite_, 1, 1);
    grid->addWidget(white_, 2, 0, 1, 2, Qt::AlignHCenter);
    layout->addLayout(grid);
    // Both radios share this parent and so exclude each other. Their checked state is set only
    // here, while each click refreshes the dependent widgets.
    connect(common, &QRadioButton::clicked, this, [this] {
        logic_.OnCommon();
        Refresh();
    });
    connect(specified, &QRadioButton::clicked, this, [this] {
        logic_.OnSpecified();
        Refresh();
    });
    connect(setWhite_, &QPushButton::clicked, this, [this] {
        logic_.OnSetWhite();
        Refresh();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(Name(1));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(Name(2));
    connect(buttons, &QDialogButtonBox::accepted, this, &DominantWL_White::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Fills the white label and the button's enabled state before the dialog is first shown, since
    // neither is set above.
    Refresh();
}

void DominantWL_White::Refresh()
{
    setWhite_->setEnabled(logic_.Enabled(W::kSetWhite));
    white_->setText(QString::fromStdString(logic_.WhiteText()));
}

}  // namespace Brisol
