/*
 * Builds a fixed-size dialog that edits one line style: a ratio row for the width, a list of line
 * patterns and a colour row. Each is bound to values in GLineStyleEditLogic, so edits go straight
 * into the logic. paintEvent only draws the colour swatch.
 */
#include "dialogs/option/qt/GLineStyleEdit.h"

#include <QLabel>
#include <QListWidget>

#include "controls/qt/ColorEditDlg.h"
#include "dialogs/option/qt/LineStyleListBox.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

namespace {

using L = GLineStyleEditLogic;

// ControlRect's right and bottom lie just outside the area, while QRect's corners lie inside it.
// So {10, 20, 110, 40} becomes a 100 by 20 rectangle.
QRect RectOf(const ControlRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

}  // namespace

GLineStyleEdit::GLineStyleEdit(GLineStyleEditLogic& logic, QWidget* parent) : BGColorFixDlg(parent)
{
    SetCaption(logic.Caption());
    width_.barLengthFactor = 1.5;
    width_.fontScale = 1.2;
    width_.CreateRows(this, L::kWidthRowX, L::kWidthRowY, 0, {L::WidthCaption()}, {logic.Width()},
                      {logic.WidthBase()}, {}, 1.1);
    auto* list = new QListWidget(this);
    list->setObjectName(ControlName(L::kStyleList));
    list->setGeometry(RectOf(L::kListRect));
    FillLineStyleList(*list, logic.StyleList());
    // The lambda keeps a reference to logic, so logic must outlive the list. A row of -1, sent
    // when the list has no current row, is ignored.
    connect(list, &QListWidget::currentRowChanged, this, [&logic](int row) {
        if (row >= 0) {
            logic.OnStyleSelected(row);
        }
    });
    auto* caption = new QLabel(QString::fromStdString(L::ListCaption()), this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(RectOf(L::kListCaptionRect));
    colour_ = new ColorEditDlg(this);
    colour_->barLengthFactor = 1.1;
    colour_->rows.bound = &logic.colour;
    colour_->CreateControls(this, L::kColourX, L::kColourY, L::ColourCaption(), L::kColourButton);
    AddOkCancel(*this, 250, 290);
    setFixedSize(460, 330);
}

void GLineStyleEdit::paintEvent(QPaintEvent*) { PaintSwatches(*this, {colour_}); }

}  // namespace Brisol
