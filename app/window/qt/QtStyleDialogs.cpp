/*
 * Opens the graph style sheet and the legend format dialog over the parent window. The sheet is
 * given the nested dialogs this object owns, and its own Run result is returned. The legend format
 * is overwritten only when the dialog is accepted.
 */
#include "app/window/qt/QtStyleDialogs.h"

#include <string>

#include "dialogs/option/LegendDlgLogic.h"
#include "dialogs/option/qt/GraphStyleSheet.h"
#include "dialogs/option/qt/LegendDlg.h"

namespace Brisol {

bool QtStyleDialogs::RunGraphStyleSheet(GraphStyleSheetPages& pages, bool defaultArea, int& page)
{
    GraphStyleSheet sheet(pages, defaultArea, page, nested_, parent_);
    return sheet.Run(page);
}

bool QtStyleDialogs::RunLegendDlg(std::string_view caption, double fontSizeBase, LegendFormat& format)
{
    LegendDlgLogic logic(std::string(caption), fontSizeBase, format);
    LegendDlg dialog(logic, parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    format = logic.Answer();
    return true;
}

}  // namespace Brisol
