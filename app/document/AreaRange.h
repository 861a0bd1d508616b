#pragma once
// A range of diagram values on both axes, as a selection rectangle gives it to a graph area.

namespace Brisol {

struct AreaRange {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};

}  // namespace Brisol
