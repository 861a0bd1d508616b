// The item-level base dialog's window.
#include "dialogs/option/qt/ItemLabSet.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/option/qt/BaseDialogWidgets.h"

namespace Brisol {

namespace {

using I = ItemLabSetLogic;

}  // namespace

// Builds a two-row grid with each radio beside the control it governs: the note beside "excluded"
// and the base dialog button beside "based". The shared OK/Cancel box goes below. Every click
// tells the logic first and then calls Refresh, so the window shows whatever the logic now holds.
ItemLabSet::ItemLabSet(ItemLabSetLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(logic_.Caption());
    const auto text = [this](int id) { return QString::fromStdString(logic_.ControlText(id)); };
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    excluded_ = NamedControl(new QRadioButton(text(I::kExcluded), this), I::kExcluded);
    based_ = NamedControl(new QRadioButton(text(I::kBased), this), I::kBased);
    note_ = NamedControl(new QLabel(text(I::kExcludedNote), this), I::kExcludedNote);
    baseDialog_ = NamedControl(new QPushButton(text(I::kBaseDialog), this), I::kBaseDialog);
    grid->addWidget(excluded_, 0, 0);
    grid->addWidget(note_, 0, 1);
    grid->addWidget(based_, 1, 0);
    grid->addWidget(baseDialog_, 1, 1);
    layout->addLayout(grid);
    layout->addWidget(BaseOkCancel(*this));
    connect(excluded_, &QRadioButton::clicked, this, [this] {
        logic_.OnExcluded();
        Refresh();
    });
    connect(based_, &QRadioButton::clicked, this, [this] {
        logic_.OnBased();
        Refresh();
    });
    connect(baseDialog_, &QPushButton::clicked, this, [this] {
        logic_.OnBaseDialog();
        Refresh();
    });
    Refresh();
}

// Takes each checked and enabled state from the logic rather than from Qt's own radio toggling.
// After any click, including one on the base dialog button, the two radios and their companions
// therefore match the logic.
void ItemLabSet::Refresh()
{
    excluded_->setChecked(logic_.Checked(I::kExcluded));
    based_->setChecked(logic_.Checked(I::kBased));
    note_->setEnabled(logic_.Enabled(I::kExcludedNote));
    baseDialog_->setEnabled(logic_.Enabled(I::kBaseDialog));
}

}  // namespace Brisol
