/*
 * Turns the grid page's copy of both axes' grid settings into control states and places, and
 * writes each check, edit and scroll straight back into that copy. Controls come in X/Y pairs that
 * share one case and pick their axis with AxisOf. The Y controls are disabled while the X-Y
 * synchronisation is on. The polar flag is read from the shared sheet state only in Initialize and
 * Activate, and a polar area forces synchronisation off. Initialize limits the division counts
 * that SubStepText divides by, so it runs before the texts are shown.
 */
#include "dialogs/option/CChartGridDlgLogic.h"

#include <algorithm>
#include <cmath>

#include "core/CFormat.h"
#include "core/NumberText.h"
#include "core/StringTable.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using L = CChartGridDlgLogic;

constexpr unsigned kGraduationCaption = 139;
// Nine significant digits in a 13-character field, used for every step, origin and sub-step text.
constexpr const char* kNumberFormat = "%13.9g";

struct Placed {
    int id;
    ControlRect rect;
};
// 96-dpi places: left, top, right, bottom.
constexpr Placed kPlaces[] = {
    {L::kSync, {292, 6, 633, 25}},          {L::kXGroup, {28, 43, 607, 247}},
    {L::kYGroup, {25, 251, 608, 454}},      {L::kXMainGroup, {126, 54, 354, 238}},
    {L::kXSubGroup, {364, 53, 595, 239}},   {L::kYMainGroup, {126, 266, 354, 448}},
    {L::kYSubGroup, {366, 261, 597, 449}},  {L::kXAuto, {137, 86, 228, 124}},
    {L::kXMainPlot, {287, 68, 347, 98}},    {L::kXOriginCaption, {250, 99, 301, 114}},
    {L::kXOrigin, {249, 124, 321, 152}},    {L::kXStep, {249, 191, 321, 219}},
    {L::kXStepCaption, {250, 167, 348, 182}}, {L::kXCoarse, {184, 152, 226, 167}},
    {L::kXFine, {187, 208, 229, 223}},      {L::kXSubPlot, {530, 68, 588, 98}},
    {L::kXDivisions, {390, 116, 411, 221}}, {L::kXBarTop, {429, 118, 461, 139}},
    {L::kXBarBottom, {425, 201, 457, 222}}, {L::kXDivisionText, {478, 120, 529, 146}},
    {L::kXSubStep, {478, 158, 562, 186}},   {L::kXDividingText, {376, 73, 516, 109}},
    {L::kYAuto, {137, 294, 240, 332}},      {L::kYMainPlot, {287, 278, 347, 308}},
    {L::kYOriginCaption, {250, 309, 301, 324}}, {L::kYOrigin, {249, 334, 321, 362}},
    {L::kYStep, {249, 399, 321, 427}},      {L::kYStepCaption, {250, 377, 324, 392}},
    {L::kYCoarse, {187, 356, 229, 371}},    {L::kYFine, {187, 420, 229, 435}},
    {L::kYSubPlot, {534, 281, 592, 311}},   {L::kYDivisions, {390, 332, 411, 437}},
    {L::kYBarTop, {429, 338, 461, 359}},    {L::kYBarBottom, {425, 418, 457, 439}},
    {L::kYDivisionText, {478, 330, 529, 356}}, {L::kYSubStep, {478, 368, 562, 396}},
    // The graduation check boxes reach up to their axis's main-grid group, so that the caption
    // fits beside the mark.
    {L::kYDividingText, {376, 287, 516, 323}}, {L::kXTicks, {39, 86, 121, 120}},
    {L::kYTicks, {39, 278, 121, 312}},      {L::kAllOn, {25, 8, 104, 36}},
    {L::kAllOff, {116, 8, 195, 36}},
};

// The axis (0 X, 1 Y) of a control that comes in a pair.
int AxisOf(int id, int xId) { return id == xId ? 0 : 1; }

}  // namespace

CChartGridDlgLogic::CChartGridDlgLogic(ChartGridPage& page, const ChartSheetShared& shared) : page_(page), shared_(shared)
{
    // Layout scales every 96-dpi place with the factors loaded here.
    dpi_.LoadProcessScale();
}

void CChartGridDlgLogic::Initialize()
{
    for (int axis = 0; axis < 2; ++axis) {
        // Division counts outside 1..20 from the stored settings are pulled in, e.g. 0 becomes 1
        // and 25 becomes 20, so SubStepText does not divide by zero.
        Grid(axis).subDivisions = std::clamp(Grid(axis).subDivisions, 1, kMaxDivisions);
    }
    // Activate runs last so the polar state is applied at the first showing too.
    Activate();
}

