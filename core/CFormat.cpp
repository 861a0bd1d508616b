/*
 * Formats printf-style text with the calling thread switched to a "C" locale for the duration of
 * the call, so every number is written with '.'. VCFormat tries a 256-byte stack buffer first and
 * formats again into an exactly sized string when the text is longer.
 */
#include "core/CFormat.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace Brisol {
namespace {

locale_t CLocale()
{
    // Created once on first use and shared by every thread that formats.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Selects the "C" locale for the calling thread while it lives.
class ScopedCLocale {
public:
    ScopedCLocale() : previous_(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

}  // namespace

std::string CFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string result = VCFormat(format, args);
    va_end(args);
    return result;
}

std::string VCFormat(const char* format, va_list args)
{
    ScopedCLocale cLocale;
    va_list copy;
    // The first vsnprintf consumes `args`, so this copy feeds the second pass.
    va_copy(copy, args);
    char small[256];
    const int length = std::vsnprintf(small, sizeof small, format, args);
    std::string result;
    if (length < 0) {
        va_end(copy);
        return result;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        result.assign(small, static_cast<std::size_t>(length));
    } else {
        result.resize(static_cast<std::size_t>(length));
        // For a length of 300, size() + 1 is 301, which lets vsnprintf put its terminator in the
        // string's own trailing 0.
        std::vsnprintf(result.data(), result.size() + 1, format, copy);
    }
    va_end(copy);
    return result;
}

}  // namespace Brisol
