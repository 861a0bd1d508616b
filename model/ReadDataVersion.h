#pragma once
// The version of a data file, written as one character after the tag "Velkora": "0" to "9" are 0
// to 9, "A" to "Z" 10 to 35, "a" to "z" 36 to 61. A "$" followed by two such characters d1 d2
// stands for d1 x 61 + d2, where a character outside the alphabet counts -1.
namespace Brisol {

class QoTextFile;

// The version this program writes, and its character.
inline constexpr int kDataFileVersion = 35;
inline constexpr char kDataFileVersionCharacter = 'Z';

// The value of a version character, -1 outside the alphabet.
int DataVersionDigit(char c);

// Reads the version after the tag; -1 when it is missing or not readable. A missing character is
// counted in the tokenizer and recorded as the load's first read error.
int ReadDataVersion(QoTextFile& file);

}  // namespace Brisol
