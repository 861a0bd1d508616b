// The view's layout and scrolling: where the form's controls, the picture and the legend stand,
// the legend's scroll bars, and the painting of the form.
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "app/view/FormControls.h"
#include "app/view/qt/VelkoraView.h"
#include "app/view/qt/ViewForm.h"
#include "controls/qt/ColorRefQt.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// Colours of the border around the picture (0x00BBGGRR).
constexpr std::uint32_t kBorderDark = 0xA0A0A0;
// The light colour draws the bottom and right edges of the graph box and the shadow colour a
// one-pixel line two pixels outside them, so the box looks raised; the dark colour draws the top
// and left edges and the panel separators.
constexpr std::uint32_t kBorderLight = 0xBEBEBE;
constexpr std::uint32_t kBorderShadow = 0x3C3C3C;

}  // namespace

// Modes other than 1 and 2 are refused with a message. The layout runs in up to two passes: each
// pass reads the viewport, computes the screen location and resizes the form. The second pass
// reads the viewport again after the form's new size may have shown or hidden the scroll area's
// bars.
void CVelkoraView::SetViewLayout(int mode)
{
    if (mode != 1 && mode != 2) {
        ShowMessageBox("Error SetMode:graphbitmap");
        return;
    }
    for (int pass = 0; pass < 2; ++pass) {
        screen_.layoutMode = mode;
        const QRect client = viewport()->rect();
        const CanvasRect rect{0, 0, client.width(), client.height()};
        if (mode == laidOutForm_) {
            screen_.splitAsRatio = false;
            // In the form already laid out, the picture keeps its stored extent. On the second
            // pass a failing update returns before the controls are placed.
            if (!screen_.LocationUpdate(rect, graphExtent_, 1.0, 1.0) && pass == 1) {
                return;
            }
        } else {
            screen_.splitAsRatio = true;
            // A form being switched to is laid out by the stored split ratio. The extent it yields
            // is taken back, so later layouts of that form keep it. On the second pass a
            // successful update returns before the controls are placed.
            const bool ok = screen_.LocationUpdate(rect, screen_.splitRatio, 1.0, 1.0);
            graphExtent_ = screen_.GetScaledExtent();
            if (ok && pass == 1) {
                return;
            }
        }
        // The first pass always gets here, so the form has its scroll size before the second pass
        // measures the viewport.
        UpdateScrollSizes();
    }
    PlaceControls();
    UpdateDisplayRects();
    // During a divider drag no repaint is asked for here; OnLButtonUp repaints once the drag ends.
    if (!layoutDragged_) {
        form_->update();
    }
}

void CVelkoraView::PlaceControls()
{
    // The rectangles come in kFormControls order, so index i places the control with the i-th id.
    // The code reads rects[0], so the list must not be empty.
    const std::vector<ControlRect> rects = PlaceFormControls(screen_.location.Get(), 0, 0);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        QWidget* control = Control(kFormControls[i].id);
        const ControlRect& r = rects[i];
        const QRect target(r.left, r.top, r.right - r.left, r.bottom - r.top);
        // Geometry is set only when it differs, which spares each unchanged control a resize.
        if (control->geometry() != target) {
            control->setGeometry(target);
        }
    }
    FitCaptions();
    // The first placed rectangle gives the upper and lower band handed to the monitor as the list
    // band.
    const ListScrollBand band = ListAutoScrollBand(rects[0], 1.0);
    monitor_.SetListBand(band.upper, band.lower);
}

void CVelkoraView::UpdateScrollSizes()
{
    const ViewScreenLocation location = screen_.location.Get();
    // The second form's scroll extent ends 10 pixels short of the item list's right edge, which
    // would cut the list's scroll bar: the form always holds the whole list.
    const int width = std::max(location.values[13], location.values[2] + location.values[4]);
    const int height = location.values[14];
    const int c = 480;
    const int e = 640;
    // The form is never smaller than 480 by 640. For example, a layout of 300 by 500 gives 480 by
    // 640, and 900 by 500 gives 900 by 640.
    const QSize size = c >= width && e >= height ? QSize(c, e) : QSize(std::max(width, c), std::max(height, e));
    if (form_->size() != size) {
        form_->resize(size);
    }
}