void CChartGridDlgLogic::Activate()
{
    // Copied rather than read live, so State shows the captions of the polar state at the last
    // activation.
    polar_ = shared_.polarGridMode;
    // A polar area cannot synchronise: the link is cleared so the Y controls become editable, and
    // State disables the sync box.
    if (polar_) {
        page_.gridLink = false;
    }
}

bool CChartGridDlgLogic::AdjustEnabled(int axis) const
{
    // The Coarse/Fine row only works while the main grid is placed automatically, and the Y row
    // also needs synchronisation off; e.g. with X automatic and sync on, the X row is enabled and
    // the Y row disabled.
    return Grid(axis).automaticStep && (axis == 0 || YEditable());
}

std::string CChartGridDlgLogic::SubStepText(int axis) const
{
    const GraphGridProperty& grid = Grid(axis);
    // Automatic grids show a dash; otherwise the main step over the division count, e.g. step 10
    // with 4 divisions gives 2.5.
    return grid.automaticStep ? " - " : CFormat(kNumberFormat, grid.step / grid.subDivisions);
}

PageControlState CChartGridDlgLogic::State(int id) const
{
    PageControlState state;
    const GraphGridProperty& x = page_.xGrid;
    const GraphGridProperty& y = page_.yGrid;
    // Computed once for all cases: under synchronisation every Y edit control is disabled, since
    // only the X axis is edited then.
    const bool yFree = YEditable();
    switch (id) {
    case kSync:
        state.enabled = !polar_;
        state.checked = page_.gridLink;
        state.text = "Grid X-Y Synchronize     Check = Edit Only X-axis";
        break;
    case kXGroup:
        state.text = polar_ ? "Angle (degree) " : "X axis";
        break;
    case kYGroup:
        state.text = polar_ ? "Radius" : "Y axis";
        break;
    case kXTicks:
    case kYTicks:
        // Each pair shares one case; AxisOf gives 0 for the X id and 1 for the other, so kYTicks
        // reads the Y grid.
        state.checked = Grid(AxisOf(id, kXTicks)).ticks;
        state.text = LoadResString(kGraduationCaption);
        break;
    case kXAuto:
        state.checked = x.automaticStep;
        state.text = "Main Grid\nAuto Set";
        break;
    case kYAuto:
        state.enabled = yFree;
        state.checked = y.automaticStep;
        state.text = "Main Grid\nAuto Set";
        break;
    case kXMainPlot:
    case kYMainPlot:
        state.checked = Grid(AxisOf(id, kXMainPlot)).mainGrid;
        state.text = "Plot";
        break;
    case kXSubPlot:
    case kYSubPlot:
        state.checked = Grid(AxisOf(id, kXSubPlot)).subGrid;
        state.text = "Plot";
        break;
    case kXStep:
        state.enabled = !x.automaticStep;
        state.text = CFormat(kNumberFormat, x.step);
        break;
    case kXOrigin:
        state.enabled = !x.automaticStep;
        state.text = CFormat(kNumberFormat, x.origin);
        break;
    case kYStep:
        // Step and origin can be typed only for a manual grid, and for Y only without
        // synchronisation.
        state.enabled = yFree && !y.automaticStep;
        state.text = CFormat(kNumberFormat, y.step);
        break;
    case kYOrigin:
        state.enabled = yFree && !y.automaticStep;
        state.text = CFormat(kNumberFormat, y.origin);
        break;
    case kXSubStep:
        state.text = SubStepText(0);
        break;
    case kYSubStep:
        state.enabled = yFree;
        state.text = SubStepText(1);
        break;
    case kXDivisionText:
        state.text = CFormat("1/%d", x.subDivisions);
        break;
    case kYDivisionText:
        state.enabled = yFree;
        state.text = CFormat("1/%d", y.subDivisions);
        break;
    case kYDivisions:
        state.enabled = yFree;
        break;
    case kXCoarse:
    case kXFine:
        state.enabled = AdjustEnabled(0);
        state.text = id == kXCoarse ? "Coarse" : "Fine";
        break;
    case kYCoarse:
    case kYFine:
        state.enabled = AdjustEnabled(1);
        state.text = id == kYCoarse ? "Coarse" : "Fine";
        break;
    case kXBarTop:
    case kYBarTop:
        state.text = "1/1";
        break;
    case kXBarBottom:
    case kYBarBottom:
        state.text = "1/20";
        break;
    case kXMainGroup:
    case kYMainGroup:
        state.text = "Main Grid line";
        break;
    case kXSubGroup:
    case kYSubGroup:
        state.text = "Sub Grid line";
        break;
    case kXOriginCaption:
    case kYOriginCaption:
        state.text = "Origin";
        break;
    case kXStepCaption:
    case kYStepCaption:
        state.text = "StepWidth";
        break;
    case kXDividingText:
    case kYDividingText:
        state.text = "dividing at intervals\n of the Main Grid";
        break;
    case kAllOn:
        state.text = "all gird ON";
        break;
    case kAllOff:
        state.text = "all gird OFF";
        break;
    // Ids without a case get a default state.
    default:
        break;
    }
    return state;
}

