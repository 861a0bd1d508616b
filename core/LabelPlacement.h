#pragma once
// Where a label goes beside its point for a direction given as an angle.
#include "core/Point2D.h"

namespace Brisol {

// Offset of the label's top-left corner from its point (screen y grows downward) for a label of
// width x height placed distance away in the direction angleDegrees (counter-clockwise from +x).
// centreOnRay centres the label on the ray; otherwise centredAboveBelow centres it horizontally
// above or below the point, and without either the label stands left or right of the point.
Point2D PlaceLabelByAngle(double distance, double angleDegrees, double width, double height,
                          bool centreOnRay, bool centredAboveBelow);

}  // namespace Brisol
