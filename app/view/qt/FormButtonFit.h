#pragma once
// The form's check boxes and radio buttons keep their whole caption inside the small rectangles of
// the form's layout, whatever the widget style draws around the text: a compact indicator with
// little space before the caption, and, where the caption is still too wide, a smaller font.
#include <QProxyStyle>

class QAbstractButton;
class QFont;

namespace Brisol {

// Indicators of 12 pixels with 3 pixels before the caption (the platform's own look otherwise).
class CompactIndicatorStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Gives `button` `font`, made smaller a pixel at a time (down to 9 pixels) until its caption fits
// its width.
void FitButtonCaption(QAbstractButton& button, const QFont& font);

}  // namespace Brisol
