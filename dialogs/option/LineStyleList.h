#pragma once
// What every line-style list shows: the nine words in list order and the entry of a code (none
// for a code without an entry, which then stays until the user picks one).
#include <optional>
#include <string>
#include <vector>

#include "model/LineStyle.h"

namespace Brisol {

struct LineStyleListContent {
    std::vector<std::string> entries;
    std::optional<int> selected;
};

LineStyleListContent LineStyleListOf(LineStyleCode code);

}  // namespace Brisol
