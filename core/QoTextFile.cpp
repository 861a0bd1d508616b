/*
 * Implements the tokenizer over one byte source: a file read in capacity-sized chunks or a NUL-cut
 * copy of a memory text, both reached through data_, length_ and position_. ReadRaw is the only
 * place bytes are taken from; it serves a byte given back by PushBack first, honours the byte
 * limit of the header search, refills file chunks and counts lines. NextChar keeps one character
 * of lookahead in look_ and, while inToken_ is clear, drops comments. The constructors must prime
 * look_ before any reader runs, and the token, quoted-text, line and field readers take characters
 * through NextChar and record their failures as error codes in a fixed array.
 */
#include "core/QoTextFile.h"

#include <charconv>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Brisol {
namespace {

// FindHeaderTag's sliding window has exactly this many characters.
constexpr std::string_view kHeaderTag = "Velkora";

// TAB, LF, CR, space, ',' and '?' as bits of a 64-bit mask (all lie below 64).
constexpr unsigned long long kSeparatorMask = (1ULL << '\t') | (1ULL << '\n') | (1ULL << '\r') | (1ULL << ' ') |
                                              (1ULL << ',') | (1ULL << '?');

// The cast to unsigned turns kEnd (-1) and any negative value into a huge number, so it fails the
// < 64 test and the mask is never shifted by 64 or more; bytes 0x80 and above fail the same way.
inline bool IsSeparator(int c)
{
    return static_cast<unsigned>(c) < 64U && ((kSeparatorMask >> static_cast<unsigned>(c)) & 1U) != 0;
}

// Only the set of characters is checked here; their order is judged by from_chars in ReadNumber.
inline bool IsNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'D' || c == 'E' || c == 'd' ||
           c == 'e';
}

inline bool IsLineEnd(int c)
{
    return c == '\r' || c == '\n';
}

inline bool IsBlank(int c)
{
    return c == '\t' || c == ' ';
}

}  // namespace

// When Open fails, file_ and data_ stay null and look_ stays kEnd, so every reader sees empty data
// and IsOpen is false.
QoTextFile::QoTextFile(const std::string& path) : fromFile_(true), capacity_(kFileCapacity)
{
    Open(path);
    if (file_ != nullptr) {
        buffer_.resize(kFileCapacity);
        data_ = buffer_.data();
        token_.reserve(kFileCapacity);
        // Priming is required: NextChar hands out look_ and reads the next byte, so every reader
        // relies on look_ already holding the next character.
        look_ = ReadRaw();
    }
}

// Only a regular file is data: a folder reads nothing, a device (/dev/zero) never ends and a FIFO
// without a writer blocks the open. The type is checked before the open, and again on what was
// opened (without blocking), in case the path changed in between.
void QoTextFile::Open(const std::string& path)
{
    // Sets openError_ only for a folder, a non-regular file or one above kMaxFileBytes, and
    // reports whether it did; it is applied both to the stat of the path and to the fstat of the
    // descriptor.
    const auto refuse = [this](const struct stat& info) {
        if (S_ISDIR(info.st_mode)) {
            openError_ = std::strerror(EISDIR);
        } else if (!S_ISREG(info.st_mode)) {
            openError_ = S_ISFIFO(info.st_mode)  ? "Not a regular file (a FIFO)"
                         : S_ISSOCK(info.st_mode) ? "Not a regular file (a socket)"
                                                  : "Not a regular file (a device)";
        } else if (info.st_size > kMaxFileBytes) {
            openError_ = "Larger than 1 GiB, the largest data file read";
        }
        return !openError_.empty();
    };
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        openMissing_ = errno == ENOENT;
        openError_ = std::strerror(errno);
        return;
    }
    if (refuse(info)) {
        return;
    }
    // O_NONBLOCK keeps the open from blocking if a FIFO was put at the path after the stat.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        openMissing_ = errno == ENOENT;
        openError_ = std::strerror(errno);
        return;
    }
    // fdopen runs only when fstat and refuse pass; on any failure the descriptor is closed here,
    // and errno supplies the message only when refuse left none.
    if (::fstat(fd, &info) != 0 || refuse(info) || (file_ = ::fdopen(fd, "rb")) == nullptr) {
        if (openError_.empty()) {
            openError_ = std::strerror(errno);
        }
        ::close(fd);
    }
}

