/*
 * Builds the column-width dialog at fixed geometry scaled by the process DPI: a wrapped prompt, a
 * whole-number box bound to the logic's Box(), and OK and Cancel beneath them.
 */
#include "dialogs/option/qt/ChangeColumnWidth.h"

#include <QLabel>

#include "controls/DpiScaling.h"
#include "controls/qt/CCREntEdit.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

ChangeColumnWidth::ChangeColumnWidth(ChangeColumnWidthLogic& logic, QWidget* parent) : BGColorFixDlg(parent)
{
    using L = ChangeColumnWidthLogic;
    SetCaption(L::Caption());
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    auto* prompt = new QLabel(QString::fromStdString(L::PromptText()), this);
    prompt->setObjectName(ControlName(L::kPrompt));
    prompt->setWordWrap(true);
    prompt->setGeometry(dpi.ScaleX(15), dpi.ScaleY(12), dpi.ScaleX(230), dpi.ScaleY(36));
    auto* box = new IntEditBox(this, &logic.Box());
    box->setObjectName(ControlName(L::kWidthBox));
    box->setGeometry(dpi.ScaleX(15), dpi.ScaleY(52), dpi.ScaleX(90), dpi.ScaleY(24));
    box->wantsReturn = true;
    // Fills the box with the bound value it opens with.
    box->ShowBoundValue();
    AddOkCancel(*this, dpi.ScaleX(15), dpi.ScaleY(90));
    setFixedSize(dpi.ScaleX(260), dpi.ScaleY(130));
    // Focus starts in the box, so the width can be typed at once.
    box->setFocus();
}

}  // namespace Brisol
