/*
 * Builds the white-position dialog from its logic object. For each value it adds a centred caption
 * and a FloatEditBox bound to that value, and links the boxes into a ring so that Enter and Tab
 * cycle through them. Below the boxes it places one of two things. One is the illuminant list with
 * a Set button, which has the logic fill the values and then redisplays every box. The other is a
 * rewrite check box that forwards each toggle to the logic. OK and Cancel sit under the lowest
 * control, and accept commits any box still being typed in before closing.
 */
#include "dialogs/item/qt/WhitePosDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "controls/qt/CCREntEdit.h"
#include "controls/qt/CaptionFit.h"

namespace Brisol {

namespace {

using W = WhitePosDlgLogic;

// ControlRect holds four edges, but Qt wants left, top, width and height, so {10, 20, 110, 50}
// becomes a 100 by 30 rectangle at (10, 20).
QRect Rect(const ControlRect& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

QString Text(int id) { return QString::fromStdString(W::ControlText(id)); }

// Gives the widget the "c<id>" name and the logic's geometry, and returns it so that creation,
// naming and placing fit in one expression.
template <typename Widget>
Widget* Place(Widget* widget, int id, const ControlRect& rect)
{
    widget->setObjectName(QStringLiteral("c%1").arg(id));
    widget->setGeometry(Rect(rect));
    return widget;
}

}  // namespace

WhitePosDlg::WhitePosDlg(WhitePosDlgLogic& logic, QWidget* parent) : QDialog(parent), logic_(logic)
{
    setWindowTitle(QString::fromStdString(logic_.Caption()));
    for (int i = 0; i < logic_.Count(); ++i) {
        auto* label = new QLabel(QString::fromStdString(logic_.ValueCaption(i)), this);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(Rect(logic_.ValueCaptionRect(i)));
        auto* box = new FloatEditBox(this);
        box->setObjectName(QStringLiteral("value%1").arg(i));
        box->setAlignment(Qt::AlignCenter);
        box->setGeometry(Rect(logic_.ValueRect(i)));
        // The box keeps the address of the logic's value, so ShowBoundValue displays it in the
        // four-decimal format set next.
        box->logic().bound = &logic_.Value(i);
        box->logic().format = "%6.4f";
        box->wantsReturn = true;
        box->ShowBoundValue();
        values_.push_back(box);
    }
    // Enter and Tab go round the boxes.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // The modulo closes the ring: with three boxes, box 2's next is box 0, and box 0's
        // previous is (0 + 3 - 1) % 3 = 2.
        values_[i]->next = values_[(i + 1) % values_.size()];
        values_[i]->previous = values_[(i + values_.size() - 1) % values_.size()];
    }
    // The first box's rect is read here and the last box's rect in the width below, so the logic
    // is expected to have at least one value.
    int bottom = logic_.ValueRect(0).bottom;
    if (logic_.IlluminantList()) {
        auto* caption = Place(new QLabel(Text(W::kIlluminantCaption), this), W::kIlluminantCaption,
                              logic_.Rect(W::kIlluminantCaption));
        auto* list = Place(new QListWidget(this), W::kIlluminants, logic_.Rect(W::kIlluminants));
        for (const std::string& name : W::IlluminantNames()) {
            list->addItem(QString::fromStdString(name));
        }
        // Selecting the first row means currentRow always gives OnSet a valid index.
        list->setCurrentRow(0);
        auto* set = Place(new QPushButton(Text(W::kSet), this), W::kSet, logic_.Rect(W::kSet));
        // Without this, a focused Set button could become the dialog's default and catch Enter,
        // which the value boxes use to move along the ring.
        set->setAutoDefault(false);
        // OnSet can change the bound values, so every box is redrawn from them afterwards.
        connect(set, &QPushButton::clicked, this, [this, list] {
            logic_.OnSet(list->currentRow());
            for (FloatEditBox* box : values_) {
                box->ShowBoundValue();
            }
        });
        // bottom tracks the lowest edge of any control so that the buttons go beneath all of them.
        bottom = std::max({bottom, caption->geometry().bottom(), list->geometry().bottom()});
    } else {
        auto* rewrite = Place(new QCheckBox(this), W::kRewrite, logic_.Rect(W::kRewrite));
        // The sentence takes two lines of the check box's room.
        SetWrappedCaption(*rewrite, Text(W::kRewrite));
        rewrite->setChecked(logic_.Answer().rewrite);
        connect(rewrite, &QCheckBox::toggled, this, [this](bool on) { logic_.OnRewrite(on); });
        bottom = std::max(bottom, rewrite->geometry().bottom());
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // These names follow the same "c<id>" scheme as the placed controls, so the buttons can be
    // found the same way.
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    // With TabFocus only, clicking Cancel does not pull focus out of a value box.
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
    connect(buttons, &QDialogButtonBox::accepted, this, &WhitePosDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const QSize size = buttons->sizeHint();
    // The width is the rightmost of the illuminant caption (when shown) and the last value box,
    // plus 20. For example, a right edge of 400 gives 420; a 160-wide button box then sits at x =
    // 250, and the dialog is widened to the 460 minimum.
    const int width = std::max(logic_.IlluminantList() ? logic_.Rect(W::kIlluminantCaption).right : 0,
                               logic_.ValueRect(logic_.Count() - 1).right) + 20;
    buttons->setGeometry(std::max(10, width - size.width() - 10), bottom + 16, size.width(), size.height());
    // The height is bottom, plus a 16 gap, plus the button height, plus a 10 margin, which gives
    // bottom + 26 + height.
    setFixedSize(std::max(width, 460), bottom + 26 + size.height());
}

void WhitePosDlg::accept()
{
    // A number still being typed when OK was pressed.
    CommitAllBoxes(this);
    QDialog::accept();
}

}  // namespace Brisol
