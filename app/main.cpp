// The velkora program.
#include <clocale>
#include <cstdio>

#include "core/ColorMatchingFunctions.h"
#include "core/ProgramVersion.h"

int main()
{
    std::setlocale(LC_NUMERIC, "C");
    // The CIE 1931 observer's tables exist before anything draws or computes colour.
    Brisol::LoadColorMatchingFunctions(false, 2);
    std::printf("%s\n", Brisol::ProgramVersionText().c_str());
    return 0;
}
