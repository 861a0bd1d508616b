#pragma once
// What the user-form dialog decides: the three apply switches, and which form file to load or save
// after OK. Each load or save button ends the dialog as OK with its action; a plain OK gives the
// action 6, Cancel 7.
#include "dialogs/option/OptionForm.h"
#include "dialogs/option/OptionValues.h"

namespace Brisol {

class EditNewdataDlgLogic final : public OptionForm {
public:
    static constexpr int kPlainOk = 6;
    static constexpr int kCancelled = 7;

    static constexpr int kNewDataGroup = 1538;
    static constexpr int kNewItemGroup = 1540;
    static constexpr int kPresetGroup = 1539;
    static constexpr int kApplyNewData = 1075;
    static constexpr int kApplyNewItem = 1077;
    static constexpr int kApplyPreset = 1076;
    static constexpr int kNote = 1541;

    explicit EditNewdataDlgLogic(const EditNewdataValues& values);

    std::string Caption() const override { return "Apply to new data User Setting"; }
    std::vector<OptionControl> Controls() const override;
    bool Checked(int id) const override;
    OptionClickEnd OnClicked(int id) override;

    // Cancel: the action becomes 7.
    void OnCancel() override { values_.action = kCancelled; }
    const EditNewdataValues& Values() const { return values_; }

private:
    EditNewdataValues values_;
};

}  // namespace Brisol
