// The velkora program.
#include <clocale>
#include <cstdio>

#include "core/ProgramVersion.h"

int main()
{
    std::setlocale(LC_NUMERIC, "C");
    std::printf("%s\n", Brisol::ProgramVersionText().c_str());
    return 0;
}
