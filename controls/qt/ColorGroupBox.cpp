/*
 * Paints a group box entirely by hand. FrameRect lowers the frame's top edge to the middle of the
 * caption band. CaptionRect places that band across the width through GroupBoxCaptionBand and down
 * by captionOffset. paintEvent draws the background, then the frame, then the caption, so the
 * caption's own background covers the frame line behind it. SetCaption repaints at once, while the
 * public colour and layout fields take effect at the next paint.
 */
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

namespace {

// The height of the caption's band: a line of the font, or 1 without a caption.
int CaptionHeight(const QWidget& box, const QString& caption)
{
    // A font 16 pixels high gives a band of 17; an empty caption gives 1.
    return (caption.isEmpty() ? 0 : QFontMetrics(box.font()).height()) + 1;
}

}  // namespace

QRect ColorGroupBox::CaptionRect() const
{
    const int textWidth = caption_.isEmpty() ? 0 : QFontMetrics(font()).horizontalAdvance(caption_);
    const CaptionBand band = GroupBoxCaptionBand(alignment, compact, width(), textWidth, indent, scale);
    return {band.left, captionOffset, band.width, CaptionHeight(*this, caption_)};
}

QRect ColorGroupBox::FrameRect() const
{
    // With a 17-pixel band the frame starts 8 pixels down, so its top line runs through the
    // caption's middle; without a caption 1 / 2 is 0.
    return rect().adjusted(0, CaptionHeight(*this, caption_) / 2, 0, 0);
}

void ColorGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect frame = FrameRect();
    // A disabled box draws its frame in the palette's Dark colour instead of frameColour.
    const QColor frameColour = isEnabled() ? FromColorRef(this->frameColour) : palette().color(QPalette::Dark);
    if (filled) {
        painter.fillRect(rect(), FromColorRef(fillColour));
    }
    // Style 1 shrinks the frame by a pixel and draws a light line one pixel down and right of it,
    // under the main frame drawn next.
    if (frameStyle == 1) {
        frame.adjust(0, 0, -1, -1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    }
    painter.setPen(QPen(frameColour, frameWidth));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (!caption_.isEmpty()) {
        const QRect captionRect = CaptionRect();
        // The band is filled with the box's background before the text, hiding the frame line
        // beneath the caption.
        painter.fillRect(captionRect, filled ? FromColorRef(fillColour) : palette().color(QPalette::Window));
        painter.setPen(FromColorRef(textColour));
        painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

}  // namespace Brisol
