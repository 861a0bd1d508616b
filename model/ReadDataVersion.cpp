#include "model/ReadDataVersion.h"

#include "core/CharBuffer.h"
#include "core/QoTextFile.h"

namespace Brisol {
namespace {

// The next character that is neither a separator nor in a comment; a missing one is a read error.
bool NextVersionChar(QoTextFile& file, char& c, int line)
{
    if (file.NextNonBlankChar(c)) {
        return true;
    }
    RecordReadError("ReadDataVersion", line);
    file.AddErrors();
    return false;
}

}  // namespace

int DataVersionDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 36;
    }
    return -1;
}

int ReadDataVersion(QoTextFile& file)
{
    char c = '\0';
    if (!NextVersionChar(file, c, __LINE__)) {
        return -1;
    }
    if (c != '$') {
        return DataVersionDigit(c);
    }
    char high = '\0';
    char low = '\0';
    if (!NextVersionChar(file, high, __LINE__) || !NextVersionChar(file, low, __LINE__)) {
        return -1;
    }
    return DataVersionDigit(high) * 61 + DataVersionDigit(low);
}

}  // namespace Brisol
