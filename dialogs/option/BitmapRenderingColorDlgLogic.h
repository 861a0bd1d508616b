#pragma once
// The rendering colour space dialog: its two radios and its button, with no behaviour of their own.
#include "dialogs/option/OptionForm.h"

namespace Brisol {

class BitmapRenderingColorDlgLogic final : public OptionForm {
public:
    static constexpr int kSelfColour = 1611;
    static constexpr int kDesignation = 1612;
    static constexpr int kEditRgbw = 1260;

    std::string Caption() const override { return "Color space setting for Rendering"; }
    std::vector<OptionControl> Controls() const override
    {
        return {
            {kSelfColour, OptionControlKind::Radio, "self color"},
            {kDesignation, OptionControlKind::Radio, "designation"},
            {kEditRgbw, OptionControlKind::Button, "Edit RGBW"},
        };
    }
};

}  // namespace Brisol
