#pragma once
// Reading helpers shared by the data-file block readers of the style, background, line-style and
// label records: numbers, flags, reals and words from the tokenizer, the published file version,
// and the one way a block read fails (counted in the tokenizer and recorded as the load's first
// failure position).
#include <string>

#include "core/ScaleType.h"

namespace Brisol {

class QoTextFile;

class DataBlockReader {
public:
    // The longest word a block reads: its keywords, names and texts fill a buffer of 200 bytes.
    static constexpr std::size_t kWordBytes = 199;

    // `module` names the reader in the recorded failure position ("%s(%d)").
    DataBlockReader(QoTextFile& file, const char* module);

    // Version of the data file being read, as published by the file reader.
    int Version() const { return version_; }

    // The next token as a whole integer within int's range, with automatic base (decimal, 0x
    // hexadecimal, leading 0 octal); false, the value unchanged, when it is missing or no integer.
    bool ReadNumber(int& value);
    // The same in decimal (colours).
    bool ReadColour(int& value);
    // A number token; true when its integer value is non-zero.
    bool ReadFlag(bool& value);
    // A real-number token; false, the value unchanged, when it is missing or no number.
    bool ReadReal(double& value);
    // The next token when it has at most `maxBytes` bytes; false at the end of the data or for a
    // longer token.
    bool ReadWord(std::string& word, std::size_t maxBytes = kWordBytes);
    // The next word (at most kWordBytes bytes) as a scale-type keyword; false, the type unchanged, when it
    // is missing or names no scale type.
    bool ReadScaleKeyword(ScaleType& type);

    // The rows of a counted list, `perRow` numbers a row, which the writer puts one to a line, are
    // read as one stream of numbers: StartRows, then ReadRowNumber for each number and
    // EndOfCountedRows after the last row. When the list fails, the first line that held more or
    // fewer numbers than a row (a decimal comma splits a number in two) is noted in the tokenizer
    // for the message of the failed load.
    void StartRows(int perRow);
    // A real-number token of the rows; false, the value unchanged, when it is missing or no number.
    bool ReadRowNumber(double& value);

    // After the last row of a counted list: true when no number follows. A number there is a row
    // the count does not hold: it is read (so a message shows it and its line) and the list fails.
    bool EndOfCountedRows(int line = __builtin_LINE());

    // Counts one error in the tokenizer, records the position as the load's first failure when
    // none is recorded yet (with the caller's line), and answers false.
    bool Fail(int line = __builtin_LINE());

private:
    bool ReadInteger(int& value, int base);
    // Counts the number just read on its line; a number on a new line ends the line before it.
    void CountRowNumber();
    // Keeps the line counted so far as the first misshapen one when it held more or fewer numbers
    // than a row; `complete` tells whether its last number has been read.
    void EndRowLine(bool complete);
    // Hands the first misshapen line to the tokenizer when the rows failed.
    void NoteRowShape();

    QoTextFile& file_;
    const char* module_;
    int version_;
    // The rows being read (perRow_ 0 when none are): the line counted now, its numbers, a pair of
    // them that a comma separates, the last number read and the separator after it, and the first
    // line that held more or fewer numbers than a row.
    int perRow_ = 0;
    int rowLine_ = 0;
    int onLine_ = 0;
    std::string commaPair_;
    std::string lastNumber_;
    char lastEnd_ = '\0';
    std::string misshapen_;
};

}  // namespace Brisol
