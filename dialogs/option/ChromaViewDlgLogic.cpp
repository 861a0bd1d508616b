/*
 * Keeps a working copy of the shared ChromaDiagramProperty for the background window and mirrors
 * it on bars, check boxes and radios. Reload copies the shared record in, and ShowProperty turns
 * it into bar positions, a density level and radio states. Each user handler changes the working
 * copy and calls Publish, which writes the copy back to the shared property and passes a labelled
 * notice to the view through the ChangeNotice callback. A refused notice is kept in pending_ until
 * PublishPending finds the view free or Reload drops it. Connect must run first, or each publish
 * ends in a message box.
 */
#include "dialogs/option/ChromaViewDlgLogic.h"

#include <algorithm>
#include <utility>

#include "core/CFormat.h"
#include "core/NumberText.h"
#include "core/SaturatedInt.h"
#include "core/StringTable.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using L = ChromaViewDlgLogic;

// Undo labels of the window's changes.
constexpr unsigned kLabelGain = 104;
constexpr unsigned kLabelClip = 201;
constexpr unsigned kLabelGridBottom = 292;
constexpr unsigned kLabelWhite = 317;
constexpr unsigned kLabelPaint = 318;
constexpr unsigned kLabelMix = 320;
constexpr unsigned kLabelGridTransparent = 321;
constexpr unsigned kLabelWhity = 322;
constexpr unsigned kLabelField2 = 323;
constexpr unsigned kLabelField10 = 324;
constexpr unsigned kLabelDensity = 353;
constexpr unsigned kLabelGridMid = 59143;
constexpr unsigned kLabelTransmittance = 61204;
constexpr unsigned kLabelGridTop = 61205;
// Captions.
constexpr unsigned kRecommendedText = 359;
constexpr unsigned kHideText = 61208;
constexpr unsigned kRedrawText = 61209;

// Together with kDensityLevels of 4, a bar level maps to a density of level times 0.25, so levels
// 0..4 give densities 0..1; level 2 gives 0.5.
constexpr double kDensityStep = 0.25;

// The recommended presets; each also clears the transmittance and sets the grid to 0.1 and 30.
struct Preset {
    // A preset is chosen by its offset from kPreset1; button 1531 picks the third entry: density
    // 0.5, mix ratio 0, gain 0. Paint, clip, field, grid position and white are left untouched.
    bool centreWhity;
    double density;
    int mixRatio;
    int paintGain;
    unsigned label;
};
constexpr std::array<Preset, 4> kPresets{{{false, 1.0, 0, 0, 354},
                                          {true, 1.0, 2, 0, 355},
                                          {false, 0.5, 0, 0, 356},
                                          {false, 0.25, 2, 2, 358}}};

// The controls that only matter while the area is painted.
bool PaintOnly(int id)
{
    // Controls listed here are greyed while working_.paint is off; the range check also covers the
    // four preset buttons.
    switch (id) {
    case L::kGainBar:
    case L::kGainText:
    case L::kDensityBar:
    case L::kTransmittanceBar:
    case L::kTransmittanceText:
    case L::kGridVisibilityBar:
    case L::kGridVisibilityText:
    case L::kWhity:
    case L::kMixNone:
    case L::kMix1:
    case L::kMix2:
    case L::kWhiteText:
    case L::kEditWhite:
        return true;
    default:
        return id >= L::kPreset1 && id <= L::kPreset4;
    }
}

// The further controls greyed while the view is busy.
bool GreyedWhileBusy(int id)
{
    // Falls back to PaintOnly, so every paint-only control is also greyed while the view is busy;
    // Hide, CIELAB Clip and the grid transparency bar stay live.
    switch (id) {
    case L::kField2:
    case L::kField10:
    case L::kRedraw:
    case L::kPaint:
    case L::kGridTop:
    case L::kGridMid:
    case L::kGridBottom:
        return true;
    default:
        return PaintOnly(id);
    }
}

// Index of a horizontal bar in the window's three, -1 for another control.
int HorizontalIndex(int id)
{
    // The index matches the order of horizontal_, so the same slot serves both reading and
    // scrolling a bar.
    switch (id) {
    case L::kTransmittanceBar:
        return 0;
    case L::kGridTransparencyBar:
        return 1;
    case L::kGridVisibilityBar:
        return 2;
    default:
        return -1;
    }
}

