#include "controls/qt/ColorGroupBox.h"

#include <QFontMetrics>
#include <QPainter>

#include "controls/qt/ColorRefQt.h"

namespace Brisol {

ColorGroupBox::ColorGroupBox(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

void ColorGroupBox::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void ColorGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int textWidth = caption_.isEmpty() ? 0 : metrics.horizontalAdvance(caption_);
    const int d = (caption_.isEmpty() ? 0 : metrics.height()) + 1;
    const CaptionBand band = GroupBoxCaptionBand(alignment, compact, width(), textWidth, indent, scale);
    QRect frame = rect().adjusted(0, d / 2, 0, 0);
    const QColor frameColour = isEnabled() ? FromColorRef(this->frameColour) : palette().color(QPalette::Dark);
    if (filled) {
        painter.fillRect(rect(), FromColorRef(fillColour));
    }
    if (frameStyle == 1) {
        frame.adjust(0, 0, -1, -1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    }
    painter.setPen(QPen(frameColour, frameWidth));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (!caption_.isEmpty()) {
        const QRect captionRect(band.left, captionOffset, band.width, d);
        painter.fillRect(captionRect, filled ? FromColorRef(fillColour) : palette().color(QPalette::Window));
        painter.setPen(FromColorRef(textColour));
        painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

}  // namespace Brisol
