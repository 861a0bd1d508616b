// The colour-difference formula page's widgets.
#include "dialogs/item/qt/ColorDiffDlg2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "controls/qt/CCREntEdit.h"
#include "dialogs/item/qt/PageControls.h"

namespace Brisol {

namespace {

using L = ColorDiffDlg2Logic;

// Pen width, in pixels, used for the arrow's shaft and head.
constexpr int kArrowPen = 4;

// True for an id in any of the three formula box rows. Those controls become FloatEditBox widgets
// and are bound to values in Refresh.
bool IsBox(int id)
{
    auto in = [id](const auto& ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    return in(L::kDe94Boxes) || in(L::kDe00Boxes) || in(L::kCmcBoxes);
}

// Enter and Tab go round the boxes of one row.
template <std::size_t N>
void Ring(const std::array<int, N>& ids, const std::map<int, QWidget*>& controls)
{
    // Links each box to its neighbours with wraparound. With N = 3, box 0's previous is ids[2],
    // and box 2's next is ids[0]. Adding N before subtracting keeps the unsigned index from
    // wrapping below zero at i = 0.
    for (std::size_t i = 0; i < N; ++i) {
        auto* box = static_cast<FloatEditBox*>(controls.at(ids[i]));
        box->next = controls.at(ids[(i + 1) % N]);
        box->previous = controls.at(ids[(i + N - 1) % N]);
    }
}

}  // namespace

ColorDiffDlg2::ColorDiffDlg2(ColorDiffDlg2Logic& logic, QWidget* parent) : CResizePage(parent), logic_(logic) {}

void ColorDiffDlg2::InitPage()
{
    for (const PlacedControl& placed : logic_.Layout()) {
        // Any id that matches no other branch becomes a word-wrapped label.
        QWidget* widget = nullptr;
        const int id = placed.id;
        if (id == L::kList) {
            // list_ is set here and dereferenced afterwards, so the layout must contain kList.
            widget = list_ = new QListWidget(this);
        } else if (id == L::kListFrame || id == L::kGroup) {
            widget = new QGroupBox(this);
        } else if (id == L::kAdd || id == L::kDelete || id == L::kFirstSet || id == L::kSecondSet) {
            auto* button = new QPushButton(this);
            button->setAutoDefault(false);
            widget = button;
        } else if (id == L::kDeab || id == L::kDe94 || id == L::kDe00 || id == L::kCmc) {
            widget = new QRadioButton(this);
        } else if (id == L::kChroma) {
            widget = new QCheckBox(this);
        } else if (IsBox(id)) {
            auto* box = new FloatEditBox(this);
            box->logic().format = L::kBoxFormat;
            // Set so that the box handles the Enter key itself.
            box->wantsReturn = true;
            widget = box;
        } else {
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            widget = label;
        }
        widget->setObjectName(QStringLiteral("c%1").arg(id));
        widget->setGeometry(placed.rect.left, placed.rect.top, placed.rect.right - placed.rect.left,
                            placed.rect.bottom - placed.rect.top);
        controls_[id] = widget;
    }
    // Controls made after the page was shown: the list is the one no state shows.
    list_->show();
    // Frames behind the controls they hold.
    controls_[L::kListFrame]->lower();
    controls_[L::kGroup]->lower();
    // Ring uses controls_.at, which throws if any box id is missing from the layout.
    Ring(L::kDe94Boxes, controls_);
    Ring(L::kDe00Boxes, controls_);
    Ring(L::kCmcBoxes, controls_);

    // clear() and setCurrentRow inside Refill emit this signal. The refilling_ guard ignores those
    // emissions, and the row >= 0 check ignores the -1 row after a clear.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!refilling_ && row >= 0) {
            logic_.OnSelect(row);
            Refresh();
        }
    });
    // Setting item text and check state during Refill emits itemChanged; the guard ignores it.
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!refilling_) {
            logic_.OnCheck(list_->row(item), item->checkState() == Qt::Checked);
            Refresh();
        }
    });
    const std::pair<int, int> radios[] = {{L::kDeab, 0}, {L::kDe94, 1}, {L::kDe00, 2}, {L::kCmc, 3}};
    for (const auto& [id, kind] : radios) {
        // `kind = kind` copies the structured binding into the lambda by value. The kind index
        // follows the order of the radios array, 0 to 3.
        connect(static_cast<QRadioButton*>(controls_[id]), &QRadioButton::clicked, this, [this, kind = kind] {
            logic_.OnKind(kind);
            Refill();
        });
    }
    // A button's handler, then the list filled again (Add, Delete) or the controls shown again.
    auto button = [this](int id, const std::function<void()>& handler, bool refill) {
        connect(static_cast<QPushButton*>(controls_[id]), &QPushButton::clicked, this, [this, handler, refill] {
            handler();
            if (refill) {
                Refill();
            } else {
                Refresh();
            }
        });
    };
    button(L::kAdd, [this] { logic_.OnAdd(); }, true);
    button(L::kDelete, [this] { logic_.OnDelete(); }, true);
    button(L::kFirstSet, [this] { logic_.OnFirstSet(); }, false);
    button(L::kSecondSet, [this] { logic_.OnSecondSet(); }, false);
    connect(static_cast<QCheckBox*>(controls_[L::kChroma]), &QCheckBox::clicked, this,
            [this](bool on) { logic_.OnChroma(on); });
    Refill();
}

// Rebuilds the list with the guard set, then refreshes after the guard is cleared. Equations()
// must have at least as many entries as LineTexts(), because it is indexed by the same i.
void ColorDiffDlg2::Refill()
{
    refilling_ = true;
    list_->clear();
    const std::vector<std::string> lines = logic_.LineTexts();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(lines[i]), list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(logic_.Equations()[i].enabled ? Qt::Checked : Qt::Unchecked);
    }
    list_->setCurrentRow(logic_.Selected());
    refilling_ = false;
    Refresh();
}

// The list is skipped because Refill owns it. Each box is rebound on every pass, then shows its
// bound value or is cleared when unbound.
void ColorDiffDlg2::Refresh()
{
    for (const auto& [id, widget] : controls_) {
        if (id == L::kList) {
            continue;
        }
        const PageControlState state = logic_.State(id);
        if (IsBox(id)) {
            auto* box = static_cast<FloatEditBox*>(widget);
            // A box never stays bound to a formula that is gone or no longer shown.
            box->logic().bound = logic_.Bound(id);
            box->setVisible(state.visible);
            box->setEnabled(state.enabled);
            if (box->logic().bound != nullptr) {
                box->ShowBoundValue();
            } else {
                box->clear();
            }
        } else {
            ApplyControlState(*widget, state);
        }
    }
}

void ColorDiffDlg2::paintEvent(QPaintEvent* event)
{
    CResizePage::paintEvent(event);
    const L::Arrow arrow = logic_.ArrowShape();
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, kArrowPen));
    // Draws a vertical shaft from top to tip, then two strokes back from the tip. For example, x
    // 100, tip 200, headDx 6 and headDy 8 give strokes to (94,192) and (106,192).
    painter.drawLine(arrow.x, arrow.top, arrow.x, arrow.tip);
    painter.drawLine(arrow.x, arrow.tip, arrow.x - arrow.headDx, arrow.tip - arrow.headDy);
    painter.drawLine(arrow.x, arrow.tip, arrow.x + arrow.headDx, arrow.tip - arrow.headDy);
}

}  // namespace Brisol
