#pragma once
// What the graduation and grid page of the graph-area sheet decides: per axis the graduation, the
// main grid (drawn, step and origin, or placed automatically with a density) and the sub grid
// (drawn, divisions of a main interval), and the X-Y synchronisation, which the polar form of the
// area refuses. The page edits the sheet's copy directly.
#include <string>
#include <string_view>
#include <vector>

#include "controls/BoundScrollBars.h"
#include "controls/DpiScaling.h"
#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/option/ChartSheetRecords.h"

namespace Brisol {

class CChartGridDlgLogic {
public:
    enum Control : int {
        kSync = 1075,
        kXGroup = 1371,
        kYGroup = 1372,
        kXTicks = 1083,
        kYTicks = 1082,
        kXAuto = 1076,
        kYAuto = 1077,
        kXMainPlot = 1078,
        kYMainPlot = 1081,
        kXSubPlot = 1079,
        kYSubPlot = 1080,
        kXStep = 1157,
        kYStep = 1161,
        kXOrigin = 1160,
        kYOrigin = 1165,
        kXSubStep = 1158,
        kYSubStep = 1162,
        kXDivisions = 1156,
        kYDivisions = 1163,
        kXDivisionText = 1159,
        kYDivisionText = 1164,
        kXCoarse = 1314,
        kXFine = 1315,
        kYCoarse = 1316,
        kYFine = 1317,
        kXBarTop = 1385,
        kXBarBottom = 1386,
        kYBarTop = 1390,
        kYBarBottom = 1391,
        kXMainGroup = 1379,
        kYMainGroup = 1381,
        kXSubGroup = 1380,
        kYSubGroup = 1382,
        kXOriginCaption = 1383,
        kYOriginCaption = 1388,
        kXStepCaption = 1384,
        kYStepCaption = 1389,
        kXDividingText = 1387,
        kYDividingText = 1392,
        kAllOn = 1260,
        kAllOff = 1261,
    };
    static constexpr int kPageIndex = 2;
    static constexpr int kMaxDivisions = 20;
    // The automatic density rows: their base, and the bar's range and ratio.
    static constexpr double kDensityBase = 2.0;

    CChartGridDlgLogic(ChartGridPage& page, const ChartSheetShared& shared);

    // The page's first showing: the divisions limited to 1..20, the captions for the polar form.
    void Initialize();
    // The page became active: the captions and the synchronisation follow the polar form again.
    void Activate();

    PageControlState State(int id) const;
    std::vector<PlacedControl> Layout() const;
    // The automatic-density variable of an axis (0 X, 1 Y), for its adjust row.
    double& Density(int axis) { return Grid(axis).fineness; }
    // Whether the adjust row of an axis can be used.
    bool AdjustEnabled(int axis) const;
    // The position of an axis's division bar.
    int Divisions(int axis) const { return Grid(axis).subDivisions; }

    // --- Handlers --------------------------------------------------------------------------------
    void OnCheck(int id, bool on);
    void OnAllGrids(bool on);
    // A step box (kXStep, kYStep) or origin box (kXOrigin, kYOrigin) lost the focus with `text`.
    void OnStepEdited(int id, std::string_view text);
    void OnOriginEdited(int id, std::string_view text);
    // A division bar (0 X, 1 Y) moved by `code`; `thumb` is the thumb's position.
    void OnDivisionScroll(int axis, ScrollCode code, int thumb);

private:
    GraphGridProperty& Grid(int axis) { return axis == 0 ? page_.xGrid : page_.yGrid; }
    const GraphGridProperty& Grid(int axis) const { return axis == 0 ? page_.xGrid : page_.yGrid; }
    // The Y controls that the synchronisation disables.
    bool YEditable() const { return !page_.gridLink; }
    std::string SubStepText(int axis) const;

    ChartGridPage& page_;
    const ChartSheetShared& shared_;
    WinDPI_Scaling dpi_;
    bool polar_ = false;
};

}  // namespace Brisol
