#include "app/view/qt/FormButtonFit.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontInfo>
#include <QString>
#include <QWidget>
#include <functional>

namespace Brisol {

namespace {

constexpr int kIndicator = 12;
constexpr int kCaptionSpacing = 3;
constexpr int kSmallestPixels = 9;

// Gives `widget` `font`, then a pixel smaller each time while `fits` says no, down to the smallest.
void ShrinkUntilFitting(QWidget& widget, const QFont& font, const std::function<bool()>& fits)
{
    QFont fitted = font;
    widget.setFont(fitted);
    int pixels = QFontInfo(fitted).pixelSize();
    while (!fits() && pixels > kSmallestPixels) {
        fitted.setPixelSize(--pixels);
        widget.setFont(fitted);
    }
}

}  // namespace

int CompactIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return kIndicator;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return kCaptionSpacing;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void FitButtonCaption(QAbstractButton& button, const QFont& font)
{
    ShrinkUntilFitting(button, font, [&button] { return button.sizeHint().width() <= button.width(); });
}

void FitCaptionFont(QWidget& widget, const QFont& font, const QString& caption, int room)
{
    ShrinkUntilFitting(widget, font, [&] { return widget.fontMetrics().horizontalAdvance(caption) <= room; });
}

}  // namespace Brisol
