#pragma once
// The order in which held shapes may be painted. Shapes that touch disjoint pixels come out the
// same in any order, so they may be painted at the same time; a shape that may touch a pixel of an
// earlier one is painted after it.
#include <span>
#include <vector>

#include "platform/Canvas.h"

namespace Brisol {

// For shapes in drawing order, given by the boxes of the pixels each may touch within a picture of
// width x height: the wave of each shape, from 0. A shape whose box meets the box of an earlier
// shape has a later wave than that shape; the shapes of one wave touch disjoint pixels. A box that
// holds no pixel of the picture gets -1 (the shape paints nothing).
std::vector<int> PaintWaves(std::span<const CanvasRect> boxes, int width, int height);

}  // namespace Brisol
