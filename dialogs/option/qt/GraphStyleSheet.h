#pragma once
// The graph style sheet: the colour, style and font pages on the pages' copies, opened on a page.
#include "controls/qt/CResizeSheet.h"
#include "dialogs/NestedDialogPort.h"
#include "dialogs/option/FontSelectVDlgLogic.h"
#include "dialogs/option/GraphColorDlgLogic.h"
#include "dialogs/option/GraphStyleEditLogic.h"
#include "dialogs/option/GraphStyleRecords.h"

namespace Brisol {

class GraphStyleSheet {
public:
    // `pages` is kept alive by the opener; `defaultArea` enables the space around the chart.
    GraphStyleSheet(GraphStyleSheetPages& pages, bool defaultArea, int page, NestedDialogPort& nested,
                    QWidget* parent);

    CResizeSheet& Sheet() { return sheet_; }
    // True on OK with the copies edited and `page` the page active last; false on Cancel.
    bool Run(int& page);

private:
    GraphColorDlgLogic colour_;
    GraphStyleEditLogic style_;
    FontSelectVDlgLogic font_;
    CResizeSheet sheet_;
    int active_;
};

}  // namespace Brisol
