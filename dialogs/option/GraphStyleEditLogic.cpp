/*
 * Edits the style page's GraphViewProperty in place. Control ids map to captions, check states and
 * setters. Rows builds each group of ratio rows as captions, pointers into the style, and bases
 * taken from a default-constructed GraphViewProperty. The clip radios form one contiguous id
 * range, and an id's offset from kClipL0 is the stored level.
 */
#include "dialogs/option/GraphStyleEditLogic.h"

namespace Brisol {

GraphStyleEditLogic::GraphStyleEditLogic(GraphViewProperty& style, bool defaultArea)
    : style_(style), defaultArea_(defaultArea)
{
}

std::string GraphStyleEditLogic::ControlText(int id)
{
    static constexpr const char* kClipTexts[] = {"L0", "L1", "L2", "L3"};
    // Example: id 1271 gives index 2, so the text is "L2". Ids outside 1269..1272 fall through to
    // the switch.
    if (id >= kClipL0 && id <= kClipL3) {
        return kClipTexts[id - kClipL0];
    }
    switch (id) {
    case kClipGroup:
        return "Clip Level";
    case kFramePlot:
        return "Frame Plot";
    case kFringePlot:
        return "Fringe Plot";
    case kAxisPlot:
        return "Axis Plot";
    case kMainGridList:
        return "Main grid line style";
    case kSubGridList:
        return "Sub grid line style";
    default:
        return {};
    }
}

bool GraphStyleEditLogic::Checked(int id) const
{
    if (id >= kClipL0 && id <= kClipL3) {
        // One clip radio reads as checked when the stored level is 0 to 3; any other level leaves
        // all four unchecked.
        return style_.clipLevel == id - kClipL0;
    }
    switch (id) {
    case kFramePlot:
        return style_.framePlot;
    case kFringePlot:
        return style_.fringeMarginPlot;
    case kAxisPlot:
        return style_.originAxesPlot;
    default:
        return false;
    }
}

GraphStyleEditLogic::RowGroup GraphStyleEditLogic::Rows(Group group) const
{
    // A default-constructed record supplies the bases, so each row's base is a new record's value.
    const GraphViewProperty d;
    // The returned pointers refer into the live style, which the opener keeps alive, so edits made
    // through the rows land in it directly.
    GraphViewProperty& s = style_;
    switch (group) {
    case kFontSizes:
        return {"Font Size",
                {"Legend", "CIE Notes", "X Axis", "Y Axis", "X Label", "Y Label"},
                {&s.legendTextSize, &s.notesSize, &s.xAxisNumberSize, &s.yAxisNumberSize, &s.xAxisLabelSize,
                 &s.yAxisLabelSize},
                {d.legendTextSize, d.notesSize, d.xAxisNumberSize, d.yAxisNumberSize, d.xAxisLabelSize,
                 d.yAxisLabelSize}};
    case kLineWidths:
        return {"Line Width",
                {"Frame", "Axis", "Fringe"},
                {&s.frameWidth, &s.axisWidth, &s.fringeWidth},
                {d.frameWidth, d.axisWidth, d.fringeWidth}};
    case kMainGridWidth:
        return {"", {"Line Width"}, {&s.mainGridWidth}, {d.mainGridWidth}};
    case kSpaces:
        return {"Space around the chart\n (default Graph Area)",
                {"Left", "Bottom", "Right", "Top"},
                {&s.spaceLeft, &s.spaceBottom, &s.spaceRight, &s.spaceTop},
                {d.spaceLeft, d.spaceBottom, d.spaceRight, d.spaceTop}};
    case kSubGridWidth:
        return {"", {"Line Width"}, {&s.subGridWidth}, {d.subGridWidth}};
    // kGroupCount is only a count, not a group; it and any unlisted value yield an empty RowGroup.
    case kGroupCount:
        break;
    }
    return {};
}

LineStyleListContent GraphStyleEditLogic::StyleList(int listId) const
{
    // Any list id other than kMainGridList selects the sub grid style.
    return LineStyleListOf(listId == kMainGridList ? style_.mainGridStyle : style_.subGridStyle);
}

void GraphStyleEditLogic::OnCheck(int id, bool on)
{
    // Ids without a case, the clip radios included, are ignored here; OnClipLevel sets the level.
    switch (id) {
    case kFramePlot:
        style_.framePlot = on;
        break;
    case kFringePlot:
        style_.fringeMarginPlot = on;
        break;
    case kAxisPlot:
        style_.originAxesPlot = on;
        break;
    default:
        break;
    }
}

// As in StyleList, every list id but kMainGridList writes the sub grid style.
void GraphStyleEditLogic::OnStyleSelected(int listId, int position)
{
    (listId == kMainGridList ? style_.mainGridStyle : style_.subGridStyle) = ListIndexToLineStyle(position);
}

}  // namespace Brisol
