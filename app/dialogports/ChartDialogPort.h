#pragma once
// The chart property sheet the view opens, with its three pages (name and magnitudes, coordinate
// system, graduations and grid); the visible-area colour window is reached through ChromaViewPort.
// The pages work on copies of the current area's values; on OK the view writes them back.
#include "dialogs/option/ChartSheetRecords.h"

namespace Brisol {

class PlotScaleAndArea;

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
};

}  // namespace Brisol
