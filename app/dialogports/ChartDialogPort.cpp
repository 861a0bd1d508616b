/*
 * Copies a graph area's values into the three page records of the chart property sheet and back
 * again, so the sheet edits copies and the area changes only when the pages are written back. Each
 * field maps one to one, except the observer field, which becomes a 10-degree flag one way and 10
 * or 2 the other way.
 */
#include "app/dialogports/ChartDialogPort.h"

#include "items/RGBW_Item.h"
#include "model/PlotScaleAndArea.h"

namespace Brisol {

ChartSheetPages ChartPagesFromArea(const PlotScaleAndArea& area)
{
    ChartSheetPages pages;
    ChartPropPage& prop = pages.prop;
    prop.name = area.name;
    prop.itemMagnification = area.sizeFactor1;
    prop.secondSize = area.sizeFactor2;
    prop.axisMagnification = area.sizeFactor3;
    prop.referenceSize = area.referenceSize;
    prop.linePattern = area.linePattern;
    prop.extraSpace = area.extraSpace;
    prop.commentMode = area.commentMode;
    // The page holds its own render-space object, filled by CopyFrom, so edits on the page do not
    // reach the area until it is written back.
    prop.renderSpace = std::make_shared<RGBW_PlotData>();
    prop.renderSpace->CopyFrom(area.RenderSpace());

    ChartAxisPage& axis = pages.axis;
    axis.scaleType = area.scaleType;
    axis.polarPlot = area.polarPlot;
    axis.yAxisNameRotated = area.yAxisNameRotated;
    axis.relativeBase.CopyFrom(area.relativeBase);
    axis.xMin = area.xMin;
    axis.xMax = area.xMax;
    axis.yMin = area.yMin;
    axis.yMax = area.yMax;
    // Only 10 sets the flag, and WriteChartPages turns a clear flag into 2, so a round trip keeps
    // only 10 and 2.
    axis.tenDegree = area.background.observerField == 10;

    pages.grid.gridLink = area.gridLink;
    pages.grid.xGrid = area.xGrid;
    pages.grid.yGrid = area.yGrid;
    return pages;
}

void WriteChartPages(const ChartSheetPages& pages, PlotScaleAndArea& area)
{
    const ChartPropPage& prop = pages.prop;
    area.name = prop.name;
    area.sizeFactor1 = prop.itemMagnification;
    area.sizeFactor2 = prop.secondSize;
    area.sizeFactor3 = prop.axisMagnification;
    area.referenceSize = prop.referenceSize;
    area.linePattern = prop.linePattern;
    area.extraSpace = prop.extraSpace;
    area.commentMode = prop.commentMode;
    // Pages without a render space leave the area's own render space untouched.
    if (prop.renderSpace) {
        area.RenderSpace().CopyFrom(*prop.renderSpace);
    }

    const ChartAxisPage& axis = pages.axis;
    area.scaleType = axis.scaleType;
    area.polarPlot = axis.polarPlot;
    area.yAxisNameRotated = axis.yAxisNameRotated;
    area.relativeBase.CopyFrom(axis.relativeBase);
    area.xMin = axis.xMin;
    area.xMax = axis.xMax;
    area.yMin = axis.yMin;
    area.yMax = axis.yMax;
    area.background.observerField = axis.tenDegree ? 10 : 2;

    area.gridLink = pages.grid.gridLink;
    area.xGrid = pages.grid.xGrid;
    area.yGrid = pages.grid.yGrid;
}

}  // namespace Brisol
