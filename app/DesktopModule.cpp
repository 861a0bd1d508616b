#include "app/DesktopModule.h"

#include <dlfcn.h>

#include <cstdio>

namespace Brisol {
namespace {

// Found next to the program, else where the program's search path says (the build's folder for a
// copy of a program of the build).
constexpr char kModuleName[] = "libvelkora_desktop.so";
constexpr char kEntryName[] = "VelkoraRunDesktopProgram";

}  // namespace

int RunDesktopModule(const CommandLine& line, int& argc, char** argv)
{
    // Never unloaded: the windows' code runs until the process ends.
    void* module = ::dlopen(kModuleName, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "velkora: the desktop program cannot be loaded: %s\n", ::dlerror());
        return 1;
    }
    using Entry = decltype(&VelkoraRunDesktopProgram);
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, kEntryName));
    if (entry == nullptr) {
        std::fprintf(stderr, "velkora: the desktop program cannot be loaded: %s\n", ::dlerror());
        return 1;
    }
    return entry(&line, &argc, argv);
}

}  // namespace Brisol