// fromFile_ stays false so IsOpen is true, and file_ stays null so Refill ends the data once the
// copy is read.
QoTextFile::QoTextFile(std::string_view text, MemoryText) : capacity_(kMemoryCapacity)
{
    // Without a NUL, find gives npos and substr takes the whole text; "ab\0cd" reads as "ab".
    const std::size_t nul = text.find('\0');
    memory_.assign(text.substr(0, nul));
    data_ = memory_.data();
    length_ = memory_.size();
    token_.reserve(kMemoryCapacity);
    look_ = ReadRaw();
}

QoTextFile::~QoTextFile()
{
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

// An index outside the recorded codes gives 0 rather than a code.
int QoTextFile::ErrorCode(int index) const
{
    if (index < 0 || index >= errorCodeCount_) {
        return 0;
    }
    return errorCodes_[static_cast<std::size_t>(index)];
}

// Codes beyond the ninth are dropped and the count stays at kMaxErrorCodes.
void QoTextFile::AddErrorCode(int code)
{
    if (errorCodeCount_ < kMaxErrorCodes) {
        errorCodes_[static_cast<std::size_t>(errorCodeCount_)] = code;
        ++errorCodeCount_;
    }
}

// A read of zero bytes, at the end of the file or on an error, ends the data.
bool QoTextFile::Refill()
{
    if (file_ == nullptr) {
        return false;
    }
    length_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    position_ = 0;
    return length_ > 0;
}

inline int QoTextFile::ReadRaw()
{
    // A given-back byte was already counted in bytesRead_ and line_, so it is returned without
    // counting it again.
    if (pending_ != kNone) {
        const int c = pending_;
        pending_ = kNone;
        return c;
    }
    // The limit is tested before any refill, so the header search stops after exactly byteLimit_
    // bytes even in the middle of a buffer.
    if (bytesRead_ >= byteLimit_ || (position_ >= length_ && !Refill())) {
        return kEnd;
    }
    ++bytesRead_;
    const int c = static_cast<unsigned char>(data_[position_++]);
    if (lastByte_ == '\n' || (lastByte_ == '\r' && c != '\n')) {
        ++line_;
    }
    lastByte_ = c;
    return c;
}

// Only one byte fits in pending_, so a caller gives back just the character it last took, which
// must come before the old lookahead.
void QoTextFile::PushBack(int c)
{
    // The byte already read ahead is given back to the next read; the read position never moves
    // backwards, so a refill in between cannot be undone by mistake.
    if (look_ != kEnd) {
        pending_ = look_;
    }
    look_ = c;
}

int QoTextFile::NextChar()
{
    int c = look_;
    if (c == kEnd) {
        return kEnd;
    }
    look_ = ReadRaw();
    if (inToken_) {
        return c;
    }
    for (;;) {
        if (c == '/' && look_ == '*') {
            int previous = '*';  // the star of "/*" may also close the comment
            look_ = ReadRaw();
            while (!(previous == '*' && look_ == '/')) {
                // An unclosed comment ends the data, and look_ is already kEnd, so AtEnd holds.
                if (look_ == kEnd) {
                    return kEnd;
                }
                previous = look_;
                look_ = ReadRaw();
            }
            // Read with ReadRaw because look_, the '/' that closed the comment, is consumed.
            c = ReadRaw();  // the character after the comment
            if (c == kEnd) {
                look_ = kEnd;
                return kEnd;
            }
            look_ = ReadRaw();
            continue;
        }
        if (c == '#') {
            while (!IsLineEnd(c)) {
                if (look_ == kEnd) {
                    return kEnd;
                }
                c = look_;
                look_ = ReadRaw();
            }
            c = look_;  // the character after the comment's line end
            if (c == kEnd) {
                return kEnd;
            }
            look_ = ReadRaw();
            continue;
        }
        return c;
    }
}

bool QoTextFile::GetChar(char& c)
{
    const int next = NextChar();
    c = next == kEnd ? '\0' : static_cast<char>(next);
    return next != kEnd;
}

// Comments between tokens are dropped by NextChar, since inToken_ is clear here.
int QoTextFile::SkipSeparators()
{
    int c = NextChar();
    while (IsSeparator(c)) {
        c = NextChar();
    }
    return c;
}

std::size_t QoTextFile::NextToken()
{
    token_.clear();
    int c = SkipSeparators();
    MarkTokenLine();
    if (c == kEnd) {
        tokenEnd_ = '\0';
        return 0;
    }
    inToken_ = true;
    for (;;) {
        // Tested before each push, so a token of exactly capacity characters is accepted and only
        // the next one fails.
        if (token_.size() >= capacity_) {
            AddErrorCode(kErrorTooLong);
            token_.clear();
            // The tail of the over-long token is skipped and token_ is left empty, so the call
            // returns 0.
            while (c != kEnd && !IsSeparator(c)) {
                c = NextChar();
            }
            break;
        }
        token_.push_back(static_cast<char>(c));
        c = NextChar();
        if (c == kEnd || IsSeparator(c)) {
            break;
        }
    }
    inToken_ = false;
    tokenEnd_ = c == kEnd ? '\0' : static_cast<char>(c);
    return token_.size();
}

bool QoTextFile::ParseNumber(std::string_view token, double& value)
{
    return ReadNumber(token, value) == NumberToken::Number;
}

// Copies the token into a local buffer (the length test keeps it within the buffer) with D and d
// rewritten to 'e', which from_chars knows; "1D5" becomes "1e5".
NumberToken QoTextFile::ReadNumber(std::string_view token, double& value)
{
    value = 0.0;
    const std::size_t length = token.size();
    if (length == 0 || length > kFileCapacity) {
        return NumberToken::NotNumber;
    }
    char text[kFileCapacity];
    std::size_t first = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = token[i];
        if (!IsNumberChar(c)) {
            return NumberToken::NotNumber;
        }
        text[i] = (c == 'D' || c == 'd') ? 'e' : c;
    }
    // from_chars takes no leading '+'; a '+' must still be followed by the number itself.
    if (text[0] == '+') {
        first = 1;
        // Rejects "+", "++1" and "+-1"; after the '+' is skipped, from_chars would read "-1" as a
        // number.
        if (length == 1 || text[1] == '+' || text[1] == '-') {
            return NumberToken::NotNumber;
        }
    }
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(text + first, text + length, parsed);
    // Number characters never spell "inf" or "nan": a whole conversion is finite or out of range.
    if (end != text + length || (error != std::errc() && error != std::errc::result_out_of_range)) {
        return NumberToken::NotNumber;
    }
    // The value stays 0 for an out-of-range token.
    if (error == std::errc::result_out_of_range) {
        return NumberToken::OutOfRange;
    }
    value = parsed;
    return NumberToken::Number;
}

