/*
 * Builds the paste-form dialog from RGBW_PasteFormLogic at fixed positions. It has two pairs of
 * radios, one for whether white is present and one for the Lxy or xyL order, plus one push button
 * per entry of FormButtons() and a Cancel button. A radio click passes its id to the logic, and
 * Refresh resets every control from the logic's answers. A form button hands its id to the logic
 * and accepts at once, so choosing a form closes the dialog. paintEvent draws the logic's pictures
 * over the background.
 */
#include "dialogs/item/qt/RGBW_PasteForm.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "controls/qt/ColorGroupBox.h"
#include "dialogs/qt/DialogPicturePainter.h"

namespace Brisol {

namespace {

using F = RGBW_PasteFormLogic;

QString Text(int id) { return QString::fromStdString(F::ControlText(id)); }

// The radios and the group box beside the pictures, in logical pixels.
struct RadioPlace {
    int id;
    QRect rect;
};

const RadioPlace kRadios[] = {
    {F::kWhitePresent, {440, 40, 200, 24}},
    {F::kNoWhite, {440, 66, 200, 24}},
    {F::kLxy, {440, 110, 90, 24}},
    {F::kXyL, {540, 110, 90, 24}},
};

constexpr QRect kGroupRect{430, 12, 220, 130};
constexpr QRect kCancelRect{560, 420, 90, 28};
constexpr QSize kDialogSize{670, 460};

}  // namespace

RGBW_PasteForm::RGBW_PasteForm(RGBW_PasteFormLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(F::Caption());
    setFixedSize(kDialogSize);
    auto* group = new ColorGroupBox(Text(F::kGroup), this);
    group->setObjectName(QStringLiteral("c%1").arg(F::kGroup));
    group->setGeometry(kGroupRect);
    auto* whiteGroup = new QButtonGroup(this);
    auto* orderGroup = new QButtonGroup(this);
    for (const RadioPlace& place : kRadios) {
        auto* radio = new QRadioButton(Text(place.id), this);
        radio->setObjectName(QStringLiteral("c%1").arg(place.id));
        radio->setGeometry(place.rect);
        (place.id == F::kWhitePresent || place.id == F::kNoWhite ? whiteGroup : orderGroup)->addButton(radio);
        controls_[place.id] = radio;
        connect(radio, &QRadioButton::clicked, this, [this, id = place.id] {
            logic_.OnRadio(id);
            Refresh();
        });
    }
    int number = 1;
    for (const F::FormButton& form : logic_.FormButtons()) {
        // Captions number the buttons from 1 in FormButtons() order, while the logic is given each
        // button's id.
        auto* button = new QPushButton(QStringLiteral("Form%1").arg(number++), this);
        button->setObjectName(QStringLiteral("c%1").arg(form.id));
        // With autoDefault off, a focused form button does not become the default that Enter
        // presses.
        button->setAutoDefault(false);
        button->setGeometry(form.rect.left, form.rect.top, form.rect.right - form.rect.left,
                            form.rect.bottom - form.rect.top);
        controls_[form.id] = button;
        connect(button, &QPushButton::clicked, this, [this, id = form.id] {
            logic_.OnForm(id);
            // The logic records the choice before accept, so it is already set when exec returns.
            accept();
        });
    }
    auto* cancel = new QPushButton(Text(F::kCancel), this);
    cancel->setObjectName(QStringLiteral("c%1").arg(F::kCancel));
    cancel->setGeometry(kCancelRect);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Refresh();
}

QAbstractButton* RGBW_PasteForm::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

void RGBW_PasteForm::Refresh()
{
    // Each pair is set from one value and its negation, so exactly one radio of the pair is
    // checked. No signal blocking is needed because the radios react to clicked, which setChecked
    // does not emit.
    Control(F::kWhitePresent)->setChecked(logic_.WhitePresent());
    Control(F::kNoWhite)->setChecked(!logic_.WhitePresent());
    Control(F::kLxy)->setChecked(logic_.LFirst());
    Control(F::kXyL)->setChecked(!logic_.LFirst());
    for (const int id : {F::kLxy, F::kXyL}) {
        // Lxy and xyL are shown and enabled together, only when the logic says so.
        Control(id)->setVisible(logic_.LxyRadiosShown());
        Control(id)->setEnabled(logic_.LxyRadiosShown());
    }
    for (const F::FormButton& form : logic_.FormButtons()) {
        // Each form button's enabled state follows its entry, so a disabled form cannot accept the
        // dialog.
        Control(form.id)->setEnabled(form.enabled);
    }
    // The pictures may depend on the radio choices, so the dialog is repainted after each refresh.
    update();
}

void RGBW_PasteForm::paintEvent(QPaintEvent* event)
{
    BGColorFixDlg::paintEvent(event);
    QPainter painter(this);
    PaintDialogPicture(painter, logic_.Pictures());
}

}  // namespace Brisol
