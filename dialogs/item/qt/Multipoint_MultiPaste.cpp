/*
 * Builds a fixed-size dialog whose controls are placed at rectangles taken from the logic. The
 * group boxes and labels are built once and never updated. The three checks and two radio pairs
 * are stored in controls_ and report every change to the logic; Refresh then re-reads all their
 * check states and shows Fill only when the logic allows. paintEvent draws the logic's pictures
 * over the background.
 */
#include "dialogs/item/qt/Multipoint_MultiPaste.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/qt/DialogPicturePainter.h"

namespace Brisol {

namespace {

using M = Multipoint_MultiPasteLogic;

QRect Rect(int id)
{
    const ControlRect rect = M::Rect(id);
    // The logic gives edges, while Qt wants a size: top 10 and bottom 40 become a height of 30.
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

constexpr QSize kDialogSize{630, 540};
constexpr QRect kButtonsRect{410, 490, 200, 36};

}  // namespace

Multipoint_MultiPaste::Multipoint_MultiPaste(Multipoint_MultiPasteLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(M::Caption());
    setFixedSize(kDialogSize);
    // Unlike the static Rect and Caption, captions here are read through the logic object.
    const auto text = [this](int id) { return QString::fromStdString(logic_.ControlText(id)); };
    for (const int id : {M::kDataGroup, M::kTransposeGroup, M::kMarkGroup, M::kLineGroup}) {
        auto* group = new QGroupBox(text(id), this);
        group->setObjectName(QStringLiteral("c%1").arg(id));
        group->setGeometry(Rect(id));
    }
    for (const int id : {M::kExplanation, M::kExampleCaption, M::kPlotCaption}) {
        auto* label = new QLabel(text(id), this);
        label->setObjectName(QStringLiteral("c%1").arg(id));
        // Only the explanation wraps. Every label is anchored at its top-left so short text does
        // not drift to the middle of a tall rectangle.
        label->setWordWrap(id == M::kExplanation);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(Rect(id));
        // The example caption is hidden when the logic has no example. This is decided once here,
        // not in Refresh.
        label->setVisible(id != M::kExampleCaption || logic_.ExampleShown());
    }
    for (const int id : {M::kNames, M::kTranspose, M::kFill}) {
        auto* check = new QCheckBox(text(id), this);
        check->setObjectName(QStringLiteral("c%1").arg(id));
        check->setGeometry(Rect(id));
        controls_[id] = check;
        // One handler serves all three checks and chooses the logic call by id. Any id other than
        // names or transpose is taken as Fill.
        connect(check, &QCheckBox::toggled, this, [this, id](bool on) {
            if (id == M::kNames) {
                logic_.OnNames(on);
            } else if (id == M::kTranspose) {
                logic_.OnTranspose(on);
            } else {
                logic_.OnFill(on);
            }
            Refresh();
        });
    }
    for (const auto& [random, fixed] : {std::pair{M::kMarksRandom, M::kMarksFixed}, std::pair{M::kLinesRandom, M::kLinesFixed}}) {
        // Each pair gets its own button group, so a marks radio and a lines radio never uncheck
        // each other.
        auto* pair = new QButtonGroup(this);
        for (const int id : {random, fixed}) {
            auto* radio = new QRadioButton(text(id), this);
            radio->setObjectName(QStringLiteral("c%1").arg(id));
            radio->setGeometry(Rect(id));
            pair->addButton(radio);
            controls_[id] = radio;
            connect(radio, &QRadioButton::clicked, this, [this, id] {
                logic_.OnRadio(id);
                Refresh();
            });
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setGeometry(kButtonsRect);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Multipoint_MultiPaste::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Refresh();
}

QAbstractButton* Multipoint_MultiPaste::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

void Multipoint_MultiPaste::Refresh()
{
    for (const auto& [id, button] : controls_) {
        // Without the blocker, setChecked would emit toggled for the checks, calling the logic and
        // Refresh again from inside Refresh.
        const QSignalBlocker quiet(button);
        button->setChecked(logic_.Checked(id));
    }
    QAbstractButton* fill = Control(M::kFill);
    // Fill is hidden and disabled together, so a hidden Fill cannot take focus.
    fill->setVisible(logic_.FillShown());
    fill->setEnabled(logic_.FillShown());
    // The painted example may change with these choices, so a repaint is requested.
    update();
}

void Multipoint_MultiPaste::paintEvent(QPaintEvent* event)
{
    BGColorFixDlg::paintEvent(event);
    QPainter painter(this);
    PaintDialogPicture(painter, logic_.Pictures());
}

}  // namespace Brisol
