/*
 * Gives the program's dialogs their shared background at construction, fits them on the screen the
 * first time they are shown, and commits every edit box before accepting.
 */
#include "controls/qt/BGColorFixDlg.h"

#include <QPalette>

#include "controls/qt/CCREntEdit.h"
#include "controls/qt/CaptionPalette.h"
#include "controls/qt/ColorRefQt.h"
#include "controls/qt/ScreenFit.h"

namespace Brisol {

void ApplyDialogBackground(QWidget& widget, const DialogBackground& background)
{
    // When the background is not fixed, the widget keeps its own palette.
    if (!background.fixed) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, FromColorRef(background.colour));
    SetCaptionColour(palette, FromColorRef(background.textColour));
    widget.setPalette(palette);
    // Without auto-fill, a child widget would not paint its area in the palette's Window colour.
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

void BGColorFixDlg::setVisible(bool visible)
{
    // This is computed before the base call and latched in opened_, so only the first show fits
    // the dialog; later shows leave its position alone.
    const bool opening = visible && !opened_;
    QDialog::setVisible(visible);
    if (opening) {
        opened_ = true;
        FitOnScreen(*this, size());
    }
}

void BGColorFixDlg::accept()
{
    // The boxes commit before the dialog closes, so a value still being typed in the focused box
    // is written before the result is read.
    CommitAllBoxes(this);
    QDialog::accept();
}

}  // namespace Brisol
