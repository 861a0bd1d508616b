#pragma once
// How the RGBW item's summary lines reach the summary text: the diagram's summary mode and its
// filter for data pieces (part kind 1). In mode 0 the item also writes its header and node pieces
// directly, with every '[' and '{' removed; in any other mode only the filter receives pieces.
#include <functional>
#include <string>
#include <string_view>

namespace Brisol {

struct RgbwSummarySink {
    int summaryMode = 0;
    // Passes a data piece to the diagram's filter, which appends to `text` what its mode keeps.
    std::function<void(std::string& text, std::string_view piece)> append;
};

}  // namespace Brisol
