#pragma once
// The part of the preparation that the Overlap and Color Difference items share: the nesting
// limit, the busy mark that stops a reference cycle, and finding and preparing the items whose
// points they take.
#include <string>

#include "core/MThreadFlag.h"

namespace Brisol {

class ChromaticityFigure;
class ColorPlotData;
class GraphBitmap;
class Multipoint_PlotData;

// How far the shared part came.
enum class ReferencesState {
    Failed,        // nesting limit passed (error text set) or the item is busy already
    LegendSample,  // the renderer draws legend samples: nothing more to prepare
    Missing,       // a referenced item is missing: `missingText` is the object error text
    NotReady,      // a referenced item did not prepare or lacks what `ready` asks
    Ready,         // both prepared; the item's area gain method taken from the renderer
};

// One referenced item: its id, where the item found goes (null when none), and whether it is
// looked for at all (a Color Difference item in one-item mode has no sample).
struct ReferencedItem {
    int id = -1;
    ColorPlotData** found = nullptr;
    bool wanted = true;
};

// Builds the number format; checks the nesting counter and counts this level in it; clears the
// three can-draw flags; then, under the busy mark, finds the wanted items and prepares each with
// the rebuild flag, requiring `ready` of it.
ReferencesState PrepareReferencedItems(Multipoint_PlotData& item, GraphBitmap& renderer, ChromaticityFigure& diagram,
                                       int& nesting, MThreadFlag& busy, std::string& objectErrorText,
                                       const char* missingText, ReferencedItem first, ReferencedItem second,
                                       bool (*ready)(const ColorPlotData& referenced));

}  // namespace Brisol
