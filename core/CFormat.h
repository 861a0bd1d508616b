#pragma once
// printf-style formatting in the "C" locale, whatever the user's locale: the decimal point of every
// number the program writes is '.'.
#include <cstdarg>
#include <string>

namespace Brisol {

std::string CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same with an argument list.
std::string VCFormat(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace Brisol
