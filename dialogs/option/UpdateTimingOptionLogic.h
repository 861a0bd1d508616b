#pragma once
// What the update timing dialog decides: the screen update rule (1, 0 or -1; another rule checks no
// radio and goes back unchanged), the undo question and keeping the item list's selection.
#include "dialogs/option/OptionForm.h"
#include "dialogs/option/OptionValues.h"

namespace Brisol {

class UpdateTimingOptionLogic final : public OptionForm {
public:
    static constexpr int kRuleLabel = 1321;
    static constexpr int kAlways = 1318;
    static constexpr int kStandard = 1319;
    static constexpr int kByButton = 1320;
    static constexpr int kUndoLabel = 1322;
    static constexpr int kUndoCheck = 1075;
    static constexpr int kListLabel = 1323;
    static constexpr int kKeepSelection = 1077;

    explicit UpdateTimingOptionLogic(const UpdateTimingValues& values) : values_(values) {}

    std::string Caption() const override { return "Update timing"; }
    std::vector<OptionControl> Controls() const override;
    bool Checked(int id) const override;
    OptionClickEnd OnClicked(int id) override;

    const UpdateTimingValues& Values() const { return values_; }

private:
    UpdateTimingValues values_;
};

}  // namespace Brisol
