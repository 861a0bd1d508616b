/*
 * Makes form check boxes and radio buttons compact through a proxy style: 12-pixel indicators with
 * 3 pixels before the caption. FitButtonCaption shrinks a button's font until its size hint fits
 * its current width.
 */
#include "app/view/qt/FormButtonFit.h"

#include <QAbstractButton>

#include "controls/qt/CaptionFit.h"

namespace Brisol {

namespace {

constexpr int kIndicator = 12;
constexpr int kCaptionSpacing = 3;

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
        // Every other metric comes from the platform's style.
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void FitButtonCaption(QAbstractButton& button, const QFont& font)
{
    // The fit test compares the size hint, which follows the font just set, with the width the
    // layout gave the button.
    ShrinkFontUntil(button, font, [&button] { return button.sizeHint().width() <= button.width(); });
}

}  // namespace Brisol
