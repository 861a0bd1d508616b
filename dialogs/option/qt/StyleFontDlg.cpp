/*
 * Shows a face list, a bold check and an italic check, each starting from the logic's starting
 * font. At OK the dialog hands the three choices to the logic.
 */
#include "dialogs/option/qt/StyleFontDlg.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "controls/qt/FontFaceBox.h"
#include "core/StringTable.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

StyleFontDlg::StyleFontDlg(StyleFontDlgLogic& logic, QWidget* parent) : QDialog(parent), logic_(logic)
{
    setWindowTitle(QString::fromStdString(StyleFontDlgLogic::Caption()));
    const CanvasFont& start = logic_.Start();
    auto* layout = new QVBoxLayout(this);
    face_ = new FontFaceBox(this);
    face_->setObjectName(QStringLiteral("face"));
    face_->SelectFace(QString::fromStdString(start.face));
    layout->addWidget(face_);
    bold_ = new QCheckBox(QString::fromStdString(LoadResString(14726)), this);
    bold_->setObjectName(QStringLiteral("bold"));
    // Only the exact bold weight checks the box. Any other starting weight comes back as normal
    // weight if OK is pressed.
    bold_->setChecked(start.weight == kFontWeightBold);
    layout->addWidget(bold_);
    italic_ = new QCheckBox(QString::fromStdString(LoadResString(14727)), this);
    italic_->setObjectName(QStringLiteral("italic"));
    italic_->setChecked(start.italic);
    layout->addWidget(italic_);
    auto* okCancel = new QWidget(this);
    okCancel->setMinimumSize(180, 30);
    // OK and Cancel sit at fixed places on a host widget, and that widget's minimum size lets the
    // vertical layout reserve room for them.
    AddOkCancel(*this, 0, 0, okCancel);
    layout->addWidget(okCancel);
}

void StyleFontDlg::accept()
{
    logic_.OnChosen(face_->Face().toStdString(), bold_->isChecked() ? kFontWeightBold : kFontWeightNormal,
                    italic_->isChecked());
    QDialog::accept();
}

}  // namespace Brisol
