/*
 * Builds a fixed-size dialog laid out with absolute rectangles: an explanation, a colour group
 * box, three mode radios, two layout radios inside the group, two buttons whose rectangles come
 * from the logic, and Cancel. Every radio click goes to the logic, and Refresh then re-reads which
 * radios are checked and whether the layout radios appear. paintEvent draws the logic's pictures
 * over the fixed background colour. Pressing A or B tells the logic which one and closes the
 * dialog as accepted; Cancel rejects.
 */
#include "dialogs/item/qt/MultiPointPasteDlg.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "controls/qt/ColorGroupBox.h"
#include "dialogs/qt/DialogPicturePainter.h"

namespace Brisol {

namespace {

using P = MultiPointPasteDlgLogic;

// Control captions come from the logic's static text table, keyed by control id.
QString Text(int id) { return QString::fromStdString(P::ControlText(id)); }

constexpr QSize kDialogSize{480, 440};
constexpr QRect kExplanationRect{20, 12, 440, 40};
constexpr QRect kGroupRect{12, 150, 456, 240};
constexpr QRect kCancelRect{370, 400, 90, 28};
// The top of the layout choice, and its least distance from the group's frame line.
constexpr int kLayoutTop = 160;
constexpr int kFrameGap = 4;

}  // namespace

MultiPointPasteDlg::MultiPointPasteDlg(MultiPointPasteDlgLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(P::Caption());
    setFixedSize(kDialogSize);
    auto* explanation = new QLabel(Text(P::kExplanation), this);
    // Each control is named "c" followed by its id, so it can be found by id.
    explanation->setObjectName(QStringLiteral("c%1").arg(P::kExplanation));
    explanation->setGeometry(kExplanationRect);
    auto* group = new ColorGroupBox(Text(P::kGroup), this);
    group->setObjectName(QStringLiteral("c%1").arg(P::kGroup));
    group->setGeometry(kGroupRect);
    auto* modes = new QButtonGroup(this);
    // The mode radios are stacked 28 pixels apart: tops at 58, 86 and 114.
    int top = 58;
    for (const int id : {P::kReplace, P::kAppend, P::kDelimiter}) {
        auto* radio = new QRadioButton(Text(id), this);
        radio->setObjectName(QStringLiteral("c%1").arg(id));
        radio->setGeometry(30, top, 420, 24);
        top += 28;
        modes->addButton(radio);
        controls_[id] = radio;
        connect(radio, &QRadioButton::clicked, this, [this, id] {
            logic_.OnRadio(id);
            Refresh();
        });
    }
    auto* layouts = new QButtonGroup(this);
    // Below the group's frame line, which a taller caption face lowers.
    const int layoutTop = std::max(kLayoutTop, kGroupRect.top() + group->FrameRect().top() + kFrameGap);
    // The two layout radios sit at x 300 and x 380.
    int left = 300;
    for (const int id : {P::kLxy, P::kXyL}) {
        auto* radio = new QRadioButton(Text(id), this);
        radio->setObjectName(QStringLiteral("c%1").arg(id));
        radio->setGeometry(left, layoutTop, 70, 24);
        left += 80;
        layouts->addButton(radio);
        controls_[id] = radio;
        connect(radio, &QRadioButton::clicked, this, [this, id] {
            logic_.OnRadio(id);
            Refresh();
        });
    }
    for (const int id : {P::kButtonA, P::kButtonB}) {
        auto* button = new QPushButton(Text(id), this);
        button->setObjectName(QStringLiteral("c%1").arg(id));
        button->setAutoDefault(false);
        const ControlRect rect = logic_.ButtonRect(id);
        // The logic gives edges, while Qt wants a size: left 20 and right 110 become a width of
        // 90.
        button->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        controls_[id] = button;
        connect(button, &QPushButton::clicked, this, [this, id] {
            logic_.OnButton(id);
            // A or B both record the choice in the logic and end the dialog as accepted.
            accept();
        });
    }
    auto* cancel = new QPushButton(Text(P::kCancel), this);
    cancel->setObjectName(QStringLiteral("c%1").arg(P::kCancel));
    cancel->setGeometry(kCancelRect);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Lowering puts the group box beneath all its siblings, so the radios and buttons inside its
    // rectangle stay visible and receive clicks.
    group->lower();
    Refresh();
}

// Returns null for an id that was never added. Refresh asks only for the five radio ids, which the
// constructor always adds.
QAbstractButton* MultiPointPasteDlg::Control(int id) const
{
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

void MultiPointPasteDlg::Refresh()
{
    for (const int id : {P::kReplace, P::kAppend, P::kDelimiter, P::kLxy, P::kXyL}) {
        Control(id)->setChecked(logic_.Checked(id));
    }
    for (const int id : {P::kLxy, P::kXyL}) {
        // The layout radios are hidden and disabled together, so a hidden radio cannot take
        // keyboard focus.
        Control(id)->setVisible(logic_.LayoutRadiosShown());
        Control(id)->setEnabled(logic_.LayoutRadiosShown());
    }
    // The pictures may depend on the chosen mode, so a repaint is requested.
    update();
}

void MultiPointPasteDlg::paintEvent(QPaintEvent* event)
{
    // The base class paints the background first, so the pictures are drawn on top of it.
    BGColorFixDlg::paintEvent(event);
    QPainter painter(this);
    PaintDialogPicture(painter, logic_.Pictures());
}

}  // namespace Brisol
