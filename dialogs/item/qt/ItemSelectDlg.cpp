/*
 * Builds the item selection dialog in its constructor: a group with the item list over
 * ItemSelectDlgLogic's item rows, a group with a table of graph areas, the auto-overlap check, and
 * OK/Cancel. Each check, whether in the item list, the area table or the overlap box, is passed to
 * the logic as it changes. The Select All and None buttons call the logic first and then show the
 * checks again. The area table's change notices are muted by fillingAreas_ whenever the code
 * itself sets checks, so only user clicks reach OnAreaCheck.
 */
#include "dialogs/item/qt/ItemSelectDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/qt/OneLineCells.h"
#include "dialogs/item/qt/ItemListCtrl.h"

namespace Brisol {

namespace {

using L = ItemSelectDlgLogic;

// The item list's width mode in the item dialogs.
constexpr int kDialogWidthMode = 2;

// Makes a button captioned by the logic's text for `id` and named "c<id>". It is not auto-default,
// so Enter in the dialog does not press it.
QPushButton* MakeButton(QWidget* parent, int id)
{
    auto* button = new QPushButton(QString::fromStdString(L::ControlText(id)), parent);
    button->setObjectName(QStringLiteral("c%1").arg(id));
    button->setAutoDefault(false);
    return button;
}

// A group holding `list` with its two buttons to the right.
QGroupBox* MakeGroup(QWidget* parent, const char* title, QWidget* list, QPushButton* all, QPushButton* none)
{
    auto* group = new QGroupBox(QString::fromLatin1(title), parent);
    auto* layout = new QHBoxLayout(group);
    // Stretch 1 gives the list all the spare width; the button column keeps its natural size.
    layout->addWidget(list, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(all);
    buttons->addWidget(none);
    // Pushes both buttons to the top of the column.
    buttons->addStretch();
    layout->addLayout(buttons);
    return group;
}

}  // namespace

ItemSelectDlg::ItemSelectDlg(ItemSelectDlgLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(logic_.Caption());
    auto* layout = new QVBoxLayout(this);
    // The item group takes three parts of the extra height to the area group's one.
    layout->addWidget(MakeItemGroup(), 3);
    layout->addWidget(MakeAreaGroup(), 1);
    auto* overlap = new QCheckBox(QString::fromStdString(L::ControlText(L::kAutoOverlap)), this);
    overlap->setObjectName(QStringLiteral("c%1").arg(L::kAutoOverlap));
    overlap->setChecked(logic_.Answer().autoImportOverlapSources);
    // When the logic hides the check it is also disabled, so it cannot be reached by keyboard
    // either.
    overlap->setVisible(logic_.AutoOverlapShown());
    overlap->setEnabled(logic_.AutoOverlapShown());
    connect(overlap, &QCheckBox::toggled, this, [this](bool on) { logic_.OnAutoOverlap(on); });
    layout->addWidget(overlap);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK and Cancel get the names "c1" and "c2", in the same "c<id>" scheme as the other controls.
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ItemSelectDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Sets the starting size only; the layouts handle later resizing.
    resize(900, 560);
}

QWidget* ItemSelectDlg::MakeItemGroup()
{
    items_ = new ItemListCtrl(this);
    items_->setObjectName(QStringLiteral("c%1").arg(L::kItemList));
    items_->SetupColumns(1.0, kDialogWidthMode, true);
    items_->SetRows(logic_.ItemRows());
    // Each row's new check is reported to the logic by row index.
    items_->Model().checkChanged = [this](int row, bool checked) {
        logic_.OnItemCheck(row, checked);
        return true;
    };
    QPushButton* all = MakeButton(this, L::kAllItems);
    QPushButton* none = MakeButton(this, L::kNoItems);
    connect(all, &QPushButton::clicked, this, [this] {
        logic_.OnAllItems();
        // The logic changes first, then the list's model shows every check set; None does the same
        // with every check cleared.
        items_->Model().SetAllChecked(true);
    });
    connect(none, &QPushButton::clicked, this, [this] {
        logic_.OnNoItems();
        items_->Model().SetAllChecked(false);
    });
    return MakeGroup(this, "Plot Item", items_, all, none);
}

QWidget* ItemSelectDlg::MakeAreaGroup()
{
    const GraphAreaLayout layout = SetupGraphAreaListColumns(1.0);
    // One model row per area row and kGraphAreaColumnCount columns, headed from the column layout.
    areas_ = new QStandardItemModel(static_cast<int>(logic_.AreaRows().size()), kGraphAreaColumnCount, this);
    for (int c = 0; c < kGraphAreaColumnCount; ++c) {
        const ListColumn& column = layout.columns[static_cast<std::size_t>(c)];
        areas_->setHorizontalHeaderItem(c, new QStandardItem(QString::fromStdString(column.header)));
    }
    fillingAreas_ = true;
    for (std::size_t r = 0; r < logic_.AreaRows().size(); ++r) {
        const GraphAreaRow& row = logic_.AreaRows()[r];
        for (int c = 0; c < kGraphAreaColumnCount; ++c) {
            auto* cell = new QStandardItem(QString::fromStdString(row.cells[static_cast<std::size_t>(c)]));
            cell->setEditable(false);
            // Only the first column carries a check box, and each starts unchecked.
            if (c == 0) {
                cell->setCheckable(true);
                cell->setCheckState(Qt::Unchecked);
            }
            areas_->setItem(static_cast<int>(r), c, cell);
        }
    }
    fillingAreas_ = false;
    connect(areas_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* cell) {
        // Only the first column's check matters, and changes the code makes itself while
        // fillingAreas_ is set are dropped.
        if (!fillingAreas_ && cell->column() == 0) {
            logic_.OnAreaCheck(cell->row(), cell->checkState() == Qt::Checked);
        }
    });
    auto* view = new QTableView(this);
    view->setObjectName(QStringLiteral("c%1").arg(L::kAreaList));
    view->setModel(areas_);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    // Rows are a fixed 20 pixels, and the vertical header is hidden so no row numbers show.
    view->verticalHeader()->setDefaultSectionSize(20);
    ShowCellsOnOneLine(*view);
    // Only the first column may be resized, as in the item list.
    for (int c = 0; c < kGraphAreaColumnCount; ++c) {
        // Widths come from the graph area column layout, one per column.
        view->setColumnWidth(c, layout.columns[static_cast<std::size_t>(c)].width);
        if (c > 0) {
            view->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        }
    }
    QPushButton* all = MakeButton(this, L::kAllAreas);
    QPushButton* none = MakeButton(this, L::kNoAreas);
    connect(all, &QPushButton::clicked, this, [this] {
        logic_.OnAllAreas();
        // ShowAreaChecks redraws every row's check from the logic after the logic changed them
        // all.
        ShowAreaChecks();
    });
    connect(none, &QPushButton::clicked, this, [this] {
        logic_.OnNoAreas();
        ShowAreaChecks();
    });
    return MakeGroup(this, "Graph Area", view, all, none);
}

void ItemSelectDlg::ShowAreaChecks()
{
    // Without the flag, each setCheckState below would fire itemChanged and send the same check
    // back into OnAreaCheck.
    fillingAreas_ = true;
    for (std::size_t r = 0; r < logic_.AreaRows().size(); ++r) {
        const bool checked = logic_.AreaRows()[r].checked;
        areas_->item(static_cast<int>(r), 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    fillingAreas_ = false;
}

}  // namespace Brisol
