#pragma once
// The byte tokenizer under every reader of outside text: data files, "envloc.ini", clipboard
// text. It reads 8-bit text byte by byte from a file or from a text in memory and cuts it into
// tokens, fields and lines by fixed rules:
//   - separators: TAB, LF, CR, space, ',' and '?'; bytes 0x80 and above (multi-byte characters)
//     are never separators;
//   - number characters: + - . 0-9 D E d e (D and d are exponent letters, as E and e);
//   - comments, recognised only between tokens and never inside quotes: from '#' to the next CR or
//     LF, and from "/*" to the next "*/" (the '*' of "/*" may be the '*' of "*/": "/*/" is a whole
//     comment). A lone '/' is an ordinary character.
// Tokens and fields longer than the capacity (1024 characters over a file, 100 over a memory text)
// fail with error 7, and the rest of the over-long token, field or line is skipped, so that its tail
// is never read as a value of its own.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brisol {

// How ReadField's field ended.
enum class FieldEnd {
    Separator = 0,   // text ended by TAB, space, ',' or '?'
    LineEnd = 1,     // text ended by a line end or the end of the data
    EmptyLine = 2,   // nothing before a line end or the end of the data
    EmptyField = 3,  // nothing before ',' or '?': an empty cell
    TooLong = 4,     // a field longer than the token capacity (error 7); the rest of its line is skipped
};

// What ends the text of a field that ReadField reads.
enum class FieldStop {
    Blank,  // TAB, space, ',' or '?'
    Tab,    // TAB alone: spaces, ',' and '?' are part of the text (a spreadsheet's cell)
};

// How a token reads as a number.
enum class NumberToken {
    Number,      // number characters only, converted whole to a finite double
    OutOfRange,  // number characters converted whole, but beyond double's range ("1e400", "1e-400")
    NotNumber,   // anything else
};

class QoTextFile {
public:
    enum MemoryText { kMemoryText };

    static constexpr std::size_t kFileCapacity = 1024;
    static constexpr std::size_t kMemoryCapacity = 100;
    static constexpr int kErrorEndOfData = 2;  // end of data where a character was required
    static constexpr int kErrorNoToken = 3;    // no token where one was required
    static constexpr int kErrorTooLong = 7;    // token, field or line longer than its buffer
    static constexpr int kMaxErrorCodes = 9;

    // The largest file a reader takes (1 GiB): a larger one is refused before it is read.
    static constexpr long long kMaxFileBytes = 1LL << 30;

    // Reads the file at `path` (bytes as they are). A file that cannot be opened, that is not a
    // regular file (a folder, FIFO, device or socket: refused before it is opened, so that a FIFO
    // without a writer never blocks) or that is larger than kMaxFileBytes reads as empty data;
    // IsOpen tells the caller and OpenError why.
    explicit QoTextFile(const std::string& path);
    // Reads a copy of `text` up to its first NUL byte.
    QoTextFile(std::string_view text, MemoryText);
    ~QoTextFile();
    QoTextFile(const QoTextFile&) = delete;
    QoTextFile& operator=(const QoTextFile&) = delete;

    // False for a file reader whose file could not be opened.
    bool IsOpen() const { return file_ != nullptr || !fromFile_; }
    // Why the file could not be opened, one line without the path ("" when it is open); `missing`
    // tells a file that does not exist.
    const std::string& OpenError() const { return openError_; }
    bool OpenErrorIsMissing() const { return openMissing_; }
    // True when no character remains to be read.
    bool AtEnd() const { return look_ == kEnd; }
    std::size_t Capacity() const { return capacity_; }

    // The next character with comments skipped (unless a token is being read); false (and '\0')
    // when no data remain.
    bool GetChar(char& c);
    // Skips separators and comments and reads one token into Token(); the separator after it is
    // consumed. Returns its length: 0 at the end of the data, and 0 with error 7 for a token longer
    // than the capacity.
    std::size_t NextToken();
    // NextToken, then true when the token is a number: only number characters, converted whole.
    bool NextNumberToken();
    // The next token as a number; false (and 0) when the next token is none or there is no token.
    bool ReadDouble(double& value);
    // The next token as an integer (see ParseInt); false (and 0) when it is none or there is no
    // token.
    bool ReadInt(int& value, int base = 0);
    // The next token as text of at most `maxLength` characters; error 3 when there is no token,
    // error 7 when it is longer. The text is empty on failure.
    bool ReadString(std::string& text, std::size_t maxLength);
    // Skips separators and comments; a '"' starts a quoted text read up to the closing '"' into
    // Token(), with no comment recognised inside (true). A text that reaches the end of the data
    // before its closing quote, or that is longer than the capacity (error 7, skipped to its
    // closing quote), gives false. Any other first character is left to be read again, stored alone
    // as Token(), and false is returned.
    bool ReadQuoted();
    // Skips separators and comments and delivers the next character; at the end error 2 and false.
    bool NextNonBlankChar(char& c);
    // Skips separators and comments; true when the next character begins a number (a digit, '+',
    // '-' or '.'), which stays to be read. A reader of a counted list asks it after the last row.
    bool NextStartsNumber();
    // How far into the data the tag is looked for.
    static constexpr std::size_t kHeaderSearchBytes = 64 * 1024;

