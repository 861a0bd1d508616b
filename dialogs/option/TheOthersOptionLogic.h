#pragma once
// What the "etc." dialog decides: five switches, the line-pattern interval (a stored size outside 0
// to 2 shows "Middle" and goes back as 1) and the dialogs' background: the fixed-colour switch
// enables the two colour buttons and the dialog previews both at once. "Edit the Color" opens the
// solid colour dialog, greyed while that dialog is missing.
#include "dialogs/NestedDialogPort.h"
#include "dialogs/option/OptionForm.h"
#include "dialogs/option/OptionValues.h"

namespace Brisol {

class TheOthersOptionLogic final : public OptionForm {
public:
    static constexpr int kDithering = 1076;
    static constexpr int kRandomMarker = 1267;
    static constexpr int kBitmapDefault = 1268;
    static constexpr int kPngCopy = 1273;
    static constexpr int kIdealNumber = 1269;
    static constexpr int kPatternGroup = 1446;
    static constexpr int kShort = 1440;
    static constexpr int kMiddle = 1441;
    static constexpr int kLong = 1442;
    static constexpr int kColourGroup = 1370;
    static constexpr int kColourFixed = 1271;
    static constexpr int kEditColour = 1260;
    static constexpr int kCustom = 1261;
    static constexpr unsigned long kCustomColour = 0xFAF0E6;

    TheOthersOptionLogic(const TheOthersValues& values, NestedDialogPort& nested);

    std::string Caption() const override { return "etc."; }
    std::vector<OptionControl> Controls() const override;
    bool Checked(int id) const override;
    bool Enabled(int id) const override;
    OptionClickEnd OnClicked(int id) override;
    std::optional<DialogBackground> Preview() const override;

    const TheOthersValues& Values() const { return values_; }

private:
    TheOthersValues values_;
    NestedDialogPort& nested_;
};

}  // namespace Brisol
