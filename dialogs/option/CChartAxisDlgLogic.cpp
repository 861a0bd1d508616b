/*
 * Keeps the chart sheet's axis page: the coordinate system choice, the X and Y ranges with a Z
 * value, the polar and name-rotation checks, the observer, and a text describing the L*a*b* or HSV
 * base. It reads and writes the ChartAxisPage directly and mirrors the polar choice into the
 * shared sheet state. The base dialogs are opened through the nested dialog port. Initialize loads
 * the Z value from the base record and replays the current system selection. The view reads State,
 * Layout and Preview, edits the boxes through BoxVariable in NextBox/PreviousBox order, and calls
 * OkStep on OK, which repairs the ranges and stores the Z value back.
 */
#include "dialogs/option/CChartAxisDlgLogic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/CFormat.h"
#include "core/ColorFormulas.h"
#include "core/ColorSystemExchange.h"
#include "core/ObserverTables.h"
#include "core/StringTable.h"
#include "dialogs/NestedDialogPort.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorCoordutil.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using L = CChartAxisDlgLogic;

// These are string resource ids read through LoadResString for captions and questions.
constexpr unsigned kRunQuestion = 131;
constexpr unsigned kConvertQuestion = 132;
constexpr unsigned kRotateCaption = 152;
constexpr unsigned kPageCaption = 429;
constexpr unsigned kYMaxText = 430;
constexpr unsigned kYMinText = 431;
constexpr unsigned kXMaxText = 432;
constexpr unsigned kTransformNotReadyText = 14305;
constexpr unsigned kXMinText = 433;
constexpr unsigned kObserverCaption = 501;
constexpr unsigned kTwoDegreeCaption = 502;
constexpr unsigned kTenDegreeCaption = 503;

// The first two are shown by CheckAxis when an axis has equal ends; the third is appended to the
// description when the engine rejects the base.
constexpr const char* kXEqual = "The min-value of X axis equal to max-value.  It is ignore condition. ";
constexpr const char* kYEqual = "The min-value of Y axis equal to max-value.  It is ignore condition. ";
constexpr const char* kScaleError = "\n\nThere is error in the scale condition";

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kPreviewFill = 0xC8C8E6;  // RGB(230, 200, 200)

// A control id with its rectangle at 96 dpi, before scaling by Layout.
struct Placed {
    int id;
    ControlRect rect;
};
// 96-dpi places: left, top, right, bottom. The two groups begin a little higher than the
// template's, so that their titles stand clear of the list and the radio buttons.
constexpr Placed kPlaces[] = {
    {L::kYMaxCaption, {236, 21, 318, 60}},   {L::kYMinCaption, {238, 133, 324, 171}},
    {L::kXMaxCaption, {530, 238, 607, 276}}, {L::kXMinCaption, {378, 238, 459, 272}},
    {L::kSystemGroup, {5, 9, 217, 367}},     {L::kZCaption, {242, 236, 323, 272}},
    {L::kDefaultText, {446, 368, 612, 473}}, {L::kBaseText, {23, 242, 212, 362}},
    {L::kScaleName, {23, 165, 200, 189}},    {L::kDefaultButton, {340, 369, 436, 418}},
    {L::kJustify, {450, 330, 559, 358}},     {L::kBaseButton, {21, 193, 114, 236}},
    {L::kYMax, {235, 62, 326, 90}},          {L::kYMin, {235, 174, 326, 202}},
    {L::kXMax, {520, 276, 611, 304}},        {L::kXMin, {368, 276, 459, 304}},
    {L::kZValue, {228, 278, 319, 306}},      {L::kPolar, {117, 203, 208, 237}},
    {L::kSystemList, {23, 32, 188, 160}},    {L::kNameRotate, {232, 330, 449, 364}},
    {L::k1931Text, {11, 426, 155, 464}},     {L::k1964Text, {152, 426, 324, 465}},
    {L::kObserverGroup, {5, 374, 331, 473}}, {L::kTwoDegree, {26, 396, 159, 422}},
    {L::kTenDegree, {165, 396, 298, 422}},
};

// The list's positions in order: x,y; u,v; u',v'; L*a*b*; HSV cone; HSV cylinder.
constexpr std::array<ScaleType, 6> kListTypes{kScaleXy, kScaleUv, kScaleUvPrime, kScaleLab, kScaleHsvCone,
                                              kScaleHsvCylinder};

