// The Item Bundler page's widgets.
#include "dialogs/item/qt/MultiBundleDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/DpiScaling.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "dialogs/item/qt/ItemNameBox.h"
#include "dialogs/item/qt/ItemPageHeader.h"
#include "dialogs/item/qt/PageControls.h"

namespace Brisol {

namespace {

using L = MultiBundleDlgLogic;

// The face and pixel height of the execute radios.
constexpr const char* kRadioFace = "Arial";
constexpr int kRadioPixels = 20;

}  // namespace

// Only the logic is kept here; InitPage builds the widgets later, and Refresh depends on that
// having happened.
MultiBundleDlg::MultiBundleDlg(MultiBundleDlgLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic) {}

void MultiBundleDlg::InitPage()
{
    // AddControl files each widget in controls_ under its logic id and returns it with its own
    // type. The caller can configure and place it, and Refresh later finds it by id.
    auto add = [this](int id, auto* widget) { return AddControl(controls_, id, widget); };
    auto* number = add(L::kNumber, new QLineEdit(this));
    number->setReadOnly(true);
    // The number box is one and a half times as wide as "No.99999" in its own font, so a
    // five-digit number fits with room to spare.
    number->setMaximumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("No.99999")) * 3 / 2);
    auto* name = add(L::kName, new QLineEdit(this));
    LimitItemNameBox(*name);
    auto* legendText = add(L::kLegendText, new QLineEdit(this));
    auto* head = new QGridLayout;
    head->addWidget(number, 0, 0);
    head->addWidget(add(L::kPlot, new QCheckBox(this)), 0, 1);
    head->addWidget(add(L::kNameCaption, new QLabel(this)), 0, 2);
    head->addWidget(name, 0, 3);
    head->addWidget(add(L::kLegend, new QCheckBox(this)), 1, 0);
    head->addWidget(add(L::kNameAsLegend, new QCheckBox(this)), 1, 1);
    head->addWidget(add(L::kLegendCaption, new QLabel(this)), 1, 2);
    head->addWidget(legendText, 1, 3);
    head->setColumnStretch(3, 1);

    auto* bundleGroup = add(L::kBundleGroup, new QGroupBox(this));
    auto* execute = add(L::kExecute, new QRadioButton(bundleGroup));
    auto* noExecute = add(L::kNoExecute, new QRadioButton(bundleGroup));
    QFont radioFont(QString::fromLatin1(kRadioFace));
    radioFont.setPixelSize(kRadioPixels);
    execute->setFont(radioFont);
    noExecute->setFont(radioFont);
    auto* bundleRow = new QHBoxLayout(bundleGroup);
    bundleRow->addWidget(execute);
    bundleRow->addWidget(noExecute);
    auto* memberGroup = add(L::kMemberGroup, new QGroupBox(this));
    auto* members = new QGridLayout(memberGroup);
    // The five member checks fill a three-column grid in this order. Cell 4, the last, lands at
    // row 4 / 3 = 1, column 4 % 3 = 1.
    constexpr int kMemberChecks[] = {L::kMemberLegend, L::kMemberNameAsLegend, L::kClosed, L::kCurved, L::kSplit};
    int cell = 0;
    for (const int id : kMemberChecks) {
        members->addWidget(add(id, new QCheckBox(memberGroup)), cell / 3, cell % 3);
        ++cell;
    }
    auto* hide = add(L::kHideMembers, new QCheckBox(this));
    auto* selectAll = add(L::kSelectAll, new QPushButton(this));
    auto* selectNone = add(L::kSelectNone, new QPushButton(this));
    // With auto-default off, these buttons do not become the dialog's default button when they
    // take focus.
    selectAll->setAutoDefault(false);
    selectNone->setAutoDefault(false);

    list_ = add(L::kList, new ItemListCtrl(this));
    // The list's column widths are multiplied by the process's horizontal DPI scale.
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    list_->SetupColumns(scale.xScale, L::kColumnWidths, true);
    std::vector<ItemListRow> rows = logic_.Rows();
    // The check state of each row comes from the logic, not from Rows(). It is set on the copies
    // before they go to the list.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].checked = logic_.RowChecked(static_cast<int>(i));
    }
    list_->SetRows(std::move(rows));
    // A check toggled in the list goes straight to the logic. The rest of the page is not
    // refreshed here.
    list_->Model().checkChanged = [this](int row, bool on) {
        logic_.OnRowCheck(row, on);
        return true;
    };

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hide);
    buttons->addStretch(1);
    buttons->addWidget(selectAll);
    buttons->addWidget(selectNone);
    auto* page = new QVBoxLayout(this);
    page->addLayout(head);
    page->addWidget(bundleGroup);
    page->addWidget(memberGroup);
    page->addLayout(buttons);
    page->addWidget(list_, 1);

    // Each check reports its id and new state, then Refresh re-reads every control's state, so any
    // change the logic makes to other controls appears.
    for (const int id : {L::kPlot, L::kLegend, L::kNameAsLegend, L::kHideMembers, L::kMemberLegend,
                         L::kMemberNameAsLegend, L::kClosed, L::kCurved, L::kSplit}) {
        connect(static_cast<QCheckBox*>(controls_[id]), &QCheckBox::clicked, this, [this, id](bool on) {
            logic_.OnCheck(id, on);
            Refresh();
        });
    }
    // The execute radios and the two text boxes only inform the logic; they trigger no Refresh.
    connect(execute, &QRadioButton::clicked, this, [this] { logic_.OnExecute(true); });
    connect(noExecute, &QRadioButton::clicked, this, [this] { logic_.OnExecute(false); });
    // Each keystroke goes into the bundle.
    connect(name, &QLineEdit::textEdited, this, [this](const QString& text) { logic_.OnNameEdited(text.toStdString()); });
    connect(legendText, &QLineEdit::textEdited, this,
            [this](const QString& text) { logic_.OnLegendTextEdited(text.toStdString()); });
    // Refresh skips the list, so after telling the logic, the model's checks are set directly to
    // match.
    connect(selectAll, &QPushButton::clicked, this, [this] {
        logic_.OnSelectAll();
        list_->Model().SetAllChecked(true);
    });
    connect(selectNone, &QPushButton::clicked, this, [this] {
        logic_.OnSelectNone();
        list_->Model().SetAllChecked(false);
    });
    list_->show();
    // The widgets are created without text; this first Refresh gives every registered control its
    // text, visibility, enabling and check state from the logic.
    Refresh();
}

// Every registered control except the list is shown as logic_.State(id) describes it. The list's
// row checks live in its model and are kept in step separately.
void MultiBundleDlg::Refresh()
{
    for (const auto& [id, widget] : controls_) {
        if (id != L::kList) {
            ApplyControlState(*widget, logic_.State(id));
        }
    }
}

}  // namespace Brisol
