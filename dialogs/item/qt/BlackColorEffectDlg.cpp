// The black-point dialog's widgets.
#include "dialogs/item/qt/BlackColorEffectDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "controls/qt/CCREntEdit.h"
#include "dialogs/item/qt/ItemPageHeader.h"
#include "dialogs/item/qt/PageControls.h"

namespace Brisol {

namespace {

using L = BlackColorEffectDlgLogic;

}  // namespace

// Builds the XYZ and signal rows and the method group. It wires Copy, Paste and the method radios
// to the logic, then applies the logic's state.
BlackColorEffectDlg::BlackColorEffectDlg(BlackColorEffectDlgLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(L::Caption());
    auto add = [this](int id, auto* widget) { return AddControl(controls_, id, widget); };
    auto* values = new QGridLayout;
    // The two value rows: X, Y, Z (used) and R, G, B (shown only).
    auto valueRow = [&](int row, int form, int caption, std::array<int, 3> ids, int copy, int paste, bool signal) {
        values->addWidget(add(form, new QRadioButton(this)), row, 0);
        values->addWidget(add(caption, new QLabel(this)), row, 1, 1, 3);
        std::array<FloatEditBox*, 3> boxes{};
        for (std::size_t i = 0; i < 3; ++i) {
            auto* box = add(ids[i], new FloatEditBox(this));
            // `signal` chooses whether the boxes edit the logic's Signal values or its Value
            // entries.
            box->logic().bound = signal ? &logic_.Signal(static_cast<int>(i)) : &logic_.Value(static_cast<int>(i));
            box->logic().format = L::kBoxFormat;
            box->wantsReturn = true;
            // Shows the bound value at once. Refresh shows it again after the whole dialog is
            // built.
            box->ShowBoundValue();
            boxes[i] = box;
            values->addWidget(box, row + 1, static_cast<int>(i) + 1);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            // All three boxes form the ring. (i + 2) % 3 is the box before i, so box 0's previous
            // is box 2.
            boxes[i]->next = boxes[(i + 1) % 3];
            boxes[i]->previous = boxes[(i + 2) % 3];
        }
        auto* copyButton = add(copy, new QPushButton(this));
        auto* pasteButton = add(paste, new QPushButton(this));
        copyButton->setAutoDefault(false);
        pasteButton->setAutoDefault(false);
        values->addWidget(copyButton, row + 1, 4);
        values->addWidget(pasteButton, row + 1, 5);
        // Only the XYZ row's pair is kept below. The signal row's Copy and Paste get no handler
        // here.
        return std::pair{copyButton, pasteButton};
    };
    auto [copy, paste] = valueRow(0, L::kXyzForm, L::kXyzCaption, {L::kX, L::kY, L::kZ}, L::kXyzCopy, L::kXyzPaste, false);
    valueRow(2, L::kSignalForm, L::kSignalCaption, {L::kR, L::kG, L::kB}, L::kSignalCopy, L::kSignalPaste, true);
    auto* forms = new QButtonGroup(this);
    // The ids were stored by valueRow, so these lookups find the two form radios. The group lets
    // only one of them be checked.
    forms->addButton(static_cast<QRadioButton*>(controls_[L::kXyzForm]));
    forms->addButton(static_cast<QRadioButton*>(controls_[L::kSignalForm]));

    auto* group = add(L::kMethodGroup, new QGroupBox(this));
    auto* methods = new QVBoxLayout(group);
    methods->addWidget(add(L::kCaption, new QLabel(group)));
    // Each method radio's id paired with the mode number passed to OnMode.
    const std::pair<int, int> radios[] = {
        {L::kSimpleAdd, 0}, {L::kKeepWhite, 1}, {L::kKeepPrimaries, 2}, {L::kKeepPrimariesAndWhite, 3}};
    for (const auto& [id, mode] : radios) {
        auto* radio = add(id, new QRadioButton(group));
        methods->addWidget(radio);
        // `mode = mode` copies the value into the lambda, because before C++20 a structured
        // binding cannot be captured by name. OnMode is not followed by Refresh.
        connect(radio, &QRadioButton::clicked, this, [this, mode = mode] { logic_.OnMode(mode); });
    }
    connect(copy, &QPushButton::clicked, this, [this] { logic_.OnCopy(); });
    connect(paste, &QPushButton::clicked, this, [this] {
        // Paste changes the bound values, so Refresh redraws the boxes afterwards.
        logic_.OnPaste();
        Refresh();
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
    connect(buttons, &QDialogButtonBox::accepted, this, &BlackColorEffectDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(values);
    layout->addWidget(group);
    layout->addWidget(buttons);
    Refresh();
}

// Boxes take only their enabled state, and their visibility is left alone. All other widgets take
// the logic's full state.
void BlackColorEffectDlg::Refresh()
{
    for (const auto& [id, widget] : controls_) {
        if (auto* box = dynamic_cast<FloatEditBox*>(widget); box != nullptr) {
            box->setEnabled(logic_.State(id).enabled);
            box->ShowBoundValue();
        } else {
            ApplyControlState(*widget, logic_.State(id));
        }
    }
}

}  // namespace Brisol