void CVelkoraView::UpdateDisplayRects()
{
    const ViewScreenLocation location = screen_.location.Get();
    const int gx = location.originX;
    const int gy = location.originY;
    const QSize graphSize = graphImage_.size();
    // The graph rectangle sits at the layout origin with the rendered image's size, so it is empty
    // until a picture has been handed over.
    graphRect_ = QRect(gx, gy, graphSize.width(), graphSize.height());
    if (picture_) {
        // Plot bounds are relative to the picture, so they are shifted by the origin. With no
        // picture, plotRect_ keeps its previous value.
        plotRect_ = QRect(QPoint(gx + picture_->plotLeft, gy + picture_->plotTop),
                          QPoint(gx + picture_->plotRight, gy + picture_->plotBottom));
    }
    const tag_GScreenSize size = screen_.published.Get();
    // The legend starts one gap right of the graph and takes the rest of the bitmap width:
    // bitmapWidth minus the gap minus the graph width. Its height is the graph height less 10.
    legendView_.SetArea(gx + graphSize.width() + kLegendGap, gy,
                        size.bitmapWidth - kLegendGap - graphSize.width(), size.graphHeight - 10);
    legendView_.SetImageSize(legendImage_.width(), legendImage_.height());
    UpdateLegendBars();
}

void CVelkoraView::UpdateLegendBars()
{
    if (!legendView_.UpdateLayout()) {
        // An empty rectangle makes Paint skip the legend and makes every contains() test on it
        // fail.
        legendRect_ = QRect();
        legendHBar_->hide();
        legendVBar_->hide();
        return;
    }
    // A hidden bar is also disabled. Geometry and value are set only for a shown bar.
    const auto place = [](QScrollBar* bar, const BmpSlView::Bar& layout) {
        bar->setVisible(layout.shown);
        bar->setEnabled(layout.shown);
        if (layout.shown) {
            bar->setGeometry(layout.x, layout.y, layout.width, layout.height);
            bar->setValue(layout.position);
        }
    };
    place(legendHBar_, legendView_.HorizontalBar());
    place(legendVBar_, legendView_.VerticalBar());
    const BmpSlView::Paint& paint = legendView_.LastPaint();
    // The legend's on-screen rectangle is where the last paint placed it, so it follows scrolling.
    legendRect_ = QRect(paint.targetX, paint.targetY, paint.width, paint.height);
}

void CVelkoraView::OnLegendScroll(bool horizontal, int action)
{
    QScrollBar* bar = horizontal ? legendHBar_ : legendVBar_;
    // Positions are fractions from 0 to 1, worked on as whole hundredths; the cast truncates, so
    // 0.479 becomes 47.
    const int p = horizontal ? static_cast<int>(legendView_.HorizontalPos() * 100) :
                               static_cast<int>(legendView_.VerticalPos() * 100);
    int next = p;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        next = p - 1;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        next = p + 1;
        break;
    case QAbstractSlider::SliderPageStepSub:
        next = p - 10;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        next = p + 10;
        break;
    case QAbstractSlider::SliderToMinimum:
        next = 0;
        break;
    case QAbstractSlider::SliderToMaximum:
        next = 100;
        break;
    // Drags and moves take the slider's own position.
    default:
        next = bar->sliderPosition();
        break;
    }
    // For example, at 0.95 a page step gives 105, clamped to 100.
    next = std::clamp(next, 0, 100);
    if (horizontal) {
        legendView_.SetHorizontalPos(next / 100.0);
    } else {
        legendView_.SetVerticalPos(next / 100.0);
    }
    // UpdateLegendBars sets the bar's value from the legend layout before the slider is moved to
    // the computed position.
    UpdateLegendBars();
    // The bar moves by the position set here, not by its own step.
    bar->setSliderPosition(next);
    form_->update();
}

void CVelkoraView::SetLayoutMode(int mode, bool redraw)
{
    if (mode != 1 && mode != 2) {
        ShowMessageBox("Error SetMode:graphbitmap");
        return;
    }
    // laidOutForm_ still holds the old form here, so a switch takes SetViewLayout's split-ratio
    // branch. It is updated only afterwards.
    SetViewLayout(mode);
    // StartRender lays out by formNumber, so a full render keeps this form.
    settings_.formNumber = mode;
    laidOutForm_ = mode;
    if (redraw) {
        UpdateGraph(2);
    }
}

bool CVelkoraView::SizeChanged(QSize before, QSize now)
{
    // Changes of one pixel or less in both directions don't count: 800×600 to 801×600 is false,
    // and 800×600 to 803×600 is true.
    return std::abs(now.width() - before.width()) > 1 || std::abs(now.height() - before.height()) > 1;
}

