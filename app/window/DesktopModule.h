#pragma once
// The desktop program's windows live in a module next to the program, loaded only when a window is
// to open: the batch jobs then start without Qt's widget libraries.
#include "app/state/RunMode.h"

// The module's entry, as it exports it.
extern "C" int VelkoraRunDesktopProgram(const CommandLine* line, int* argc, char** argv);

namespace Brisol {

// Loads the module and runs the desktop program from it; answers its exit code, or 1 with the
// reason on stderr when the module cannot be loaded.
int RunDesktopModule(const CommandLine& line, int& argc, char** argv);

}  // namespace Brisol