// Only L*a*b* and the two HSV types have a base record, a Z slot and polar plotting; the helpers
// below branch on these tests.
bool IsLab(ScaleType type) { return type == kScaleLab; }
bool IsHsv(ScaleType type) { return type == kScaleHsvCone || type == kScaleHsvCylinder; }

// std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Round(double value) { return static_cast<int>(std::lround(value)); }

// The Z slot of a system in the base record: L* of the a*b* plane, or V of the HSV plane.
double* ZSlot(RelativeSystemBase& base, ScaleType type)
{
    if (IsLab(type)) {
        return &base.fixedLightness;
    }
    if (IsHsv(type)) {
        return &base.hsvValue;
    }
    // Every other system has no Z slot, so each caller skips its read or write.
    return nullptr;
}

// A negative item number means no item has been chosen, so the fixed text is used.
std::string ItemText(const char* withItem, const char* withoutItem, int item)
{
    return item >= 0 ? CFormat(withItem, item) : std::string(withoutItem);
}

// The L*a*b* part of the description; false for a transform that leaves the text as it stands.
bool LabDescription(const RelativeSystemBase& base, std::string& text)
{
    // The first part comes from the base kind; an unknown kind clears the text before the
    // transform line is added.
    switch (base.labBaseKind) {
    case RelativeSystemBase::kLabDval:
        text = CFormat("Set Value\n X=%g\n Y=%g\n Z=%g", base.whiteX, base.whiteY, base.whiteZ);
        break;
    case RelativeSystemBase::kLabRgbOnRgbw:
        text = ItemText("Set W=R+G+B by\n   Item No.%d", "Set W=R+G+B \n  No Item ", base.baseItem);
        break;
    case RelativeSystemBase::kLabWhiteOnRgbw:
        text = ItemText("Set R,G,B,W=White by\n   Item No.%d", "Set R,G,B,W=White \n  No Item", base.baseItem);
        break;
    default:
        text.clear();
        break;
    }
    // Only gain methods 0, 1, 4, 5, 6 and 8 have a line. Any other value returns false, and
    // WriteDescription then keeps the previous description unchanged.
    switch (base.gainMethod) {
    case 0:
        text += "\n No Coordinate transform\n 2D data has no image";
        return true;
    case 1:
        text += "\n Coordinate transform by L* = constant";
        return true;
    case 4:
        text += "\n Coordinate transform by  R^+G^+B^2 = 1 ";
        return true;
    case 5:
        text += "\n Coordinate transform by  max(R,G,B) = 1 ";
        return true;
    case 6:
        text += "\n \n Coordinate transform by sRGB";
        return true;
    case 8:
        text += "\n \n " + LoadResString(kTransformNotReadyText);
        return true;
    default:
        return false;
    }
}

std::string HsvDescription(const RelativeSystemBase& base)
{
    // The nine primaries are read in the order RX, RY, RZ, GX and so on through BZ.
    if (base.hsvBaseKind == RelativeSystemBase::kHsvDval) {
        const auto& p = base.primaries;
        return CFormat("Set Value\n RX=%g RY=%g RZ=%g\n  GX=%g GY=%g GZ=%g\n  BX=%g BY=%g BZ=%g\n", p[0], p[1], p[2],
                       p[3], p[4], p[5], p[6], p[7], p[8]);
    }
    return ItemText("Set R,G,B  by\n   Item No.%d", "Set R,G,B \n  No Item", base.hsvBaseItem);
}

}  // namespace

// The starting ranges are kept so that CheckAxis can restore them. previousType_ starts at the
// current type, so the first OnSystemSelected sees no change and asks nothing.
CChartAxisDlgLogic::CChartAxisDlgLogic(ChartAxisPage& page, const ChartSheetRequest& request, ChartSheetShared& shared,
                                       NestedDialogPort& nested)
    : page_(page),
      request_(request),
      shared_(shared),
      nested_(nested),
      oldXMin_(page.xMin),
      oldXMax_(page.xMax),
      oldYMin_(page.yMin),
      oldYMax_(page.yMax),
      previousType_(page.scaleType),
      baseCaption_("Base Scale\n   Setting")
{
    // The DPI scale is loaded once and then used by Layout and Preview.
    dpi_.LoadProcessScale();
}

