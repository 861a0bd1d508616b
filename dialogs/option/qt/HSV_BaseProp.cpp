// The HSV base dialog's window: the primaries' table, the item choice and the gamma.
#include "dialogs/option/qt/HSV_BaseProp.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/qt/CCREntEdit.h"
#include "dialogs/option/qt/BaseDialogWidgets.h"

namespace Brisol {

namespace {

using H = HSV_BasePropLogic;

}  // namespace

HSV_BaseProp::HSV_BaseProp(HSV_BasePropLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(logic_.Caption());
    // Registers a widget under its id in controls_ through NamedControl and returns the same typed
    // pointer. One call thus creates, records and returns a control.
    const auto add = [this](auto* widget, int id) {
        controls_[id] = NamedControl(widget, id);
        return widget;
    };
    // Radios are not auto-exclusive, because which one is checked comes from the logic on every
    // Refresh.
    const auto radio = [this, &add](int id) {
        auto* button = add(new QRadioButton(this), id);
        button->setAutoExclusive(false);
        return button;
    };
    auto* layout = new QVBoxLayout(this);
    auto* byValues = radio(H::kByValues);
    layout->addWidget(byValues);
    auto* table = new QGridLayout;
    // Column headers X, Y and Z and row headers R, G and B frame a 3 by 3 grid, whose first row
    // and first column hold the headers.
    const char* axes[] = {"X", "Y", "Z"};
    const char* rows[] = {"R", "G", "B"};
    for (int column = 0; column < 3; ++column) {
        auto* axis = new QLabel(QString::fromLatin1(axes[column]), this);
        axis->setAlignment(Qt::AlignCenter);
        table->addWidget(axis, 0, column + 1);
    }
    for (int row = 0; row < 3; ++row) {
        table->addWidget(new QLabel(QString::fromLatin1(rows[row]), this), row + 1, 0);
        for (int column = 0; column < 3; ++column) {
            // Boxes run row by row, so the G row's Y column is index 4 and its id is
            // kPrimaryBoxes[4].
            const int index = row * 3 + column;
            const int id = H::kPrimaryBoxes[static_cast<std::size_t>(index)];
            FloatEditBox* box = add(MakeBoundBox(logic_.Primary(index), "%f", id, this), id);
            primaries_.push_back(box);
            table->addWidget(box, row + 1, column + 1);
            // A committed value goes to the logic, and then Refresh re-reads every registered
            // control from the logic.
            connect(box, &CCREntEdit::committed, this, [this] {
                logic_.OnPrimaryChanged();
                Refresh();
            });
        }
    }
    ChainBoundBoxes(primaries_);
    auto* copy = add(new QPushButton(this), H::kCopy);
    auto* paste = add(new QPushButton(this), H::kPaste);
    table->addWidget(copy, 4, 1);
    table->addWidget(paste, 4, 2);
    table->addWidget(add(new QLabel(this), H::kParameterText), 4, 3);
    layout->addLayout(table);

    auto* byItem = radio(H::kByItem);
    layout->addWidget(byItem);
    auto* itemRow = new QGridLayout;
    auto* itemText = add(new QLabel(this), H::kItemText);
    itemText->setMinimumWidth(150);
    itemText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    itemRow->addWidget(itemText, 0, 0, 2, 1);
    items_ = MakeItemList(logic_.Items(), H::kItems, this);
    items_->setMaximumHeight(120);
    // The item list is recorded directly rather than through add, yet Refresh still drives it like
    // any other registered control.
    controls_[H::kItems] = items_;
    itemRow->addWidget(items_, 0, 1, 2, 1);
    auto* itemSelect = add(new QPushButton(this), H::kItemSelect);
    itemRow->addWidget(itemSelect, 0, 2);
    layout->addLayout(itemRow);

    auto* gamma = add(new QGroupBox(this), H::kGammaGroup);
    auto* gammaRow = new QHBoxLayout(gamma);
    auto* srgb = radio(H::kSrgb);
    auto* gamma22 = radio(H::kGamma22);
    auto* gammaValue = radio(H::kGammaValue);
    FloatEditBox* gammaBox = add(MakeBoundBox(logic_.Gamma(), "%6.4f", H::kGammaBox, this), H::kGammaBox);
    gammaBox->logic().notNegative = true;
    gammaBox->ShowBoundValue();
    // These four widgets were created with the dialog as parent and are moved into the group box
    // so they sit inside its frame and row.
    for (QWidget* widget : {static_cast<QWidget*>(srgb), static_cast<QWidget*>(gamma22),
                            static_cast<QWidget*>(gammaValue), static_cast<QWidget*>(gammaBox)}) {
        widget->setParent(gamma);
        gammaRow->addWidget(widget);
    }
    layout->addWidget(gamma);
    auto* follows = add(new QCheckBox(this), H::kValueFollows);
    layout->addWidget(follows);
    layout->addWidget(BaseOkCancel(*this));

    // Every handler runs its action and then Refresh, so after each click the widgets mirror the
    // logic.
    const auto on = [this](QAbstractButton* button, auto action) {
        connect(button, &QAbstractButton::clicked, this, [this, action] {
            action();
            Refresh();
        });
    };
    on(byValues, [this] { logic_.OnByValues(); });
    on(byItem, [this] { logic_.OnByItem(); });
    on(copy, [this] { logic_.OnCopy(); });
    on(paste, [this] {
        logic_.OnPaste();
        // Each primary box redisplays its bound value after the paste, before the common Refresh
        // runs.
        for (FloatEditBox* box : primaries_) {
            box->ShowBoundValue();
        }
    });
    // The selected row is read at click time and passed to the logic.
    on(itemSelect, [this] { logic_.OnItemSelect(SelectedRow(*items_)); });
    on(srgb, [this] { logic_.OnGammaForm(H::kSrgb); });
    on(gamma22, [this] { logic_.OnGammaForm(H::kGamma22); });
    on(gammaValue, [this] { logic_.OnGammaForm(H::kGammaValue); });
    Refresh();
}

void HSV_BaseProp::Refresh()
{
    // Group boxes take the state's text as their title, while every other control gets the whole
    // state through ShowControlState.
    for (const auto& [id, widget] : controls_) {
        if (auto* group = qobject_cast<QGroupBox*>(widget); group != nullptr) {
            group->setTitle(QString::fromStdString(logic_.State(id).text));
        } else {
            ShowControlState(*widget, logic_.State(id));
        }
    }
}

}  // namespace Brisol
