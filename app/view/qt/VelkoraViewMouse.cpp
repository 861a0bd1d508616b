// The view's mouse: buttons and pointer recorded on the form, the cursor, double clicks and the
// wheel, and the steps the monitor sends back.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "app/view/GraphDragStep.h"
#include "app/view/MouseEditing.h"
#include "app/view/StatusSink.h"
#include "app/view/qt/ButtonImages.h"
#include "app/view/qt/VelkoraView.h"
#include "app/view/qt/ViewCursors.h"
#include "app/view/qt/ViewForm.h"
#include "controls/qt/CFoBitmapButton.h"
#include "core/CFormat.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "model/ChromaticityFigure.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// String-table id of the text shown when no pixel colour can be read at the pointer.
constexpr unsigned kNoScreenReadoutText = 13030;

MonitorPoint ToMonitor(QPoint p)
{
    return {p.x(), p.y()};
}

QPoint FromMonitor(MonitorPoint p)
{
    return {p.x, p.y};
}

}  // namespace

bool CVelkoraView::IsOverLayoutDivider(QPoint point) const
{
    // The divider exists only in layout mode 1.
    if (screen_.layoutMode != 1) {
        return false;
    }
    // The band reaches 7 pixels either side of the graph's top edge, from its left edge rightward:
    // with the top at 100, y from 93 to 107.
    return point.x() >= graphRect_.left() && std::abs(point.y() - graphRect_.top()) <= 7;
}

void CVelkoraView::StartMonitor()
{
    // start() would restart a running timer, so it is called only when the timer is idle.
    if (!monitorTimer_.isActive()) {
        monitorTimer_.start();
    }
}

void CVelkoraView::OnLButtonDown(QPoint point, bool rightDown)
{
    // While the gate refuses, the press is ignored entirely. Each Begin that succeeds is matched
    // by EndBusy below.
    if (!BeginBusy(false)) {
        return;
    }
    if (graphRect_.contains(point) || IsOverLayoutDivider(point)) {
        form_->setFocus();
        mouse_.current = ToMonitor(point);
        mouse_.leftDown = true;
        mouse_.rightDown = rightDown;
        StartMonitor();
    }
    EndBusy();
}

void CVelkoraView::OnRButtonDown(QPoint point, bool leftDown)
{
    // A right click in the legend opens the legend's menu.
    if (graphRect_.contains(point) || legendRect_.contains(point)) {
        mouse_.current = ToMonitor(point);
        mouse_.rightDown = true;
        mouse_.rightPressed = true;
        mouse_.leftDown = leftDown;
        StartMonitor();
    }
}

void CVelkoraView::OnRButtonUp(QPoint point, bool leftDown)
{
    // The buttons' state is recorded even while a render runs: a lost release would leave the
    // monitor stepping for a button that is up.
    mouse_.current = ToMonitor(point);
    mouse_.rightDown = false;
    mouse_.leftDown = leftDown;
}

void CVelkoraView::OnMouseMove(QPoint point, bool leftDown, bool rightDown)
{
    // While a button is held, current stays at the press point and only move follows the pointer.
    // With both buttons up, current tracks the pointer and moved is cleared.
    if (leftDown) {
        mouse_.leftDown = true;
        mouse_.rightDown = rightDown;
        mouse_.moved = true;
    } else {
        mouse_.leftDown = false;
        if (rightDown) {
            mouse_.rightDown = true;
        } else {
            mouse_.rightDown = false;
            mouse_.moved = false;
            mouse_.current = ToMonitor(point);
        }
    }
    mouse_.move = ToMonitor(point);
    OnSetCursor(point);
}

void CVelkoraView::OnLButtonUp(QPoint point, bool rightDown)
{
    mouse_.current = ToMonitor(point);
    mouse_.leftDown = false;
    mouse_.rightDown = rightDown;
    // The button state is stored before the busy gate so the monitor never sees a stale press.
    if (!BeginBusy(false)) {
        return;
    }
    if (layoutDragged_) {
        layoutDragged_ = false;
        form_->update();
        // Ending a divider drag repaints the skipped form and flags changed data, which
        // MonitorBlink reads to show the pending Draw face.
        DataChangedFlag.Set(true);
    }
    if (mouse_.graphPress) {
        // The rubber band ends at the release point.
        selection_.MoveTo(point.x(), point.y());
        mouse_.graphPress = false;
        form_->update();
    }
    EndBusy();
}

