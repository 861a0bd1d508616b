#pragma once
// What the coordinate-system page of the graph-area sheet decides: the area's colour system and
// the question that a change of it asks (open the base dialog, or convert the shown range), the
// horizontal and vertical ranges with their defaults, the Z plane of L*a*b* and HSV areas, the polar
// form, the name rotation and the observer, the base description and the small axis drawing.
// The page edits the sheet's copy directly; its OK puts the ranges in order.
#include <string>
#include <vector>

#include "controls/DpiScaling.h"
#include "dialogs/DialogPicture.h"
#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/option/ChartSheetRecords.h"

namespace Brisol {

class NestedDialogPort;

class CChartAxisDlgLogic {
public:
    enum Control : int {
        kSystemList = 1151,
        kScaleName = 1335,
        kXMin = 1153,
        kXMax = 1155,
        kYMin = 1154,
        kYMax = 1156,
        kZValue = 1157,
        kYMaxCaption = 1373,
        kYMinCaption = 1374,
        kXMaxCaption = 1376,
        kXMinCaption = 1375,
        kSystemGroup = 1378,
        kZCaption = 1300,
        kBaseButton = 1277,
        kBaseText = 1278,
        kDefaultButton = 1279,
        kDefaultText = 1377,
        kJustify = 1260,
        kPolar = 1075,
        kNameRotate = 1076,
        kObserverGroup = 1642,
        kTwoDegree = 1640,
        kTenDegree = 1641,
        k1931Text = 1643,
        k1964Text = 1644,
    };
    static constexpr int kPageIndex = 1;

    CChartAxisDlgLogic(ChartAxisPage& page, const ChartSheetRequest& request, ChartSheetShared& shared,
                       NestedDialogPort& nested);

    // The page's first showing: the Z value from the base record, the list position and the
    // selection handler run once (an L*C*h area becomes L*a*b* and asks its question here).
    void Initialize();

    PageControlState State(int id) const;
    std::vector<PlacedControl> Layout() const;
    std::vector<std::string> SystemListTexts() const;
    // The list position of the area's colour system; -1 for a system the list lacks.
    int SystemListPosition() const;
    // The five number boxes' format: "%8.4f" for L*a*b* and L*C*h, "%6.6f" for the others.
    std::string BoxFormat() const;
    // The boxes that Enter and Tab (forward) and Shift+Tab (backward) lead to from box `id`.
    int NextBox(int id) const;
    int PreviousBox(int id) const;
    // The variable of number box `id`: a range end, or the Z value (the L* or V of the plane).
    double& BoxVariable(int id);
    // The base description is shown black on red while the base cannot be configured.
    bool DescriptionRed() const { return !scaleValid_; }
    // The axes drawing, in page pixels.
    DialogPicture Preview() const;

    // --- Handlers --------------------------------------------------------------------------------
    // The list moved to `position` (-1: no selection, which keeps the area's system).
    void OnSystemSelected(int position);
    void OnBaseButton();
    void OnDefaultRange();
    void OnPolar(bool on);
    void OnNameRotate(bool on) { page_.yAxisNameRotated = on; }
    void OnObserver(bool tenDegree) { page_.tenDegree = tenDegree; }
    // OK: each axis's ends in order (equal ends warn and keep the area's old range), Z stored.
    void OkStep();

private:
    bool LabOrHsv() const;
    bool ZBoxInUse() const;
    void SetPolarDefault();
    void OpenBaseDialog();
    void WriteDescription();
    void ConvertRange(ScaleType from, ScaleType to);
    void CheckAxis(double& minimum, double& maximum, double oldMinimum, double oldMaximum, const char* message);

    ChartAxisPage& page_;
    ChartSheetRequest request_;
    ChartSheetShared& shared_;
    NestedDialogPort& nested_;
    WinDPI_Scaling dpi_;
    // The range as the sheet's opener copied it: an axis with equal ends goes back to it at OK.
    double oldXMin_;
    double oldXMax_;
    double oldYMin_;
    double oldYMax_;
    ScaleType previousType_;
    double zValue_ = 0.0;
    std::string baseCaption_;
    std::string description_;
    bool scaleValid_ = true;
};

}  // namespace Brisol
