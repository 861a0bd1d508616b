/*
 * Lays out the intra-space dialog from its logic: a group of three space radios, three check
 * boxes, and a gamma row of three radios plus a number box, then OK and Cancel in a strip at the
 * bottom. Radio clicks go to the logic at once. The check boxes are read only when OK is pressed.
 * After each gamma radio click, the logic decides whether the gamma box is enabled.
 */
#include "dialogs/option/qt/RGBpaintCondition.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/qt/CCREntEdit.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

namespace {

using P = RGBpaintConditionLogic;

QString Text(int id) { return QString::fromStdString(P::ControlText(id)); }

}  // namespace

RGBpaintCondition::RGBpaintCondition(RGBpaintConditionLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(P::Caption());
    auto* layout = new QVBoxLayout(this);
    // Each button is named after its id, starts from the logic's checked state and is kept in
    // buttons_ by id, so accept can read the check boxes back.
    auto add = [this](QAbstractButton* button, int id, QBoxLayout* into) {
        button->setObjectName(ControlName(id));
        button->setChecked(logic_.Checked(id));
        buttons_.insert(id, button);
        into->addWidget(button);
    };
    auto* space = new QGroupBox(Text(P::kSpaceGroup), this);
    space->setObjectName(ControlName(P::kSpaceGroup));
    auto* spaceRows = new QVBoxLayout(space);
    for (const int id : {P::kSpaceDefault, P::kSpaceGraphArea, P::kSpaceItem}) {
        auto* radio = new QRadioButton(Text(id), space);
        add(radio, id, spaceRows);
        // No Refresh here: Refresh only sets the gamma box's enabled state, and that is refreshed
        // by the gamma radios below.
        connect(radio, &QRadioButton::clicked, this, [this, id] { logic_.OnRadio(id); });
    }
    layout->addWidget(space);
    for (const int id : {P::kLightnessFixed, P::kHatch, P::kMaximumLuminance}) {
        add(new QCheckBox(Text(id), this), id, layout);
    }
    auto* gamma = new QGroupBox(Text(P::kGammaGroup), this);
    gamma->setObjectName(ControlName(P::kGammaGroup));
    auto* gammaRow = new QHBoxLayout(gamma);
    for (const int id : {P::kGammaSrgb, P::kGamma22, P::kGammaValueRadio}) {
        auto* radio = new QRadioButton(Text(id), gamma);
        add(radio, id, gammaRow);
        connect(radio, &QRadioButton::clicked, this, [this, id] {
            logic_.OnRadio(id);
            Refresh();
        });
    }
    // The box is bound to the logic's gammaBox and starts showing that box's text.
    gamma_ = new FloatEditBox(gamma, &logic_.gammaBox);
    gamma_->setObjectName(ControlName(P::kGammaBox));
    gamma_->setText(QString::fromStdString(logic_.gammaBox.Text()));
    gammaRow->addWidget(gamma_);
    layout->addWidget(gamma);
    // AddOkCancel places its buttons at fixed coordinates, so they sit on a plain host widget
    // whose minimum height gives the layout something to size.
    auto* okCancel = new QWidget(this);
    okCancel->setMinimumHeight(30);
    layout->addWidget(okCancel);
    AddOkCancel(*this, 0, 0, okCancel);
    // Sets the gamma box's starting enabled state before the dialog is shown.
    Refresh();
}

void RGBpaintCondition::Refresh() { gamma_->setEnabled(logic_.Enabled(P::kGammaBox)); }

void RGBpaintCondition::accept()
{
    // The three check states reach the logic only here; on Cancel the logic has received just the
    // radio clicks.
    logic_.OnOk(buttons_[P::kLightnessFixed]->isChecked(), buttons_[P::kHatch]->isChecked(),
                buttons_[P::kMaximumLuminance]->isChecked());
    BGColorFixDlg::accept();
}

}  // namespace Brisol
