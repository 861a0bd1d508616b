#pragma once
// What the style page of the graph style sheet decides: the clip level, the frame, origin-axes and
// fringe switches, five groups of ratio rows (text sizes, line widths, the two grid widths, the
// space around the chart) and the two grid line styles, on its copy of the style. The space rows
// are for a built-in area only.
#include <string>
#include <vector>

#include "dialogs/option/LineStyleList.h"
#include "model/GraphViewProperty.h"

namespace Brisol {

class GraphStyleEditLogic {
public:
    static constexpr int kClipL0 = 1269;  // 1269 to 1272: clip levels 0 to 3
    static constexpr int kClipL3 = 1272;
    static constexpr int kClipGroup = 1313;
    static constexpr int kFramePlot = 1075;
    static constexpr int kFringePlot = 1076;
    static constexpr int kAxisPlot = 1077;
    static constexpr int kMainGridList = 135;
    static constexpr int kSubGridList = 136;
    static constexpr int kPageIndex = 1;

    // The groups of ratio rows, in the order the page offers bar moves to them.
    enum Group { kFontSizes, kLineWidths, kMainGridWidth, kSpaces, kSubGridWidth, kGroupCount };
    // One group's rows: captions, bound values and bases (a new record's values).
    struct RowGroup {
        std::string caption;  // the static above the group
        std::vector<std::string> captions;
        std::vector<double*> bound;
        std::vector<double> bases;
    };

    // Works on `style` (the sheet's copy, kept alive by the opener).
    GraphStyleEditLogic(GraphViewProperty& style, bool defaultArea);

    static std::string ControlText(int id);
    bool Checked(int id) const;
    // The space group needs a built-in area.
    bool GroupEnabled(Group group) const { return group != kSpaces || defaultArea_; }
    RowGroup Rows(Group group) const;
    LineStyleListContent StyleList(int listId) const;

    void OnClipLevel(int id) { style_.clipLevel = id - kClipL0; }
    void OnCheck(int id, bool on);
    void OnStyleSelected(int listId, int position);

private:
    GraphViewProperty& style_;
    bool defaultArea_;
};

}  // namespace Brisol
