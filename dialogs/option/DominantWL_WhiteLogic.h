#pragma once
// What the dialog of the dominant-wavelength white point decides: the common white (1/3, 1/3) or
// a white the user specifies in the white position dialog.
#include <string>

#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class DominantWL_WhiteLogic {
public:
    static constexpr int kCommon = 1664;
    static constexpr int kCommonText = 1665;
    static constexpr int kSpecified = 1666;
    static constexpr int kSetWhite = 1667;
    static constexpr int kWhiteText = 1668;

    // A pair of 0 or exactly 1/3 in each coordinate counts as the common white.
    DominantWL_WhiteLogic(const DominantWlWhiteRequest& request, NestedDialogPort& nested);

    static std::string Caption() { return "White point of Dominant wave length"; }
    static std::string ControlText(int id);
    bool Checked(int id) const;
    // 1667 needs the specify radio and a white position dialog in this build.
    bool Enabled(int id) const;
    // 1668: " %6.4f , %6.4f"; the common radio leaves it as it was.
    const std::string& WhiteText() const { return whiteText_; }

    void OnCommon();
    void OnSpecified() { common_ = false; }
    // Opens the white position dialog on the pair; true when it ended with OK.
    bool OnSetWhite();

    DominantWlWhiteAnswer Answer() const { return {x_, y_}; }

private:
    void ShowWhite();

    NestedDialogPort& nested_;
    double x_;
    double y_;
    bool common_;
    std::string whiteText_;
};

}  // namespace Brisol
