#include "dialogs/qt/DialogPicturePainter.h"

#include <QFontMetrics>
#include <QPainter>

#include "controls/qt/UiFont.h"

namespace Brisol {

void PaintDialogPicture(QPainter& painter, const DialogPicture& picture)
{
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const PictureText& text : picture.texts) {
        QFont font;
        if (!CreateUiFont(font, text.face, text.height, text.weight)) {
            continue;
        }
        painter.setFont(font);
        painter.setPen(QColor(static_cast<int>(text.colour & 0xFF), static_cast<int>((text.colour >> 8) & 0xFF),
                              static_cast<int>((text.colour >> 16) & 0xFF)));
        painter.drawText(QPoint(text.x, text.y + QFontMetrics(font).ascent()), QString::fromStdString(text.text));
    }
    painter.restore();
}

}  // namespace Brisol
