#pragma once
// Names as the data file holds them. A name written on a line of its own (item names, the diagram
// font, the rendering space of a graph area) is at most kMaxNameBytes long and has no line end; a
// quoted name (a graph area) fits the tokenizer's token once its quotes are escaped. The writer cuts
// longer names at a character boundary, so that everything it writes reads back unchanged.
#include <cstddef>
#include <string>
#include <string_view>

namespace Brisol {

inline constexpr std::size_t kMaxNameBytes = 1013;

// The name as written on a line: cut to kMaxNameBytes, CR and LF replaced by spaces.
std::string NameForLine(std::string_view name);
// The name as written between quotes: cut so that its escaped form fits one token.
std::string NameForQuotes(std::string_view name);

}  // namespace Brisol
