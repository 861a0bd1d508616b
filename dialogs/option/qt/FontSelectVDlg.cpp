/*
 * Shows a font page inside a resizable sheet: a button that changes the font, a framed label with
 * the face name, a ratio box for the size, and a sample picture painted at a fixed point. The
 * constructor only records the page index, and InitPage builds the controls and starts the sample.
 * From then on, each font change or size notification asks FontSelectVDlgLogic for a new sample,
 * and ShowSample copies its bitmap into a QImage that paintEvent draws. All positions are 96-dpi
 * values scaled by the process DPI.
 */
#include "dialogs/option/qt/FontSelectVDlg.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cstring>

#include "controls/DpiScaling.h"
#include "controls/qt/CCREntEdit.h"
#include "dialogs/option/qt/OptionDialogParts.h"

namespace Brisol {

namespace {

using F = FontSelectVDlgLogic;

// A copy of a 24-bit picture that Qt paints.
QImage ToImage(const Bitmap24& picture)
{
    // QImage pads each scan line to four bytes, so rows are copied one at a time. A 101-pixel-wide
    // picture copies 303 bytes into each 304-byte line.
    QImage image(picture.Width(), picture.Height(), QImage::Format_BGR888);
    for (int y = 0; y < picture.Height(); ++y) {
        std::memcpy(image.scanLine(y), picture.Row(y), static_cast<std::size_t>(picture.Width()) * 3);
    }
    return image;
}

}  // namespace

FontSelectVDlg::FontSelectVDlg(FontSelectVDlgLogic& logic, QWidget* parent) : CResizePage(parent), logic_(logic)
{
    pageIndex = F::kPageIndex;
}

void FontSelectVDlg::InitPage()
{
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    const auto sx = [&dpi](int v) { return dpi.ScaleX(v); };
    const auto sy = [&dpi](int v) { return dpi.ScaleY(v); };
    auto* change = new QPushButton(QString::fromStdString(F::ControlText(F::kFontChange)), this);
    change->setObjectName(ControlName(F::kFontChange));
    change->setAutoDefault(false);
    change->setGeometry(sx(50), sy(45), sx(130), sy(40));
    change->setEnabled(logic_.FontDialogExists());
    // At scale 1.0 the face label starts at y 95, which is 50 below the button's top.
    const int faceTop = sy(45) + sy(50);
    face_ = new QLabel(QString::fromStdString(logic_.Face()), this);
    face_->setObjectName(QStringLiteral("face"));
    face_->setAlignment(Qt::AlignCenter);
    face_->setFrameShape(QFrame::Box);
    face_->setGeometry(sx(50), faceTop, sx(150), sy(30));
    connect(change, &QPushButton::clicked, this, [this] {
        // When OnFontChange returns false, the face text and the sample stay as they were.
        if (logic_.OnFontChange()) {
            face_->setText(QString::fromStdString(logic_.Face()));
            ShowSample();
        }
    });
    // The box and its caption stand a horizontal step below the face, as the page always had them.
    auto* size = new FloatEditBox(this, &logic_.sizeBox);
    size->setObjectName(QStringLiteral("sizeRatio"));
    size->setAlignment(Qt::AlignCenter);
    // At scale 1.0 this spans x 150 to 199 and y 145 to 174, a 50 by 30 box.
    size->setGeometry(QRect(QPoint(sx(50) + sx(100), faceTop + sx(50)),
                            QPoint(sx(50) + sx(150) - 1, faceTop + sy(30) + sx(50) - 1)));
    size->setText(QString::fromStdString(logic_.sizeBox.Text()));
    connect(size, &FloatEditBox::notified, this, [this] {
        logic_.RenderSample();
        ShowSample();
    });
    auto* caption = new QLabel(QString::fromStdString(F::SizeCaption()), this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(sx(50) - sx(10), faceTop + sx(50), sx(100), sy(30) + sx(10));
    // Widgets added to a parent that is already visible stay hidden until shown, so each direct
    // child is shown explicitly.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->show();
    }
    sampleAt_ = QPoint(sx(F::kSampleLeft), sy(F::kSampleTop));
    logic_.StartSample();
    ShowSample();
}

void FontSelectVDlg::ShowSample()
{
    // A null sample leaves the previous image in place, and only the sample's rectangle is
    // repainted.
    if (const Bitmap24* picture = logic_.SampleImage()) {
        sample_ = ToImage(*picture);
        update(QRect(sampleAt_, sample_.size()));
    }
}

void FontSelectVDlg::paintEvent(QPaintEvent* event)
{
    CResizePage::paintEvent(event);
    if (!sample_.isNull()) {
        QPainter painter(this);
        painter.drawImage(sampleAt_, sample_);
    }
}

}  // namespace Brisol
