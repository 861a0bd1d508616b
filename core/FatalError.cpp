/*
 * Formats a fatal message into one fixed buffer with a small printf subset, writes it to stderr
 * after a prefix and with a newline, appends it to the MesFileLog log when that opens, and exits
 * with status 1. MessageWriter keeps the text within kFatalMessageLength characters, so the
 * buffer's last slot is free for the terminator, which FatalError later replaces with the newline.
 */
#include "core/FatalError.h"

#include <charconv>
#include <cstdlib>
#include <unistd.h>

#include "core/MesFileLog.h"

namespace Brisol {
namespace {

// The message buffer of the process: a fatal report must not need the heap.
char gFatalMessage[kFatalMessageLength + 1];

class MessageWriter {
public:
    explicit MessageWriter(char (&buffer)[kFatalMessageLength + 1]) : buffer_(buffer) {}
    // Full at kFatalMessageLength characters, leaving the final slot for the terminator.
    bool Full() const { return length_ >= kFatalMessageLength; }
    void Put(char c)
    {
        if (!Full()) {
            buffer_[length_++] = c;
        }
    }
    void Put(const char* text, std::size_t count)
    {
        for (std::size_t i = 0; i < count && !Full(); ++i) {
            buffer_[length_++] = text[i];
        }
    }
    std::size_t Finish()
    {
        buffer_[length_] = '\0';
        return length_;
    }

private:
    char (&buffer_)[kFatalMessageLength + 1];
    std::size_t length_ = 0;
};

}  // namespace

std::size_t FormatFatalMessage(char (&buffer)[kFatalMessageLength + 1], const char* format, va_list args)
{
    MessageWriter out(buffer);
    char number[512];  // scratch for one converted number
    // Stops at a null format, its end, or a full buffer; text past that is cut.
    for (const char* p = format; p != nullptr && *p != '\0' && !out.Full(); ++p) {
        if (*p != '%') {
            out.Put(*p);
            continue;
        }
        // A '%' at the very end of the format ends the text.
        const char conversion = *++p;
        if (conversion == '\0') {
            break;
        }
        std::to_chars_result converted{number, std::errc()};
        switch (conversion) {
        case 'c':
            out.Put(static_cast<char>(va_arg(args, int)));
            break;
        case 'd':
            // An int needs at most 11 characters, far below the scratch size.
            converted = std::to_chars(number, number + sizeof number, va_arg(args, int));
            out.Put(number, static_cast<std::size_t>(converted.ptr - number));
            break;
        case 'e':
        case 'f':
        case 'g': {
            const std::chars_format style = conversion == 'e'   ? std::chars_format::scientific
                                            : conversion == 'f' ? std::chars_format::fixed
                                                                : std::chars_format::general;
            // Six digits of precision in each style; if the conversion fails, the number is left
            // out.
            converted = std::to_chars(number, number + sizeof number, va_arg(args, double), style, 6);
            if (converted.ec == std::errc()) {
                out.Put(number, static_cast<std::size_t>(converted.ptr - number));
            }
            break;
        }
        case 's': {
            const char* text = va_arg(args, const char*);
            // A null string prints nothing.
            for (; text != nullptr && *text != '\0' && !out.Full(); ++text) {
                out.Put(*text);
            }
            break;
        }
        // "%%" prints "%"; "%x" prints "x" and takes no argument.
        default:
            out.Put(conversion);
            break;
        }
    }
    return out.Finish();
}

void FatalError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::size_t length = FormatFatalMessage(gFatalMessage, format, args);
    va_end(args);
    // The reason always reaches stderr, whether or not the log can be written.
    constexpr char kPrefix[] = "velkora: fatal error: ";
    [[maybe_unused]] ssize_t ignored = ::write(STDERR_FILENO, kPrefix, sizeof kPrefix - 1);
    // The newline replaces the terminator, which fits because the length is at most
    // kFatalMessageLength; the log gets the text without it.
    gFatalMessage[length] = '\n';
    ignored = ::write(STDERR_FILENO, gFatalMessage, length + 1);
    {
        // The inner scope destroys the log before exit, since std::exit does not destroy automatic
        // objects.
        MesFileLog log;
        if (log.Open() == 0) {
            log.Write(std::string_view(gFatalMessage, length));
        }
    }
    std::exit(1);
}

}  // namespace Brisol
