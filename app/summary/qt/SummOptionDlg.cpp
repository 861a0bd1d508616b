/*
 * Builds the summary options dialog over a SummOptionDlgLogic: one check box for each entry of
 * kChecks, a column-width box bound directly to the logic's width, and a spin box for the digits.
 * The check boxes write into the logic as they toggle and refresh the width controls' enabled
 * state. The digits reach the logic only on OK, and the caller applies the logic's values after
 * the dialog is accepted.
 */
#include "app/summary/qt/SummOptionDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "controls/qt/CCREntEdit.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

// The check boxes by control id, and the option each shows.
struct CheckOption {
    int controlId;
    bool SummaryOptions::*value;
};

// The width row is inserted directly after the box with id 1275, which shows tableForm, so the
// width sits below the option that enables it.
constexpr CheckOption kChecks[] = {
    {1275, &SummaryOptions::tableForm},   {1276, &SummaryOptions::addHeader},
    {1277, &SummaryOptions::jisDefinition}, {1278, &SummaryOptions::xyzForm},
    {1279, &SummaryOptions::areaPercent}, {1280, &SummaryOptions::tableOnly},
};

constexpr int kWidthLabel = 1592;
constexpr int kDigitsLabel = 1621;
constexpr unsigned kCaptionText = 13304;

QString Text(int controlId)
{
    return QString::fromStdString(SummOptionDlgLogic::ControlText(controlId));
}

}  // namespace

SummOptionDlg::SummOptionDlg(SummOptionDlgLogic& logic, QWidget* parent)
    : BGColorFixDlg(parent),
      logic_(logic),
      width_(new IntEditBox(this)),
      widthLabel_(new QLabel(Text(kWidthLabel), this)),
      digits_(new QSpinBox(this))
{
    SetCaption(LoadResString(kCaptionText));
    auto* layout = new QGridLayout(this);
    int row = 0;
    for (const CheckOption& option : kChecks) {
        auto* box = new QCheckBox(Text(option.controlId), this);
        // The control id as the object name lets Check find the box by its id.
        box->setObjectName(QString::number(option.controlId));
        box->setChecked(logic_.Values().*option.value);
        // Every toggle refreshes the width state, though only the table-form box can change it.
        connect(box, &QCheckBox::toggled, this, [this, option](bool on) {
            logic_.Values().*option.value = on;
            ShowWidthState();
        });
        layout->addWidget(box, row++, 0, 1, 2);
        if (option.controlId == 1275) {
            layout->addWidget(widthLabel_, row, 0);
            layout->addWidget(width_, row++, 1);
        }
    }
    IntEditBoxLogic& width = width_->logic();
    // The edit box reads and writes the logic's columnWidth through this pointer, within the same
    // limits the logic clamps to on construction.
    width.bound = &logic_.Values().columnWidth;
    width.minimum = SummaryOptions::kMinColumnWidth;
    width.maximum = SummaryOptions::kMaxColumnWidth;
    width.minimumSet = width.maximumSet = true;
    width_->ShowBoundValue();

    digits_->setRange(SummaryOptions::kMinDigits, SummaryOptions::kMaxDigits);
    digits_->setValue(logic_.Values().digits);
    layout->addWidget(new QLabel(Text(kDigitsLabel), this), row, 0);
    layout->addWidget(digits_, row++, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Cancel takes focus only by Tab, not by a click.
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(buttons, row, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &SummOptionDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Called once after building, so the width controls start in the state that matches tableForm.
    ShowWidthState();
}

QCheckBox& SummOptionDlg::Check(int controlId)
{
    // Only the ids in kChecks name a box; findChild gives null for any other id.
    return *findChild<QCheckBox*>(QString::number(controlId));
}

void SummOptionDlg::ShowWidthState()
{
    widthLabel_->setEnabled(logic_.WidthEnabled());
    width_->setEnabled(logic_.WidthEnabled());
}

void SummOptionDlg::accept()
{
    // The spin box is read only here, so the digits change only on OK; SetDigits clamps the value
    // to the spin box's own range.
    logic_.SetDigits(digits_->value());
    BGColorFixDlg::accept();
}

}  // namespace Brisol
