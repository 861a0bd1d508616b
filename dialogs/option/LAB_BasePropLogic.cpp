// The L*a*b* base dialog's decisions, on a working copy of the base.
#include "dialogs/option/LAB_BasePropLogic.h"

#include <array>

#include "core/ScaleType.h"
#include "core/StringTable.h"
#include "dialogs/item/ReferenceWhiteEdit.h"
#include "items/StandardLuminance.h"
#include "model/IsJapaneseUi.h"
#include "model/OptionNameTables.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using L = LAB_BasePropLogic;

// String-table ids for the RGB check box, the illuminant caption, and the Japanese texts of the
// group, both radios and the rule caption.
constexpr unsigned kApplyRgbString = 326;
constexpr unsigned kIlluminantString = 409;
constexpr unsigned kGroupJapanese = 526;
constexpr unsigned kByValuesJapanese = 527;
constexpr unsigned kByItemWhiteJapanese = 528;
constexpr unsigned kRuleCaptionJapanese = 529;

// The lightness rule of each list position.
constexpr std::array<int, 5> kRuleOfPosition = {0, 1, 4, 5, 8};
// Rule 8 sits at list position 4 (kRuleOfPosition[4]). Only this rule has a factor dialog, and
// OnRuleSelected refuses its position.
constexpr int kFactorRule = 8;
constexpr int kFactorPosition = 4;

// Inverse of kRuleOfPosition. Rules 4 and 6 share position 2, and unlisted rules fall to position
// 0. Example: a stored rule 6 maps to position 2, and ApplyRuleIndex then stores
// kRuleOfPosition[2], which is 4.
int PositionOfRule(int rule)
{
    switch (rule) {
    case 1:
        return 1;
    case 4:
    case 6:
        return 2;
    case 5:
        return 3;
    case 8:
        return 4;
    default:
        return 0;
    }
}

std::string RuleDescription(int position)
{
    switch (position) {
    case 0:
        return "No Transformation";
    case 1:
        return "Lightness L* = constant value";
    case 2:
    // Positions 2 and 3 both need an RGBW item, so they share one description.
    case 3:
        return "RGBW Item\n three primary colors";
    case 4:
        return "Set gradient of lightness by \"set factor\" button.";
    default:
        return {};
    }
}

// Controls that take part only when the base is given by values: the XYZ boxes, copy and paste,
// and the illuminant and level controls.
bool IsValueControl(int id)
{
    switch (id) {
    case L::kParameterText:
    case L::kXn:
    case L::kYn:
    case L::kZn:
    case L::kSet:
    case L::kPaste:
    case L::kCopy:
    case L::kIlluminants:
    case L::kLevel100:
    case L::kLevel1:
        return true;
    default:
        return false;
    }
}

// Controls that take part only when the base comes from an RGBW item.
bool IsItemControl(int id)
{
    return id == L::kItemText || id == L::kItemSelect || id == L::kApplyRgb || id == L::kItems;
}

}  // namespace

LAB_BasePropLogic::LAB_BasePropLogic(const LabBasePropRequest& request, NestedDialogPort& nested)
    : nested_(nested),
      base_(request.base),
      diagram_(request.diagram),
      numberByStaticId_(request.numberByStaticId),
      transformControls_(request.transformControls)
{
    // Checked first so that the parameter text reflects the incoming white before anything else
    // changes.
    CheckParameters();
    if (base_.labBaseKind == RelativeSystemBase::kLabRgbOnRgbw) {
        base_.labBaseKind = RelativeSystemBase::kLabWhiteOnRgbw;
        ShowMessageBox(IsJapaneseUi() ? "Labの基準値の取得　RGBWアイテムのR+G+B　の設定を　RGBWアイテムのWに書き換えました"
                                      : "Base tristimulus by RGBW Item\n change \n     (use W=R+G+B)\n      --> (W = "
                                        "white of the RGBW)");
    }
    // This normalises the stored rule to one of the list's rules, and it refreshes the rule text.
    ApplyRuleIndex(PositionOfRule(base_.gainMethod));
    // ShowItemInfo may replace baseItem with the id found at this position, checks the item, and
    // sets shownMode_ through UpdateControls.
    position_ = ItemPositionOf(diagram_, base_.baseItem);
    ShowItemInfo();
    // The list holds the RGBW base kinds and leaves out the dialog's own item (request.ownId).
    items_ = ListBaseItems(diagram_, numberByStaticId_, request.ownId, RgbwBaseKinds());
    const double luminance = GetStandardLuminance();
    // The level radio is preselected only when the standard luminance is exactly 1 or 100.
    // Otherwise no radio is checked and level_ stays 1.0.
    if (luminance == 1.0 || luminance == 100.0) {
        OnLevel(luminance == 1.0 ? kLevel1 : kLevel100);
    }
    UpdateControls();
}

std::vector<std::string> LAB_BasePropLogic::RuleTexts()
{
    return {kLabBaseTransformNames.begin(), kLabBaseTransformNames.end()};
}

