#pragma once
// The form's controls keep their whole caption inside the small rectangles of the form's layout,
// whatever the widget style draws around the text and whatever the interface language: check boxes
// and radio buttons get a compact indicator with little space before the caption, and where a
// caption is still too wide, a smaller font.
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
// its width. The push buttons and group boxes, whose captions (Japanese ones above all) may outgrow
// the form's places, fit theirs with FitCaptionFont (controls/qt/CaptionFit.h).
void FitButtonCaption(QAbstractButton& button, const QFont& font);

}  // namespace Brisol
