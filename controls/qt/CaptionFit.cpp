#include "controls/qt/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include "controls/qt/UiFont.h"

namespace Brisol {

void ShrinkFontUntil(QWidget& widget, const QFont& font, const std::function<bool()>& fits)
{
    QFont fitted = font;
    widget.setFont(fitted);
    int pixels = QFontInfo(fitted).pixelSize();
    while (!fits() && pixels > kSmallestControlPixels) {
        fitted.setPixelSize(--pixels);
        widget.setFont(fitted);
    }
}

void FitCaptionFont(QWidget& widget, const QFont& font, const QString& caption, int room)
{
    ShrinkFontUntil(widget, font,
                    [&] { return widget.fontMetrics().size(Qt::TextShowMnemonic, caption).width() <= room; });
}

void FitWrappedCaption(QLabel& label, const QFont& font)
{
    ShrinkFontUntil(label, font, [&label] { return label.heightForWidth(label.width()) <= label.height(); });
}

QString WrapCaption(const QString& text, const QFontMetrics& metrics, int room)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.size(Qt::TextShowMnemonic, longer).width() > room) {
                lines.append(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

void SetWrappedCaption(QAbstractButton& button, const QString& text)
{
    const QStyle* style = button.style();
    const bool radio = qobject_cast<QRadioButton*>(&button) != nullptr;
    if (!radio && qobject_cast<QCheckBox*>(&button) == nullptr) {
        int room = button.width();
        if (qobject_cast<QPushButton*>(&button) != nullptr) {
            // The bevel and a margin of two pixels on each side.
            room -= 2 * (style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button) + 2);
        }
        button.setText(WrapCaption(text, button.fontMetrics(), room));
        return;
    }
    // Beside the lines of a check box or radio button the style sets its indicator, their spacing
    // and margins, and it may measure the lines a pixel wider than they are: the lines narrow
    // until the button's size keeps within its width.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const QSize beside =
        style->sizeFromContents(radio ? QStyle::CT_RadioButton : QStyle::CT_CheckBox, &option, QSize(0, 0), &button);
    for (int room = button.width() - beside.width();; --room) {
        button.setText(WrapCaption(text, button.fontMetrics(), room));
        if (button.sizeHint().width() <= button.width() || room <= 0) {
            return;
        }
    }
}

void FitCaptionHeight(QWidget& control)
{
    // A line as the text is laid out, which may be a pixel higher than the font's own height.
    const int line = control.fontMetrics().size(Qt::TextSingleLine, QStringLiteral("Ag")).height();
    const int missing = line - control.height();
    if (missing > 0) {
        control.setGeometry(control.geometry().adjusted(0, -missing / 2, 0, missing - missing / 2));
    }
}

}  // namespace Brisol
