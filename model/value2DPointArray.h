#pragma once
// One drawn run of a point item: its points on the diagram plane, optionally the lightness L* of
// each point, and where it starts among the item's input points.
#include <vector>

#include "core/Point2D.h"

namespace Brisol {

struct value2DPointArray {
    std::vector<Point2D> points;
    int builderCount = 0;          // set by the kind that builds the run
    std::vector<double> lightness; // empty, or one L* per point
    int value = 0;
    int firstInput = 0;            // index of the run's first input point

    int Count() const { return static_cast<int>(points.size()); }
};

}  // namespace Brisol
