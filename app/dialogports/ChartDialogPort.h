#pragma once
// The graph-area dialogs the view opens: the chart property sheet with its three pages (name and
// magnitudes, coordinate system, graduations and grid) and the modeless visible-area colour window.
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
