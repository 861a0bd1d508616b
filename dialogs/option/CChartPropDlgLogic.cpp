/*
 * Builds the name and magnitude page from the sheet's copy: control texts and checks, 96-dpi
 * places scaled to the current dpi, three groups of ratio rows whose pointers edit the copy's
 * fields in place, and a small drawing of the rendering colour space. The rendering-space button
 * works only when a copy of the colour space and the nested dialog both exist, and the dialog's
 * answer is copied into the existing object. Place looks up one table, so Layout's group frame and
 * Preview's drawing both derive from the same button rectangle.
 */
#include "dialogs/option/CChartPropDlgLogic.h"

#include <cmath>
#include <utility>

#include "core/ColorTriple.h"
#include "core/StringTable.h"
#include "dialogs/NestedDialogPort.h"
#include "items/RGBW_Item.h"
#include "model/PlotScaleAndArea.h"

namespace Brisol {

namespace {

using L = CChartPropDlgLogic;

constexpr unsigned kElementsCaption = 331;
constexpr unsigned kSpaceCaption = 329;
constexpr unsigned kPatternCaption = 344;
constexpr unsigned kCommentText = 330;
constexpr unsigned kGraphNameOnlyText = 389;
constexpr unsigned kMinimumInfoText = 390;
constexpr unsigned kStandardInfoText = 391;
constexpr unsigned kRenderGroupText = 455;
constexpr unsigned kRenderButton = 454;
constexpr unsigned kRenderNoteText = 456;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kCrossFill = 0xC8C8E6;  // RGB(230, 200, 200)
constexpr std::uint32_t kBars[] = {0x6464FF, 0x64FF64, 0xFF6464};  // RGB(255,100,100), (100,255,100), (100,100,255)

struct Placed {
    int id;
    ControlRect rect;
};
// 96-dpi places: left, top, right, bottom (group 1613 is placed from the button).
constexpr Placed kPlaces[] = {
    {L::kNameCaption, {37, 15, 98, 31}},      {L::kName, {35, 40, 336, 62}},
    {L::kCommentCaption, {25, 344, 279, 368}}, {L::kGraphNameOnly, {46, 366, 240, 387}},
    {L::kMinimumInfo, {46, 392, 235, 413}},   {L::kStandardInfo, {46, 417, 230, 438}},
    {L::kRenderSpace, {292, 345, 420, 387}},  {L::kRenderNote, {431, 350, 625, 431}},
};

// Rounds halves away from zero, e.g. 2.5 to 3 and -2.5 to -3.
int Round(double value) { return static_cast<int>(std::lround(value)); }

// A rectangle as its four corners, clockwise on screen from the top-left, in the given colour.
PicturePolyline Box(int left, int top, int right, int bottom, std::uint32_t colour)
{
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}, 0, colour, true};
}


// A caption's span that begins left of the page, narrowed on both sides to begin on it: the text
// keeps its centre.
ControlRect StartingOnPage(ControlRect rect)
{
    // E.g. a span from -70 to 260 becomes 0 to 190: both sides move in by 70, so the centre stays
    // at 95.
    if (rect.left < 0) {
        rect.right += rect.left;
        rect.left = 0;
    }
    return rect;
}

}  // namespace

CChartPropDlgLogic::CChartPropDlgLogic(ChartPropPage& page, const ChartSheetRequest& request,
                                       NestedDialogPort& nested)
    : page_(page), presets_(request.presets), nested_(nested)
{
    dpi_.LoadProcessScale();
}

