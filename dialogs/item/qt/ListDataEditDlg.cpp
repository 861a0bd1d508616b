/*
 * Builds the list page in InitPage: an editable table over ListDataEditDlgLogic's table, the apply
 * and double space checks, Paste and Copy, and a note. The logic holds the table. TakeList ends
 * any open cell edit and hands the displayed table to the logic, and ShowTable redraws the table
 * from the logic whenever the logic refuses or changes it. Every action that reads or replaces the
 * table calls TakeList first, so typing in an open cell is kept.
 */
#include "dialogs/item/qt/ListDataEditDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/DpiScaling.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/TableDataEditCtrl.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

using L = ListDataEditDlgLogic;

constexpr unsigned kDoubleSpaceCaption = 61210;
constexpr unsigned kApplyCaption = 61211;

QStringList MenuTexts()
{
    QStringList texts;
    for (const std::string& text : L::MenuTexts()) {
        texts.append(QString::fromStdString(text));
    }
    return texts;
}

QString Caption(unsigned id) { return QString::fromStdString(LoadResString(id)); }

}  // namespace

ListDataEditDlg::ListDataEditDlg(ListDataEditDlgLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic) {}

void ListDataEditDlg::InitPage()
{
    list_ = new TableDataEditCtrl(MenuTexts(), this);
    list_->setObjectName(QStringLiteral("c%1").arg(L::kList));
    list_->Edit().CellEditor()->setObjectName(QStringLiteral("c%1").arg(L::kCellEditor));
    connect(&list_->Edit(), &TableEditCtrl::tableChanged, this, [this] {
        // When the logic rejects the changed table, the display goes back to the logic's table.
        if (!logic_.TakeTable(list_->Table())) {
            ShowTable();
        }
    });

    doubleSpace_ = new QCheckBox(Caption(kDoubleSpaceCaption), this);
    doubleSpace_->setObjectName(QStringLiteral("c%1").arg(L::kDoubleSpace));
    doubleSpace_->setChecked(logic_.DoubleSpace());
    connect(doubleSpace_, &QCheckBox::toggled, this, [this](bool on) {
        // Takes the table before the row spacing changes, since ShowTable rebuilds the display
        // from the logic.
        TakeList();
        logic_.OnDoubleSpace(on);
        ShowTable();
    });

    auto* apply = new QCheckBox(Caption(kApplyCaption), this);
    apply->setObjectName(QStringLiteral("c%1").arg(L::kApply));
    apply->setChecked(logic_.Apply());
    connect(apply, &QCheckBox::toggled, this, [this](bool on) {
        logic_.OnApply(on);
        // The apply check decides whether the list and its controls can be used.
        Enable();
    });

    paste_ = new QPushButton(QString::fromStdString(LoadResString(252)), this);
    paste_->setObjectName(QStringLiteral("c%1").arg(L::kPaste));
    paste_->setAutoDefault(false);
    connect(paste_, &QPushButton::clicked, this, [this] {
        TakeList();
        // The display is redrawn only when the paste changed the logic's table.
        if (logic_.OnPaste()) {
            ShowTable();
        }
    });
    copy_ = new QPushButton(QString::fromStdString(LoadResString(251)), this);
    copy_->setObjectName(QStringLiteral("c%1").arg(L::kCopy));
    copy_->setAutoDefault(false);
    connect(copy_, &QPushButton::clicked, this, [this] {
        TakeList();
        // The table is taken first, so the copy includes any open cell edit.
        logic_.OnCopy();
    });

    auto* note = new QLabel(QString::fromStdString(logic_.Note()), this);
    note->setObjectName(QStringLiteral("c%1").arg(L::kNote));

    auto* side = new QVBoxLayout;
    side->addWidget(apply);
    side->addWidget(doubleSpace_);
    side->addSpacing(12);
    side->addWidget(new QLabel(Caption(14740), this));
    side->addWidget(paste_);
    side->addWidget(copy_);
    side->addSpacing(12);
    side->addWidget(note);
    side->addStretch(1);
    auto* page = new QHBoxLayout(this);
    page->addWidget(list_, 1);
    page->addLayout(side);

    ShowTable();
    Enable();
}

void ListDataEditDlg::ShowTable()
{
    // The last argument asks for one extra line per row under double spacing, and none otherwise.
    list_->SetTable(logic_.Table(), logic_.Headers(), logic_.DoubleSpace() ? 1 : 0);
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    std::vector<TableColumn>& columns = list_->Edit().Editor().Columns();
    const std::vector<int> widths = L::ColumnWidths();
    // Widths from ColumnWidths are scaled for the process's display scale; only as many columns as
    // both lists have get a width.
    for (std::size_t i = 0; i < columns.size() && i < widths.size(); ++i) {
        columns[i].width = scale.ScaleX(widths[i]);
    }
    // The new widths only show after the list is refreshed.
    list_->Edit().RefreshList();
}

void ListDataEditDlg::TakeList()
{
    list_->Edit().FinishEdit();
    if (!logic_.TakeTable(list_->Table())) {
        ShowTable();
    }
}

void ListDataEditDlg::Enable()
{
    // The apply check is not in this list, so it stays usable to switch the others back on.
    for (QWidget* widget : std::initializer_list<QWidget*>{list_, doubleSpace_, paste_, copy_}) {
        widget->setEnabled(logic_.ListEnabled());
    }
}

// OK takes in an open cell edit and the list's table before the page closes.
void ListDataEditDlg::OkStep() { TakeList(); }

}  // namespace Brisol