std::vector<PlacedControl> CChartGridDlgLogic::Layout() const
{
    std::vector<PlacedControl> placed;
    // Each rectangle is scaled edge by edge, left and right by the horizontal factor, top and
    // bottom by the vertical one.
    for (const Placed& p : kPlaces) {
        placed.push_back({p.id,
                          {dpi_.ScaleX(p.rect.left), dpi_.ScaleY(p.rect.top), dpi_.ScaleX(p.rect.right),
                           dpi_.ScaleY(p.rect.bottom)}});
    }
    return placed;
}

void CChartGridDlgLogic::OnCheck(int id, bool on)
{
    switch (id) {
    case kSync:
        page_.gridLink = on;
        break;
    case kXAuto:
    case kYAuto:
        Grid(AxisOf(id, kXAuto)).automaticStep = on;
        break;
    case kXMainPlot:
    case kYMainPlot:
        Grid(AxisOf(id, kXMainPlot)).mainGrid = on;
        break;
    case kXSubPlot:
    case kYSubPlot:
        Grid(AxisOf(id, kXSubPlot)).subGrid = on;
        break;
    case kXTicks:
    case kYTicks:
        Grid(AxisOf(id, kXTicks)).ticks = on;
        break;
    default:
        break;
    }
}

// Both axes' main and sub grids switch together; graduations and steps stay as they are.
void CChartGridDlgLogic::OnAllGrids(bool on)
{
    for (int axis = 0; axis < 2; ++axis) {
        Grid(axis).mainGrid = on;
        Grid(axis).subGrid = on;
    }
}

void CChartGridDlgLogic::OnStepEdited(int id, std::string_view text)
{
    // The axis is taken before the text is checked; kYStep, or any id other than kXStep, edits the
    // Y grid.
    GraphGridProperty& grid = Grid(AxisOf(id, kXStep));
    // Text that is not a number beeps and keeps the old step.
    if (!IsNumberText(text)) {
        Beep();
        return;
    }
    const double value = TextToDouble(text);
    // A zero step is refused with a beep and the old step kept.
    if (value == 0.0) {
        Beep();
        return;
    }
    // A negative step beeps but is still taken by its size, e.g. -2.5 stores 2.5.
    if (value < 0.0) {
        Beep();
    }
    grid.step = std::fabs(value);
}

void CChartGridDlgLogic::OnOriginEdited(int id, std::string_view text)
{
    if (!IsNumberText(text)) {
        Beep();
        return;
    }
    // Any number is taken, zero and negative included; only non-numeric text beeps.
    Grid(AxisOf(id, kXOrigin)).origin = TextToDouble(text);
}

void CChartGridDlgLogic::OnDivisionScroll(int axis, ScrollCode code, int thumb)
{
    GraphGridProperty& grid = Grid(axis);
    ScrollSteps steps;
    steps.line = -1;
    steps.page = -4;
    steps.top = 1;
    steps.bottom = kMaxDivisions;
    steps.thumb = thumb;
    // ScrollTarget works from the current division count with these steps and the bar's range
    // 1..20.
    const long long target = ScrollTarget(code, grid.subDivisions, steps);
    // The target is limited to 1..20 as a long long before narrowing, so a result past either end,
    // e.g. 0 or 24, becomes 1 or 20.
    grid.subDivisions = static_cast<int>(std::clamp<long long>(target, 1, kMaxDivisions));
}

}  // namespace Brisol
