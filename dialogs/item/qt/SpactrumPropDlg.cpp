/*
 * Builds the spectral-form dialog from two coloured groups, a row holding the reference button,
 * and OK and Cancel. The format group shows the regular and irregular radios and three boxes for
 * start, step and count. The combine group lists the logic's rows in a single-selection tree, with
 * select and erase buttons and a label for the current combination. Every click goes to the logic.
 * After select or erase, the label is read again from CombineText.
 */
#include "dialogs/item/qt/SpactrumPropDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/DpiScaling.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColorGroupBox.h"
#include "dialogs/item/qt/PointSystemWidgets.h"

namespace Brisol {

namespace {

using L = SpactrumPropDlgLogic;

QString Text(int id) { return QString::fromStdString(L::ControlText(id)); }

// A coloured group box at the process's horizontal scale, with room for its caption.
ColorGroupBox* Group(int id, QWidget* parent, QLayout* content)
{
    // The scale is loaded on each call, and only its horizontal factor is handed to the box.
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    auto* group = Named(new ColorGroupBox(Text(id), parent), id);
    group->scale = static_cast<float>(scale.xScale);
    content->setContentsMargins(14, 24, 14, 12);
    group->setLayout(content);
    return group;
}

}  // namespace

SpactrumPropDlg::SpactrumPropDlg(SpactrumPropDlgLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(logic_.Caption());
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(FormatGroup());
    layout->addWidget(CombineGroup());
    auto* normal = new QHBoxLayout;
    normal->addWidget(Named(new QLabel(Text(L::kNormalText), this), L::kNormalText));
    auto* labXyz = Named(new QPushButton(Text(L::kLabXyz), this), L::kLabXyz);
    labXyz->setAutoDefault(false);
    labXyz->setEnabled(logic_.Enabled(L::kLabXyz));
    connect(labXyz, &QPushButton::clicked, this, [this] { logic_.OnLabXyz(); });
    normal->addWidget(labXyz);
    normal->addStretch();
    layout->addLayout(normal);
    layout->addWidget(OkCancelButtons(*this));
}

QWidget* SpactrumPropDlg::FormatGroup()
{
    auto* grid = new QGridLayout;
    auto* group = Group(L::kFormatGroup, this, grid);
    // The regular radio goes on row 0 and the irregular one on row 1, each spanning both columns.
    // Their checked and enabled states are read once, here.
    for (const int id : {L::kRegular, L::kIrregular}) {
        auto* radio = Named(new QRadioButton(Text(id), group), id);
        radio->setChecked(logic_.Checked(id));
        radio->setEnabled(logic_.Enabled(id));
        grid->addWidget(radio, id == L::kRegular ? 0 : 1, 0, 1, 2);
    }
    // Start and step are bound here by pointers into the logic. The count box is handed to
    // BindCountBox, so the logic decides how it is bound.
    auto* start = Named(new FloatEditBox(group), L::kStart);
    start->logic().bound = &logic_.Start();
    start->logic().format = "%g";
    start->ShowBoundValue();
    auto* step = Named(new FloatEditBox(group), L::kStep);
    step->logic().bound = &logic_.Step();
    step->logic().format = "%g";
    step->ShowBoundValue();
    auto* count = Named(new IntEditBox(group), L::kCount);
    logic_.BindCountBox(count->logic());
    count->ShowBoundValue();
    // ChainBoxes gets the boxes in the order start, step, count.
    ChainBoxes({start, step, count});
    const std::pair<int, QWidget*> rows[] = {{L::kStartText, start}, {L::kStepText, step}, {L::kCountText, count}};
    // The captioned rows start at 2, under the two radios, so start, step and count fill rows 2 to
    // 4.
    int line = 2;
    for (const auto& [textId, box] : rows) {
        grid->addWidget(Named(new QLabel(Text(textId), group), textId), line, 0);
        grid->addWidget(box, line, 1);
        ++line;
    }
    return group;
}

QWidget* SpactrumPropDlg::CombineGroup()
{
    auto* box = new QVBoxLayout;
    auto* group = Group(L::kCombineGroup, this, box);
    box->addWidget(Named(new QLabel(Text(L::kCombineHint), group), L::kCombineHint));
    items_ = Named(new QTreeWidget(group), L::kItems);
    items_->setRootIsDecorated(false);
    items_->setSelectionMode(QAbstractItemView::SingleSelection);
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    // The logic sizes the columns for the horizontal scale. Their widths are summed so the tree
    // can be made at least that wide: for example, widths of 100 and 60 give a minimum of 160 + 24
    // = 184.
    const std::vector<ListColumn> columns = L::Columns(scale.xScale);
    QStringList headers;
    int width = 0;
    for (const ListColumn& column : columns) {
        headers << QString::fromStdString(column.header);
        width += column.width;
    }
    items_->setHeaderLabels(headers);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        items_->setColumnWidth(static_cast<int>(i), columns[i].width);
    }
    // Each logic row becomes one top-level item, with its cells in column order.
    for (const ItemSelectRow& row : logic_.Rows()) {
        QStringList cells;
        for (const std::string& cell : row.cells) {
            cells << QString::fromStdString(cell);
        }
        items_->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    items_->setMinimumWidth(width + 24);
    // The tree's height is fixed at 140 whatever the number of rows.
    items_->setFixedHeight(140);
    box->addWidget(items_);
    auto* buttons = new QHBoxLayout;
    auto* select = Named(new QPushButton(Text(L::kItemSelect), group), L::kItemSelect);
    auto* erase = Named(new QPushButton(Text(L::kErase), group), L::kErase);
    // The combination label gets stretch factor 1 in the button row, so it takes the width the two
    // buttons leave free.
    combine_ = Named(new QLabel(QString::fromStdString(logic_.CombineText()), group), L::kCombineText);
    for (QPushButton* button : {select, erase}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addWidget(combine_, 1);
    box->addLayout(buttons);
    connect(select, &QPushButton::clicked, this, [this] {
        // A row index is passed only when the current item is valid and also selected. In
        // single-selection mode the current item can be unselected, and then -1 goes to the logic.
        const QModelIndex current = items_->currentIndex();
        const bool marked = current.isValid() && items_->selectionModel()->isSelected(current);
        logic_.OnItemSelect(marked ? current.row() : -1);
        // The label is read again after the handler so that it shows the logic's new combination
        // text.
        combine_->setText(QString::fromStdString(logic_.CombineText()));
    });
    connect(erase, &QPushButton::clicked, this, [this] {
        logic_.OnErase();
        combine_->setText(QString::fromStdString(logic_.CombineText()));
    });
    return group;
}

}  // namespace Brisol
