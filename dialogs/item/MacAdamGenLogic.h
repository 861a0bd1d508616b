#pragma once
// What the dialog of the published MacAdam ellipse sets decides: the magnification (six fixed
// ones, or a free one typed in its box) and the set (MacAdam 1942, or IEC 60081 Annex D).
#include <string>
#include <vector>

namespace Brisol {

class MacAdamGenLogic {
public:
    static constexpr int kFreeSize = 1340;
    static constexpr int kFreeBox = 1342;
    static constexpr int kMacAdam1942 = 1345;
    static constexpr int kIec = 1346;

    struct Radio {
        int id;
        double magnification;  // 0 for "free size"
        const char* text;
    };
    // The magnification radios in the dialog's order.
    static const std::vector<Radio>& MagnificationRadios();

    MacAdamGenLogic(double magnification, double freeMagnification, bool iecSource);

    // The radio checked: the one of the magnification, else "free size".
    int CheckedMagnification() const { return checked_; }
    bool IecSource() const { return iecSource_; }

    void OnMagnification(int id);
    void OnSource(int id) { iecSource_ = id == kIec; }
    // The free box's value, which its box edits.
    double& FreeMagnification() { return freeMagnification_; }

    // OK: the checked radio's magnification; "free size" takes the free box's value.
    double Magnification() const;

private:
    int checked_;
    double freeMagnification_;
    bool iecSource_;
};

}  // namespace Brisol
