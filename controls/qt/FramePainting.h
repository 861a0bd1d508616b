#pragma once
// The widget side of the rubber band and of control layouts: the owner paints the frame and the
// start marker over its own image, and moves controls to their scaled rectangles.
class QPainter;

namespace Brisol {

class AreaSelectFrame;
class ViewControlPositionGroup;

// Paints the frame's edge pixels and, while it is pressed, the start marker.
void PaintAreaSelectFrame(QPainter& painter, const AreaSelectFrame& frame);
// Moves each entry's widget (its control pointer holds a QWidget) to its rectangle.
void MoveControls(const ViewControlPositionGroup& group);

}  // namespace Brisol
