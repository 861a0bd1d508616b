#include "dialogs/item/qt/ItemOptionDlg.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace Brisol {

namespace {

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
    for (const ItemOptionDlgLogic::CheckBox& check : logic_.Checks()) {
        auto* box = new QCheckBox(QString::fromStdString(check.caption), this);
        box->setObjectName(QStringLiteral("c%1").arg(check.id));
        box->setGeometry(Rect(check.rect));
        box->setChecked(check.checked);
        box->show();
        connect(box, &QCheckBox::toggled, this, [this, index](bool on) { logic_.OnCheck(index, on); });
        ++index;
    }
    for (const ItemOptionDlgLogic::Button& button : logic_.Buttons()) {
        auto* push = new QPushButton(QString::fromStdString(button.caption), this);
        push->setObjectName(QStringLiteral("c%1").arg(button.id));
        push->setGeometry(Rect(button.rect));
        push->setEnabled(button.enabled);
        push->setAutoDefault(false);
        push->show();
        if (button.id == ItemOptionDlgLogic::kWhiteButton) {
            connect(push, &QPushButton::clicked, this, [this] { logic_.OnWhiteButton(); });
        } else {
            // The sheet ends with its ordinary OK: every page's typing is taken in.
            connect(push, &QPushButton::clicked, this, [this] {
                if (logic_.OnPasteButton()) {
                    static_cast<QDialog*>(window())->accept();
                }
            });
        }
    }
}

}  // namespace Brisol
