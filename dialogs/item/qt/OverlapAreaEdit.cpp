// The item-pair page's widgets.
#include "dialogs/item/qt/OverlapAreaEdit.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/item/qt/ItemPageHeader.h"
#include "dialogs/item/qt/ItemSelectListView.h"
#include "dialogs/item/qt/PageControls.h"

namespace Brisol {

namespace {

using L = OverlapAreaEditLogic;

// The face and pixel height of the two selection labels.
constexpr const char* kLabelFace = "Arial";
// Compact pages scale the label height: 18 × 0.85 + 0.5 = 15.8, which truncates to 15 pixels;
// otherwise 18.5 truncates to 18.
constexpr int kLabelPixels = 18;
constexpr double kCompactHeight = 0.85;

}  // namespace

// Only the logic is kept here; InitPage builds the widgets later.
OverlapAreaEdit::OverlapAreaEdit(OverlapAreaEditLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic) {}

void OverlapAreaEdit::InitPage()
{
    // The shared item header registers its widgets in controls_ too and calls Refresh when it
    // changes something.
    QGridLayout* top = MakeItemHeader(this, logic_, controls_, [this] { Refresh(); });
    auto add = [this](int id, auto* widget) { return AddControl(controls_, id, widget); };
    auto* instruction = add(L::kInstruction, new QLabel(this));
    instruction->setWordWrap(true);
    // The captions start empty; their text comes from the logic through Refresh.
    add(L::kItemCaption, new QLabel(this));
    add(L::kButtonCaption, new QLabel(this));
    add(L::kListCaption, new QLabel(this));
    QFont labelFont(QString::fromLatin1(kLabelFace));
    labelFont.setPixelSize(static_cast<int>(kLabelPixels * (logic_.compact ? kCompactHeight : 1.0) + 0.5));
    labelFont.setWeight(QFont::Medium);
    auto* baseLabel = add(L::kBaseLabel, new QLabel(this));
    auto* targetLabel = add(L::kTargetLabel, new QLabel(this));
    baseLabel->setFont(labelFont);
    targetLabel->setFont(labelFont);
    auto* baseButton = add(L::kBaseButton, new QPushButton(this));
    auto* targetButton = add(L::kTargetButton, new QPushButton(this));
    baseButton->setAutoDefault(false);
    targetButton->setAutoDefault(false);
    // The list is built from the logic's columns and rows and registered under kList, which
    // Refresh skips.
    list_ = new ItemSelectListView(logic_.Columns(), logic_.Rows(), this);
    add(L::kList, list_);
    auto* stack = add(L::kStack, new QCheckBox(this));
    add(L::kOrderCaption, new QLabel(this));
    auto* referenceFirst = add(L::kReferenceFirst, new QRadioButton(this));
    auto* sampleFirst = add(L::kSampleFirst, new QRadioButton(this));
    auto* hint = add(L::kHint, new QLabel(this));
    hint->setWordWrap(true);

    auto* choice = new QGridLayout;
    // Column 0 holds the selection labels, column 1 their buttons, and column 2 the list, which
    // spans rows 1 to 4. The order block fills row 3 under the first two columns, and row 4 takes
    // the spare height.
    choice->addWidget(controls_[L::kItemCaption], 0, 0);
    choice->addWidget(controls_[L::kButtonCaption], 0, 1);
    choice->addWidget(controls_[L::kListCaption], 0, 2);
    choice->addWidget(baseLabel, 1, 0);
    choice->addWidget(baseButton, 1, 1);
    choice->addWidget(targetLabel, 2, 0);
    choice->addWidget(targetButton, 2, 1);
    auto* order = new QVBoxLayout;
    order->addWidget(stack);
    order->addWidget(controls_[L::kOrderCaption]);
    order->addWidget(referenceFirst);
    order->addWidget(sampleFirst);
    order->addWidget(hint);
    order->addStretch(1);
    choice->addLayout(order, 3, 0, 1, 2);
    choice->addWidget(list_, 1, 2, 4, 1);
    choice->setColumnMinimumWidth(0, 130);
    choice->setColumnStretch(2, 1);
    choice->setRowStretch(4, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(instruction);
    page->addLayout(choice, 1);

    connect(baseButton, &QPushButton::clicked, this, [this] {
        // Each button passes the list's selected row to the logic and then refreshes the labels
        // and everything else.
        logic_.OnBaseButton(list_->SelectedRow());
        Refresh();
    });
    connect(targetButton, &QPushButton::clicked, this, [this] {
        logic_.OnTargetButton(list_->SelectedRow());
        Refresh();
    });
    connect(stack, &QCheckBox::clicked, this, [this](bool on) {
        logic_.OnStack(on);
        Refresh();
    });
    // The order radios only inform the logic; nothing is refreshed.
    connect(referenceFirst, &QRadioButton::clicked, this, [this] { logic_.OnOrder(true); });
    connect(sampleFirst, &QRadioButton::clicked, this, [this] { logic_.OnOrder(false); });
    list_->show();
    Refresh();
}

// Every control except the list is shown as logic_.State(id) describes it.
void OverlapAreaEdit::Refresh()
{
    for (const auto& [id, widget] : controls_) {
        if (id != L::kList) {
            ApplyControlState(*widget, logic_.State(id));
        }
    }
}

}  // namespace Brisol