// The sign is stripped and the magnitude read as unsigned, so the limit can differ by sign:
// "-2147483648" is accepted and "2147483648" is not.
bool QoTextFile::ParseInt(std::string_view token, int& value, int base)
{
    value = 0;
    bool negative = false;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    if (base == 0) {
        // "0x" alone fails: it is too short for hexadecimal, so it is read as octal "x", which
        // from_chars rejects.
        if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
            base = 16;
            token.remove_prefix(2);
        } else if (token.size() > 1 && token[0] == '0') {
            // "010" is read as octal 8, while "0" alone is read as decimal 0.
            base = 8;
            token.remove_prefix(1);
        } else {
            base = 10;
        }
    }
    if (token.empty() || (base != 8 && base != 10 && base != 16)) {
        return false;
    }
    unsigned long long magnitude = 0;
    // from_chars takes no sign for an unsigned type, so a second sign such as "+-5" fails.
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), magnitude, base);
    const unsigned long long limit = negative ? 2147483648ULL : 2147483647ULL;
    if (error != std::errc() || end != token.data() + token.size() || magnitude > limit) {
        return false;
    }
    // Negated as long long so that a magnitude of 2147483648 becomes INT_MIN without int overflow.
    value = negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
    return true;
}

bool QoTextFile::ReadInt(int& value, int base)
{
    value = 0;
    // An over-long token has length 0, so it gives false here too.
    return NextToken() > 0 && ParseInt(token_, value, base);
}

// The value is parsed only to check the token and then discarded.
bool QoTextFile::NextNumberToken()
{
    double value = 0.0;
    return NextToken() > 0 && ParseNumber(token_, value);
}