void CVelkoraView::OnSetCursor(QPoint point)
{
    PointerLayout layout;
    // The rectangles are passed as left, top, right and bottom with exclusive right and bottom
    // edges, plus whether each part is present.
    layout.graph = {graphRect_.left(), graphRect_.top(), graphRect_.left() + graphRect_.width(),
                    graphRect_.top() + graphRect_.height(), !graphImage_.isNull()};
    if (picture_) {
        layout.frameLeft = picture_->plotLeft;
        layout.frameTop = picture_->plotTop;
        layout.frameRight = picture_->plotRight;
        layout.frameBottom = picture_->plotBottom;
    }
    layout.legend = {legendRect_.left(), legendRect_.top(), legendRect_.left() + legendRect_.width(),
                     legendRect_.top() + legendRect_.height(), legendRect_.isValid()};
    const PointerChoice choice = ChoosePointerOperation(layout, ToMonitor(point), mouse_.dragMode, mouse_.leftDown,
                                                        mouse_.transformStatus, IsOverLayoutDivider(point),
                                                        gate_.IsRendering());
    // The readout is cleared only when it holds legend-item text set by ShowItemAtPointer.
    if (choice.clearItemText && itemText_) {
        itemText_ = false;
        status_.SetReadoutText("");
    }
    if (choice.showLegendItem) {
        ShowItemAtPointer(point);
    }
    if (choice.cursor == ViewCursor::kDividerDrag) {
        status_.SetReadoutText("Pos 1 ");
    }
    if (choice.takePointer) {
        mouse_.current = ToMonitor(point);
    }
    if (choice.operation) {
        mouse_.transformStatus = *choice.operation;
    }
    if (choice.cursor != ViewCursor::kUnchanged) {
        form_->setCursor(CursorFor(choice.cursor));
    }
}

int CVelkoraView::LegendHitTest(QPoint point) const
{
    if (!picture_ || !legendRect_.isValid()) {
        return -1;
    }
    // The rows are counted in the legend picture, which may be scrolled inside its rectangle.
    const int top = legendRect_.top() - legendView_.LastPaint().sourceY;
    // The legend is drawn over-sampled, as the full render draws the picture, and reduced.
    const bool reduced = settings_.antiAliasedScreen && (settings_.overSampling == 2 || settings_.overSampling == 3);
    const int factor = reduced ? settings_.overSampling : 1;
    return Brisol::LegendHitTest(top, picture_->legendRows, factor, point.y());
}

void CVelkoraView::ShowItemAtPointer(QPoint point)
{
    const int position = LegendHitTest(point);
    const ColorPlotData* item = GetItemAt(position);
    // itemText_ records that the readout now shows an item, so OnSetCursor knows to clear it.
    itemText_ = item != nullptr;
    if (item == nullptr) {
        status_.SetReadoutText("");
        return;
    }
    // The number shown is the item's static id or its list position, as the setting chooses,
    // padded to width 3.
    const int number = settings_.numberByStaticId ? item->staticId : position;
    status_.SetReadoutText(CFormat("Item No. %3d", number));
}

void CVelkoraView::OnLButtonDblClk(QPoint point)
{
    if (!BeginBusy(false)) {
        return;
    }
    if (graphRect_.contains(point)) {
        // Beside the plot frame the style sheet opens (connected by its owner), else the area's sheet.
        const QPoint offset = point - graphRect_.topLeft();
        // The offset is taken from the graph's corner and compared with the picture-relative plot
        // bounds: only points right of or below the plot count. Without a picture, a point never
        // counts as beside.
        const bool beside = picture_ && (offset.x() > picture_->plotRight || offset.y() > picture_->plotBottom);
        if (!beside) {
            areaCommands_.EditCurrentGraphArea();
        } else if (styleSheetEditor_) {
            styleSheetEditor_();
        }
    } else if (legendRect_.contains(point)) {
        legendItem_ = LegendHitTest(point);
        // A miss returns -1, and then no editor opens.
        if (legendItem_ >= 0 && legendItemEditor_) {
            legendItemEditor_(legendItem_);
        }
    }
    EndBusy();
}

bool CVelkoraView::OnMouseWheel(bool ctrl, int delta, QPoint point)
{
    if (!BeginBusy(false)) {
        // While the view is busy the wheel event is reported as taken, as it is when it zooms.
        return true;
    }
    // In drag mode the wheel always zooms. Otherwise it zooms only with Ctrl held and a
    // non-default area current.
    const bool zooms = mouse_.dragMode || (ctrl && !IsDefaultAreaCurrent());
    const bool inside = zooms && graphRect_.contains(point);
    if (inside) {
        ZoomGraphArea(point - graphRect_.topLeft(), WheelZoomExponent(settings_.wheelZoom, delta));
    }
    EndBusy();
    return inside;
}

