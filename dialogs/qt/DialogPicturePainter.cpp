#include "dialogs/qt/DialogPicturePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "controls/qt/UiFont.h"

namespace Brisol {

namespace {

QColor ColourOf(std::uint32_t colourRef)
{
    return {static_cast<int>(colourRef & 0xFF), static_cast<int>((colourRef >> 8) & 0xFF),
            static_cast<int>((colourRef >> 16) & 0xFF)};
}

}  // namespace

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
        painter.setPen(ColourOf(text.colour));
        painter.drawText(QPoint(text.x, text.y + QFontMetrics(font).ascent()), QString::fromStdString(text.text));
    }
    for (const PictureDisc& disc : picture.discs) {
        painter.setPen(ColourOf(disc.colour));
        painter.setBrush(ColourOf(disc.colour));
        painter.drawEllipse(QPoint(disc.x, disc.y), disc.radius, disc.radius);
    }
    painter.setBrush(Qt::NoBrush);
    for (const PicturePolyline& line : picture.polylines) {
        painter.setPen(QPen(ColourOf(line.colour), line.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        QPolygon points;
        for (const PicturePoint& point : line.points) {
            points << QPoint(point.x, point.y);
        }
        painter.drawPolyline(points);
    }
    painter.restore();
}

}  // namespace Brisol
