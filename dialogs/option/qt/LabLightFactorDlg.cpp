// The lightness factors' window: the formula with its eight boxes, then the item choice.
#include "dialogs/option/qt/LabLightFactorDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "controls/qt/CCREntEdit.h"
#include "dialogs/option/qt/BaseDialogWidgets.h"

namespace Brisol {

namespace {

using F = LabLightFactorDlgLogic;

// Where each formula static (1428 to 1437) and each box (1418 to 1425) stands: row, column.
struct Cell {
    int row;
    int column;
};
// Ten label cells and eight box cells, with the labels on even columns and the boxes on odd ones
// between them. Row 2 therefore reads label 0, box 1, label 2, box 3, label 4, box 5, label 6, and
// row 3 the same. Index i here pairs with id kFirstFormula + i or kFirstFactor + i.
constexpr Cell kFormulaCells[F::kFormulaCount] = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {2, 4}, {2, 6},
                                                  {3, 0}, {3, 2}, {3, 4}, {3, 6}};
constexpr Cell kBoxCells[F::kFactorCount] = {{0, 1}, {1, 1}, {2, 1}, {2, 3}, {2, 5}, {3, 1}, {3, 3}, {3, 5}};

}  // namespace

// Lays out the typed radio, the formula grid, the from-item radio and the item row, then
// OK/Cancel. Only the two radios and the select button are wired. The boxes and labels just take
// their states in Refresh.
LabLightFactorDlg::LabLightFactorDlg(LabLightFactorDlgLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(F::Caption());
    auto* layout = new QVBoxLayout(this);
    auto* typed = NamedControl(new QRadioButton(this), F::kTyped);
    // Both radios share the dialog as parent. With auto-exclusivity off, which one is checked is
    // left to the logic via Refresh.
    typed->setAutoExclusive(false);
    controls_[F::kTyped] = typed;
    layout->addWidget(typed);
    auto* formula = new QGridLayout;
    for (int i = 0; i < F::kFormulaCount; ++i) {
        const int id = F::kFirstFormula + i;
        controls_[id] = NamedControl(new QLabel(this), id);
        formula->addWidget(controls_[id], kFormulaCells[i].row, kFormulaCells[i].column);
    }
    std::vector<FloatEditBox*> boxes;
    for (int i = 0; i < F::kFactorCount; ++i) {
        const int id = F::kFirstFactor + i;
        // Each box is bound to the logic's factor i, so the boxes and the logic hold one set of
        // eight values.
        FloatEditBox* box = MakeBoundBox(logic_.Factor(i), "%f", id, this);
        controls_[id] = box;
        boxes.push_back(box);
        formula->addWidget(box, kBoxCells[i].row, kBoxCells[i].column);
    }
    ChainBoundBoxes(boxes);
    layout->addLayout(formula);
    auto* fromItem = NamedControl(new QRadioButton(this), F::kFromItem);
    fromItem->setAutoExclusive(false);
    controls_[F::kFromItem] = fromItem;
    layout->addWidget(fromItem);
    auto* itemRow = new QGridLayout;
    items_ = MakeItemList(logic_.Items(), F::kItems, this);
    items_->setMaximumHeight(120);
    controls_[F::kItems] = items_;
    itemRow->addWidget(items_, 0, 0, 2, 1);
    auto* itemSelect = NamedControl(new QPushButton(this), F::kItemSelect);
    controls_[F::kItemSelect] = itemSelect;
    itemRow->addWidget(itemSelect, 0, 1);
    controls_[F::kItemText] = NamedControl(new QLabel(this), F::kItemText);
    itemRow->addWidget(controls_[F::kItemText], 1, 1);
    layout->addLayout(itemRow);
    layout->addWidget(BaseOkCancel(*this));

    connect(typed, &QRadioButton::clicked, this, [this] {
        logic_.OnTyped();
        Refresh();
    });
    connect(fromItem, &QRadioButton::clicked, this, [this] {
        logic_.OnFromItem();
        Refresh();
    });
    connect(itemSelect, &QPushButton::clicked, this, [this] {
        // The selected row of the item list is passed to the logic, which decides what it means.
        logic_.OnItemSelect(SelectedRow(*items_));
        Refresh();
    });
    Refresh();
}

// Every control is in controls_, formula labels and factor boxes included, so one pass shows the
// whole logic state after each click.
void LabLightFactorDlg::Refresh()
{
    for (const auto& [id, widget] : controls_) {
        ShowControlState(*widget, logic_.State(id));
    }
}

}  // namespace Brisol
