#pragma once
// Which language the program's built-in texts use: code that builds a user text from its own
// literals picks the English or the Japanese one by this.
namespace Brisol {

// False when the string table's language marker (string 137) reads exactly "ENG", true otherwise.
bool IsJapaneseUi();

}  // namespace Brisol
