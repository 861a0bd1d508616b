#pragma once
// The desktop program: the window modes (0, 1, 7) and the image mode that stays open (3).
#include "app/state/RunMode.h"

namespace Brisol {

// CVelkoraApp::InitInstance, the message loop and CVelkoraApp::ExitInstance: runs the program with
// its main window until the window closes; answers the exit code.
int RunDesktopProgram(const CommandLine& line, int& argc, char** argv);

}  // namespace Brisol