void CChartAxisDlgLogic::Initialize()
{
    // For L*a*b* or HSV, the Z box starts from that system's slot; for other systems zValue_ keeps
    // its initial value.
    if (double* slot = ZSlot(page_.relativeBase, page_.scaleType)) {
        zValue_ = *slot;
    }
    // Replaying the selection sets the base caption state and description just as a user choice
    // would.
    OnSystemSelected(SystemListPosition());
    WriteDescription();
    shared_.polarGridMode = page_.polarPlot;
}

bool CChartAxisDlgLogic::LabOrHsv() const { return IsLab(page_.scaleType) || IsHsv(page_.scaleType); }

bool CChartAxisDlgLogic::ZBoxInUse() const
{
    // HSV always uses the Z box; L*a*b* uses it only with gain method 1, which the description
    // calls the L* = constant transform.
    return IsHsv(page_.scaleType) || (IsLab(page_.scaleType) && page_.relativeBase.gainMethod == 1);
}

std::vector<std::string> CChartAxisDlgLogic::SystemListTexts() const
{
    return ColorCoordutil().BaseScaleComboTexts(StandardObserver());
}

int CChartAxisDlgLogic::SystemListPosition() const
{
    return ColorCoordutil().ScaleTypeToBaseComboIndex(page_.scaleType);
}

// Any id that is not one of the four range boxes, kZValue included, maps to zValue_.
double& CChartAxisDlgLogic::BoxVariable(int id)
{
    switch (id) {
    case kXMin:
        return page_.xMin;
    case kXMax:
        return page_.xMax;
    case kYMin:
        return page_.yMin;
    case kYMax:
        return page_.yMax;
    default:
        return zValue_;
    }
}

std::string CChartAxisDlgLogic::BoxFormat() const
{
    // L*a*b* and Lch ranges, which run into the hundreds, get four decimals; the other systems get
    // six.
    return page_.scaleType == kScaleLab || page_.scaleType == kScaleLch ? "%8.4f" : "%6.6f";
}

// Moving forward goes XMin, then Z (only when in use), then YMax, YMin, XMax and back to XMin. Any
// unlisted id goes to XMin, and PreviousBox walks the same ring backwards.
int CChartAxisDlgLogic::NextBox(int id) const
{
    switch (id) {
    case kXMin:
        return ZBoxInUse() ? kZValue : kYMax;
    case kZValue:
        return kYMax;
    case kYMax:
        return kYMin;
    case kYMin:
        return kXMax;
    default:
        return kXMin;
    }
}

int CChartAxisDlgLogic::PreviousBox(int id) const
{
    switch (id) {
    case kZValue:
        return kXMin;
    case kYMax:
        return ZBoxInUse() ? kZValue : kXMin;
    case kYMin:
        return kYMax;
    case kXMax:
        return kYMin;
    default:
        return kXMax;
    }
}

