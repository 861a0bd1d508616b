#include "controls/qt/BGColorFixDlg.h"

#include <QPalette>

#include "controls/qt/CCREntEdit.h"

namespace Brisol {

void ApplyDialogBackground(QWidget& widget, const DialogBackground& background)
{
    if (!background.fixed) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(background.Red(), background.Green(), background.Blue()));
    palette.setColor(QPalette::WindowText, QColor(static_cast<int>(background.textColour & 0xFFU),
                                                  static_cast<int>((background.textColour >> 8) & 0xFFU),
                                                  static_cast<int>((background.textColour >> 16) & 0xFFU)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

BGColorFixDlg::BGColorFixDlg(QWidget* parent) : QDialog(parent), background_(DialogBackground::Current())
{
    ApplyDialogBackground(*this, background_);
}

void BGColorFixDlg::SetCaption(const std::string& caption)
{
    if (!caption.empty()) {
        setWindowTitle(QString::fromStdString(caption));
    }
}

void BGColorFixDlg::accept()
{
    CommitAllBoxes(this);
    QDialog::accept();
}

}  // namespace Brisol