void CVelkoraView::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    if (!sizeSettled_) {
        // Until the first size has settled, showing the view starts the settle timer.
        settleTimer_.start();
    }
}

void CVelkoraView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Later resizes only make the Draw->Screen button blink.
    if (!sizeSettled_ && isVisible()) {
        // QTimer::start restarts a running timer, so the settle time counts from the last resize.
        settleTimer_.start();
    }
}

void CVelkoraView::OnFirstSizeSettled()
{
    if (gate_.IsBusy() && !gate_.IsRendering()) {
        // A command holds the view: it is asked again when the command may be over.
        settleTimer_.start();
        return;
    }
    sizeSettled_ = true;
    // Only a view that has already been rendered at a noticeably different size is rendered again.
    // renderedViewSize_ is invalid until the first full render starts.
    if (renderedViewSize_.isValid() && SizeChanged(renderedViewSize_, size())) {
        // After the render under way, if one runs.
        StartRender(false);
    }
}

void CVelkoraView::keyPressEvent(QKeyEvent* event)
{
    // Escape ends an item-list drag.
    if (event->key() == Qt::Key_Escape && mouse_.listDrag) {
        mouse_.listDrag = false;
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void CVelkoraView::Paint(QPainter& painter)
{
    if (!graphImage_.isNull()) {
        // The images go first, so the border, separators and selection are drawn over them.
        painter.drawImage(graphRect_.topLeft(), graphImage_);
    }
    if (!legendImage_.isNull() && legendRect_.isValid()) {
        const BmpSlView::Paint& part = legendView_.LastPaint();
        // Only the scrolled-in part of the legend image is copied, from its source offset to the
        // target point.
        painter.drawImage(QPoint(part.targetX, part.targetY), legendImage_,
                          QRect(part.sourceX, part.sourceY, part.width, part.height));
    }
    // The border around the graph box (the picture and its legend): dark above and left, light
    // below and right, a shadow line.
    const ControlRect frame = GraphFrame();
    const QRect box(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom));
    painter.setPen(QPen(FromColorRef(kBorderDark), 3));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(QPen(FromColorRef(kBorderLight), 3));
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.setPen(QPen(FromColorRef(kBorderShadow), 1));
    painter.drawLine(box.topRight() + QPoint(2, 0), box.bottomRight() + QPoint(2, 2));
    painter.drawLine(box.bottomLeft() + QPoint(0, 2), box.bottomRight() + QPoint(2, 2));
    // The separators between the form's panels.
    painter.setPen(QPen(FromColorRef(kBorderDark), 3));
    for (const FormLine& line : SeparatorLines()) {
        painter.drawLine(line.from.x, line.from.y, line.to.x, line.to.y);
    }
    // The selection is painted last and stays on top.
    PaintSelection(painter);
}

std::vector<FormLine> CVelkoraView::SeparatorLines()
{
    // The lines depend on the layout mode, the graph frame and the current form width.
    return FormSeparatorLines(screen_.layoutMode, GraphFrame(), form_->width());
}

void CVelkoraView::PaintSelection(QPainter& painter) const
{
    for (const FramePixel& pixel : selection_.EdgePixels()) {
        // Each edge pixel carries its own colour.
        painter.setPen(FromColorRef(pixel.colour));
        painter.drawPoint(pixel.x, pixel.y);
    }
    if (!mouse_.graphPress) {
        return;
    }
    // The start marker of a rubber band, centred on where it began.
    const auto& marker = AreaSelectFrame::StartMarker();
    const std::array<int, 2> start = selection_.StartPoint();
    // The offset is half the marker's row count on both axes: with 7 rows it is 3, so row 0,
    // column 0 lands 3 pixels left of and above the start.
    const int half = static_cast<int>(marker.size()) / 2;
    for (int row = 0; row < static_cast<int>(marker.size()); ++row) {
        for (int column = 0; column < static_cast<int>(marker[0].size()); ++column) {
            const std::uint8_t code = marker[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (code != 0) {
                // Code 0 is left unpainted, 1 is white, and any other code is black.
                painter.setPen(code == 1 ? Qt::white : Qt::black);
                painter.drawPoint(start[0] - half + column, start[1] - half + row);
            }
        }
    }
}

}  // namespace Brisol
