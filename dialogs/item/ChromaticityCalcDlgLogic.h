#pragma once
// What the default-luminance dialog decides: 1 or 100 as the luminance of inputs that carry none
// (chromaticities), starting from the program's value, and whether OK changed it.
#include <string>

namespace Brisol {

class ChromaticityCalcDlgLogic {
public:
    static constexpr int kHundred = 1480;
    static constexpr int kOne = 1481;
    static constexpr int kExplanation = 1482;

    // `initial`: the program's default luminance; the choice is 1 below 50, else 100.
    explicit ChromaticityCalcDlgLogic(double initial);

    static std::string Caption() { return "RGBW-Item  default Luminance"; }
    static std::string ControlText(int id);
    bool Checked(int id) const;
    void OnRadio(int id);

    double Choice() const { return choice_; }
    // OK: the choice differs from the program's value.
    bool Changed() const { return choice_ != initial_; }

private:
    double initial_;
    double choice_;
};

}  // namespace Brisol
