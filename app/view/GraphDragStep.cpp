/*
 * Turns one step of a mouse drag on the graph into a document change or a request back to the
 * view. The pixel delta is scaled to graph units. The drag status then picks a move of the whole
 * area, a change of the area's xMax and yMin together or of one of them, or hands divider and
 * legend drags back without touching the document. Each area change pushes a coalesced undo entry
 * first and publishes the change afterwards.
 */
#include "app/view/GraphDragStep.h"

#include <cstdlib>

#include "app/document/DocumentPorts.h"
#include "app/document/VelkoraDoc.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {
namespace {

// A divider drag of this many pixels or fewer changes nothing.
constexpr int kDividerDeadBand = 2;
constexpr int kDividerGrip = 5;

bool MoveGraphArea(CVelkoraDoc& document, ViewPort& view, double dx, double dy)
{
    // Only a move takes the busy state; while the state is held, the step does nothing and reports
    // no change.
    if (!view.BeginBusy()) {
        return false;
    }
    // The snapshot moves the document to a new slot of its ring: the area is looked up after it.
    const bool hasArea = document.Diagram().GetCurrentGraphArea() != nullptr;
    if (hasArea) {
        document.PushUndoCoalesced(kUndoGraphAreaMove);
        PlotScaleAndArea* area = document.Diagram().GetCurrentGraphArea();
        // Subtracting the delta shifts the visible range against the pointer, so the plotted
        // content follows the drag.
        area->xMin -= dx;
        area->xMax -= dx;
        area->yMin -= dy;
        area->yMax -= dy;
        document.PublishDataChanged();
    }
    view.EndBusy();
    return hasArea;
}

}  // namespace

bool CutExtendGraphArea(CVelkoraDoc& document, double dx, double dy)
{
    PlotScaleAndArea* area = document.Diagram().GetCurrentGraphArea();
    if (area == nullptr) {
        return false;
    }
    const double yMin = area->yMin + dy;
    const double xMax = area->xMax + dx;
    // The step is refused when it would empty or invert the area. For example, yMin 0 and yMax 1
    // with dy 1.2 gives yMin 1.2, which is not below yMax, so nothing changes and no undo entry is
    // pushed.
    if (!(area->yMax > yMin && area->xMin < xMax)) {
        return false;
    }
    document.PushUndoCoalesced(kUndoGraphAreaCut);
    // Looked up again because the undo snapshot moves the document to a new slot of its ring.
    area = document.Diagram().GetCurrentGraphArea();
    area->yMin = yMin;
    area->xMax = xMax;
    document.PublishDataChanged();
    return true;
}

DragStepOutcome ApplyDragStep(CVelkoraDoc& document, ViewPort& view, int status, MonitorPoint current,
                              MonitorPoint to, PixelUnits units, int graphTop)
{
    const double dx = (to.x - current.x) * units.x;
    const double dy = (to.y - current.y) * units.y;
    bool changed = false;
    switch (status) {
    case kCutExtendCorner:
        changed = CutExtendGraphArea(document, dx, dy);
        break;
    case kMoveArea:
        changed = MoveGraphArea(document, view, dx, dy);
        break;
    case kCutExtendY:
        changed = CutExtendGraphArea(document, 0.0, dy);
        break;
    case kCutExtendX:
        changed = CutExtendGraphArea(document, dx, 0.0);
        break;
    case kMoveDivider: {
        // For example, the pointer at y 98 with graphTop 100 gives g 3, past the dead band; at y
        // 96, g is 1 and the step is ignored.
        const int g = to.y - graphTop + kDividerGrip;
        if (std::abs(g) > kDividerDeadBand) {
            return {DragStepOutcome::kMoveDivider, g};
        }
        return {};
    }
    case kPlaceLegend:
        return {DragStepOutcome::kPlaceLegend, 0};
    default:
        return {};
    }
    // Divider and legend drags have already returned, so only the area cases arrive here.
    return changed ? DragStepOutcome{DragStepOutcome::kRedrawArea, 0} : DragStepOutcome{};
}

}  // namespace Brisol