BaseControlState LAB_BasePropLogic::State(int id) const
{
    BaseControlState state;
    const int mode = base_.labBaseKind;
    // Until shownMode_ holds a mode, value and item controls keep the enabled default of
    // BaseControlState.
    if (shownMode_) {
        if (IsValueControl(id)) {
            state.enabled = *shownMode_ == RelativeSystemBase::kLabDval;
        } else if (IsItemControl(id)) {
            // Item controls are enabled for either RGBW mode, but the item text only for the
            // RGBW-white mode.
            state.enabled = *shownMode_ != RelativeSystemBase::kLabDval &&
                            (id != kItemText || *shownMode_ == RelativeSystemBase::kLabWhiteOnRgbw);
        }
    }
    const bool japanese = IsJapaneseUi();
    switch (id) {
    case kGroup:
        state.text = japanese ? LoadResString(kGroupJapanese) : "Set Base Tristimulus Value";
        break;
    case kByValues:
        state.text = japanese ? LoadResString(kByValuesJapanese) : "These values are specified";
        // An empty shownMode_ compares unequal, so neither radio is checked.
        state.checked = shownMode_ == RelativeSystemBase::kLabDval;
        break;
    case kByItemWhite:
        state.text = japanese ? LoadResString(kByItemWhiteJapanese) : "Apply White of RGBW Item ";
        state.checked = shownMode_ == RelativeSystemBase::kLabWhiteOnRgbw;
        break;
    case kCopy:
        state.text = "Copy";
        break;
    case kPaste:
        state.text = "Paste";
        break;
    case kParameterText:
        state.text = parametersOk_ ? " parameter OK" : " parameter NG";
        // Red follows the current base kind rather than shownMode_. It marks a zero component only
        // while values are in use.
        state.red = mode == RelativeSystemBase::kLabDval && !parametersOk_;
        break;
    case kIlluminantCaption:
        state.text = LoadResString(kIlluminantString);
        break;
    case kSet:
        state.text = "Set";
        break;
    case kLevel100:
        state.text = "100";
        state.checked = levelRadio_ == kLevel100;
        break;
    case kLevel1:
        state.text = " 1";
        state.checked = levelRadio_ == kLevel1;
        break;
    case kItemText:
        state.text = itemText_;
        state.red = mode == RelativeSystemBase::kLabWhiteOnRgbw && !itemOk_;
        break;
    case kItemSelect:
        state.text = "Item\n Select";
        break;
    case kApplyRgb:
        state.text = LoadResString(kApplyRgbString);
        state.checked = base_.applyRgb;
        break;
    case kRuleCaption:
        state.text = japanese ? LoadResString(kRuleCaptionJapanese)
                              : "Set the rule of\n coordinate system transformation\n( Chroma only -> Chroma+Luminance )";
        state.visible = state.enabled = transformControls_;
        break;
    case kRules:
        state.visible = state.enabled = transformControls_;
        break;
    case kRuleText:
        state.text = ruleText_;
        state.red = noRgbCondition_;
        state.visible = state.enabled = transformControls_;
        break;
    case kFactorSet:
        state.text = "factor set";
        // The factor button shows only with the transform controls on, with rule 8 chosen, and
        // when the nested factor dialog exists.
        state.visible = state.enabled =
            transformControls_ && base_.gainMethod == kFactorRule && nested_.Exists(NestedDialog::LabLightFactor);
        break;
    default:
        break;
    }
    return state;
}

double& LAB_BasePropLogic::Value(int index)
{
    // Any index other than 0 or 1 yields Z. The reference lets the number boxes write the base
    // directly, and OnValueChanged then re-checks it.
    return index == 0 ? base_.whiteX : index == 1 ? base_.whiteY : base_.whiteZ;
}

void LAB_BasePropLogic::OnByValues()
{
    base_.labBaseKind = RelativeSystemBase::kLabDval;
    // The rule text is refreshed because leaving the RGBW modes can raise the "No RGB condition"
    // warning.
    ShowRuleText();
    UpdateControls();
    CheckParameters();
}

void LAB_BasePropLogic::OnByItemWhite()
{
    base_.labBaseKind = RelativeSystemBase::kLabWhiteOnRgbw;
    // The item is checked before the redraw so that the item text's red state matches the new
    // mode.
    CheckItem();
    ShowRuleText();
    UpdateControls();
}

void LAB_BasePropLogic::OnCopy() const { CopyWhite({base_.whiteX, base_.whiteY, base_.whiteZ}); }

void LAB_BasePropLogic::OnPaste()
{
    WhiteXyz white{base_.whiteX, base_.whiteY, base_.whiteZ};
    // The paste goes into a local copy first, so only a positive result from PasteWhite changes
    // the base.
    if (PasteWhite(white) > 0) {
        base_.whiteX = white[0];
        base_.whiteY = white[1];
        base_.whiteZ = white[2];
        CheckParameters();
    }
}

