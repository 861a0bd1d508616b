/*
 * Answers Unavailable for every request without touching the bitmap or the diagram.
 */
#include "app/ImageLegend.h"

namespace Brisol {

LegendFit FitImageLegend(GraphBitmap&, ChromaticityFigure&, int, int, double, ProgressPort*)
{
    return LegendFit::Unavailable;
}

}  // namespace Brisol
