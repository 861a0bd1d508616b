#pragma once
// What every item's summary needs to know besides the item: the names of the current graph area's
// coordinates, its scale type, the NTSC (1953) reference triangle in the renderer's diagram plane
// with its area, the summary options, and the diagram, through which the items append their lines
// (ChromaticityFigure::AppendSummaryText).
#include <string>

#include "core/ScaleType.h"
#include "core/Triangle2D.h"

namespace Brisol {

class ChromaticityFigure;

class ChromaDataSummaryConv {
public:
    ChromaDataSummaryConv() = default;
    virtual ~ChromaDataSummaryConv() = default;

    // Names of the area's coordinates ("x", "y"; "L*", "a*", "b*"; ...); empty where there is none.
    std::string componentNames[3];
    ScaleType scaleType = 0;             // of the current graph area; 0 without one
    Triangle2D referenceTriangle;        // NTSC primaries R, G, B in the renderer's diagram plane
    ChromaticityFigure* diagram = nullptr;  // not owned
    bool jisCct = false;                 // CCT as JIS Z 8725 defines it
    bool numberByStaticId = false;       // items numbered by static id, else by list position
    double referenceArea = 0.0;          // area of the reference triangle; 0 outside chromaticity planes
    bool xyzForm = false;                // the XYZ column for every input system
    bool areaPercent = false;            // area ratios in percent
};

}  // namespace Brisol
