#pragma once
// One step of a left-button drag on the diagram, by the drag operation chosen when the button went
// down: cut or extend the current area's ranges at the plot frame's corner, bottom or right edge,
// move the area, move the layout divider or place the legend frame. The area edits take their
// coalesced undo step and publish the change; the caller redraws. Qt-free.
#include "app/view/MouseMonitor.h"

namespace Brisol {

class CVelkoraDoc;
class ViewPort;

// Diagram units per shown pixel (the y value is negative: rows grow downwards).
struct PixelUnits {
    double x = 0.0;
    double y = 0.0;
};

struct DragStepOutcome {
    enum Kind { kNothing, kRedrawArea, kMoveDivider, kPlaceLegend };
    Kind kind = kNothing;
    // kMoveDivider: the pixels to add to the graph extent.
    int dividerShift = 0;
};

// ymin += dy and xmax += dx on the current area, when the ranges stay non-empty: undo step 305
// (coalesced), the change published. False (nothing changed) otherwise.
bool CutExtendGraphArea(CVelkoraDoc& document, double dx, double dy);

// One step from `current` to `to`. `graphTop` is the graph rectangle's top (the divider step);
// moving the area takes the view's busy state for the step.
DragStepOutcome ApplyDragStep(CVelkoraDoc& document, ViewPort& view, int status, MonitorPoint current,
                              MonitorPoint to, PixelUnits units, int graphTop);

}  // namespace Brisol
