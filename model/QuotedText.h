#pragma once
// Texts between double quotes in the data file (item names, legend texts). The tokenizer reads a
// quoted text up to the next '"' and knows no escape, so the writer escapes the two characters that
// would not read back: a '"' is written as "\q" and a '\' as "\\". The reader turns those two pairs
// back and keeps any other backslash as it stands, so older files read as they were written.
#include <string>
#include <string_view>

namespace Brisol {

// Appends '"', the escaped text and '"'.
void AppendQuotedText(std::string& out, std::string_view text);
// The text of a quoted token as read by the tokenizer, with the escapes undone.
std::string DecodeQuotedText(std::string_view raw);

}  // namespace Brisol
