#pragma once
// The graph-area sheet ("Graph Scale"): the name and magnitude, coordinate-system and grid pages on
// the opener's copies, opened on a page.
#include "controls/qt/CResizeSheet.h"
#include "dialogs/NestedDialogPort.h"
#include "dialogs/option/CChartAxisDlgLogic.h"
#include "dialogs/option/CChartGridDlgLogic.h"
#include "dialogs/option/CChartPropDlgLogic.h"
#include "dialogs/option/ChartSheetRecords.h"

namespace Brisol {

class ChartSheet {
public:
    // `pages` and `request` are kept alive by the opener; the sheet opens on `page`.
    ChartSheet(const ChartSheetRequest& request, ChartSheetPages& pages, int page, NestedDialogPort& nested,
               QWidget* parent);

    CResizeSheet& Sheet() { return sheet_; }
    // True on OK with the copies edited; `page` is the page active last, on OK and on Cancel.
    bool Run(int& page);

private:
    ChartSheetShared shared_;
    CChartPropDlgLogic prop_;
    CChartAxisDlgLogic axis_;
    CChartGridDlgLogic grid_;
    CResizeSheet sheet_;
};

}  // namespace Brisol