// Ids not listed keep the default-constructed state.
PageControlState CChartAxisDlgLogic::State(int id) const
{
    PageControlState state;
    switch (id) {
    case kScaleName:
        state.text = ColorCoordutil::GetScaleDisplayName(page_.scaleType);
        break;
    case kYMaxCaption:
        state.text = LoadResString(kYMaxText);
        break;
    case kYMinCaption:
        state.text = LoadResString(kYMinText);
        break;
    case kXMaxCaption:
        state.text = LoadResString(kXMaxText);
        break;
    case kXMinCaption:
        state.text = LoadResString(kXMinText);
        break;
    case kSystemGroup:
        state.text = LoadResString(kPageCaption);
        break;
    case kZCaption:
        state.visible = LabOrHsv();
        state.text = IsLab(page_.scaleType) ? "Z axis =\n   Lightness" : "Z axis =\n  Valu";
        break;
    case kZValue:
        state.visible = ZBoxInUse();
        state.enabled = state.visible;
        break;
    case kBaseButton:
        state.visible = LabOrHsv();
        // The base button is enabled only when the port offers the base dialog for the current
        // system.
        state.enabled = state.visible && nested_.Exists(IsLab(page_.scaleType) ? NestedDialog::LabBaseProp
                                                                                : NestedDialog::HsvBaseProp);
        state.text = baseCaption_;
        break;
    case kBaseText:
        state.text = description_;
        break;
    case kDefaultButton:
        state.text = "graph area\n set DEFAULT";
        break;
    case kDefaultText:
        state.text = "DEFAULT\n x,y : 0-0.75, 0-0.85\n u,v : 0-0.65, 0-0.4\n u',v' : 0-0.65, 0-0.6\n"
                     " L*a*b* : -150 - 150\n HSV : -1.1 - 1.1";
        break;
    case kJustify:
        state.enabled = false;
        state.text = "Area Justify";
        break;
    case kPolar:
        state.visible = LabOrHsv();
        state.enabled = state.visible;
        state.checked = page_.polarPlot;
        state.text = "Polar\nCoordinate";
        break;
    case kNameRotate:
        // Rotating the Y axis name is disabled while polar plotting is on.
        state.enabled = !page_.polarPlot;
        state.checked = page_.yAxisNameRotated;
        state.text = LoadResString(kRotateCaption);
        break;
    case kObserverGroup:
        state.text = LoadResString(kObserverCaption);
        break;
    case kTwoDegree:
        state.checked = !page_.tenDegree;
        state.text = LoadResString(kTwoDegreeCaption);
        break;
    case kTenDegree:
        state.checked = page_.tenDegree;
        state.text = LoadResString(kTenDegreeCaption);
        break;
    case k1931Text:
        state.text = "CIE 1931\n(2 deg. observer)";
        break;
    case k1964Text:
        state.text = "CIE 1964\n(10 deg. observer)";
        break;
    default:
        break;
    }
    return state;
}

// Each 96-dpi edge of kPlaces is scaled by the process DPI, horizontal edges by ScaleX and
// vertical edges by ScaleY.
std::vector<PlacedControl> CChartAxisDlgLogic::Layout() const
{
    std::vector<PlacedControl> placed;
    for (const Placed& p : kPlaces) {
        placed.push_back({p.id,
                          {dpi_.ScaleX(p.rect.left), dpi_.ScaleY(p.rect.top), dpi_.ScaleX(p.rect.right),
                           dpi_.ScaleY(p.rect.bottom)}});
    }
    return placed;
}

void CChartAxisDlgLogic::OnSystemSelected(int position)
{
    // A negative position (no selection) keeps the current type, positions 0 to 5 map through
    // kListTypes (for example, 3 gives kScaleLab), and anything past the list gives kScaleUnknown.
    const ScaleType newType = position < 0 ? page_.scaleType
                              : position < static_cast<int>(kListTypes.size())
                                  ? kListTypes[static_cast<std::size_t>(position)]
                                  : kScaleUnknown;
    // The Z value is first saved into the old system's slot, so switching from L*a*b* to HSV keeps
    // the lightness and the value apart.
    if (newType != previousType_) {
        if (double* slot = ZSlot(page_.relativeBase, previousType_)) {
            *slot = zValue_;
        }
    }
    if (double* slot = ZSlot(page_.relativeBase, newType)) {
        zValue_ = *slot;
    }
    page_.scaleType = newType;
    // On a real change to L*a*b* or HSV, the user is asked whether to open the base dialog. The
    // polar default is set whatever the answer: on for HSV, off for L*a*b*.
    if (LabOrHsv()) {
        if (newType != previousType_) {
            baseCaption_ = IsLab(newType) ? "Set L*a*b*\n Base Space\n" : "Set HSV\n Base Space\n";
            const MessageAnswer answer = AskYesNo(baseCaption_ + LoadResString(kRunQuestion));
            SetPolarDefault();
            if (answer == MessageAnswer::Yes) {
                OpenBaseDialog();
            }
        }
        WriteDescription();
        previousType_ = newType;
        return;
    }
    // Other systems cannot plot polar, so the flag is cleared on both the page and the shared
    // state.
    page_.polarPlot = false;
    shared_.polarGridMode = false;
    WriteDescription();
    if (newType != previousType_ && !IsLab(previousType_) && !IsHsv(previousType_)) {
        switch (AskYesNoCancel(LoadResString(kConvertQuestion))) {
        case MessageAnswer::Cancel:
            page_.scaleType = previousType_;
            WriteDescription();
            return;
        case MessageAnswer::Yes:
            ConvertRange(previousType_, newType);
            break;
        default:
            break;
        }
    }
    WriteDescription();
    previousType_ = newType;
}

