/*
 * Builds a dialog sized to fit its layout, with the mode radios, the Xn/Yn/Zn boxes with Copy and
 * Paste, and the standard-illuminant list with Set and the scale radios. The three boxes are bound
 * to values held by the logic. Copy commits typed text into them first; Paste and Set change the
 * values in the logic, after which ShowValues redisplays them. Mode clicks go to the logic, and
 * Refresh then finds each control by its object name and sets its enabling, and for radios its
 * check, as the logic decides.
 */
#include "dialogs/item/qt/Multi_StdXYZ_Dlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/qt/CCREntEdit.h"
#include "dialogs/item/qt/PointSystemWidgets.h"

namespace Brisol {

namespace {

using L = Multi_StdXYZ_DlgLogic;

QString Text(int id) { return QString::fromStdString(L::ControlText(id)); }

}  // namespace

Multi_StdXYZ_Dlg::Multi_StdXYZ_Dlg(Multi_StdXYZ_DlgLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent), logic_(logic)
{
    SetCaption(L::Caption());
    auto* layout = new QVBoxLayout(this);
    // A fixed size constraint makes the dialog take its layout's size hint and stop the user from
    // resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // How the values meet L*a*b*: no radio is checked in mode 1.
    auto* modes = new QButtonGroup(this);
    for (const int id : {L::kGraphWhite, L::kDisplayWhite, L::kGivenValues}) {
        auto* radio = Named(new QRadioButton(Text(id), this), id);
        // The logic ids double as button ids, so idClicked hands the logic's own id to OnMode.
        modes->addButton(radio, id);
        layout->addWidget(radio);
    }
    connect(modes, &QButtonGroup::idClicked, this, [this](int id) {
        logic_.OnMode(id);
        Refresh();
    });

    auto* row = new QHBoxLayout;
    auto* values = new QGridLayout;
    values->addWidget(Named(new QLabel(Text(L::kValueCaption), this), L::kValueCaption), 0, 0, 1, 2);
    const std::array<int, 3> boxIds{L::kXn, L::kYn, L::kZn};
    for (std::size_t i = 0; i < boxIds.size(); ++i) {
        // Grid row 0 holds the caption, so the boxes take rows 1 to 3 and the clipboard buttons
        // row 4.
        const int line = static_cast<int>(i) + 1;
        values->addWidget(new QLabel(Text(boxIds[i]), this), line, 0);
        auto* box = Named(new FloatEditBox(this), boxIds[i]);
        // Each box reads and writes the logic's value at the same index and shows it with printf's
        // "%g" format.
        box->logic().bound = &logic_.Value(static_cast<int>(i));
        box->logic().format = "%g";
        values->addWidget(box, line, 1);
        values_[i] = box;
    }
    ChainBoxes({values_.begin(), values_.end()});
    auto* clipboard = new QHBoxLayout;
    auto* copy = Named(new QPushButton(Text(L::kCopy), this), L::kCopy);
    auto* paste = Named(new QPushButton(Text(L::kPaste), this), L::kPaste);
    for (QPushButton* button : {copy, paste}) {
        button->setAutoDefault(false);
        clipboard->addWidget(button);
    }
    values->addLayout(clipboard, 4, 0, 1, 2);
    connect(copy, &QPushButton::clicked, this, [this] {
        // Text still being typed is committed into the bound values before the logic copies them.
        CommitAllBoxes(this);
        logic_.OnCopy();
    });
    connect(paste, &QPushButton::clicked, this, [this] {
        logic_.OnPaste();
        // Paste changes the bound values behind the boxes, so the boxes are told to show them
        // again.
        ShowValues();
    });
    row->addLayout(values);

    auto* illuminants = new QGridLayout;
    illuminants->addWidget(Named(new QLabel(Text(L::kIlluminantCaption), this), L::kIlluminantCaption), 0, 0, 1, 3);
    auto* list = Named(new QListWidget(this), L::kIlluminants);
    for (const std::string& name : StandardIlluminantNames()) {
        list->addItem(QString::fromStdString(name));
    }
    // The first illuminant starts selected, so Set has a row to pass unless the list is empty.
    list->setCurrentRow(0);
    list->setFixedWidth(list->sizeHintForColumn(0) + 40);
    // The list is exactly six rows tall plus the frame on both edges.
    list->setFixedHeight(list->sizeHintForRow(0) * 6 + 2 * list->frameWidth());
    illuminants->addWidget(list, 1, 0, 3, 1);
    auto* set = Named(new QPushButton(Text(L::kSet), this), L::kSet);
    set->setAutoDefault(false);
    illuminants->addWidget(set, 1, 1);
    connect(set, &QPushButton::clicked, this, [this, list] {
        logic_.OnSet(list->currentRow());
        ShowValues();
    });
    auto* scales = new QButtonGroup(this);
    for (const int id : {L::kScale100, L::kScale1}) {
        auto* radio = Named(new QRadioButton(Text(id), this), id);
        scales->addButton(radio, id);
        // The two scale radios sit in column 1 below Set: 100 on row 2, 1 on row 3.
        illuminants->addWidget(radio, id == L::kScale100 ? 2 : 3, 1);
    }
    // Scale clicks only inform the logic; nothing is refreshed.
    connect(scales, &QButtonGroup::idClicked, this, [this](int id) { logic_.OnScale(id); });
    row->addLayout(illuminants);
    layout->addLayout(row);
    layout->addWidget(OkCancelButtons(*this));

    ShowValues();
    Refresh();
}

void Multi_StdXYZ_Dlg::ShowValues()
{
    for (FloatEditBox* box : values_) {
        box->ShowBoundValue();
    }
}

void Multi_StdXYZ_Dlg::Refresh()
{
    for (const int id : {L::kGraphWhite, L::kDisplayWhite, L::kGivenValues, L::kXn, L::kYn, L::kZn, L::kValueCaption,
                         L::kCopy, L::kPaste, L::kIlluminants, L::kSet, L::kScale100, L::kScale1,
                         L::kIlluminantCaption}) {
        // This relies on every listed id having been given its name through Named; the widget
        // found is used without a null check.
        auto* widget = findChild<QWidget*>(ControlName(id));
        widget->setEnabled(logic_.Enabled(id));
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            radio->setChecked(logic_.Checked(id));
        }
    }
}

}  // namespace Brisol
