#pragma once
// What the save option dialog decides: the backup switch, and the no-question switch, which is
// shown only while the backup is on and keeps its value while hidden.
#include "dialogs/option/OptionForm.h"
#include "dialogs/option/OptionValues.h"

namespace Brisol {

class DataSaveOptionDlgLogic final : public OptionForm {
public:
    static constexpr int kCreateBackup = 1075;
    static constexpr int kForceOverwrite = 1076;

    explicit DataSaveOptionDlgLogic(const DataSaveOptionValues& values) : values_(values) {}

    std::string Caption() const override { return "save option"; }
    std::vector<OptionControl> Controls() const override;
    bool Checked(int id) const override;
    bool Enabled(int id) const override { return Shown(id); }
    bool Shown(int id) const override { return id != kForceOverwrite || values_.createBackup; }
    OptionClickEnd OnClicked(int id) override;

    const DataSaveOptionValues& Values() const { return values_; }

private:
    DataSaveOptionValues values_;
};

}  // namespace Brisol
