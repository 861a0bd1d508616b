/*
 * Builds the option page from ItemOptionDlgLogic's description when the page is set up: an
 * explanation label, one check box per logic check and one push button per logic button. Each
 * control is placed at the logic's rectangle and named "c" plus its id. A check box that needs
 * more room than its rectangle widens, and the white button on the same row shifts right by the
 * same amount. Every control reports back to the logic, and the paste button also closes the
 * dialog when the logic says so.
 */
#include "dialogs/item/qt/ItemOptionDlg.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "controls/qt/CaptionFit.h"

namespace Brisol {

namespace {

// Turns edge coordinates into Qt's origin-and-size form: left 10, top 5, right 60, bottom 25 gives
// x 10, y 5, width 50, height 20.
QRect Rect(const ControlRect& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

}  // namespace

ItemOptionDlg::ItemOptionDlg(ItemOptionDlgLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic) {}

void ItemOptionDlg::InitPage()
{
    auto* explanation = new QLabel(QString::fromStdString(logic_.ExplanationText()), this);
    explanation->setObjectName(QStringLiteral("c%1").arg(ItemOptionDlgLogic::kExplanation));
    explanation->setGeometry(Rect(logic_.ExplanationRect()));
    explanation->show();
    int index = 0;
    // How far each row's check box grew to show its whole caption.
    std::map<int, int> widened;
    for (const ItemOptionDlgLogic::CheckBox& check : logic_.Checks()) {
        auto* box = new QCheckBox(QString::fromStdString(check.caption), this);
        box->setObjectName(QStringLiteral("c%1").arg(check.id));
        const QRect rect = Rect(check.rect);
        // The box only grows: a 100-wide rectangle whose caption needs 130 becomes 130 wide, while
        // one needing 80 stays 100 wide.
        box->setGeometry(rect.adjusted(0, 0, std::max(0, box->sizeHint().width() - rect.width()), 0));
        // Keyed by row top; the growth (30 in the example above, or 0) is how far the white button
        // on that row moves. A later box at the same top overwrites the entry.
        widened[rect.top()] = box->width() - rect.width();
        box->setChecked(check.checked);
        box->show();
        // The box's position in Checks() is captured, so OnCheck gets that index, not the control
        // id.
        connect(box, &QCheckBox::toggled, this, [this, index](bool on) { logic_.OnCheck(index, on); });
        ++index;
    }
    for (const ItemOptionDlgLogic::Button& button : logic_.Buttons()) {
        auto* push = new QPushButton(this);
        push->setObjectName(QStringLiteral("c%1").arg(button.id));
        // The "white" button keeps its place beside its check box.
        const QRect rect = Rect(button.rect);
        const auto row = widened.find(rect.top());
        // A white button whose top matches no check box row stays at its own rectangle; any other
        // button never moves.
        push->setGeometry(button.id == ItemOptionDlgLogic::kWhiteButton && row != widened.end()
                              ? rect.translated(row->second, 0)
                              : rect);
        SetWrappedCaption(*push, QString::fromStdString(button.caption));
        push->setEnabled(button.enabled);
        // Keeps a focused button from becoming the dialog's default, so Enter does not press it.
        push->setAutoDefault(false);
        push->show();
        if (button.id == ItemOptionDlgLogic::kWhiteButton) {
            connect(push, &QPushButton::clicked, this, [this] { logic_.OnWhiteButton(); });
        } else {
            // The sheet ends with its ordinary OK: every page's typing is taken in.
            connect(push, &QPushButton::clicked, this, [this] {
                // Only a true answer from the logic accepts the dialog holding this page; on false
                // the dialog stays open.
                if (logic_.OnPasteButton()) {
                    static_cast<QDialog*>(window())->accept();
                }
            });
        }
    }
}

}  // namespace Brisol
