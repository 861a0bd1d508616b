#pragma once
// What the column-width dialog of the summary table decides: the standard width typed as a whole
// number (other text beeps and keeps the width), taken within the widths the table allows.
#include <string>
#include <string_view>

#include "controls/EditBoxLogic.h"

namespace Brisol {

class ChangeColumnWidthLogic {
public:
    static constexpr int kWidthBox = 1547;
    static constexpr int kPrompt = 1546;

    explicit ChangeColumnWidthLogic(int width);

    IntEditBoxLogic& Box() { return box_; }
    static std::string Caption() { return "Column width"; }
    static std::string PromptText();
    // The width to apply, within the table's limits (20 to 500).
    int Answer() const;

private:
    int width_;
    IntEditBoxLogic box_;
};

}  // namespace Brisol