bool QoTextFile::ReadDouble(double& value)
{
    value = 0.0;
    return NextToken() > 0 && ParseNumber(token_, value);
}

bool QoTextFile::ReadString(std::string& text, std::size_t maxLength)
{
    text.clear();
    const int codesBefore = errorCodeCount_;
    const std::size_t length = NextToken();
    if (length == 0) {
        if (errorCodeCount_ == codesBefore) {  // not an over-long token, which has its error 7
            AddErrorCode(kErrorNoToken);
        }
        return false;
    }
    // The token is consumed even when it is refused as longer than maxLength.
    if (length > maxLength) {
        AddErrorCode(kErrorTooLong);
        return false;
    }
    text = token_;
    return true;
}

bool QoTextFile::ReadQuoted()
{
    token_.clear();
    int c = SkipSeparators();
    MarkTokenLine();
    if (c == kEnd) {
        return false;
    }
    // The character goes back to be read again, and is also put in token_ so the caller can show
    // what was found.
    if (c != '"') {
        PushBack(c);
        token_.push_back(static_cast<char>(c));
        return false;
    }
    inToken_ = true;
    bool closed = false;
    for (c = NextChar(); c != kEnd; c = NextChar()) {
        if (c == '"') {
            closed = true;
            break;
        }
        if (token_.size() >= capacity_) {
            AddErrorCode(kErrorTooLong);
            token_.clear();
            // Skipping stops on the closing quote, which is consumed, so false comes back with an
            // empty token.
            while (c != kEnd && c != '"') {
                c = NextChar();
            }
            break;
        }
        token_.push_back(static_cast<char>(c));
    }
    inToken_ = false;
    return closed;
}

bool QoTextFile::NextNonBlankChar(char& c)
{
    const int next = SkipSeparators();
    if (next == kEnd) {
        AddErrorCode(kErrorEndOfData);
        c = '\0';
        return false;
    }
    c = static_cast<char>(next);
    return true;
}

// Only the first character is examined, so "-x" also gives true.
bool QoTextFile::NextStartsNumber()
{
    const int next = SkipSeparators();
    if (next == kEnd) {
        return false;
    }
    PushBack(next);
    return (next >= '0' && next <= '9') || next == '+' || next == '-' || next == '.';
}

bool QoTextFile::FindHeaderTag()
{
    char window[kHeaderTag.size()] = {};
    std::size_t filled = 0;
    // Only the first bytes are searched: the data never ends for a file without the tag.
    byteLimit_ = kHeaderSearchBytes;
    // Restores unlimited reading; when the limit ran out exactly as the tag ended, look_ holds
    // kEnd because of the limit, so it is read again, which gives kEnd once more if the data
    // really ended.
    const auto endSearch = [this](bool found) {
        const bool exhausted = bytesRead_ >= byteLimit_;
        byteLimit_ = kUnlimited;
        if (found && exhausted && look_ == kEnd) {
            look_ = ReadRaw();  // the character after the tag, which the limit held back
        }
        return found;
    };
    // NextChar skips comments but not separators, so a tag inside a comment is not found and
    // separators take part in the window.
    for (int c = NextChar(); c != kEnd; c = NextChar()) {
        if (filled < kHeaderTag.size()) {
            window[filled++] = static_cast<char>(c);
        } else {
            std::memmove(window, window + 1, kHeaderTag.size() - 1);
            window[kHeaderTag.size() - 1] = static_cast<char>(c);
        }
        if (filled == kHeaderTag.size() && std::string_view(window, filled) == kHeaderTag) {
            return endSearch(true);
        }
    }
    return endSearch(false);
}

void QoTextFile::SkipRestOfLine(int c)
{
    while (c != kEnd && !IsLineEnd(c)) {
        c = NextChar();
    }
    ConsumeLineEndPair(c);
}

// Only a CR followed by LF or an LF followed by CR is one line end; "\r\r" stays two.
void QoTextFile::ConsumeLineEndPair(int c)
{
    if ((c == '\r' && look_ == '\n') || (c == '\n' && look_ == '\r')) {
        NextChar();
    }
}

