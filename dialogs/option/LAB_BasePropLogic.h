#pragma once
// What the L*a*b* base dialog decides: the base white given by values (typed, pasted or from a
// standard illuminant) or by the white of an RGBW item, whether that item's RGB serve as the
// primaries, and, for a graph area, the rule that lifts a chromaticity to a full colour.
#include <optional>
#include <string>
#include <vector>

#include "dialogs/NestedDialogPort.h"
#include "dialogs/option/BaseDialogParts.h"

namespace Brisol {

class LAB_BasePropLogic {
public:
    static constexpr int kGroup = 1572;
    static constexpr int kByValues = 1279;
    static constexpr int kByItemWhite = 1281;
    static constexpr int kXn = 1284;
    static constexpr int kYn = 1069;
    static constexpr int kZn = 1070;
    static constexpr int kCopy = 1262;
    static constexpr int kPaste = 1263;
    static constexpr int kParameterText = 1285;
    static constexpr int kIlluminantCaption = 1588;
    static constexpr int kIlluminants = 1502;
    static constexpr int kSet = 1501;
    static constexpr int kLevel100 = 1480;
    static constexpr int kLevel1 = 1481;
    static constexpr int kItemText = 1283;
    static constexpr int kItems = 1022;
    static constexpr int kItemSelect = 1260;
    static constexpr int kApplyRgb = 1075;
    static constexpr int kRuleCaption = 1328;
    static constexpr int kRules = 1301;
    static constexpr int kRuleText = 1286;
    static constexpr int kFactorSet = 1261;

    // Opens on a copy of the request's base: a stored rule shows at its list position (rules 2, 3
    // and 7 become 0, 6 becomes 4) and a base mode 1 becomes 2 with a message.
    LAB_BasePropLogic(const LabBasePropRequest& request, NestedDialogPort& nested);

    static std::string Caption() { return "CIE1976L*a*b*  Base TristimulusValue"; }
    static std::vector<std::string> RuleTexts();
    BaseControlState State(int id) const;
    // Xn, Yn and Zn (0 to 2), bound to the number boxes.
    double& Value(int index);
    const BaseItemList& Items() const { return items_; }
    int RulePosition() const { return rulePosition_; }

    void OnByValues();
    void OnByItemWhite();
    // A number box's text changed (the stored values are checked).
    void OnValueChanged() { CheckParameters(); }
    void OnCopy() const;
    void OnPaste();
    // "Set" with the illuminant at `line` (-1: none).
    void OnSet(int line);
    // "100" or " 1".
    void OnLevel(int radio);
    // "Item Select" with the item list's row `row` (-1: none).
    void OnItemSelect(int row);
    void OnApplyRgb(bool checked) { base_.applyRgb = checked; }
    // A rule list selection; position 4 or none selects the current rule's position again.
    void OnRuleSelected(int position);
    // Opens the lightness factors; true when they were taken.
    bool OnFactorSet();

    const RelativeSystemBase& Answer() const { return base_; }

private:
    void CheckParameters();
    void CheckItem();
    void ShowItemInfo();
    void ShowRuleText();
    void ApplyRuleIndex(int position);
    void UpdateControls();

    NestedDialogPort& nested_;
    RelativeSystemBase base_;
    ChromaticityFigure* diagram_;
    bool numberByStaticId_;
    bool transformControls_;
    BaseItemList items_;
    int position_ = -1;
    double level_ = 1.0;
    int levelRadio_ = 0;  // none checked
    bool parametersOk_ = false;
    bool itemOk_ = false;
    bool noRgbCondition_ = false;
    int rulePosition_ = 0;
    std::string itemText_;
    std::string ruleText_;
    // The base mode whose control states show; none until a mode of 0 to 2 was shown.
    std::optional<int> shownMode_;
};

}  // namespace Brisol
