/*
 * Holds a copy of a chromatic fill record while its dialog is open, and turns checks, radios, two
 * bar scrolls and the nested white-position dialog into edits of that copy, which Answer returns.
 * The constructor places the gain bar only when BindGainBar succeeds, and maps the density onto a
 * bar level from 0 to kDensityLevels. Checked, Enabled and Text read the copy and the density
 * level for display, while the On handlers write back into the copy.
 */
#include "dialogs/option/VisibleAreaPropDlgLogic.h"

#include <algorithm>
#include <cmath>

#include "core/CFormat.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr unsigned kMonoColourCaption = 469;
// Each density level is a quarter, so levels 0 to 4 stand for densities 0.0 to 1.0.
constexpr double kDensityStep = 0.25;

}  // namespace

VisibleAreaPropDlgLogic::VisibleAreaPropDlgLogic(const ChromaticFillRequest& request, NestedDialogPort& nested)
    : nested_(nested), fill_(request.fill), gamutItem_(request.gamutItem)
{
    gainBound_ = BindGainBar(gainBar_, fill_.gainMaximum, fill_.gainMinimum);
    if (gainBound_) {
        gainBar_.PlaceOn(fill_.paintGain);
    }
    densityBar_.SetValueRange(kDensityLevels, 1);
    densityBar_.lineStep = 1;
    densityBar_.pageStep = 1;
    // A non-finite density opens at level 0. Otherwise 0.6 becomes 2.4 and rounds to level 2, and
    // densities above 1.0 clamp to level 4.
    const double level = std::isfinite(fill_.density) ? std::round(fill_.density * kDensityLevels) : 0.0;
    densityLevel_ = static_cast<int>(std::clamp(level, 0.0, static_cast<double>(kDensityLevels)));
    densityBar_.PlaceOn(densityLevel_);
}

std::string VisibleAreaPropDlgLogic::ControlText(int id)
{
    switch (id) {
    case kWhity:
        return "Whitish center";
    case kMonoColour:
        return LoadResString(kMonoColourCaption);
    case kEditWhite:
        return "Edit  x , y";
    case kCielabClip:
        return "CIELAB clip";
    case kMixNone:
        return "Non";
    case kMix1:
        return "1";
    case kMix2:
        return "2";
    default:
        return {};
    }
}

bool VisibleAreaPropDlgLogic::Checked(int id) const
{
    switch (id) {
    case kWhity:
        return fill_.centreWhity;
    case kMonoColour:
        return fill_.centreMonoColour;
    case kCielabClip:
        return fill_.cielabClip;
    case kMixNone:
        // Any ratio other than 1 or 2 shows as the no-mix radio.
        return fill_.mixRatio != 1 && fill_.mixRatio != 2;
    case kMix1:
        return fill_.mixRatio == 1;
    case kMix2:
        return fill_.mixRatio == 2;
    default:
        return false;
    }
}

bool VisibleAreaPropDlgLogic::Enabled(int id) const
{
    switch (id) {
    case kGainBar:
        return gainBound_;
    case kEditWhite:
        return nested_.Exists(NestedDialog::WhitePosition);
    case kMonoColour:
        return !gamutItem_;
    default:
        return true;
    }
}

std::string VisibleAreaPropDlgLogic::Text(int id) const
{
    switch (id) {
    case kGainText:
        return CFormat("%d", fill_.paintGain);
    case kDensityText:
        return CFormat("%d", densityLevel_);
    case kWhiteText:
        return CFormat(" %6.4f , %6.4f", fill_.whiteX, fill_.whiteY);
    default:
        return ControlText(id);
    }
}

void VisibleAreaPropDlgLogic::OnGainScroll(ScrollCode code, int thumb)
{
    if (gainBound_) {
        fill_.paintGain = gainBar_.OnScroll(code, thumb);
    }
}

void VisibleAreaPropDlgLogic::OnDensityScroll(ScrollCode code, int thumb)
{
    densityLevel_ = densityBar_.OnScroll(code, thumb);
    // densityLevel_ comes from the bar, so level 3 stores 0.75.
    const double density = densityLevel_ * kDensityStep;
    fill_.density = density > 1.0 ? 0.0 : std::max(density, 0.0);
}

void VisibleAreaPropDlgLogic::OnCheck(int id, bool on)
{
    switch (id) {
    case kWhity:
        fill_.centreWhity = on;
        break;
    case kMonoColour:
        fill_.centreMonoColour = on;
        break;
    case kCielabClip:
        fill_.cielabClip = on;
        break;
    default:
        break;
    }
}

void VisibleAreaPropDlgLogic::OnRadio(int id)
{
    if (id >= kMixNone && id <= kMix2) {
        // Relies on the three mix radios having consecutive ids, so kMixNone stores 0, kMix1
        // stores 1 and kMix2 stores 2.
        fill_.mixRatio = id - kMixNone;
    }
}

bool VisibleAreaPropDlgLogic::OnEditWhite()
{
    WhitePositionAnswer answer;
    // When the nested dialog does not answer true, the paint white is left unchanged.
    // answer.values holds x first, then y.
    if (!nested_.WhitePosition(WhitePointRequest(fill_.whiteX, fill_.whiteY), answer)) {
        return false;
    }
    fill_.whiteX = answer.values[0];
    fill_.whiteY = answer.values[1];
    return true;
}

}  // namespace Brisol
