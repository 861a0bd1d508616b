#pragma once
// The style dialogs the view opens: the graph style sheet (colour, line/grid/font size and font
// pages) and the legend format dialog. Each works on copies; true on OK with the copies edited,
// false on Cancel.
#include <string_view>

#include "app/dialogports/DialogCatalog.h"
#include "app/dialogports/GraphStyleEdit.h"

namespace Brisol {

class StyleDialogPort {
public:
    virtual ~StyleDialogPort() = default;
    // The sheet opened on `page` (0 colour, 1 style, 2 font) with the pages' copies of the diagram's
    // style and font; `defaultArea` tells the style page that a default area is current. On OK
    // `page` is the page it closed on.
    virtual bool RunGraphStyleSheet(GraphStyleSheetPages& pages, bool defaultArea, int& page) = 0;
    // The legend values of the style under `caption`; `fontSizeBase` is the base of the font-size row.
    virtual bool RunLegendDlg(std::string_view caption, double fontSizeBase, LegendFormat& format) = 0;
};

// The style dialogs while no window of them is built: none exists, each answers Cancel.
class AbsentStyleDialogs final : public StyleDialogPort {
public:
    bool RunGraphStyleSheet(GraphStyleSheetPages&, bool, int&) override { return false; }
    bool RunLegendDlg(std::string_view, double, LegendFormat&) override { return false; }
};

}  // namespace Brisol
