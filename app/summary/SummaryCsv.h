#pragma once
// The summary text as a CSV file: every TAB becomes ',', every line end (BEL, CR, LF or CR LF)
// becomes CR LF, and a cell that holds ',' or '"' (an item or point name, say) is quoted with its
// quotes doubled, so that each TAB-separated cell stays one CSV cell.
#include <span>
#include <string>
#include <string_view>

namespace Brisol {

std::string ConvertSummaryToCsv(std::string_view text);

// Writes the converted text to `path` through a temporary file renamed into place, never onto one of
// `inputs`. False when the file cannot be written (the reason, one line, in `reason`); the previous
// file then stays.
bool WriteSummaryFile(const std::string& path, std::string_view text, std::span<const std::string> inputs,
                      std::string& reason);

}  // namespace Brisol