void CChartAxisDlgLogic::SetPolarDefault()
{
    page_.polarPlot = IsHsv(page_.scaleType);
    shared_.polarGridMode = page_.polarPlot;
}

void CChartAxisDlgLogic::ConvertRange(ScaleType from, ScaleType to)
{
    const std::array<std::pair<double, double>, 4> corners{
        {{page_.xMin, page_.yMin}, {page_.xMax, page_.yMin}, {page_.xMin, page_.yMax}, {page_.xMax, page_.yMax}}};
    std::array<double, 4> xs{};
    std::array<double, 4> ys{};
    // Each corner of the old range goes through ConvertChromaticity2D, and the new range is the
    // bounding box of the four results.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        xs[i] = corners[i].first;
        ys[i] = corners[i].second;
        ConvertChromaticity2D(from, to, xs[i], ys[i]);
    }
    page_.xMin = *std::min_element(xs.begin(), xs.end());
    page_.xMax = *std::max_element(xs.begin(), xs.end());
    page_.yMin = *std::min_element(ys.begin(), ys.end());
    page_.yMax = *std::max_element(ys.begin(), ys.end());
    const auto cap = [this](double xCap, double yCap) {
        page_.xMax = std::min(page_.xMax, xCap);
        page_.yMax = std::min(page_.yMax, yCap);
    };
    // The maxima are then capped for the target system; for example, a converted u,v xMax of 0.72
    // becomes 0.7.
    switch (to) {
    case kScaleXy:
        cap(0.8, 0.9);
        break;
    case kScaleUv:
        cap(0.7, 0.5);
        break;
    case kScaleUvPrime:
        cap(0.7, 0.7);
        break;
    default:
        break;
    }
}

void CChartAxisDlgLogic::OnBaseButton()
{
    OpenBaseDialog();
    // The base may have changed, so the description and validity are recomputed.
    WriteDescription();
}

void CChartAxisDlgLogic::OpenBaseDialog()
{
    if (IsLab(page_.scaleType) && nested_.Exists(NestedDialog::LabBaseProp)) {
        const LabBasePropRequest request{page_.relativeBase, request_.diagram, request_.numberByStaticId, true};
        RelativeSystemBase answer;
        // The answer is copied into the page only when the dialog returns true, so a cancelled
        // dialog leaves the base untouched.
        if (nested_.LabBaseProp(request, answer)) {
            page_.relativeBase.CopyFrom(answer);
        }
    } else if (IsHsv(page_.scaleType) && nested_.Exists(NestedDialog::HsvBaseProp)) {
        const HsvBasePropRequest request{page_.relativeBase, request_.diagram, request_.numberByStaticId};
        RelativeSystemBase answer;
        if (nested_.HsvBaseProp(request, answer)) {
            page_.relativeBase.CopyFrom(answer);
        }
    }
}

void CChartAxisDlgLogic::WriteDescription()
{
    // Without a diagram there is nothing to check against, so the scale counts as valid.
    scaleValid_ = true;
    if (request_.diagram != nullptr) {
        ColorSystemExchange engine;
        scaleValid_ = request_.diagram->ConfigureCoordinateProf(engine, page_.relativeBase, page_.scaleType, 0);
    }
    std::string text;
    if (IsLab(page_.scaleType)) {
        if (!LabDescription(page_.relativeBase, text)) {
            return;
        }
    } else if (IsHsv(page_.scaleType)) {
        text = HsvDescription(page_.relativeBase);
    }
    // For systems other than L*a*b* and HSV the text is empty, so the description is either empty
    // or just this error.
    if (!scaleValid_) {
        text += kScaleError;
    }
    description_ = std::move(text);
}

