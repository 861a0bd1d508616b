#pragma once
// The size error dialog: an image could only be made smaller than asked; it shows the reduction
// factor and the size it can make and asks Yes (go on at that size) or No.
#include "dialogs/option/OptionForm.h"

namespace Brisol {

class ReduceSizeBmpDlgLogic final : public OptionForm {
public:
    static constexpr int kFailed = 1349;
    static constexpr int kFactor = 1350;
    static constexpr int kSize = 1351;
    static constexpr int kQuestion = 1352;

    ReduceSizeBmpDlgLogic(double factor, int width, int height) : factor_(factor), width_(width), height_(height) {}

    std::string Caption() const override { return "Size error"; }
    std::vector<OptionControl> Controls() const override;
    bool AsksYesNo() const override { return true; }

private:
    double factor_;
    int width_;
    int height_;
};

}  // namespace Brisol
