#pragma once
// What the chromatic fill dialog decides: density and gain on their bars, the whitish centre, the
// mix ratio, the CIELAB clip, the paint white and (not for RGBW items) the centre mono colour.
#include <string>

#include "controls/BoundScrollBars.h"
#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class VisibleAreaPropDlgLogic {
public:
    static constexpr int kWhity = 1162;
    static constexpr int kGainBar = 1163;
    static constexpr int kGainText = 1164;
    static constexpr int kMonoColour = 1165;
    static constexpr int kWhiteText = 1238;
    static constexpr int kEditWhite = 1239;
    static constexpr int kCielabClip = 1251;
    static constexpr int kDensityBar = 1258;
    static constexpr int kDensityText = 1260;
    static constexpr int kMixNone = 1274;
    static constexpr int kMix1 = 1275;
    static constexpr int kMix2 = 1276;
    static constexpr int kDensityLevels = 4;

    VisibleAreaPropDlgLogic(const ChromaticFillRequest& request, NestedDialogPort& nested);

    static std::string Caption() { return "Chromatic Color"; }
    static std::string ControlText(int id);
    bool Checked(int id) const;
    // The gain bar needs a sound gain range; the white button the white position dialog.
    bool Enabled(int id) const;
    // 1165 is hidden for RGBW items.
    bool Visible(int id) const { return id != kMonoColour || !gamutItem_; }
    // 1164 the gain, 1260 the density level, 1238 the paint white.
    std::string Text(int id) const;

    const BdVScrollBar& GainBar() const { return gainBar_; }
    const BdVScrollBar& DensityBar() const { return densityBar_; }

    void OnGainScroll(ScrollCode code, int thumb);
    void OnDensityScroll(ScrollCode code, int thumb);
    void OnCheck(int id, bool on);
    void OnRadio(int id);
    // Opens the white position dialog on the paint white; true when it ended with OK.
    bool OnEditWhite();

    const ChromaticFillRecord& Answer() const { return fill_; }

private:
    NestedDialogPort& nested_;
    ChromaticFillRecord fill_;
    bool gamutItem_;
    bool gainBound_ = false;
    int densityLevel_ = 0;
    BdVScrollBar gainBar_;
    BdVScrollBar densityBar_;
};

}  // namespace Brisol
