#pragma once
// What the input options dialog decides: the wheel's direction and zoom limit, the area-selection
// mode from its list and the fixed step beside it (enabled for the third mode only; 1e-8 to 1, a
// text that is not a number beeps and keeps the step). A mode outside the list shows its first
// entry and goes back unchanged unless another entry is chosen.
#include "dialogs/option/OptionForm.h"
#include "dialogs/option/OptionValues.h"

namespace Brisol {

class InputOptionDlgLogic final : public OptionForm {
public:
    static constexpr int kWheelLabel = 1323;
    static constexpr int kReverseWheel = 1075;
    static constexpr int kZoomLimit = 1076;
    static constexpr int kModeList = 1022;
    static constexpr int kStep = 1176;
    static constexpr int kSelectForm = 1213;
    static constexpr int kPasteForm = 1322;

    explicit InputOptionDlgLogic(const InputOptionValues& values);

    std::string Caption() const override { return "Input Option"; }
    std::vector<OptionControl> Controls() const override;
    bool Checked(int id) const override;
    bool Enabled(int id) const override;
    std::optional<std::string> Text(int id) const override;
    OptionClickEnd OnClicked(int id) override;
    void OnEditDone(int id, const std::string& text) override;
    std::vector<std::string> Entries(int id) const override;
    int Selection(int id) const override;
    void OnSelect(int id, int index) override;

    const InputOptionValues& Values() const { return values_; }

private:
    InputOptionValues values_;
    bool stepEnabled_;
};

}  // namespace Brisol
