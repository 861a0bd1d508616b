#pragma once
// What the intra-space fill dialog of an RGBW item decides: the colour space the fill takes, three
// paint rules and the gamma form with its value.
#include <string>

#include "controls/EditBoxLogic.h"
#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class RGBpaintConditionLogic {
public:
    static constexpr int kLightnessFixed = 1075;
    static constexpr int kHatch = 1076;
    static constexpr int kMaximumLuminance = 1077;
    static constexpr int kGammaSrgb = 1357;
    static constexpr int kGamma22 = 1358;
    static constexpr int kGammaValueRadio = 1359;
    static constexpr int kGammaBox = 1360;
    static constexpr int kSpaceDefault = 1361;
    static constexpr int kSpaceGraphArea = 1362;
    static constexpr int kSpaceItem = 1363;
    static constexpr int kSpaceGroup = 1364;
    static constexpr int kGammaGroup = 1365;

    explicit RGBpaintConditionLogic(const IntraSpaceRecord& request);
    RGBpaintConditionLogic(const RGBpaintConditionLogic&) = delete;
    RGBpaintConditionLogic& operator=(const RGBpaintConditionLogic&) = delete;

    // "Intra Space " and the text of "Color setting".
    static std::string Caption();
    static std::string ControlText(int id);
    bool Checked(int id) const;
    // The gamma box only for the form "gamma value".
    bool Enabled(int id) const { return id != kGammaBox || record_.gammaForm == 2; }

    void OnRadio(int id);
    // The checks are read at OK.
    void OnOk(bool lightnessFixed, bool hatch, bool maximumLuminance);

    // The gamma box, bound to the gamma value: not negative, "%6.4f".
    FloatEditBoxLogic gammaBox;
    const IntraSpaceRecord& Answer() const { return record_; }

private:
    IntraSpaceRecord record_;
};

}  // namespace Brisol
