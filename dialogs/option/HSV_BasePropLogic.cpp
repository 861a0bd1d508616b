// The HSV base dialog's decisions, on a working copy of the base.
#include "dialogs/option/HSV_BasePropLogic.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/ClipboardText.h"
#include "core/ColorSystemExchange.h"
#include "core/ScaleType.h"
#include "core/StringTable.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using H = HSV_BasePropLogic;

// String-table ids for the two mode radios' texts, the gamma group caption and the disabled follow
// note.
constexpr unsigned kByValuesString = 498;
constexpr unsigned kByItemString = 499;
constexpr unsigned kGammaGroupString = 500;
constexpr unsigned kValueFollowsText = 14303;
// Nine: pasted numbers beyond this count are not taken.
constexpr std::size_t kPrimaryCount = H::kPrimaryBoxes.size();

// Controls for entering the primaries by value; State enables them only while the shown mode is by
// values.
bool IsValueControl(int id)
{
    return id == H::kCopy || id == H::kPaste || id == H::kParameterText ||
           std::find(H::kPrimaryBoxes.begin(), H::kPrimaryBoxes.end(), id) != H::kPrimaryBoxes.end();
}

// Controls for choosing an RGBW item; State enables them only while the shown mode is by item.
bool IsItemControl(int id) { return id == H::kItemText || id == H::kItemSelect || id == H::kItems; }

}  // namespace

// CheckParameters runs first so the parameter text has a status. ShowItemInfo then resolves the
// stored item to a position, writes its static id back, checks it and sets shownMode_ through
// UpdateControls. The RGBW item list is built last.
HSV_BasePropLogic::HSV_BasePropLogic(const HsvBasePropRequest& request)
    : base_(request.base),
      caption_(request.caption),
      diagram_(request.diagram),
      numberByStaticId_(request.numberByStaticId)
{
    CheckParameters();
    position_ = ItemPositionOf(diagram_, base_.hsvBaseItem);
    ShowItemInfo();
    items_ = ListBaseItems(diagram_, numberByStaticId_, request.ownId, RgbwBaseKinds());
}

BaseControlState HSV_BasePropLogic::State(int id) const
{
    BaseControlState state;
    const int mode = base_.hsvBaseKind;
    // Until mode 0 or 1 has been shown, both groups keep the default enabled state.
    if (shownMode_) {
        if (IsValueControl(id)) {
            state.enabled = *shownMode_ == RelativeSystemBase::kHsvDval;
        } else if (IsItemControl(id)) {
            state.enabled = *shownMode_ == RelativeSystemBase::kHsvRgbOnRgbw;
        }
    }
    switch (id) {
    case kByValues:
        state.text = LoadResString(kByValuesString);
        state.checked = shownMode_ == RelativeSystemBase::kHsvDval;
        break;
    case kByItem:
        state.text = LoadResString(kByItemString);
        state.checked = shownMode_ == RelativeSystemBase::kHsvRgbOnRgbw;
        break;
    case kCopy:
        state.text = "Copy";
        break;
    case kPaste:
        state.text = "Paste";
        break;
    case kParameterText:
        state.text = parametersOk_ ? " parameter OK" : " parameter NG";
        // Red marks a failure only in the base kind that uses it: bad primaries under by values, a
        // bad item under by item.
        state.red = mode == RelativeSystemBase::kHsvDval && !parametersOk_;
        break;
    case kItemText:
        state.text = itemText_;
        state.red = mode == RelativeSystemBase::kHsvRgbOnRgbw && !itemOk_;
        break;
    case kItemSelect:
        state.text = "Item Select";
        break;
    case kGammaGroup:
        state.text = LoadResString(kGammaGroupString);
        break;
    case kSrgb:
        state.text = "sRGB";
        // hsvTransferForm values 0, 1 and 2 select sRGB, 2.2 and the typed value, matching
        // OnGammaForm.
        state.checked = base_.hsvTransferForm == 0;
        break;
    case kGamma22:
        state.text = "2.2";
        state.checked = base_.hsvTransferForm == 1;
        break;
    case kGammaValue:
        state.text = "value";
        state.checked = base_.hsvTransferForm == 2;
        break;
    case kGammaBox:
        state.enabled = base_.hsvTransferForm == 2;
        break;
    case kValueFollows:
        state.text = LoadResString(kValueFollowsText);
        state.enabled = false;
        break;
    default:
        break;
    }
    return state;
}

