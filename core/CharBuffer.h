#pragma once
// An owned, zero-filled character buffer, and the process-wide read-error text that holds the
// first read error of a data-file load.
#include <string>
#include <string_view>
#include <vector>

namespace Brisol {

class CharBuffer {
public:
    // `size` characters, all 0, plus a terminator; a negative size gives an empty buffer.
    explicit CharBuffer(int size = 1024);

    int Size() const { return static_cast<int>(bytes_.size()) - 1; }
    // The text: up to the first 0 character.
    std::string_view Text() const { return bytes_.data(); }
    // Sets every character to 0.
    void Clear();
    // printf-style formatting in the "C" locale, cut to the buffer's size.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::vector<char> bytes_;
};

// The shared read-error text of data-file loads (1024 characters), used by the user-interface
// thread only. A load clears it first; the readers record their first failure as "%s(%d)" with the
// reading module's source name and line.
CharBuffer& ReadErrorText();
// Clears the text and the recorded flag.
void ClearReadError();
// Records "%s(%d)" unless an error is already recorded since the last clear.
void RecordReadError(const char* source, int line);
bool IsReadErrorRecorded();

}  // namespace Brisol
