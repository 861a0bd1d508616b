// The Data Transformation page's widgets.
#include "dialogs/item/qt/ItemExtensionDlg.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "dialogs/item/qt/ItemPageHeader.h"
#include "dialogs/item/qt/ItemSelectListView.h"
#include "dialogs/item/qt/PageControls.h"

namespace Brisol {

namespace {

using L = ItemExtensionDlgLogic;

// The face and pixel height of the source label.
constexpr const char* kLabelFace = "Arial";
constexpr int kLabelPixels = 20;

}  // namespace

// The constructor only stores the logic; the widgets are made in InitPage.
ItemExtensionDlg::ItemExtensionDlg(ItemExtensionDlgLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic)
{
}

void ItemExtensionDlg::InitPage()
{
    // The head gets Refresh as its callback, so a change there shows again in the page's controls.
    QGridLayout* top = MakeItemHeader(this, logic_, controls_, [this] { Refresh(); });
    // Each widget is filed in `controls_` under its logic id, for Refresh to apply state to. It is
    // handed back with its own type for further setup.
    auto add = [this](int id, auto* widget) { return AddControl(controls_, id, widget); };
    auto* instruction = add(L::kInstruction, new QLabel(this));
    instruction->setWordWrap(true);
    add(L::kItemCaption, new QLabel(this));
    add(L::kButtonCaption, new QLabel(this));
    add(L::kListCaption, new QLabel(this));
    auto* label = add(L::kSourceLabel, new QLabel(this));
    QFont labelFont(QString::fromLatin1(kLabelFace));
    labelFont.setPixelSize(kLabelPixels);
    label->setFont(labelFont);
    auto* source = add(L::kSourceButton, new QPushButton(this));
    // Not auto-default, so taking the focus does not make it the dialog's default button for
    // Enter.
    source->setAutoDefault(false);
    // The list takes its columns and rows from the logic once, here.
    list_ = add(L::kList, new ItemSelectListView(logic_.Columns(), logic_.Rows(), this));

    auto* adaptationGroup = add(L::kAdaptationGroup, new QGroupBox(this));
    auto* adaptation = add(L::kAdaptation, new QRadioButton(adaptationGroup));
    auto* adaptationSetting = add(L::kAdaptationSetting, new QPushButton(adaptationGroup));
    auto* adaptationRow = new QHBoxLayout(adaptationGroup);
    adaptationRow->addWidget(adaptation);
    adaptationRow->addWidget(adaptationSetting);
    adaptationRow->addStretch(1);
    auto* blackGroup = add(L::kBlackGroup, new QGroupBox(this));
    auto* black = add(L::kBlack, new QRadioButton(blackGroup));
    auto* blackSetting = add(L::kBlackSetting, new QPushButton(blackGroup));
    auto* blackRow = new QHBoxLayout(blackGroup);
    blackRow->addWidget(black);
    blackRow->addWidget(blackSetting);
    blackRow->addStretch(1);
    // Both radios belong to one choice although they stand in two frames.
    for (QRadioButton* radio : {adaptation, black}) {
        // Qt groups radios by parent, and here each radio has its own frame. Exclusivity is turned
        // off, so each click goes to the logic and Refresh then applies the logic's state.
        radio->setAutoExclusive(false);
    }
    auto* labCaption = add(L::kLabCaption, new QLabel(this));
    auto* labPlot = add(L::kLabPlot, new QCheckBox(this));
    auto* stdXyzCaption = add(L::kStdXyzCaption, new QLabel(this));
    auto* stdXyz = add(L::kStdXyz, new QPushButton(this));
    for (QPushButton* button : {adaptationSetting, blackSetting, stdXyz}) {
        button->setAutoDefault(false);
    }

    // Row 0 holds the three captions and row 1 the label and the source button. The settings fill
    // row 2 under them, and the list spans rows 1 and 2 in column 2.
    auto* choice = new QGridLayout;
    choice->addWidget(controls_[L::kItemCaption], 0, 0);
    choice->addWidget(controls_[L::kButtonCaption], 0, 1);
    choice->addWidget(controls_[L::kListCaption], 0, 2);
    choice->addWidget(label, 1, 0);
    choice->addWidget(source, 1, 1);
    auto* settings = new QVBoxLayout;
    settings->addWidget(adaptationGroup);
    settings->addWidget(blackGroup);
    settings->addWidget(labCaption);
    settings->addWidget(labPlot);
    settings->addWidget(stdXyzCaption);
    settings->addWidget(stdXyz, 0, Qt::AlignLeft);
    settings->addStretch(1);
    choice->addLayout(settings, 2, 0, 1, 2);
    choice->addWidget(list_, 1, 2, 2, 1);
    // Column 2 and row 2 take the spare space, so the list grows with the page.
    choice->setColumnStretch(2, 1);
    choice->setRowStretch(2, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(instruction);
    page->addLayout(choice, 1);

    // A button's handler, then the controls shown again.
    auto act = [this](QAbstractButton* button, const std::function<void()>& handler) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] {
            handler();
            Refresh();
        });
    };
    act(source, [this] { logic_.OnSourceButton(list_->SelectedRow()); });
    act(adaptation, [this] { logic_.OnAdaptation(); });
    act(black, [this] { logic_.OnBlack(); });
    act(adaptationSetting, [this] { logic_.OnAdaptationSetting(); });
    act(blackSetting, [this] { logic_.OnBlackSetting(); });
    act(stdXyz, [this] { logic_.OnStdXyz(); });
    // The L*a*b* check passes its new state straight to the logic, with no Refresh after it.
    connect(labPlot, &QCheckBox::clicked, this, [this](bool on) { logic_.OnLabPlot(on); });
    list_->show();
    // The first Refresh gives the controls their starting states.
    Refresh();
}

void ItemExtensionDlg::Refresh()
{
    for (const auto& [id, widget] : controls_) {
        // The list is left out of the state pass.
        if (id != L::kList) {
            ApplyControlState(*widget, logic_.State(id));
        }
    }
    // The titles change only when the page sits in a CResizeSheet window. The page's tab is found
    // by its index in the sheet's tabs.
    if (auto* sheet = qobject_cast<CResizeSheet*>(window()); sheet != nullptr) {
        sheet->Tabs()->setTabText(sheet->Tabs()->indexOf(this), QString::fromStdString(logic_.TabTitle()));
        sheet->setWindowTitle(QString::fromStdString(logic_.SheetTitle()));
    }
}

}  // namespace Brisol
