/*
 * Holds a copy of the intra-space fill record and maps the dialog's controls onto it. Space and
 * gamma radios store their offset from the first id of their run, the three check boxes are copied
 * in at OK, and the gamma box edits the copied gamma value directly. Answer returns the edited
 * copy.
 */
#include "dialogs/option/RGBpaintConditionLogic.h"

#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr unsigned kColourSetting = 421;

}  // namespace

// The box is pointed at this object's own record, not at the request. A copy of this object would
// therefore leave its box bound to the old object's record.
RGBpaintConditionLogic::RGBpaintConditionLogic(const IntraSpaceRecord& request) : record_(request)
{
    gammaBox.bound = &record_.gammaValue;
    gammaBox.notNegative = true;
    gammaBox.format = "%6.4f";
    gammaBox.ShowBoundValue();
}

std::string RGBpaintConditionLogic::Caption() { return "Intra Space " + LoadResString(kColourSetting); }

std::string RGBpaintConditionLogic::ControlText(int id)
{
    switch (id) {
    case kSpaceDefault:
        return LoadResString(444);
    case kSpaceGraphArea:
        return LoadResString(135);
    case kSpaceItem:
        return LoadResString(445);
    case kLightnessFixed:
        return LoadResString(134);
    case kHatch:
        return LoadResString(446);
    case kMaximumLuminance:
        return LoadResString(453);
    case kGammaSrgb:
        return "sRGB";
    case kGamma22:
        return "2.2";
    case kGammaValueRadio:
        return "gamma value";
    case kSpaceGroup:
        return "Rendering color space";
    case kGammaGroup:
        return "Gamma correction";
    default:
        return {};
    }
}

bool RGBpaintConditionLogic::Checked(int id) const
{
    switch (id) {
    case kSpaceDefault:
    case kSpaceGraphArea:
    case kSpaceItem:
        // Ids 1361 to 1363 are consecutive, so the offset gives the space 0 to 2. For example,
        // kSpaceItem reads as checked when colourSpace is 2.
        return record_.colourSpace == id - kSpaceDefault;
    case kGammaSrgb:
    case kGamma22:
    case kGammaValueRadio:
        return record_.gammaForm == id - kGammaSrgb;
    case kLightnessFixed:
        return record_.lightnessFixed;
    case kHatch:
        return record_.hatchOutOfGamut;
    case kMaximumLuminance:
        return record_.maximumLuminance;
    default:
        return false;
    }
}

void RGBpaintConditionLogic::OnRadio(int id)
{
    if (id >= kSpaceDefault && id <= kSpaceItem) {
        record_.colourSpace = id - kSpaceDefault;
    } else if (id >= kGammaSrgb && id <= kGammaValueRadio) {
        record_.gammaForm = id - kGammaSrgb;
    }
}

void RGBpaintConditionLogic::OnOk(bool lightnessFixed, bool hatch, bool maximumLuminance)
{
    record_.lightnessFixed = lightnessFixed;
    record_.hatchOutOfGamut = hatch;
    record_.maximumLuminance = maximumLuminance;
}

}  // namespace Brisol