void CVelkoraView::OnDragStep(QPoint point)
{
    PixelUnits units;
    if (picture_) {
        // Without a picture the units stay at their defaults.
        units = {picture_->unitsPerPixelX, picture_->unitsPerPixelY};
    }
    const DragStepOutcome outcome =
        ApplyDragStep(document_, *this, mouse_.transformStatus, mouse_.current, ToMonitor(point), units, graphRect_.top());
    switch (outcome.kind) {
    case DragStepOutcome::kRedrawArea:
        RedrawGraphRegion();
        break;
    case DragStepOutcome::kMoveDivider:
        layoutDragged_ = true;
        graphExtent_ += outcome.dividerShift;
        // The extent is shifted, laid out, and then read back so it holds what the layout actually
        // took.
        SetViewLayout(1);
        graphExtent_ = screen_.GetScaledExtent();
        break;
    case DragStepOutcome::kPlaceLegend:
        // A frame of the legend picture's size at the pointer: where a copy pastes the legend.
        selection_.SetMinimumCorner(graphRect_.left(), graphRect_.top());
        selection_.Begin(point.x(), point.y());
        // The frame is inclusive: a 120×40 legend at (300,200) spans to (419,239).
        selection_.MoveTo(point.x() + legendImage_.width() - 1, point.y() + legendImage_.height() - 1);
        form_->update();
        break;
    default:
        break;
    }
    // Each step is measured from the previous step's point, not from the press.
    mouse_.current = ToMonitor(point);
}

void CVelkoraView::OnPixelColorReadout(QPoint point)
{
    if (!settings_.colourReadout) {
        return;
    }
    const auto show = [this](QRgb rgb) {
        status_.SetReadoutText(CFormat("%3d, %3d, %3d", qRed(rgb), qGreen(rgb), qBlue(rgb)));
    };
    if (graphRect_.contains(point) && !graphImage_.isNull()) {
        // Graph pixels are read from the rendered image at the offset from the graph's corner.
        show(graphImage_.pixel(point - graphRect_.topLeft()));
        return;
    }
    if (legendRect_.contains(point) && !legendImage_.isNull()) {
        const BmpSlView::Paint& part = legendView_.LastPaint();
        // The legend's scroll offset is added, because the rectangle shows only part of its image.
        show(legendImage_.pixel(point - legendRect_.topLeft() + QPoint(part.sourceX, part.sourceY)));
        return;
    }
    QScreen* screen = form_->screen();
    // Outside both pictures, the screen is read only on the xcb platform.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen != nullptr) {
        // The global point is made relative to the screen, because grabWindow(0, …) takes
        // coordinates on that screen.
        const QPoint global = form_->mapToGlobal(point) - screen->geometry().topLeft();
        const QImage pixel = screen->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
        if (!pixel.isNull()) {
            show(pixel.pixel(0, 0));
            return;
        }
    }
    status_.SetReadoutText(LoadResString(kNoScreenReadoutText));
}

void CVelkoraView::MonitorPress(MonitorPoint point)
{
    mouse_.graphPress = true;
    // The selection's corner limit is set to the graph's corner before the band begins, as in the
    // legend placement.
    selection_.SetMinimumCorner(graphRect_.left(), graphRect_.top());
    selection_.Begin(point.x, point.y);
    selection_.SetPressed(true);
    form_->update();
}

void CVelkoraView::MonitorRubberBand(MonitorPoint point)
{
    selection_.MoveTo(point.x, point.y);
    mouse_.current = point;
    form_->update();
}

void CVelkoraView::MonitorRightClick(MonitorPoint point)
{
    ShowContextMenuAt(FromMonitor(point));
}

void CVelkoraView::MonitorListScroll(int direction, MonitorPoint)
{
    QScrollBar* bar = itemList_->verticalScrollBar();
    // The direction is added straight to the bar's value, so -1 scrolls one step up.
    bar->setValue(bar->value() + direction);
}

void CVelkoraView::MonitorListDragMoved(MonitorPoint) {}

void CVelkoraView::MonitorDragStep(MonitorPoint point)
{
    OnDragStep(FromMonitor(point));
}

void CVelkoraView::MonitorReadout(MonitorPoint point)
{
    OnPixelColorReadout(FromMonitor(point));
}

void CVelkoraView::MonitorBlink(int look, int reason)
{
    bool pending = false;
    // Look 1 always restores the plain Draw face. Any other look acts only on changed data and
    // shows the pending face for reasons 0 and 1.
    if (look != 1) {
        if (!DataChangedFlag.Get()) {
            return;
        }
        pending = reason == 0 || reason == 1;
    }
    // The button image is reloaded only when the face actually changes.
    if (pending == dataChangedLook_) {
        return;
    }
    dataChangedLook_ = pending;
    LoadButtonFace(*static_cast<CFoBitmapButton*>(Control(1009)),
                   pending ? ButtonFace::kDrawPending : ButtonFace::kDraw, ButtonImageBandPercent(devicePixelRatioF()));
    Control(1009)->update();
}

}  // namespace Brisol