PageControlState CChartPropDlgLogic::State(int id) const
{
    PageControlState state;
    switch (id) {
    case kNameCaption:
        state.text = "Name";
        break;
    case kName:
        state.text = page_.name;
        break;
    case kCommentCaption:
        state.text = LoadResString(kCommentText);
        break;
    case kGraphNameOnly:
        // Modes 0 and 1 check their own radios; any mode from 2 up checks the standard one, and a
        // negative mode checks none.
        state.checked = page_.commentMode == 0;
        state.text = LoadResString(kGraphNameOnlyText);
        break;
    case kMinimumInfo:
        state.checked = page_.commentMode == 1;
        state.text = LoadResString(kMinimumInfoText);
        break;
    case kStandardInfo:
        state.checked = page_.commentMode >= 2;
        state.text = LoadResString(kStandardInfoText);
        break;
    case kRenderGroup:
        state.text = LoadResString(kRenderGroupText);
        break;
    case kRenderSpace:
        // The button is enabled only under the same test that OnRenderSpace makes before opening
        // the nested dialog.
        state.enabled = nested_.Exists(NestedDialog::RenderingColorSpace) && page_.renderSpace != nullptr;
        state.text = LoadResString(kRenderButton);
        break;
    case kRenderNote:
        state.text = LoadResString(kRenderNoteText);
        break;
    default:
        break;
    }
    return state;
}

ControlRect CChartPropDlgLogic::Place(int id) const
{
    // A linear search; an id not in the table gets an empty rectangle.
    for (const Placed& p : kPlaces) {
        if (p.id == id) {
            return {dpi_.ScaleX(p.rect.left), dpi_.ScaleY(p.rect.top), dpi_.ScaleX(p.rect.right),
                    dpi_.ScaleY(p.rect.bottom)};
        }
    }
    return {};
}

std::vector<PlacedControl> CChartPropDlgLogic::Layout() const
{
    std::vector<PlacedControl> placed;
    for (const Placed& p : kPlaces) {
        placed.push_back({p.id, Place(p.id)});
    }
    // The group frame is derived from the button: at 96 dpi the button 292,345,420,387 gives the
    // frame 277,325,635,450.
    const ControlRect button = Place(kRenderSpace);
    const int top = button.top - dpi_.ScaleY(20);
    placed.push_back({kRenderGroup,
                      {button.left - dpi_.ScaleX(15), top, button.right + dpi_.ScaleX(215), top + dpi_.ScaleY(125)}});
    return placed;
}

std::vector<CChartPropDlgLogic::RatioGroup> CChartPropDlgLogic::RatioGroups()
{
    // At 96 dpi the three groups start at x 10, 210 and 510, all on the row y 120.
    const int x0 = dpi_.ScaleX(10);
    const int y0 = dpi_.ScaleY(120);
    const int x2 = x0 + dpi_.ScaleX(200);
    const int x3 = x2 + dpi_.ScaleX(300);
    const int lift = dpi_.ScaleY(10);
    const RatioRowSetting plain{0, 100, 50, 1.05};
    std::vector<RatioGroup> groups(3);

    RatioGroup& sizes = groups[0];
    sizes.caption = LoadResString(kElementsCaption);
    // At 96 dpi this caption begins 70 pixels left of the page and is narrowed to start on it.
    sizes.captionRect = StartingOnPage({x0 - dpi_.ScaleX(80), y0 - lift, x0 + dpi_.ScaleX(250), y0 + lift});
    sizes.captions = {"Axis", "Item"};
    // The pointers go into the page copy, so the rows edit it directly; they pair with captions
    // and settings by index, and the copy must outlive the groups.
    sizes.bound = {&page_.axisMagnification, &page_.itemMagnification};
    sizes.settings = {{0, 62, 30, 1.05}, plain};
    sizes.x = x0;
    sizes.y = y0;
    sizes.columnStep = dpi_.ScaleX(70);
    sizes.valueFormat = "%5.2f";
    sizes.pageStep = 4;

    // The widths around the graph are stored by the area's sides.
    using Side = PlotScaleAndArea::Side;
    RatioGroup& space = groups[1];
    space.caption = LoadResString(kSpaceCaption);
    space.captionRect = {x2, y0 - lift, x2 + dpi_.ScaleX(200), y0 - lift + dpi_.ScaleY(20)};
    space.captions = {"Left", "Bottom", "Right", "Top"};
    // Left, Bottom, Right, Top are matched to the array by side, not by its index order.
    space.bound = {&page_.extraSpace[Side::kLeft], &page_.extraSpace[Side::kBottom], &page_.extraSpace[Side::kRight],
                   &page_.extraSpace[Side::kTop]};
    space.settings = {plain, plain, plain, plain};
    space.x = x2;
    space.y = y0;
    space.columnStep = dpi_.ScaleX(60);
    space.valueFormat = "%6.2f";
    space.pageStep = 3;
    space.captionIndent = 0;

    RatioGroup& pattern = groups[2];
    pattern.caption = LoadResString(kPatternCaption);
    // The pattern caption starts 60 pixels left of its rows, at 450 at 96 dpi.
    const int left = x3 - dpi_.ScaleX(60);
    pattern.captionRect = {left, y0 - lift, left + dpi_.ScaleX(200), y0 - lift + dpi_.ScaleY(30)};
    pattern.captions = {"Line dot"};
    pattern.bound = {&page_.linePattern};
    pattern.settings = {plain};
    pattern.x = x3;
    pattern.y = y0;
    pattern.columnStep = dpi_.ScaleX(80);
    pattern.valueFormat = "%6.2f";
    pattern.pageStep = 4;
    return groups;
}

