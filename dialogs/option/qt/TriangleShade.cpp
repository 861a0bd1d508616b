/*
 * Places three colour editors, one per corner, each bound to the matching colour in the logic. OK
 * and Cancel go below them.
 */
#include "dialogs/option/qt/TriangleShade.h"

#include "controls/DpiScaling.h"
#include "controls/qt/ColorEditDlg.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

TriangleShade::TriangleShade(TriangleShadeLogic& logic, QWidget* parent) : BGColorFixDlg(parent)
{
    SetCaption(TriangleShadeLogic::Caption());
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    for (std::size_t i = 0; i < editors_.size(); ++i) {
        const TriangleShadeLogic::Corner& corner = TriangleShadeLogic::kCorners[i];
        editors_[i] = new ColorEditDlg(this);
        editors_[i]->rows.bound = &logic.colours[i];
        // Corner positions from the table are used as given, while OK, Cancel and the dialog size
        // are scaled.
        editors_[i]->CreateControls(this, corner.x, corner.y, corner.caption, corner.buttonId);
    }
    AddOkCancel(*this, dpi.ScaleX(200), dpi.ScaleY(370));
    setFixedSize(dpi.ScaleX(400), dpi.ScaleY(410));
}

void TriangleShade::paintEvent(QPaintEvent*) { PaintSwatches(*this, {editors_[0], editors_[1], editors_[2]}); }

}  // namespace Brisol
