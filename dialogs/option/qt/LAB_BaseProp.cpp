// The L*a*b* base dialog's window.
#include "dialogs/option/qt/LAB_BaseProp.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColorGroupBox.h"
#include "dialogs/item/ReferenceWhiteEdit.h"
#include "dialogs/option/qt/BaseDialogWidgets.h"

namespace Brisol {

namespace {

using L = LAB_BasePropLogic;

// Top margin inside the group, leaving room for the caption that Refresh sets on it.
constexpr int kGroupCaptionSpace = 22;

// With auto-exclusivity off, Qt never unchecks a sibling on its own. These radios share a parent,
// so without this they would clear each other: byValues with byItem, and level100 with level1.
// Their checked state comes only from the logic through Refresh.
QRadioButton* Radio(QWidget* parent)
{
    auto* radio = new QRadioButton(parent);
    radio->setAutoExclusive(false);
    return radio;
}

}  // namespace

// Stores the named widget under its id so that Refresh visits it. A second Add with the same id
// would replace the earlier entry.
template <typename Widget>
Widget* LAB_BaseProp::Add(Widget* widget, int id)
{
    controls_[id] = NamedControl(widget, id);
    return widget;
}

// Fills the group first: the white by values with the illuminant list and level radios, then the
// white of an RGBW item. The lightness rule follows below the group. Every button is wired last,
// once all the controls exist.
LAB_BaseProp::LAB_BaseProp(LAB_BasePropLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(L::Caption());
    auto* layout = new QVBoxLayout(this);
    auto* group = Add(new ColorGroupBox(QString(), this), L::kGroup);
    auto* inner = new QGridLayout(group);
    inner->setContentsMargins(10, kGroupCaptionSpace, 10, 10);

    // The white by values.
    auto* byValues = Add(Radio(group), L::kByValues);
    inner->addWidget(byValues, 0, 0, 1, 4);
    const char* names[] = {"Xn", "Yn", "Zn"};
    const int ids[] = {L::kXn, L::kYn, L::kZn};
    for (int i = 0; i < 3; ++i) {
        auto* name = new QLabel(QString::fromLatin1(names[i]), group);
        name->setAlignment(Qt::AlignCenter);
        inner->addWidget(name, 1, i);
        // Each box is bound to the logic's value i, in the order Xn, Yn, Zn. A commit tells the
        // logic, then Refresh shows the states that follow from it.
        FloatEditBox* box = Add(MakeBoundBox(logic_.Value(i), "%f", ids[i], group), ids[i]);
        inner->addWidget(box, 2, i);
        values_.push_back(box);
        connect(box, &CCREntEdit::committed, this, [this] {
            logic_.OnValueChanged();
            Refresh();
        });
    }
    ChainBoundBoxes(values_);
    auto* copy = Add(new QPushButton(group), L::kCopy);
    auto* paste = Add(new QPushButton(group), L::kPaste);
    auto* parameter = Add(new QLabel(group), L::kParameterText);
    inner->addWidget(copy, 3, 0);
    inner->addWidget(paste, 3, 1);
    inner->addWidget(parameter, 3, 2);
    inner->addWidget(Add(new QLabel(group), L::kIlluminantCaption), 1, 3);
    auto* illuminants = Add(new QListWidget(group), L::kIlluminants);
    for (const std::string& name : StandardIlluminantNames()) {
        illuminants->addItem(QString::fromStdString(name));
    }
    // Preselects the first illuminant, so Set passes a real row even if the user never picks one.
    illuminants->setCurrentRow(0);
    illuminants->setMaximumHeight(110);
    inner->addWidget(illuminants, 2, 3, 3, 1);
    auto* set = Add(new QPushButton(group), L::kSet);
    auto* level100 = Add(Radio(group), L::kLevel100);
    auto* level1 = Add(Radio(group), L::kLevel1);
    auto* setColumn = new QVBoxLayout;
    setColumn->addWidget(set);
    setColumn->addWidget(level100);
    setColumn->addWidget(level1);
    setColumn->addStretch();
    inner->addLayout(setColumn, 2, 4, 3, 1);

    // The white of an RGBW item.
    auto* byItem = Add(Radio(group), L::kByItemWhite);
    inner->addWidget(byItem, 5, 0, 1, 5);
    auto* itemText = Add(new QLabel(group), L::kItemText);
    itemText->setMinimumWidth(150);
    itemText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    inner->addWidget(itemText, 6, 0, 2, 2);
    // The item list does not go through Add, so it is stored by hand; without that line Refresh
    // would never show its state.
    items_ = MakeItemList(logic_.Items(), L::kItems, group);
    controls_[L::kItems] = items_;
    items_->setMaximumHeight(120);
    inner->addWidget(items_, 6, 2, 2, 2);
    auto* itemSelect = Add(new QPushButton(group), L::kItemSelect);
    inner->addWidget(itemSelect, 6, 4);
    auto* applyRgb = Add(new QCheckBox(group), L::kApplyRgb);
    inner->addWidget(applyRgb, 8, 0, 1, 5);
    layout->addWidget(group);

    // The lightness rule.
    auto* rules = new QGridLayout;
    rules->addWidget(Add(new QLabel(this), L::kRuleCaption), 0, 0);
    rules_ = Add(new QListWidget(this), L::kRules);
    for (const std::string& text : L::RuleTexts()) {
        rules_->addItem(QString::fromStdString(text));
    }
    // Set before the currentRowChanged connection below, so this initial row does not call
    // OnRuleSelected.
    rules_->setCurrentRow(logic_.RulePosition());
    rules_->setMaximumHeight(100);
    rules->addWidget(rules_, 0, 1, 2, 1);
    auto* ruleText = Add(new QLabel(this), L::kRuleText);
    ruleText->setWordWrap(true);
    ruleText->setMinimumWidth(260);
    rules->addWidget(ruleText, 1, 0);
    rules->addWidget(Add(new QPushButton(this), L::kFactorSet), 2, 1, Qt::AlignRight);
    layout->addLayout(rules);
    layout->addWidget(BaseOkCancel(*this));

    // Every button runs its action and then Refresh, so each click leaves the whole window
    // matching the logic.
    const auto on = [this](QAbstractButton* button, auto action) {
        connect(button, &QAbstractButton::clicked, this, [this, action] {
            action();
            Refresh();
        });
    };
    on(byValues, [this] { logic_.OnByValues(); });
    on(byItem, [this] { logic_.OnByItemWhite(); });
    on(copy, [this] { logic_.OnCopy(); });
    // Paste and Set change the three values inside the logic. ShowValues makes the bound boxes
    // read them again.
    on(paste, [this] {
        logic_.OnPaste();
        ShowValues();
    });
    on(set, [this, illuminants] {
        logic_.OnSet(illuminants->currentRow());
        ShowValues();
    });
    on(level100, [this] { logic_.OnLevel(L::kLevel100); });
    on(level1, [this] { logic_.OnLevel(L::kLevel1); });
    on(itemSelect, [this] { logic_.OnItemSelect(SelectedRow(*items_)); });
    on(applyRgb, [this, applyRgb] { logic_.OnApplyRgb(applyRgb->isChecked()); });
    // The factor button exists only in controls_, so it is fetched back. The cast holds because a
    // QPushButton was stored under kFactorSet.
    on(static_cast<QAbstractButton*>(controls_[L::kFactorSet]), [this] { logic_.OnFactorSet(); });
    connect(rules_, &QListWidget::currentRowChanged, this, [this](int row) {
        logic_.OnRuleSelected(row);
        Refresh();
    });
    Refresh();
}

void LAB_BaseProp::ShowValues()
{
    for (FloatEditBox* box : values_) {
        box->ShowBoundValue();
    }
}

// The group box takes only its caption text from its state; every other control goes through
// ShowControlState. The rule row is set last with signals blocked, so currentRowChanged does not
// call OnRuleSelected again and loop back into Refresh.
void LAB_BaseProp::Refresh()
{
    for (const auto& [id, widget] : controls_) {
        if (id == L::kGroup) {
            static_cast<ColorGroupBox*>(widget)->SetCaption(QString::fromStdString(logic_.State(id).text));
        } else {
            ShowControlState(*widget, logic_.State(id));
        }
    }
    const QSignalBlocker blocker(rules_);
    rules_->setCurrentRow(logic_.RulePosition());
}

}  // namespace Brisol