// These values match the DEFAULT text shown beside the button. L*a*b* also resets Z to 50, HSV
// keeps its Z, and other systems are left unchanged.
void CChartAxisDlgLogic::OnDefaultRange()
{
    const auto set = [this](double xMin, double xMax, double yMin, double yMax) {
        page_.xMin = xMin;
        page_.xMax = xMax;
        page_.yMin = yMin;
        page_.yMax = yMax;
    };
    switch (page_.scaleType) {
    case kScaleXy:
        set(0.0, 0.75, 0.0, 0.85);
        break;
    case kScaleUv:
        set(0.0, 0.65, 0.0, 0.4);
        break;
    case kScaleUvPrime:
        set(0.0, 0.65, 0.0, 0.6);
        break;
    case kScaleLab:
        set(-150.0, 150.0, -150.0, 150.0);
        zValue_ = 50.0;
        break;
    case kScaleHsvCone:
    case kScaleHsvCylinder:
        set(-1.1, 1.1, -1.1, 1.1);
        break;
    default:
        break;
    }
}

void CChartAxisDlgLogic::OnPolar(bool on)
{
    page_.polarPlot = on;
    shared_.polarGridMode = on;
}

// Reversed ends are swapped, so min 5 and max 2 become 2 and 5. Equal ends show the message and
// restore the range that was on the page at construction.
void CChartAxisDlgLogic::CheckAxis(double& minimum, double& maximum, double oldMinimum, double oldMaximum,
                                   const char* message)
{
    if (minimum > maximum) {
        std::swap(minimum, maximum);
    } else if (minimum == maximum) {
        ShowMessageBox(message);
        minimum = oldMinimum;
        maximum = oldMaximum;
    }
}

void CChartAxisDlgLogic::OkStep()
{
    // The ranges are repaired first, and then the Z value goes into the current system's slot, so
    // it persists in the base record.
    CheckAxis(page_.xMin, page_.xMax, oldXMin_, oldXMax_, kXEqual);
    CheckAxis(page_.yMin, page_.yMax, oldYMin_, oldYMax_, kYEqual);
    if (double* slot = ZSlot(page_.relativeBase, page_.scaleType)) {
        *slot = zValue_;
    }
}

// The origin sits at the scaled point (340, 230); the X axis runs 280*h to the right and the Y
// axis about 200*v upward.
DialogPicture CChartAxisDlgLogic::Preview() const
{
    const double h = dpi_.xScale;
    const double v = dpi_.yScale;
    const int ox = dpi_.ScaleX(340);
    const int oy = dpi_.ScaleY(230);
    const int xe = ox + Round(280 * h);
    const int yt = oy + static_cast<int>(0.5 - 200 * v);
    DialogPicture picture;
    // The filled rectangle is pushed first so that the axis lines are drawn over it.
    picture.polylines.push_back({{{ox, oy}, {xe, oy}, {xe, yt}, {ox, yt}}, 0, kPreviewFill, true});
    const auto line = [&picture](PicturePoint a, PicturePoint b) { picture.polylines.push_back({{a, b}, 2, kBlack}); };
    line({ox, oy}, {xe, oy});
    // Each arrowhead is two strokes from the axis end, 10 back along the axis and 5 to each side.
    line({xe, oy}, {xe - Round(10 * h), oy + Round(5 * v)});
    line({xe, oy}, {xe - Round(10 * h), oy - Round(5 * v)});
    line({ox, oy}, {ox, yt});
    line({ox, yt}, {ox + Round(5 * v), yt + Round(10 * h)});
    line({ox, yt}, {ox - Round(5 * v), yt + Round(10 * h)});
    // L*a*b* and HSV also get a closed arrow outline turned by 30 degrees around the origin, plus
    // a line from the origin toward the lower left.
    if (LabOrHsv()) {
        constexpr double kPi = 3.14159265358979323846;
        const double c = 2 * h * std::cos(kPi / 6);
        const double s = 2 * h * std::sin(kPi / 6);
        PicturePolyline arrow{{}, 2, kBlack, true};
        // Each outline point is rotated and scaled by 2*h. For example, (0, 10) at h = 1 gives x =
        // 10*s = 10 and y = Round(10*c) = Round(17.32) = 17, both offset from the origin.
        for (const auto& [x, y] : {std::pair{0, 10}, {1, -9}, {3, -8}, {0, -14}, {-3, -8}, {-1, -9}}) {
            arrow.points.push_back({Round(x * c + y * s) + ox, Round(y * c - x * s) + oy});
        }
        picture.polylines.push_back(std::move(arrow));
        picture.polylines.push_back({{{ox, oy}, {ox - Round(50 * h), oy + Round(25 * v)}}, 1, kBlack});
    }
    return picture;
}

}  // namespace Brisol
