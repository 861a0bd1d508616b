// The user-form dialog: per form file a group with its apply switch, a load and a save button.
#include "dialogs/option/EditNewdataDlgLogic.h"

#include "core/StringTable.h"
#include "model/IsJapaneseUi.h"

namespace Brisol {

namespace {

// The buttons that end the dialog and the action each gives.
constexpr RadioValue kFileButtons[] = {
    {1260, 0}, {1261, 1}, {1264, 2}, {1265, 3}, {1262, 4}, {1263, 5},
};

// Ties a group box, its apply switch, its load and save buttons, and the EditNewdataValues flag
// that the switch toggles.
struct FormGroup {
    int group;
    unsigned caption;
    int apply;
    int load;
    int save;
    bool EditNewdataValues::*flag;
};

// This order sets the order of the groups in Controls. Each group's load and save ids also appear
// in kFileButtons; for example, new-item load (1264) gives action 2.
constexpr FormGroup kGroups[] = {
    {EditNewdataDlgLogic::kNewDataGroup, 361, EditNewdataDlgLogic::kApplyNewData, 1260, 1261,
     &EditNewdataValues::applyNewDataForm},
    {EditNewdataDlgLogic::kNewItemGroup, 362, EditNewdataDlgLogic::kApplyNewItem, 1264, 1265,
     &EditNewdataValues::applyNewItemForm},
    {EditNewdataDlgLogic::kPresetGroup, 363, EditNewdataDlgLogic::kApplyPreset, 1262, 1263,
     &EditNewdataValues::applyPresetForm},
};

// Linear search; it returns null for any id that is not an apply switch.
const FormGroup* GroupOfSwitch(int id)
{
    for (const FormGroup& group : kGroups) {
        if (group.apply == id) {
            return &group;
        }
    }
    return nullptr;
}

}  // namespace

EditNewdataDlgLogic::EditNewdataDlgLogic(const EditNewdataValues& values) : values_(values)
{
    // The action starts as plain OK, so ending with OK without pressing a file button reports 6.
    values_.action = kPlainOk;
}

std::vector<OptionControl> EditNewdataDlgLogic::Controls() const
{
    // Each group adds four controls and the note comes last, 13 controls in all.
    std::vector<OptionControl> controls;
    for (const FormGroup& group : kGroups) {
        controls.push_back({group.group, OptionControlKind::Group, LoadResString(group.caption)});
        controls.push_back({group.apply, OptionControlKind::Check, LoadResString(364)});
        controls.push_back({group.load, OptionControlKind::Button, LoadResString(365)});
        controls.push_back({group.save, OptionControlKind::Button, LoadResString(366)});
    }
    controls.push_back(
        {kNote, OptionControlKind::Label,
         IsJapaneseUi() ? "注意：\n   有効／無効の切り替えは即時反映しますが、設定ファイルは起動時に読み込まれるため、"
                          "保存しただけでは反映されません（Velkoraの再起動必要）。"
                        : "Note:\n    enabling / disabling will immediately reflect, but because the configuration "
                          "file is read at startup, it does not reflect only saved."});
    return controls;
}

bool EditNewdataDlgLogic::Checked(int id) const
{
    const FormGroup* group = GroupOfSwitch(id);
    // Ids without a switch read false.
    return group != nullptr && values_.*group->flag;
}

OptionClickEnd EditNewdataDlgLogic::OnClicked(int id)
{
    // Switches are tested before file buttons; a toggle keeps the dialog open.
    if (const FormGroup* group = GroupOfSwitch(id)) {
        values_.*group->flag = !(values_.*group->flag);
        return OptionClickEnd::None;
    }
    if (const RadioValue* button = FindRadio(kFileButtons, id)) {
        // A file button records its action and closes the dialog as OK; save preset (1263) gives
        // 5.
        values_.action = button->value;
        return OptionClickEnd::Ok;
    }
    return OptionClickEnd::None;
}

}  // namespace Brisol
