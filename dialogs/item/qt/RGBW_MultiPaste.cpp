/*
 * Builds the multi-paste layout dialog at fixed coordinates from RGBW_MultiPasteLogic and keeps
 * the widgets in step with it. Each check or radio click goes to the logic, then Refresh copies
 * the logic's state back onto the buttons and repaints. paintEvent draws the logic's pictures over
 * the background. controls_ maps ids to the two checks and to one radio per entry of Radios(),
 * which Refresh and Control look up. OK and Cancel are not kept in it.
 */
#include "dialogs/item/qt/RGBW_MultiPaste.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "controls/qt/CaptionFit.h"
#include "controls/qt/ColorGroupBox.h"
#include "dialogs/qt/DialogPicturePainter.h"

namespace Brisol {

namespace {

using M = RGBW_MultiPasteLogic;

// ControlRect holds edges while QRect wants a size. Left 10 and right 50 give width 40, and top 5
// and bottom 25 give height 20.
QRect Rect(const ControlRect& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

constexpr QSize kDialogSize{620, 720};
// Pixels kept between the explanation and the radio button below it.
constexpr int kExplanationGap = 3;
constexpr QRect kButtonsRect{400, 670, 200, 36};

}  // namespace

RGBW_MultiPaste::RGBW_MultiPaste(RGBW_MultiPasteLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    setFixedSize(kDialogSize);
    auto* explanation = new QLabel(QString::fromStdString(M::Explanation()), this);
    explanation->setObjectName(QStringLiteral("c%1").arg(M::kExplanation));
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The explanation ends above the first form's radio button, which the template lets reach into
    // its last line.
    QRect text = Rect(M::ExplanationRect());
    // Radios() must have an entry here, since front() is read. Example: if the text ends at 120
    // and the first radio's top is 118, the bottom becomes 115. A bottom already above top minus 3
    // is kept.
    text.setBottom(std::min(text.bottom(), logic_.Radios().front().rect.top - kExplanationGap));
    explanation->setGeometry(text);
    FitWrappedCaption(*explanation, font());
    auto* group = new ColorGroupBox(QString::fromStdString(M::GroupCaption()), this);
    group->setObjectName(QStringLiteral("c%1").arg(M::kGroup));
    group->setGeometry(Rect(M::GroupRect()));
    for (const auto& [id, text] : {std::pair{M::kNameColumn, "name"}, std::pair{M::kWhite, "white"}}) {
        auto* check = new QCheckBox(QString::fromLatin1(text), this);
        check->setObjectName(QStringLiteral("c%1").arg(id));
        const QRect place = Rect(M::CheckRect(id));
        // The check is made at least as wide as its own size hint, so a narrow template width does
        // not cut its caption.
        check->setGeometry(place.x(), place.y(), std::max(place.width(), check->sizeHint().width()), place.height());
        FitCaptionHeight(*check);
        controls_[id] = check;
        // Writing id = id copies the bound name into the lambda. The one lambda then routes the
        // toggle to OnWhite or OnNameColumn by that id.
        connect(check, &QCheckBox::toggled, this, [this, id = id](bool on) {
            if (id == M::kWhite) {
                logic_.OnWhite(on);
            } else {
                logic_.OnNameColumn(on);
            }
            Refresh();
        });
    }
    auto* forms = new QButtonGroup(this);
    // Forms are numbered from 1 in the order Radios() lists them. The same number appears in the
    // caption and is passed to OnForm.
    int form = 1;
    for (const M::Radio& radio : logic_.Radios()) {
        auto* button = new QRadioButton(QStringLiteral("Form %1").arg(form), this);
        button->setObjectName(QStringLiteral("c%1").arg(radio.id));
        button->setGeometry(Rect(radio.rect));
        forms->addButton(button);
        controls_[radio.id] = button;
        connect(button, &QRadioButton::clicked, this, [this, form] {
            logic_.OnForm(form);
            Refresh();
        });
        ++form;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setGeometry(kButtonsRect);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &RGBW_MultiPaste::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This first Refresh makes the dialog open showing the logic's state before any click.
    Refresh();
}

QAbstractButton* RGBW_MultiPaste::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

void RGBW_MultiPaste::Refresh()
{
    // Signals are blocked while the states are set. Otherwise setChecked would fire toggled, call
    // back into the logic and start another Refresh.
    for (const auto& [id, button] : controls_) {
        button->blockSignals(true);
    }
    Control(M::kNameColumn)->setChecked(logic_.NameColumn());
    Control(M::kWhite)->setChecked(logic_.WhitePresent());
    for (const M::Radio& radio : logic_.Radios()) {
        QAbstractButton* button = Control(radio.id);
        // A form the logic does not show is also disabled, so it cannot be chosen.
        button->setVisible(radio.shown);
        button->setEnabled(radio.shown);
        button->setChecked(radio.checked);
    }
    for (const auto& [id, button] : controls_) {
        button->blockSignals(false);
    }
    // The logic's pictures may have changed with the choice, so the dialog is repainted.
    update();
}

void RGBW_MultiPaste::paintEvent(QPaintEvent* event)
{
    BGColorFixDlg::paintEvent(event);
    QPainter painter(this);
    // The base class paints first, so the pictures are drawn on top of its background.
    PaintDialogPicture(painter, logic_.Pictures());
}

}  // namespace Brisol