void CChartPropDlgLogic::OnCommentRadio(int id)
{
    // Any id other than the first two sets the standard mode 2.
    page_.commentMode = id == kGraphNameOnly ? 0 : id == kMinimumInfo ? 1 : 2;
}

void CChartPropDlgLogic::OnRenderSpace()
{
    if (!page_.renderSpace || !nested_.Exists(NestedDialog::RenderingColorSpace)) {
        return;
    }
    RenderingColorSpaceRequest request;
    request.item = page_.renderSpace;
    request.presets = presets_;
    RenderingColorSpaceAnswer answer;
    // A cancelled dialog or an answer without an item leaves the copy unchanged; otherwise the
    // answer is copied into the same object, so the shared pointer still points at it.
    if (nested_.RenderingColorSpace(request, answer) && answer.item) {
        page_.renderSpace->CopyFrom(*answer.item);
    }
}

DialogPicture CChartPropDlgLogic::Preview() const
{
    const double h = dpi_.xScale;
    const double v = dpi_.yScale;
    const ControlRect button = Place(kRenderSpace);
    // At 96 dpi the swatch is 120 by 50, centred under the button: left 296, top 392.
    const int cx = (button.left + button.right) / 2;
    const int left = cx - Round(60 * h);
    const int top = button.bottom + Round(5 * v);
    const int width = Round(120 * h);
    const int height = Round(50 * v);
    const int centreX = left + width / 2;
    const int centreY = top + height / 2;
    // The radius uses the horizontal factor only, so the disc and the cross stay square.
    const int r = Round(20 * h);
    DialogPicture picture;
    ColorTriple red, green, blue, white, black;
    if (page_.renderSpace && page_.renderSpace->ComputePrimariesXYZ(red, green, blue, white, black)) {
        // The three bars fill the middle three fifths: with width 120 they span 24-48, 48-72 and
        // 72-96 from the left.
        for (int bar = 0; bar < 3; ++bar) {
            picture.polylines.push_back(Box(left + width * (bar + 1) / 5, top, left + width * (bar + 2) / 5,
                                            top + height, kBars[bar]));
        }
        picture.discs.push_back({centreX, centreY, r, kBlue, 4});
        return picture;
    }
    // Without a copy, or when its primaries cannot be computed, a box in kCrossFill with two red
    // diagonals is drawn instead.
    picture.polylines.push_back(Box(left, top, left + width, top + height, kCrossFill));
    picture.polylines.push_back({{{centreX - r, centreY - r}, {centreX + r, centreY + r}}, 4, kRed});
    picture.polylines.push_back({{{centreX - r, centreY + r}, {centreX + r, centreY - r}}, 4, kRed});
    return picture;
}

}  // namespace Brisol
