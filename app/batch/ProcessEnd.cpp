/*
 * Flushes every C++ and C output stream, then ends the process at once with the given code.
 */
#include "app/batch/ProcessEnd.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace Brisol {

void EndProcessNow(int code)
{
    std::cout.flush();
    std::cerr.flush();
    std::clog.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace Brisol
