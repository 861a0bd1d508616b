#pragma once
// What the processing dialog decides: the rule of the calculation workers' count, their priority
// and the high-precision switch of the visible-area paint, each set by its control at once.
#include "dialogs/option/OptionForm.h"
#include "dialogs/option/OptionValues.h"

namespace Brisol {

class ProcessOptionDlgLogic final : public OptionForm {
public:
    static constexpr int kThreadGroup = 1563;
    static constexpr int kAllCores = 1564;
    static constexpr int kCoresLessOne = 1557;
    static constexpr int kHalfCores = 1556;
    static constexpr int kOneThread = 1555;
    static constexpr int kPriorityGroup = 1562;
    static constexpr int kHigh = 1561;
    static constexpr int kNormal = 1560;
    static constexpr int kLow = 1558;
    static constexpr int kVeryLow = 1559;
    static constexpr int kNote = 1554;
    static constexpr int kHiPrecision = 1077;

    explicit ProcessOptionDlgLogic(const ProcessOptionValues& values) : values_(values) {}

    std::string Caption() const override { return "Process"; }
    std::vector<OptionControl> Controls() const override;
    bool Checked(int id) const override;
    OptionClickEnd OnClicked(int id) override;

    const ProcessOptionValues& Values() const { return values_; }

private:
    ProcessOptionValues values_;
};

}  // namespace Brisol