// A fraction shown in per cent on a 0..100 bar.
int PercentPosition(double fraction) { return std::clamp(SaturatedInt(fraction * 100.0 + 0.5), 0, L::kHorizontalEnd); }

}  // namespace

// The density bar gets its range and one-level steps before Reload, because ShowProperty places
// the level on that bar. Nothing is published here.
ChromaViewDlgLogic::ChromaViewDlgLogic(NestedDialogPort& nested) : nested_(nested)
{
    densityBar_.SetValueRange(kDensityLevels, 1);
    densityBar_.lineStep = 1;
    densityBar_.pageStep = 1;
    Reload();
}

// Until this runs, OnRedraw does nothing and Publish stores the record but shows a message and
// keeps no pending notice.
void ChromaViewDlgLogic::Connect(ChangeNotice change, RedrawRequest redraw)
{
    change_ = std::move(change);
    redraw_ = std::move(redraw);
}

// Preset buttons are captioned by their offset plus one, so 1531 reads "3"; unknown ids give an
// empty string.
std::string ChromaViewDlgLogic::ControlText(int id)
{
    switch (id) {
    case kPaint:
        return "Paint";
    case kCielabClip:
        return "CIELAB Clip";
    case kWhity:
        return "Center Whity";
    case kEditWhite:
        return "Edit White x, y";
    case kMixNone:
        return "Non";
    case kMix1:
        return "1";
    case kMix2:
        return "2";
    case kField2:
        return " 2 deg.";
    case kField10:
        return "10 deg.";
    case kGridTop:
        return "TOP";
    case kGridMid:
        return "MID";
    case kGridBottom:
        return "BOTTOM";
    case kRedraw:
        return LoadResString(kRedrawText);
    case kHide:
        return LoadResString(kHideText);
    case kRecommended:
        return LoadResString(kRecommendedText);
    default:
        if (id >= kPreset1 && id <= kPreset4) {
            return CFormat("%d", id - kPreset1 + 1);
        }
        return {};
    }
}

// Any notice still waiting for the view is discarded, because the shared record now replaces the
// working copy.
void ChromaViewDlgLogic::Reload()
{
    working_ = SharedChromaDiagramProperty().Get();
    pending_.reset();
    ShowProperty();
}

void ChromaViewDlgLogic::ShowProperty()
{
    // Fractions are rounded half up to per cent and clamped, so a transmittance of 0.456 shows as
    // 46. Grid visibility is already on the 0..100 scale and is only clamped.
    horizontal_ = {PercentPosition(working_.transmittance), PercentPosition(working_.gridTransparency),
                   std::clamp(working_.gridVisibility, 0, kHorizontalEnd)};
    // A range the bar cannot take (equal ends, or wider than any file should hold) leaves the bar
    // greyed and the record's gain as it is.
    gainBound_ = BindGainBar(gainBar_, working_.paintGainMaximum, working_.paintGainMinimum);
    if (gainBound_) {
        gainBar_.pageStep = 1;
        gainBar_.PlaceOn(working_.paintGain);
    }
    // A density of 0.3 gives 1.2, which rounds to level 1. working_.density itself keeps 0.3 until
    // the bar is moved.
    densityLevel_ = std::clamp(RoundToInt(working_.density * kDensityLevels), 0, kDensityLevels);
    densityBar_.PlaceOn(densityLevel_);
    // Grid values map to radios as 0 bottom, 1 mid and 2 top (see Checked). Any other value keeps
    // the previously shown radio.
    const int grid = static_cast<int>(working_.gridPosition);
    if (grid >= 0 && grid <= 2) {
        shownGrid_ = grid;
    }
    if (working_.observerField == 2 || working_.observerField == 10) {
        shownField_ = working_.observerField;
    } else {
        ShowMessageBox("Bad field : Only 2 or 10");
    }
}

// The field and grid radios read the shown values rather than working_, so an invalid stored value
// still leaves one radio checked. Mix "Non" is checked for every ratio other than 1 or 2.
bool ChromaViewDlgLogic::Checked(int id) const
{
    switch (id) {
    case kPaint:
        return working_.paint;
    case kWhity:
        return working_.centreWhity;
    case kCielabClip:
        return working_.cielabClip;
    case kMixNone:
        return working_.mixRatio != 1 && working_.mixRatio != 2;
    case kMix1:
        return working_.mixRatio == 1;
    case kMix2:
        return working_.mixRatio == 2;
    case kField2:
        return shownField_ == 2;
    case kField10:
        return shownField_ == 10;
    case kGridTop:
        return shownGrid_ == 2;
    case kGridMid:
        return shownGrid_ == 1;
    case kGridBottom:
        return shownGrid_ == 0;
    default:
        return false;
    }
}

