/*
 * Keeps character buffers with a spare terminating 0, and a process-wide read-error record whose
 * flag keeps the first error recorded after a clear.
 */
#include "core/CharBuffer.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "core/CFormat.h"

namespace Brisol {
namespace {

bool gReadErrorRecorded = false;

}  // namespace

CharBuffer::CharBuffer(int size) : bytes_(static_cast<std::size_t>(std::max(size, 0)) + 1, '\0') {}

void CharBuffer::Clear()
{
    std::fill(bytes_.begin(), bytes_.end(), '\0');
}

void CharBuffer::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = VCFormat(format, args);
    va_end(args);
    Clear();
    // At most Size() characters are copied, so the last byte stays 0 and Text() ends inside the
    // buffer; longer text is cut.
    std::memcpy(bytes_.data(), text.data(), std::min(text.size(), bytes_.size() - 1));
}

CharBuffer& ReadErrorText()
{
    static CharBuffer text(1024);
    return text;
}

void ClearReadError()
{
    ReadErrorText().Clear();
    gReadErrorRecorded = false;
}

void RecordReadError(const char* source, int line)
{
    if (gReadErrorRecorded) {
        return;
    }
    ReadErrorText().Format("%s(%d)", source != nullptr ? source : "", line);
    gReadErrorRecorded = true;
}

bool IsReadErrorRecorded()
{
    return gReadErrorRecorded;
}

}  // namespace Brisol
