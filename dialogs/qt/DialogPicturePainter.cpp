/*
 * Draws a dialog picture in three passes: texts, then polylines, then discs, so later kinds paint
 * over earlier ones. The painter's state is saved and restored around the passes, so the caller's
 * pen, brush and font come back unchanged.
 */
#include "dialogs/qt/DialogPicturePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "controls/qt/UiFont.h"

namespace Brisol {

namespace {

// Red is taken from the low byte, green from the next and blue from the third; the top byte is
// ignored. For example, 0x0000FF gives pure red.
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
        // A text whose font cannot be made is skipped, not drawn in some default font.
        if (!CreateUiFont(font, text.face, text.height, text.weight)) {
            continue;
        }
        painter.setFont(font);
        painter.setPen(ColourOf(text.colour));
        // The stored y is the text's top, so the ascent is added to reach the baseline that
        // drawText expects.
        painter.drawText(QPoint(text.x, text.y + QFontMetrics(font).ascent()), QString::fromStdString(text.text));
    }
    for (const PicturePolyline& line : picture.polylines) {
        QPolygon points;
        for (const PicturePoint& point : line.points) {
            points << QPoint(point.x, point.y);
        }
        if (line.filled) {
            painter.setBrush(ColourOf(line.colour));
            // A filled shape with width 0 is drawn with no outline at all.
            painter.setPen(line.width > 0 ? QPen(ColourOf(line.colour), line.width) : QPen(Qt::NoPen));
            painter.drawPolygon(points, Qt::OddEvenFill);
            continue;
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ColourOf(line.colour), line.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPolyline(points);
    }
    for (const PictureDisc& disc : picture.discs) {
        // A ring width above zero draws an unfilled circle of that width; otherwise a solid disc
        // is filled and outlined in the same colour.
        if (disc.ring > 0) {
            painter.setPen(QPen(ColourOf(disc.colour), disc.ring));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(ColourOf(disc.colour));
            painter.setBrush(ColourOf(disc.colour));
        }
        painter.drawEllipse(QPoint(disc.x, disc.y), disc.radius, disc.radius);
    }
    painter.restore();
}

}  // namespace Brisol
