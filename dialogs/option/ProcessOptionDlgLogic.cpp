// The processing dialog: radios of the worker rule and priority, the precision check box.
#include "dialogs/option/ProcessOptionDlgLogic.h"

#include "core/StringTable.h"
#include "model/IsJapaneseUi.h"

namespace Brisol {

namespace {

// The worker-rule radios, each with the value it stores in calcThreadLimit. They are listed in
// display order, not value order. Checked and OnClicked both search this one table.
constexpr RadioValue kRules[] = {
    {ProcessOptionDlgLogic::kAllCores, 4},
    {ProcessOptionDlgLogic::kCoresLessOne, 2},
    {ProcessOptionDlgLogic::kHalfCores, 3},
    {ProcessOptionDlgLogic::kOneThread, 1},
};

// The priority radios, each with the calcThreadPriority value it stands for, running from 1 down
// to -2.
constexpr RadioValue kPriorities[] = {
    {ProcessOptionDlgLogic::kHigh, 1},
    {ProcessOptionDlgLogic::kNormal, 0},
    {ProcessOptionDlgLogic::kLow, -1},
    {ProcessOptionDlgLogic::kVeryLow, -2},
};

}  // namespace

// Reading order matters, because each group frames the controls after it up to the next group.
// Each "default -->" label (id 0) is followed by a sameRow radio, so the label sits beside the
// default radio: CPU core - 1 (value 2) and Normal (value 0). The priority group goes in the right
// column.
std::vector<OptionControl> ProcessOptionDlgLogic::Controls() const
{
    // Only the group captions and the note follow the UI language. The radio captions are the same
    // in both.
    const bool japanese = IsJapaneseUi();
    return {
        {kThreadGroup, OptionControlKind::Group, japanese ? "スレッドの数" : "number of threads"},
        {kAllCores, OptionControlKind::Radio, "CPU core"},
        {0, OptionControlKind::Label, "default -->"},
        {kCoresLessOne, OptionControlKind::Radio, "CPU core - 1", true},
        {kHalfCores, OptionControlKind::Radio, "CPU core / 2"},
        {kOneThread, OptionControlKind::Radio, "always 1"},
        {kPriorityGroup, OptionControlKind::Group, japanese ? "スレッドの優先度" : "Priority of the thread", false, 1},
        {kHigh, OptionControlKind::Radio, "High"},
        {0, OptionControlKind::Label, "default -->"},
        {kNormal, OptionControlKind::Radio, "Normal", true},
        {kLow, OptionControlKind::Radio, "Low"},
        {kVeryLow, OptionControlKind::Radio, "Very low"},
        {kNote, OptionControlKind::Label,
         japanese ? "繰り返し計算の一部をマルチスレッド化しています\n マルチスレッドの並列化数と優先順位を設定します。\n "
                    "特に問題が無い限り、defaultの設定でお使いください。"
                  : "I have been multi-threaded part of the iterative calculation.\n I set the priority and the number of "
                    "parallel multi-threaded. \n As long as there is no problem, please use the default setting in "
                    "particular."},
        {kHiPrecision, OptionControlKind::Check, LoadResString(138)},
    };
}

// The check box is tested first because its id is in neither table. Any id found in no table,
// including the groups and labels, reads as unchecked.
bool ProcessOptionDlgLogic::Checked(int id) const
{
    if (id == kHiPrecision) {
        return values_.hiPrecision;
    }
    // A radio is checked when its value equals the stored one, so a stored limit outside 1 to 4
    // leaves every worker radio unchecked.
    if (const RadioValue* rule = FindRadio(kRules, id)) {
        return rule->value == values_.calcThreadLimit;
    }
    const RadioValue* priority = FindRadio(kPriorities, id);
    return priority != nullptr && priority->value == values_.calcThreadPriority;
}

// Each click takes effect at once: the check box toggles and a radio stores its value. Other ids
// change nothing, and no click ends the dialog.
OptionClickEnd ProcessOptionDlgLogic::OnClicked(int id)
{
    if (id == kHiPrecision) {
        values_.hiPrecision = !values_.hiPrecision;
    } else if (const RadioValue* rule = FindRadio(kRules, id)) {
        values_.calcThreadLimit = rule->value;
    } else if (const RadioValue* priority = FindRadio(kPriorities, id)) {
        values_.calcThreadPriority = priority->value;
    }
    return OptionClickEnd::None;
}

}  // namespace Brisol
