#pragma once
// The graph-area dialogs the view opens: the chart property sheet with its three pages (name and
// magnitudes, coordinate system, graduations and grid) and the modeless visible-area colour window.
// The pages work on copies of the current area's values; on OK the view writes them back.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ScaleType.h"
#include "model/GraphGridProperty.h"
#include "model/RelativeSystemBase.h"

namespace Brisol {

class ChromaticityFigure;
class PlotScaleAndArea;
class RGBW_PlotData;
struct RgbwPreset;

// The name and magnitude page.
struct ChartPropPage {
    std::string name;
    double itemMagnification = 1.0;  // the area's first size factor
    double secondSize = 1.0;         // the second size factor, handed back unchanged
    double axisMagnification = 1.0;  // the third size factor
    int referenceSize = 530;         // handed back unchanged
    double linePattern = 1.0;
    std::array<double, 4> extraSpace{1.0, 1.0, 1.0, 1.0};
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

// The pages' copies of `area`'s values, and `pages` written back into it (the observer field
// becomes 10 with the 10-degree flag, else 2).
ChartSheetPages ChartPagesFromArea(const PlotScaleAndArea& area);
void WriteChartPages(const ChartSheetPages& pages, PlotScaleAndArea& area);

class ChartDialogPort {
public:
    virtual ~ChartDialogPort() = default;

    // The chart property sheet opened on `page` (0, 1 or 2); each page the user visits writes its
    // index into `page`. True on OK with `pages` edited; false on Cancel.
    virtual bool RunChartSheet(const ChartSheetRequest& request, ChartSheetPages& pages, int& page) = 0;

    // The visible-area colour window. It edits the process-wide shared background property.
    virtual bool ChromaViewExists() const = 0;
    // Shows the open window again without activating it, restored from a minimised state.
    virtual void RestoreChromaView() = 0;
    // Creates the window modeless and shows it without activating it.
    virtual void CreateChromaView() = 0;
    // Tells an open window that a new area's background was copied into the shared property.
    virtual void NotifyAreaBackground() = 0;
};

}  // namespace Brisol
