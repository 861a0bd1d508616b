#pragma once
// What the one-row table dialog decides: its size from the number of editable columns, the row as
// TAB-separated text for the clipboard, and the paste of clipboard numbers into its values.
#include <string>
#include <vector>

#include "controls/DpiScaling.h"

namespace Brisol {

struct DialogSize {
    int width = 0;
    int height = 0;
};

class TableEditOneLogic {
public:
    // n >= 1 columns of zero values; n below 1 leaves the dialog empty.
    void SetCount(int n);
    int Count() const { return static_cast<int>(values.size()); }

    // 100 + (n - 1) x 170 + 80 + 160 + 10 wide, at least 600; 10 + 150 + 50 high (scaled).
    DialogSize Size(const WinDPI_Scaling& dpi) const;
    // The values "%.15g", a TAB between two, no line end.
    std::string CopyText() const;
    // Puts CopyText on the clipboard.
    bool Copy() const;
    // The clipboard numbers replace the first values in order; a message when there are none.
    // Answers how many values changed.
    int Paste();

    std::vector<double> values;
    std::vector<int> types;
    std::vector<std::string> titles;
    std::string title;
};

}  // namespace Brisol