// Busy and paint greying come first; after that the gain bar also needs a range it could bind, and
// Edit White needs the white position dialog.
bool ChromaViewDlgLogic::Enabled(int id) const
{
    if ((busy_ && GreyedWhileBusy(id)) || (!working_.paint && PaintOnly(id))) {
        return false;
    }
    switch (id) {
    case kGainBar:
        return gainBound_;
    case kEditWhite:
        return nested_.Exists(NestedDialog::WhitePosition);
    default:
        return true;
    }
}

std::string ChromaViewDlgLogic::Text(int id) const
{
    switch (id) {
    case kGainText:
        // A gain of 3 reads "+3" and -2 reads "-2"; zero gets a leading space instead of a sign.
        return working_.paintGain == 0 ? " 0" : CFormat("%+d", working_.paintGain);
    case kDensityText:
        return CFormat("%d", densityLevel_);
    case kWhiteText:
        return CFormat(" %6.4f , %6.4f", working_.paintWhiteX, working_.paintWhiteY);
    case kTransmittanceText:
        // The percent texts read the bar positions, not the stored fractions.
        return CFormat("%d %%", HorizontalPosition(kTransmittanceBar));
    case kGridTransparencyText:
        return CFormat("%d %%", HorizontalPosition(kGridTransparencyBar));
    case kGridVisibilityText:
        return CFormat("%d %%", HorizontalPosition(kGridVisibilityBar));
    default:
        return ControlText(id);
    }
}

int ChromaViewDlgLogic::HorizontalPosition(int id) const
{
    const int index = HorizontalIndex(id);
    // Ids that are not horizontal bars read 0.
    return index < 0 ? 0 : horizontal_[static_cast<std::size_t>(index)];
}

void ChromaViewDlgLogic::OnHorizontalScroll(int id, ScrollCode code, int thumb)
{
    const int index = HorizontalIndex(id);
    if (index < 0) {
        return;
    }
    int& position = horizontal_[static_cast<std::size_t>(index)];
    // The target is computed as long long and clamped to 0..100 before it is narrowed, so an
    // overshoot lands on an end.
    const long long target = ScrollTarget(code, position, {-1, -10, 0, kHorizontalEnd, thumb});
    const int next = static_cast<int>(std::clamp<long long>(target, 0, kHorizontalEnd));
    if (next == position) {
        return;
    }
    position = next;
    switch (id) {
    case kTransmittanceBar:
        // Bar 37 stores 0.37; grid visibility is stored as the integer position.
        working_.transmittance = next / 100.0;
        Publish(kLabelTransmittance, true);
        break;
    case kGridTransparencyBar:
        working_.gridTransparency = next / 100.0;
        Publish(kLabelGridTransparent, true);
        break;
    default:
        working_.gridVisibility = next;
        Publish(kLabelGridTransparent, true);
        break;
    }
}

void ChromaViewDlgLogic::OnGainScroll(ScrollCode code, int thumb)
{
    if (!gainBound_) {
        return;
    }
    // Whether anything changed is judged by the bar position, not by the returned gain, so a
    // scroll that hits the end publishes nothing.
    const int before = gainBar_.position;
    const int gain = gainBar_.OnScroll(code, thumb);
    if (gainBar_.position == before) {
        return;
    }
    working_.paintGain = gain;
    Publish(kLabelGain, true);
}

void ChromaViewDlgLogic::OnDensityScroll(ScrollCode code, int thumb)
{
    const int before = densityBar_.position;
    const int level = densityBar_.OnScroll(code, thumb);
    if (densityBar_.position == before) {
        return;
    }
    densityLevel_ = level;
    // Level 3 stores a density of 0.75.
    working_.density = std::max(level * kDensityStep, 0.0);
    Publish(kLabelDensity, true);
}

void ChromaViewDlgLogic::OnCheck(int id, bool on)
{
    switch (id) {
    case kPaint:
        // Toggling paint also changes what Enabled returns for every paint-only control.
        working_.paint = on;
        Publish(kLabelPaint, false);
        break;
    case kWhity:
        working_.centreWhity = on;
        Publish(kLabelWhity, false);
        break;
    case kCielabClip:
        working_.cielabClip = on;
        Publish(kLabelClip, false);
        break;
    default:
        break;
    }
}

