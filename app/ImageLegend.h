#pragma once
// The legend image of an image job: the legend renderer fitted to the diagram's legend.
#include "render/GraphBitmap.h"

namespace Brisol {

class ChromaticityFigure;
class ProgressPort;

enum class LegendFit { Made, Failed, Unavailable };

// Fits `legend` to the legend of the diagram's current area for a main image requested at
// width x height, its scales bounded by the main renderer's `sizeScale`. Unavailable while the
// renderer cannot draw legends: the job then makes no legend file.
LegendFit FitImageLegend(GraphBitmap& legend, ChromaticityFigure& diagram, int width, int height, double sizeScale,
                         ProgressPort* progress);

}  // namespace Brisol
