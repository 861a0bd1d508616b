/*
 * Builds a colour row on an owner's widget and keeps the boxes, bars and swatch in step with the
 * colour held by rows. Each change, whether from a bar, a box commit or the colour dialog, goes
 * through rows first, then the other controls are shown from it, the swatch area is repainted and
 * colourChanged is emitted. CreateControls must run before EnableControls, which uses the controls
 * without checking them.
 */
#include "controls/qt/ColorEditDlg.h"

#include <QColorDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "controls/qt/BoundScrollBar.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColorRefQt.h"
#include "controls/qt/UiFont.h"

namespace Brisol {

ColorEditDlg::ColorEditDlg(QObject* parent) : QObject(parent)
{
    // The process's scale is read once here, so every size in CreateControls is scaled the same
    // way.
    dpi_.LoadProcessScale();
}

bool ColorEditDlg::CreateControls(QWidget* parent, int x0, int y0, const std::string& caption, int buttonId)
{
    parent_ = parent;
    auto sx = [&](double v) { return dpi_.ScaleX(v); };
    // Vertical sizes are scaled and then multiplied by verticalFactor; horizontal sizes are only
    // scaled.
    auto sy = [&](double v) { return dpi_.ScaleY(v * verticalFactor); };
    QFont buttonFont;
    QFont rowFont;
    CreateControlFont(buttonFont, "", sx(12), 400);
    CreateControlFont(rowFont, "", sx(10), 400);
    captionButton = new QPushButton(QString::fromStdString(caption), parent);
    captionButton->setObjectName(QStringLiteral("c%1").arg(buttonId));
    captionButton->setFont(buttonFont);
    captionButton->setGeometry(x0, y0, sx(75), sy(25));
    captionButton->setAutoDefault(false);
    connect(captionButton, &QPushButton::clicked, this, &ColorEditDlg::ChooseColor);
    // The swatch lies 28 units below the button, under its 25-unit height, and the labels start 14
    // units further down.
    swatch = QRect(x0, y0 + sy(28), sx(75), sy(12));
    const int labelTop = y0 + sy(28 + 14);
    const int h = sy(15);
    static constexpr std::array<const char*, 3> kNames{"R", "G", "B"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The columns are 25 scaled units apart: at a scale of 1, R is at x0, G at x0 + 25 and B
        // at x0 + 50.
        const int column = x0 + sx(25) * static_cast<int>(i);
        labels_[i] = new QLabel(QString::fromLatin1(kNames[i]), parent);
        labels_[i]->setAlignment(Qt::AlignCenter);
        labels_[i]->setFont(rowFont);
        labels_[i]->setGeometry(column + sx(2), labelTop, sx(20), h);
        // Without a frame, so that the digits have the whole of the low box.
        auto* box = new ByteEditBox(parent, &rows.boxes[i]);
        box->setObjectName(QStringLiteral("c%1_%2").arg(buttonId).arg(QLatin1String(kNames[i])));
        box->setFrame(false);
        box->setFont(rowFont);
        box->setAlignment(Qt::AlignCenter);
        box->wantsReturn = true;
        box->setGeometry(column, labelTop + h, sx(23), sy(12));
        auto* bar = new BoundScrollBar(parent);
        bar->setGeometry(column + sx(6), labelTop + 2 * h, sx(14),
                         static_cast<int>(std::lround(sy(70) * barLengthFactor)));
        bar->setRange(0, 255);
        // The bar's movement goes through rows first; the box is refreshed from it and the handler
        // returns the position that rows settled on.
        bar->onScroll = [this, i](ScrollCode code, int thumb) {
            rows.OnScroll(static_cast<int>(i), code, thumb);
            boxes[i]->setText(QString::fromStdString(rows.boxes[i].Text()));
            Changed();
            return rows.bars[i].position;
        };
        connect(box, &CCREntEdit::committed, this, [this, i] {
            // A committed box updates the channel in rows, and only then is its bar moved to the
            // new position.
            rows.ChannelsChanged();
            bars[i]->ShowPosition(rows.bars[i].position);
            Changed();
        });
        boxes[i] = box;
        bars[i] = bar;
    }
    UpdateControls();
    return true;
}

void ColorEditDlg::UpdateControls()
{
    rows.Update();
    for (std::size_t i = 0; i < 3; ++i) {
        // Until CreateControls has run there are no controls, and only the colour in rows is
        // brought up to date.
        if (boxes[i] == nullptr) {
            continue;
        }
        bars[i]->ShowPosition(rows.bars[i].position);
        boxes[i]->setText(QString::fromStdString(rows.boxes[i].Text()));
        // Each box's next points to the following one, wrapping from B back to R.
        boxes[i]->next = boxes[(i + 1) % 3];
    }
    if (parent_ != nullptr) {
        parent_->update(swatch);
    }
}

void ColorEditDlg::EnableControls(bool enable)
{
    captionButton->setEnabled(enable);
    for (std::size_t i = 0; i < 3; ++i) {
        labels_[i]->setEnabled(enable);
        boxes[i]->setEnabled(enable);
        bars[i]->setEnabled(enable);
    }
}

void ColorEditDlg::PaintSwatch(QPainter& painter) const
{
    if (!painted) {
        return;
    }
    const QColor colour = FromColorRef(rows.Colour());
    painter.fillRect(swatch, colour);
    painter.setPen(colour);
    // The frame is drawn in the fill colour, one pixel in on the right and bottom so that it stays
    // inside the swatch rectangle.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

bool ColorEditDlg::ChooseColor()
{
    const QColor chosen = QColorDialog::getColor(FromColorRef(rows.Colour()), parent_);
    // A cancelled dialog returns an invalid colour, and the bound colour is left as it was.
    if (!chosen.isValid()) {
        return false;
    }
    rows.SetColour(ToColorRef(chosen));
    UpdateControls();
    Changed();
    return true;
}

void ColorEditDlg::Changed()
{
    if (parent_ != nullptr) {
        parent_->update(swatch);
    }
    emit colourChanged();
}

}  // namespace Brisol
