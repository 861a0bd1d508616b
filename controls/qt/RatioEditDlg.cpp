#include "controls/qt/RatioEditDlg.h"

#include <QFontInfo>
#include <QLabel>
#include <algorithm>

#include "controls/qt/BoundScrollBar.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/CaptionFit.h"
#include "controls/qt/UiFont.h"

namespace Brisol {

namespace {

// The room between the captions of neighbouring rows, in pixels at 96 dpi.
constexpr int kCaptionGap = 4;

}  // namespace

bool RatioEditDlg::CreateRows(QWidget* parent, int x, int y, int columnStep, const std::vector<std::string>& captionTexts,
                              const std::vector<double*>& bound, const std::vector<double>& bases,
                              const std::vector<RatioRowSetting>& settings, double layoutScale)
{
    dpi_.LoadProcessScale();
    auto sx = [&](double v) { return dpi_.ScaleX(v * layoutScale); };
    auto sy = [&](double v) { return dpi_.ScaleY(v * layoutScale); };
    QFont captionFont;
    QFont boxFont;
    CreateControlFont(captionFont, "Arial", dpi_.ScaleX(9 * fontScale), 400);
    CreateControlFont(boxFont, "Arial", dpi_.ScaleX(8 * fontScale), 400);
    rows.Create(captionTexts, bound, bases, settings);
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        RatioRow& row = rows.rows[i];
        const int rowX = x + static_cast<int>(i) * columnStep;
        auto* caption = new QLabel(QString::fromStdString(row.caption), parent);
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(captionFont);
        int width = sx(50);
        int left = rowX + captionOffset;
        // A caption wider than its place widens about its centre, a pixel clear of its text each side.
        const int wanted = caption->fontMetrics().size(Qt::TextSingleLine, caption->text()).width() + 2;
        if (wanted > width) {
            left -= (wanted - width) / 2;
            width = wanted;
        }
        // Side by side, each caption keeps to its own column.
        const int room = columnStep - sx(kCaptionGap);
        if (rows.rows.size() > 1 && room > 0 && width > room) {
            left += (width - room) / 2;
            width = room;
        }
        caption->setGeometry(left, y + sy(14), width, sy(15));
        // A box without a frame, so that its text has the whole of its low rectangle.
        auto* box = new FloatEditBox(parent, &row.box);
        box->setFrame(false);
        box->setFont(boxFont);
        box->setAlignment(Qt::AlignCenter);
        box->wantsReturn = true;
        box->setGeometry(rowX + editOffset, y + sy(29), sx(40), sy(13));
        box->setText(QString::fromStdString(row.box.Text()));
        auto* bar = new BoundScrollBar(parent);
        bar->setGeometry(rowX + sx(15), y + sy(44), sx(20), static_cast<int>(std::lround(sy(70) * barLengthFactor)));
        bar->setRange(0, row.bar.RangeEnd());
        bar->ShowPosition(row.bar.position);
        bar->onScroll = [this, i, box](ScrollCode code, int thumb) {
            box->setText(QString::fromStdString(rows.OnScroll(static_cast<int>(i), code, thumb)));
            return rows.rows[i].bar.position;
        };
        const auto follow = [this, i, bar] { bar->ShowPosition(rows.rows[i].bar.position); };
        QObject::connect(box, &CCREntEdit::committed, bar, follow);
        QObject::connect(box, &CCREntEdit::escapePressed, bar, follow);
        captions.push_back(caption);
        boxes.push_back(box);
        bars.push_back(bar);
    }
    FitCaptions(captionFont);
    return true;
}

void RatioEditDlg::FitCaptions(const QFont& font)
{
    int pixels = QFontInfo(font).pixelSize();
    for (QLabel* caption : captions) {
        FitCaptionFont(*caption, font, caption->text(), caption->width());
        pixels = std::min(pixels, QFontInfo(caption->font()).pixelSize());
    }
    // The captions of one group share the size that all of them fit.
    QFont shared = font;
    shared.setPixelSize(pixels);
    for (QLabel* caption : captions) {
        caption->setFont(shared);
    }
}

}  // namespace Brisol