bool QoTextFile::ReadLine(std::string& line, std::size_t maxLength, bool keepLeading)
{
    line.clear();
    // Set before the first read, so comment characters are copied into the line.
    inToken_ = true;
    int c = NextChar();
    // Without keepLeading, ',' and '?' are skipped as well, so ", a" reads as "a".
    if (!keepLeading) {
        while (IsSeparator(c)) {
            c = NextChar();
        }
    }
    MarkTokenLine();
    // An empty line with keepLeading still gives true; false comes only when the data had ended.
    bool ok = c != kEnd;
    // The loop stops with the line end taken as c; it is consumed, but its pair partner stays in
    // look_.
    while (c != kEnd && !IsLineEnd(c)) {
        // Unlike a token, the line keeps its first maxLength characters.
        if (line.size() >= maxLength) {
            AddErrorCode(kErrorTooLong);
            while (c != kEnd && !IsLineEnd(c)) {
                c = NextChar();
            }
            ok = false;
            break;
        }
        line.push_back(static_cast<char>(c));
        c = NextChar();
    }
    inToken_ = false;
    return ok;
}

FieldEnd QoTextFile::ReadField(FieldStop stop)
{
    const bool tabOnly = stop == FieldStop::Tab;
    token_.clear();
    inToken_ = true;
    int lineOfC = line_;  // the line counts the character read ahead, which becomes c
    int c = NextChar();
    // Only TAB and space are skipped, so a leading ',' or '?' stands for an empty cell.
    while (IsBlank(c)) {
        lineOfC = line_;
        c = NextChar();
    }
    MarkTokenLine();
    FieldEnd end = FieldEnd::EmptyLine;
    if (c == kEnd) {
        end = FieldEnd::EmptyLine;
    } else if (IsLineEnd(c)) {
        // An empty line stands on the line of its line end, not on the line read ahead.
        tokenLine_ = lineOfC;
        ConsumeLineEndPair(c);
        end = FieldEnd::EmptyLine;
    } else if (!tabOnly && (c == ',' || c == '?')) {
        end = FieldEnd::EmptyField;
    } else {
        for (;;) {
            if (token_.size() >= capacity_) {
                AddErrorCode(kErrorTooLong);
                token_.clear();
                // Skipping starts at c, the character not yet stored.
                SkipRestOfLine(c);
                end = FieldEnd::TooLong;
                break;
            }
            token_.push_back(static_cast<char>(c));
            c = NextChar();
            // Text that runs to the end of the data is still delivered, as LineEnd.
            if (c == kEnd) {
                end = FieldEnd::LineEnd;
                break;
            }
            if (IsLineEnd(c)) {
                ConsumeLineEndPair(c);
                end = FieldEnd::LineEnd;
                break;
            }
            if (tabOnly) {
                if (c == '\t') {
                    end = FieldEnd::Separator;
                    break;
                }
                continue;
            }
            if (c == ',' || c == '?') {
                end = FieldEnd::Separator;
                break;
            }
            // Trailing blanks and one ',' or '?' after them are consumed through look_: "a , b"
            // gives "a" with Separator and then "b", while in "a ,, b" the second ',' makes the
            // next call an EmptyField.
            if (IsBlank(c)) {
                while (IsBlank(look_)) {
                    NextChar();
                }
                if (look_ == ',' || look_ == '?') {
                    NextChar();
                }
                end = FieldEnd::Separator;
                break;
            }
        }
        // The text never starts with a space, so find_last_not_of always finds a character; "ab
        // \t" keeps "ab".
        if (tabOnly && end != FieldEnd::TooLong) {
            token_.erase(token_.find_last_not_of(' ') + 1);
        }
    }
    inToken_ = false;
    return end;
}

// Follows the order of ReadRaw without consuming anything and never refills, so it stops at the
// end of the bytes in hand; TABs among the leading blanks do not count: "\t a\tb" gives true,
// "\t\t5" false.
bool QoTextFile::TabAheadInLine() const
{
    // The bytes still to be read: the lookahead, a byte given back, then the rest of the data.
    std::size_t next = position_;
    int pending = pending_;
    int c = look_;
    bool leading = true;
    while (c != kEnd && !IsLineEnd(c)) {
        if (c == '\t' && !leading) {
            return true;
        }
        leading = leading && IsBlank(c);
        if (pending != kNone) {
            c = pending;
            pending = kNone;
        } else {
            c = next < length_ ? static_cast<unsigned char>(data_[next++]) : kEnd;
        }
    }
    return false;
}

}  // namespace Brisol
