/*
 * Assembles the graph-area sheet: three page logics built on the opener's page records, plus a
 * shared record whose page field tracks the active page. Each page widget is titled from the
 * string table, told to write its index into shared_.page, and added to the sheet. Run returns
 * whether the sheet was accepted and hands back the last active page either way.
 */
#include "dialogs/option/qt/ChartSheet.h"

#include <utility>

#include "controls/DpiScaling.h"
#include "core/StringTable.h"
#include "dialogs/option/qt/CChartAxisDlg.h"
#include "dialogs/option/qt/CChartGridDlg.h"
#include "dialogs/option/qt/CChartPropDlg.h"

namespace Brisol {

namespace {

constexpr unsigned kSheetCaption = 239;
constexpr unsigned kAxisTitle = 240;
constexpr unsigned kPropTitle = 241;
constexpr unsigned kGridTitle = 242;
constexpr int kSheetWidth = 665;
constexpr int kSheetHeight = 600;

}  // namespace

// shared_ is declared before the logics, so it is constructed before axis_ and grid_ are given a
// reference to it.
ChartSheet::ChartSheet(const ChartSheetRequest& request, ChartSheetPages& pages, int page, NestedDialogPort& nested,
                       QWidget* parent)
    : shared_{page, pages.axis.polarPlot},
      prop_(pages.prop, request, nested),
      axis_(pages.axis, request, shared_, nested),
      grid_(pages.grid, shared_),
      sheet_(LoadResString(kSheetCaption), parent)
{
    for (const auto& [widget, title] : {std::pair<CResizePage*, unsigned>{new CChartPropDlg(prop_), kPropTitle},
                                        std::pair<CResizePage*, unsigned>{new CChartAxisDlg(axis_), kAxisTitle},
                                        std::pair<CResizePage*, unsigned>{new CChartGridDlg(grid_), kGridTitle}}) {
        widget->SetPageTitle(LoadResString(title));
        widget->activePageOut = &shared_.page;
        sheet_.AddPage(widget);
    }
    WinDPI_Scaling dpi;
    dpi.LoadProcessScale();
    // The sheet size is given in design pixels and scaled by the process DPI.
    sheet_.SetSheetSize(dpi.ScaleX(kSheetWidth), dpi.ScaleY(kSheetHeight));
    sheet_.SetStartPage(page);
}

bool ChartSheet::Run(int& page)
{
    const bool ok = sheet_.exec() == QDialog::Accepted;
    // Read after exec returns, so it holds the page active last, whether OK or Cancel closed the
    // sheet.
    page = shared_.page;
    return ok;
}

}  // namespace Brisol
