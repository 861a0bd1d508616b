/*
 * Shows one colour editor bound to the logic's colour, with OK and Cancel at DPI-scaled fixed
 * places. When the logic asks for it, the dialog background is tinted in that colour.
 */
#include "dialogs/option/qt/SolidColorDlg.h"

#include <QPushButton>

#include "controls/DpiScaling.h"
#include "controls/qt/ColorEditDlg.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

SolidColorDlg::SolidColorDlg(SolidColorDlgLogic& logic, QWidget* parent) : BGColorFixDlg(parent), logic_(logic)
{
    using L = SolidColorDlgLogic;
    SetCaption(L::Caption());
    // Every place and size below is scaled by the process scale loaded here, except the fixed
    // button size that AddOkCancel uses.
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    editor_ = new ColorEditDlg(this);
    editor_->rows.bound = &logic_.colour;
    editor_->CreateControls(this, dpi.ScaleX(L::kEditorX), dpi.ScaleY(L::kEditorY), L::ButtonCaption(),
                            L::kColourButton);
    // A colour picked in the colour dialog ends this one with OK.
    disconnect(editor_->captionButton, &QPushButton::clicked, editor_, &ColorEditDlg::ChooseColor);
    // The editor's own handler was removed first, so each click runs ChooseColor only once, here.
    connect(editor_->captionButton, &QPushButton::clicked, this, [this] {
        if (editor_->ChooseColor()) {
            accept();
        }
    });
    connect(editor_, &ColorEditDlg::colourChanged, this, &SolidColorDlg::PaintInColour);
    AddOkCancel(*this, dpi.ScaleX(20), dpi.ScaleY(190));
    setFixedSize(dpi.ScaleX(220), dpi.ScaleY(230));
    // Runs once so the background starts in the current colour; after that, each colourChanged
    // repaints it.
    PaintInColour();
}

void SolidColorDlg::PaintInColour()
{
    if (logic_.paintBackgroundInColour) {
        DialogBackground background = Background();
        background.fixed = true;
        background.colour = logic_.colour;
        ApplyDialogBackground(*this, background);
    }
}

void SolidColorDlg::paintEvent(QPaintEvent*) { PaintSwatches(*this, {editor_}); }

}  // namespace Brisol
