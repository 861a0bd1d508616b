#pragma once
// What the settings-store dialog decides: the registry (Qt's native store) or the INI file for the
// next start, with its texts in the user interface's language.
#include "dialogs/option/OptionForm.h"

namespace Brisol {

class InitialSetSelectLogic final : public OptionForm {
public:
    static constexpr int kTitle = 1545;
    static constexpr int kNote = 1544;
    static constexpr int kRegistry = 1542;
    static constexpr int kIniFile = 1543;

    explicit InitialSetSelectLogic(bool registry) : registry_(registry) {}

    std::string Caption() const override { return "Save the setting Velkora"; }
    std::vector<OptionControl> Controls() const override;
    bool Checked(int id) const override { return id == kRegistry ? registry_ : id == kIniFile && !registry_; }
    OptionClickEnd OnClicked(int id) override;

    bool Registry() const { return registry_; }

private:
    bool registry_;
};

}  // namespace Brisol
