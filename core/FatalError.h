#pragma once
// The fatal-error reporter: for conditions the program cannot continue from (memory that cannot
// be had while text is being assembled). It appends one line to the log file (see MesFileLog)
// and ends the process with exit code 1.
#include <cstdarg>
#include <string>

namespace Brisol {

// The longest fatal message; longer ones are cut.
constexpr std::size_t kFatalMessageLength = 768;

// Formats the message, logs it and ends the process with exit code 1 through exit(), so that
// registered clean-up runs. The format knows %c, %d, %e, %f, %g and %s, with no flags, widths or
// precisions; '%' before any other character prints that character and takes no argument. Nothing
// here allocates memory.
[[noreturn]] void FatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats into `buffer` (kFatalMessageLength characters and a terminator) as FatalError does;
// numbers are written in the "C" locale. Returns the length.
std::size_t FormatFatalMessage(char (&buffer)[kFatalMessageLength + 1], const char* format, va_list args);

}  // namespace Brisol
