// The entry of the desktop module (libvelkora_desktop.so): the program loads it to open its windows.
#include "app/window/DesktopModule.h"
#include "app/window/qt/DesktopProgram.h"

extern "C" int VelkoraRunDesktopProgram(const CommandLine* line, int* argc, char** argv)
{
    return Brisol::RunDesktopProgram(*line, *argc, argv);
}
