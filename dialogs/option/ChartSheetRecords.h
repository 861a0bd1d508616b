#pragma once
// The copies that the graph-area sheet's three pages edit (name and magnitudes, coordinate system,
// graduations and grid), what the opener hands the sheet, and the state the pages share while it is
// open.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ScaleType.h"
#include "model/GraphGridProperty.h"
#include "model/RelativeSystemBase.h"

struct RgbwPreset;

namespace Brisol {

class ChromaticityFigure;
class RGBW_PlotData;

// The name and magnitude page.
struct ChartPropPage {
    std::string name;
    double itemMagnification = 1.0;  // the area's first size factor
    double secondSize = 1.0;         // the second size factor, handed back unchanged
    double axisMagnification = 1.0;  // the third size factor
    int referenceSize = 530;         // handed back unchanged
    double linePattern = 1.0;
    std::array<double, 4> extraSpace{1.0, 1.0, 1.0, 1.0};  // by PlotScaleAndArea::Side
    int commentMode = 1;
    // A copy of the area's rendering colour space.
    std::shared_ptr<RGBW_PlotData> renderSpace;
};

// The coordinate-system page.
struct ChartAxisPage {
    ScaleType scaleType = kScaleXy;
    bool polarPlot = false;
    bool yAxisNameRotated = false;
    RelativeSystemBase relativeBase;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    // The area is seen by the CIE 1964 10-degree observer.
    bool tenDegree = false;
};

// The graduation and grid page.
struct ChartGridPage {
    bool gridLink = true;  // the X-Y synchronise flag
    GraphGridProperty xGrid;
    GraphGridProperty yGrid;
};

struct ChartSheetPages {
    ChartPropPage prop;
    ChartAxisPage axis;
    ChartGridPage grid;
};

struct ChartSheetRequest {
    // The diagram, with the view's main renderer set as its preparing renderer while the sheet is
    // open.
    ChromaticityFigure* diagram = nullptr;
    // Items are numbered by static id ("ITEMLIST_FORM" / "IDEAL_NUMBER").
    bool numberByStaticId = true;
    // The document's RGBW presets for the rendering colour space.
    const std::vector<RgbwPreset>* presets = nullptr;
};

// What the pages share while the sheet is open.
struct ChartSheetShared {
    // The page shown first; each page writes its index here when it becomes active.
    int page = 0;
    // The polar flag of the area being edited: the opener sets it, the axis page keeps it equal
    // to its polar check, the grid page reads it when it becomes active.
    bool polarGridMode = false;
};

}  // namespace Brisol
