// Markers for new point items, drawn from the diagram's random generator.
#include "model/ChromaticityFigure.h"
#include "model/DistinctMarker.h"

namespace Brisol {

// Builds a marker for a new point item by handing the diagram's items and its random generator to
// the namespace-level MakeDistinctMarker, so the marker is compared against the items already
// present.
std::unique_ptr<PlotPointMarking> ChromaticityFigure::MakeDistinctMarker(int outlineMode, bool reseed,
                                                                        bool defaultsFirst)
{
    // The source wraps the diagram's own generator, so marker draws come from that generator.
    GeneratorRandomSource source(random);
    return Brisol::MakeDistinctMarker(items, source, outlineMode, reseed, defaultsFirst);
}

// Same as MakeDistinctMarker, but it passes a threshold and reports through `success` whether the
// returned marker was found.
std::unique_ptr<PlotPointMarking> ChromaticityFigure::TryDistinctMarker(double threshold, bool& success,
                                                                       int outlineMode, bool defaultsFirst)
{
    GeneratorRandomSource source(random);
    return Brisol::TryDistinctMarker(items, source, threshold, success, outlineMode, defaultsFirst);
}

}  // namespace Brisol