void HSV_BasePropLogic::OnByValues()
{
    // Switching mode rechecks only the source that mode uses, then refreshes the shown mode.
    base_.hsvBaseKind = RelativeSystemBase::kHsvDval;
    CheckParameters();
    UpdateControls();
}

void HSV_BasePropLogic::OnByItem()
{
    base_.hsvBaseKind = RelativeSystemBase::kHsvRgbOnRgbw;
    CheckItem();
    UpdateControls();
}

std::string HSV_BasePropLogic::CopyText() const
{
    const auto& p = base_.primaries;
    // Example: primaries 1 to 9 give "1\t2\t3\n4\t5\t6\n7\t8\t9", with no line end after B.
    return CFormat("%.15g\t%.15g\t%.15g\n", p[0], p[1], p[2]) + CFormat("%.15g\t%.15g\t%.15g\n", p[3], p[4], p[5]) +
           CFormat("%.15g\t%.15g\t%.15g", p[6], p[7], p[8]);
}

void HSV_BasePropLogic::OnCopy() const { SetClipboardText(CopyText()); }

void HSV_BasePropLogic::OnPaste()
{
    const std::optional<PastedNumbers> numbers = NumbersToPaste();
    if (!numbers) {
        return;
    }
    // Fewer than nine numbers fill the first boxes and keep the rest, and extra numbers are
    // dropped. Example: four numbers replace the X, Y, Z of R and the X of G.
    std::copy_n(numbers->values.begin(), std::min(numbers->values.size(), kPrimaryCount), base_.primaries.begin());
    CheckParameters();
    SayNumbersTaken(*numbers, kPrimaryCount, MissingValues::Kept);
}

void HSV_BasePropLogic::OnItemSelect(int row)
{
    // A negative row (no selection) or one past the list is ignored.
    if (row < 0 || row >= static_cast<int>(items_.rows.size())) {
        return;
    }
    position_ = items_.rows[static_cast<std::size_t>(row)].itemIndex;
    ShowItemInfo();
}

void HSV_BasePropLogic::OnGammaForm(int radio)
{
    // Any radio id other than sRGB and 2.2 selects the typed value.
    base_.hsvTransferForm = radio == kSrgb ? 0 : radio == kGamma22 ? 1 : 2;
}

void HSV_BasePropLogic::CheckParameters()
{
    const auto& p = base_.primaries;
    ColorSystemExchange engine;
    // The primaries count as valid when the exchange engine accepts them as R, G and B with an
    // empty fourth argument; only the result is kept.
    parametersOk_ = engine.SetRgbPrimaries({p[0], p[1], p[2]}, {p[3], p[4], p[5]}, {p[6], p[7], p[8]}, {});
}

void HSV_BasePropLogic::CheckItem() { itemOk_ = CheckBase(diagram_, base_, kScaleHsvCylinder); }

void HSV_BasePropLogic::ShowItemInfo()
{
    const int id = StaticIdAt(diagram_, position_);
    // A negative static id leaves the stored item as it was.
    if (id >= 0) {
        base_.hsvBaseItem = id;
    }
    itemText_ = ItemNumberText(diagram_, position_, numberByStaticId_, "Item No.=%d\n");
    CheckItem();
    // CheckBase with the HSV cylinder scale gives the item verdict. An accepted item that has a
    // static id but no luminance gets a warning instead of OK.
    if (!itemOk_) {
        itemText_ += "\n\n Item NG";
    } else if (id >= 0 && !ItemHasLuminance(diagram_, position_)) {
        itemText_ += "\n this data has no luminace.";
    } else {
        itemText_ += "\n\n Item OK";
    }
    UpdateControls();
}

void HSV_BasePropLogic::UpdateControls()
{
    const int mode = base_.hsvBaseKind;
    // Other base kinds leave shownMode_ unchanged, so the controls keep showing the last of the
    // two modes.
    if (mode == RelativeSystemBase::kHsvDval || mode == RelativeSystemBase::kHsvRgbOnRgbw) {
        shownMode_ = mode;
    }
}

}  // namespace Brisol