    // Reads on (comments skipped) until the last seven characters read are the data-file tag
    // "Velkora"; true then, with the character after the tag next. False when the tag does not end
    // within the first kHeaderSearchBytes bytes of the data (which are then all read).
    bool FindHeaderTag();
    // Copies the rest of the line, without comment handling, into `line`. Without `keepLeading`,
    // separators (CR and LF included) are skipped first, so blank lines are passed over. The copy
    // stops at CR or LF, which is consumed; after a CR LF pair the LF is still to be read, so a
    // following ReadLine with `keepLeading` returns an empty line. False when no data remained
    // for a line, and with error 7 for a line longer than `maxLength` (the line holds its first
    // `maxLength` characters and the rest of the line is skipped).
    bool ReadLine(std::string& line, std::size_t maxLength, bool keepLeading);
    // Reads one raw field into Token(), without comment handling; leading TABs and spaces are
    // skipped. TABs and spaces after a field's text, with a ',' or '?' that follows them, make one
    // separator. A line end is CR, LF, CR LF or LF CR (a pair is consumed whole). With
    // FieldStop::Tab only a TAB or a line end ends the text, and the spaces at its end are dropped.
    FieldEnd ReadField(FieldStop stop = FieldStop::Blank);
    // Whether a TAB follows the leading TABs and spaces of the rest of the line, before its end.
    // A memory reader sees the whole line; a file reader only the part its read buffer holds.
    bool TabAheadInLine() const;

    const std::string& Token() const { return token_; }
    // The line (from 1; CR, LF and CR LF end a line) where the last token, quoted text, field or
    // line read began.
    int TokenLine() const { return tokenLine_; }
    // The separator consumed after the last token that NextToken read ('\0' when the data ended
    // it). A reader that takes the line after a keyword skips the LF of a CR LF pair by it.
    char TokenEnd() const { return tokenEnd_; }

    // True (with the value) when `token` is a number: number characters only, converted whole,
    // finite. "1D5" is 1e5; "--", "1.2.3" and "1e999" are not numbers. The value is 0 otherwise.
    static bool ParseNumber(std::string_view token, double& value);
    // The same, telling a token of number characters that converts whole but lies beyond double's
    // range from one that is no number at all.
    static NumberToken ReadNumber(std::string_view token, double& value);
    // True (with the value) when `token` is an integer within int's range, converted whole, with an
    // optional sign. Base 0 takes "0x" as hexadecimal and a leading 0 as octal, else decimal; base
    // 10 (colours) reads "0255" as 255. The value is 0 otherwise.
    static bool ParseInt(std::string_view token, int& value, int base = 0);

    // The count of errors the block readers detected (the tokenizer only keeps it).
    int ErrorCount() const { return errorCount_; }
    void AddErrors(int count = 1) { errorCount_ += count; }
    // What a block reader found out about where the data went wrong, one line for the message of
    // the failed read (the tokenizer only keeps it); the first note stays.
    void NoteFailure(std::string note)
    {
        if (failureNote_.empty()) {
            failureNote_ = std::move(note);
        }
    }
    const std::string& FailureNote() const { return failureNote_; }
    // The error codes recorded by the tokenizer, the first nine.
    int ErrorCodeCount() const { return errorCodeCount_; }
    int ErrorCode(int index) const;

private:
    static constexpr int kEnd = -1;
    static constexpr int kNone = -2;

    int ReadRaw();
    void Open(const std::string& path);
    void MarkTokenLine() { tokenLine_ = line_; }
    bool Refill();
    int NextChar();
    int SkipSeparators();
    void PushBack(int c);
    void AddErrorCode(int code);
    void SkipRestOfLine(int c);
    void ConsumeLineEndPair(int c);

    std::FILE* file_ = nullptr;
    bool fromFile_ = false;
    std::string memory_;          // the text of a memory reader
    std::vector<char> buffer_;    // the read buffer of a file reader
    const char* data_ = nullptr;  // the bytes being read: the read buffer or the memory text
    std::size_t length_ = 0;
    std::size_t position_ = 0;
    int look_ = kEnd;             // the next character to deliver, or kEnd
    int pending_ = kNone;         // a byte read ahead and given back by PushBack
    bool inToken_ = false;        // while set, comments are not recognised
    std::size_t capacity_ = 0;
    std::string token_;
    char tokenEnd_ = '\0';
    static constexpr std::size_t kUnlimited = static_cast<std::size_t>(-1);
    std::size_t bytesRead_ = 0;
    std::size_t byteLimit_ = kUnlimited;  // the most bytes read (the head search's limit)
    int line_ = 1;                // the line of the last byte read
    int lastByte_ = kEnd;         // the last byte read, for counting line ends
    int tokenLine_ = 1;
    std::string openError_;
    bool openMissing_ = false;
    std::array<int, kMaxErrorCodes + 1> errorCodes_{};
    int errorCodeCount_ = 0;
    int errorCount_ = 0;
    std::string failureNote_;
};

}  // namespace Brisol
