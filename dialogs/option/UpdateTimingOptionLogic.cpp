// The update timing dialog: three rule radios and two check boxes.
#include "dialogs/option/UpdateTimingOptionLogic.h"

#include "core/StringTable.h"

namespace Brisol {

namespace {

// Maps each rule radio to the stored updateRule value. Checked and OnClicked both look up this
// table, so a rule outside 1, 0 and -1 matches no radio and stays as it is until a radio is
// clicked.
constexpr RadioValue kRules[] = {
    {UpdateTimingOptionLogic::kAlways, 1},
    {UpdateTimingOptionLogic::kStandard, 0},
    {UpdateTimingOptionLogic::kByButton, -1},
};

}  // namespace

std::vector<OptionControl> UpdateTimingOptionLogic::Controls() const
{
    return {
        {kRuleLabel, OptionControlKind::Label, LoadResString(120)},
        {kAlways, OptionControlKind::Radio, LoadResString(117)},
        {kStandard, OptionControlKind::Radio, LoadResString(118)},
        {kByButton, OptionControlKind::Radio, LoadResString(119)},
        {kUndoLabel, OptionControlKind::Label, LoadResString(121)},
        {kUndoCheck, OptionControlKind::Check, LoadResString(116)},
        {kListLabel, OptionControlKind::Label, LoadResString(372)},
        {kKeepSelection, OptionControlKind::Check, LoadResString(371)},
    };
}

bool UpdateTimingOptionLogic::Checked(int id) const
{
    if (id == kUndoCheck) {
        return values_.undoCheck;
    }
    if (id == kKeepSelection) {
        return values_.selectAfterInsert;
    }
    // Id 0 is never reported checked, whatever RadioOf answers for the stored rule.
    return id != 0 && RadioOf(kRules, values_.updateRule) == id;
}

// Each check box flips its flag and each rule radio stores its table value. Any other id changes
// nothing, and every click ends with None.
OptionClickEnd UpdateTimingOptionLogic::OnClicked(int id)
{
    if (id == kUndoCheck) {
        values_.undoCheck = !values_.undoCheck;
    } else if (id == kKeepSelection) {
        values_.selectAfterInsert = !values_.selectAfterInsert;
    } else if (const RadioValue* rule = FindRadio(kRules, id)) {
        values_.updateRule = rule->value;
    }
    return OptionClickEnd::None;
}

}  // namespace Brisol
