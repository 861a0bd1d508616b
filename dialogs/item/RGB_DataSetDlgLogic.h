#pragma once
// What the RGB data dialog decides for RGB-level points: the maximum level of R, G and B, and
// through its two buttons the display primaries and the reference XYZ. It works on a copy of the
// item's settings that reaches the item only when it ends with OK.
#include <string>

#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class RGB_DataSetDlgLogic {
public:
    static constexpr int kRgbSystem = 1629;
    static constexpr int kRmax = 1630;
    static constexpr int kGmax = 1631;
    static constexpr int kBmax = 1632;
    static constexpr int kPrimariesText = 1633;
    static constexpr int kMaxText = 1634;
    static constexpr int kLabXyz = 1635;
    static constexpr int kNormalText = 1636;

    RGB_DataSetDlgLogic(const PointSystemRequest& request, NestedDialogPort& nested);

    std::string Caption() const;
    static std::string ControlText(int id);
    // A button whose dialog this build lacks is greyed.
    bool Enabled(int id) const;
    double& Maximum(int index) { return answer_.base.rgbLevelMax[static_cast<std::size_t>(index)]; }

    // The display primaries ("Display Color system"); true when that dialog ended with OK.
    bool OnRgbSystem();
    // The reference XYZ, the display white allowed; true on OK.
    bool OnLabXyz();

    const PointSystemAnswer& Answer() const { return answer_; }

private:
    PointSystemRequest request_;
    NestedDialogPort& nested_;
    PointSystemAnswer answer_;
};

}  // namespace Brisol