void ChromaViewDlgLogic::OnRadio(int id)
{
    switch (id) {
    case kMixNone:
    case kMix1:
    case kMix2:
        // The ratio is the offset from kMixNone, so kMix2 gives 2. It is published only when it
        // differs.
        if (working_.mixRatio != id - kMixNone) {
            working_.mixRatio = id - kMixNone;
            Publish(kLabelMix, false);
        }
        break;
    case kField2:
    case kField10:
        // The checked field is published again: the view applies it to the whole program.
        shownField_ = working_.observerField = id == kField2 ? 2 : 10;
        Publish(id == kField2 ? kLabelField2 : kLabelField10, false);
        break;
    case kGridTop:
    case kGridMid:
    case kGridBottom:
        // Top (1263) gives 2, mid gives 1 and bottom gives 0, matching Checked.
        shownGrid_ = kGridBottom - id;
        working_.gridPosition = static_cast<GridPosition>(shownGrid_);
        Publish(id == kGridTop ? kLabelGridTop : id == kGridMid ? kLabelGridMid : kLabelGridBottom, false);
        break;
    default:
        break;
    }
}

void ChromaViewDlgLogic::OnEditWhite()
{
    WhitePositionRequest request = WhitePointRequest(working_.paintWhiteX, working_.paintWhiteY);
    request.caption = "White point";
    WhitePositionAnswer answer;
    // A cancelled or unavailable white position dialog leaves the white as it was and publishes
    // nothing.
    if (!nested_.WhitePosition(request, answer)) {
        return;
    }
    working_.paintWhiteX = answer.values[0];
    working_.paintWhiteY = answer.values[1];
    Publish(kLabelWhite, false);
}

void ChromaViewDlgLogic::OnPreset(int id)
{
    if (id < kPreset1 || id > kPreset4) {
        return;
    }
    const Preset& preset = kPresets[static_cast<std::size_t>(id - kPreset1)];
    working_.centreWhity = preset.centreWhity;
    working_.density = preset.density;
    working_.mixRatio = preset.mixRatio;
    working_.paintGain = preset.paintGain;
    working_.transmittance = 0.0;
    working_.gridTransparency = 0.1;
    working_.gridVisibility = 30;
    // The bars and radios are refreshed from the preset before the notice goes out.
    ShowProperty();
    // The view stores the record before it redraws.
    Publish(preset.label, false);
    // The redraw is asked for even when the view refuses the notice and keeps it pending.
    OnRedraw();
}

void ChromaViewDlgLogic::OnRedraw()
{
    if (redraw_) {
        redraw_();
    }
}

void ChromaViewDlgLogic::OnViewBusy(bool busy)
{
    // While busy_ is left alone, it keeps the value it had before the handover.
    if (!publishing_) {
        busy_ = busy;
    }
}

void ChromaViewDlgLogic::PublishPending()
{
    if (pending_ && !busy_) {
        // The notice is copied because Publish resets or overwrites pending_, which would
        // invalidate a reference to it.
        const Notice notice = *pending_;
        Publish(notice);
    }
}

// The label is the string-table text of labelId.
void ChromaViewDlgLogic::Publish(unsigned labelId, bool fromBar) { Publish(Notice{LoadResString(labelId), fromBar}); }

void ChromaViewDlgLogic::Publish(const Notice& notice)
{
    // The shared record is written before anything is checked, so it follows the working copy even
    // when no view is connected or the view refuses.
    SharedChromaDiagramProperty().Set(working_);
    if (!change_) {
        ShowMessageBox("No view Wnd : VisionDlg");
        return;
    }
    // A kept click stays a step of its own when a bar change joins it.
    const Notice sent{notice.label, notice.fromBar && (!pending_ || pending_->fromBar)};
    // publishing_ brackets the callback so that busy notices raised by this very change are
    // ignored in OnViewBusy.
    publishing_ = true;
    const bool accepted = change_(sent.label, sent.fromBar);
    publishing_ = false;
    if (accepted) {
        pending_.reset();
    } else {
        // Only one notice is kept: a later refusal replaces the earlier label with the newer one.
        pending_ = sent;
    }
}

}  // namespace Brisol
