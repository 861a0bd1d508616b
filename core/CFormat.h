#pragma once
// printf-style formatting in the "C" locale, whatever the user's locale: the decimal point of every
// number the program writes is '.'.
#include <string>

namespace Brisol {

std::string CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace Brisol
