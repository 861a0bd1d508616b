/*
 * Decides the reference-XYZ dialog: it keeps the request's three white values, its mode and its
 * display-white permission, plus the scale used when an illuminant is set. Checked and Enabled
 * derive the controls' states from mode_ and the scale radio, the handlers change them, and Answer
 * returns the values, the mode and the permission. EditReferenceXyz runs the dialog through the
 * nested port and writes the answer back into a RelativeSystemBase.
 */
#include "dialogs/item/Multi_StdXYZ_DlgLogic.h"

#include "core/StringTable.h"
#include "items/StandardLuminance.h"

namespace Brisol {

namespace {

constexpr unsigned kCaption = 492;
constexpr unsigned kGivenValuesText = 493;
constexpr unsigned kGraphWhiteText = 494;
constexpr unsigned kDisplayWhiteText = 495;
constexpr unsigned kIlluminantCaptionText = 409;
// Mode 1 has no constant or radio here: it passes through unchanged and leaves all three mode
// radios clear.
constexpr int kModeGraphWhite = 0;
constexpr int kModeGivenValues = 2;
constexpr int kModeDisplayWhite = 3;

}  // namespace

Multi_StdXYZ_DlgLogic::Multi_StdXYZ_DlgLogic(const MultiStdXyzRecord& request)
    : values_(request.normal), mode_(request.mode), displayWhite_(request.displayWhite)
{
    // The illuminant scale follows the default luminance when it is one of the two offered.
    const double luminance = GetStandardLuminance();
    // Only a default luminance of exactly 100 or 1 checks a scale radio; any other value leaves
    // both clear, and scale_ stays at 1.
    if (luminance == 100.0) {
        scale_ = 100.0;
        scaleRadio_ = kScale100;
    } else if (luminance == 1.0) {
        scaleRadio_ = kScale1;
    }
}

std::string Multi_StdXYZ_DlgLogic::Caption()
{
    return LoadResString(kCaption);
}

std::string Multi_StdXYZ_DlgLogic::ControlText(int id)
{
    switch (id) {
    case kGraphWhite:
        return LoadResString(kGraphWhiteText);
    case kDisplayWhite:
        return LoadResString(kDisplayWhiteText);
    case kGivenValues:
        return LoadResString(kGivenValuesText);
    case kXn:
        return "Xn";
    case kYn:
        return "Yn";
    case kZn:
        return "Zn";
    case kValueCaption:
        return "Tristimulus Value(CIE1931 XYZ)";
    case kCopy:
        return "Copy";
    case kPaste:
        return "Paste";
    case kSet:
        return "Set";
    case kScale100:
        return "100";
    case kScale1:
        return " 1";
    case kIlluminantCaption:
        return LoadResString(kIlluminantCaptionText);
    default:
        return {};
    }
}

bool Multi_StdXYZ_DlgLogic::Checked(int id) const
{
    switch (id) {
    case kGraphWhite:
        return mode_ == kModeGraphWhite;
    case kDisplayWhite:
        return mode_ == kModeDisplayWhite;
    case kGivenValues:
        return mode_ == kModeGivenValues;
    case kScale100:
    case kScale1:
        return scaleRadio_ == id;
    default:
        return false;
    }
}

bool Multi_StdXYZ_DlgLogic::Enabled(int id) const
{
    switch (id) {
    case kGraphWhite:
    case kGivenValues:
        return true;
    case kDisplayWhite:
        return displayWhite_;
    default:
        // Every other control (the values, Copy, Paste, Set, the illuminant list and the scale
        // radios) works only in mode 2.
        return mode_ == kModeGivenValues;
    }
}

void Multi_StdXYZ_DlgLogic::OnMode(int radio)
{
    switch (radio) {
    case kGraphWhite:
        mode_ = kModeGraphWhite;
        break;
    case kDisplayWhite:
        mode_ = kModeDisplayWhite;
        break;
    case kGivenValues:
        mode_ = kModeGivenValues;
        break;
    default:
        break;
    }
}

void Multi_StdXYZ_DlgLogic::OnScale(int radio)
{
    if (radio == kScale100 || radio == kScale1) {
        scaleRadio_ = radio;
        // The chosen scale goes to SetIlluminantWhite on the next Set; other ids change nothing.
        scale_ = radio == kScale100 ? 100.0 : 1.0;
    }
}

MultiStdXyzRecord Multi_StdXYZ_DlgLogic::Answer() const
{
    return {values_, mode_, displayWhite_};
}

bool EditReferenceXyz(NestedDialogPort& nested, bool displayWhite, int labKindWhenApplied, RelativeSystemBase& base,
                      int& mode)
{
    MultiStdXyzRecord request;
    request.normal = {base.whiteX, base.whiteY, base.whiteZ};
    request.mode = mode;
    request.displayWhite = displayWhite;
    MultiStdXyzRecord answer;
    // On Cancel both base and mode are left as they were.
    if (!nested.MultiStdXyz(request, answer)) {
        return false;
    }
    base.whiteX = answer.normal[0];
    base.whiteY = answer.normal[1];
    base.whiteZ = answer.normal[2];
    mode = answer.mode;
    // Mode 0 follows the graph's white and leaves labBaseKind alone; every other returned mode
    // sets it to labKindWhenApplied.
    if (mode != kModeGraphWhite) {
        base.labBaseKind = labKindWhenApplied;
    }
    return true;
}

}  // namespace Brisol
