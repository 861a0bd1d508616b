/*
 * Builds the Graph Scale sheet over the stored parent and nested dialog port, then runs it at the
 * caller's page.
 */
#include "app/window/qt/QtChartDialogs.h"

#include "dialogs/option/qt/ChartSheet.h"

namespace Brisol {

bool QtChartDialogs::RunChartSheet(const ChartSheetRequest& request, ChartSheetPages& pages, int& page)
{
    ChartSheet sheet(request, pages, page, nested_, parent_);
    return sheet.Run(page);
}

}  // namespace Brisol