void LAB_BasePropLogic::OnSet(int line)
{
    WhiteXyz white{};
    // The illuminant white is scaled by level_, which is 1.0 unless the "100" radio was chosen.
    if (SetIlluminantWhite(line, level_, white)) {
        base_.whiteX = white[0];
        base_.whiteY = white[1];
        base_.whiteZ = white[2];
        CheckParameters();
    }
}

void LAB_BasePropLogic::OnLevel(int radio)
{
    levelRadio_ = radio;
    // Any radio other than kLevel100 gives level 1.0.
    level_ = radio == kLevel100 ? 100.0 : 1.0;
}

void LAB_BasePropLogic::OnItemSelect(int row)
{
    // A row of -1 or past the list's end is ignored. A valid row maps to the item's position in
    // the diagram through itemIndex.
    if (row < 0 || row >= static_cast<int>(items_.rows.size())) {
        return;
    }
    position_ = items_.rows[static_cast<std::size_t>(row)].itemIndex;
    ShowItemInfo();
}

void LAB_BasePropLogic::OnRuleSelected(int position)
{
    // The factor position and out-of-range positions reselect the current rule. Example: a base
    // with rule 8 maps to position 4, so rule 8 stays. Rule 8 therefore cannot be newly chosen
    // from the list.
    if (position < 0 || position >= kFactorPosition) {
        position = PositionOfRule(base_.gainMethod);
    }
    ApplyRuleIndex(position);
}

bool LAB_BasePropLogic::OnFactorSet()
{
    // This uses the same visibility test as the button, so a hidden button opens nothing.
    if (!State(kFactorSet).enabled) {
        return false;
    }
    LabLightFactorRequest request;
    // The eight factors go out in this order and are read back at the same indices 0 to 7 below.
    request.factors.factors = {base_.equationA0, base_.equationB0, base_.cAA, base_.cAB,
                               base_.cBB,        base_.cA,         base_.cB,  base_.c0};
    request.factors.fromItem = base_.keepEquation;
    request.factors.itemId = base_.equationNumber;
    request.diagram = diagram_;
    request.numberByStaticId = numberByStaticId_;
    LabLightFactorRecord answer;
    if (!nested_.LabLightFactor(request, answer)) {
        return false;
    }
    const auto& f = answer.factors;
    base_.equationA0 = f[0];
    base_.equationB0 = f[1];
    base_.cAA = f[2];
    base_.cAB = f[3];
    base_.cBB = f[4];
    base_.cA = f[5];
    base_.cB = f[6];
    base_.c0 = f[7];
    base_.keepEquation = answer.fromItem;
    base_.equationNumber = answer.itemId;
    return true;
}

void LAB_BasePropLogic::CheckParameters()
{
    // Only a zero component fails. Negative values pass.
    parametersOk_ = base_.whiteX != 0.0 && base_.whiteY != 0.0 && base_.whiteZ != 0.0;
}

void LAB_BasePropLogic::CheckItem() { itemOk_ = CheckBase(diagram_, base_, kScaleLab); }

void LAB_BasePropLogic::ShowItemInfo()
{
    const int id = StaticIdAt(diagram_, position_);
    // With no item at position_ (id below 0), the previous baseItem is kept.
    if (id >= 0) {
        base_.baseItem = id;
    }
    itemText_ = ItemNumberText(diagram_, position_, numberByStaticId_, "Item No.=%d");
    CheckItem();
    // The luminance note is added only for an existing item that passed the check.
    if (itemOk_ && id >= 0 && !ItemHasLuminance(diagram_, position_)) {
        itemText_ += "\n this data has no luminace.";
    }
    itemText_ += itemOk_ ? "\n\n Item OK" : "\n\n Item NG";
    ShowRuleText();
    UpdateControls();
}

void LAB_BasePropLogic::ShowRuleText()
{
    const bool rgbwItemUsed = base_.labBaseKind == RelativeSystemBase::kLabRgbOnRgbw ||
                              base_.labBaseKind == RelativeSystemBase::kLabWhiteOnRgbw;
    // Positions 2 to 4 (rules 4, 5 and 8) need an RGBW base, so they are flagged while values are
    // in use.
    noRgbCondition_ = rulePosition_ >= 2 && rulePosition_ <= 4 && !rgbwItemUsed;
    ruleText_ = noRgbCondition_ ? "No RGB condition( virtual RGB only )" : RuleDescription(rulePosition_);
}

void LAB_BasePropLogic::ApplyRuleIndex(int position)
{
    // An out-of-range position keeps the rule as it was, but the text is still refreshed.
    if (position >= 0 && position < static_cast<int>(kRuleOfPosition.size())) {
        base_.gainMethod = kRuleOfPosition[static_cast<std::size_t>(position)];
        rulePosition_ = position;
    }
    ShowRuleText();
}

void LAB_BasePropLogic::UpdateControls()
{
    const int mode = base_.labBaseKind;
    // A mode outside the values-to-RGBW-white range leaves the previously shown mode in place.
    if (mode >= RelativeSystemBase::kLabDval && mode <= RelativeSystemBase::kLabWhiteOnRgbw) {
        shownMode_ = mode;
    }
}

}  // namespace Brisol
