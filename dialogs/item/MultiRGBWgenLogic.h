#pragma once
// What the dialog that generates several RGBW items decides: random or fixed marks and lines for
// the new items, and whether random marks may be filled.
#include <string>

#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class MultiRGBWgenLogic {
public:
    static constexpr int kMarksRandom = 1400;
    static constexpr int kMarksFixed = 1401;
    static constexpr int kLinesRandom = 1403;
    static constexpr int kLinesFixed = 1404;
    static constexpr int kFill = 1415;
    static constexpr int kExplanation = 1405;
    static constexpr int kLineGroup = 1402;
    static constexpr int kMarkGroup = 1399;

    explicit MultiRGBWgenLogic(const MultiRgbwGenRecord& request) : record_(request) {}

    // The texts of 1405, 1402, 1399 and 1415 in the interface's language; the radios' own otherwise.
    static std::string ControlText(int id);
    bool Checked(int id) const;

    void OnRadio(int id);
    void OnFill(bool on) { record_.fillAllowed = on; }
    const MultiRgbwGenRecord& Answer() const { return record_; }

private:
    MultiRgbwGenRecord record_;
};

}  // namespace Brisol
