// The item-level base dialog's decisions, on a working copy of the item's base.
#include "dialogs/option/ItemLabSetLogic.h"

#include "core/ScaleType.h"
#include "core/StringTable.h"

namespace Brisol {

namespace {

// String-table ids for the two radio labels, with L*a*b* and HSV variants chosen by the item's
// scale.
constexpr unsigned kLabExcludedString = 154;
constexpr unsigned kLabBasedString = 155;
constexpr unsigned kHsvExcludedString = 156;
constexpr unsigned kHsvBasedString = 157;

}  // namespace

// The base is held as a copy, so edits reach the caller only through Answer.
ItemLabSetLogic::ItemLabSetLogic(const ItemLabSetRequest& request, NestedDialogPort& nested)
    : nested_(nested),
      scaleType_(request.scaleType),
      base_(request.base),
      diagram_(request.diagram),
      numberByStaticId_(request.numberByStaticId),
      ownId_(request.ownId)
{
}

bool ItemLabSetLogic::Lab() const { return scaleType_ == kScaleLab; }

// A scale that is neither L*a*b* nor HSV matches neither test. Excluded, OnExcluded and OnBased
// then fall back to the L*a*b* field.
bool ItemLabSetLogic::Hsv() const { return scaleType_ == kScaleHsvCone || scaleType_ == kScaleHsvCylinder; }

bool ItemLabSetLogic::Excluded() const
{
    return Hsv() ? base_.hsvBaseKind == RelativeSystemBase::kHsvExclude
                 : base_.labBaseKind == RelativeSystemBase::kLabExclude;
}

std::string ItemLabSetLogic::Caption() const
{
    // The third caption covers scales that are neither L*a*b* nor HSV.
    return Lab() ? "L*a*b* form" : Hsv() ? "HSV form" : "L*a*b* system";
}

std::string ItemLabSetLogic::ControlText(int id) const
{
    switch (id) {
    case kExcluded:
        return LoadResString(Hsv() ? kHsvExcludedString : kLabExcludedString);
    case kBased:
        return LoadResString(Hsv() ? kHsvBasedString : kLabBasedString);
    case kExcludedNote:
        return Hsv() ? "Item was ploted only H-S chart" : "Item was ploted only a*-b* chart";
    case kBaseDialog:
        return "Tristimulus\n Standard";
    default:
        return {};
    }
}

// The two radios are exclusive, and any other id reads as unchecked.
bool ItemLabSetLogic::Checked(int id) const { return id == kExcluded ? Excluded() : id == kBased && !Excluded(); }

bool ItemLabSetLogic::Enabled(int id) const
{
    switch (id) {
    case kExcludedNote:
        return Excluded();
    case kBaseDialog:
        // The button needs a base in use and the nested dialog for the item's scale. A scale that
        // is neither L*a*b* nor HSV never enables it.
        return !Excluded() && ((Lab() && nested_.Exists(NestedDialog::LabBaseProp)) ||
                               (Hsv() && nested_.Exists(NestedDialog::HsvBaseProp)));
    default:
        return true;
    }
}

void ItemLabSetLogic::OnExcluded()
{
    if (Hsv()) {
        base_.hsvBaseKind = RelativeSystemBase::kHsvExclude;
    } else {
        base_.labBaseKind = RelativeSystemBase::kLabExclude;
    }
}

void ItemLabSetLogic::OnBased()
{
    // A base already in use keeps its kind, for example an RGBW one, instead of resetting it to
    // the values' base.
    if (!Excluded()) {
        return;
    }
    if (Hsv()) {
        base_.hsvBaseKind = RelativeSystemBase::kHsvDval;
    } else {
        base_.labBaseKind = RelativeSystemBase::kLabDval;
    }
}

bool ItemLabSetLogic::OnBaseDialog()
{
    // Enabled is checked again so that a click on a disabled button opens nothing and returns
    // false. The else branch below is therefore reached only for HSV.
    if (!Enabled(kBaseDialog)) {
        return false;
    }
    RelativeSystemBase answer;
    bool taken = false;
    if (Lab()) {
        LabBasePropRequest request;
        request.base = base_;
        request.diagram = diagram_;
        request.numberByStaticId = numberByStaticId_;
        // false hides the L*a*b* dialog's rule and factor controls, because its State ties their
        // visibility to this flag.
        request.transformControls = false;
        request.ownId = ownId_;
        taken = nested_.LabBaseProp(request, answer);
    } else {
        HsvBasePropRequest request;
        request.base = base_;
        request.diagram = diagram_;
        request.numberByStaticId = numberByStaticId_;
        request.ownId = ownId_;
        taken = nested_.HsvBaseProp(request, answer);
    }
    // A cancelled dialog leaves the working base as it was. An accepted one replaces the whole
    // base.
    if (taken) {
        base_ = answer;
    }
    return taken;
}

}  // namespace Brisol
