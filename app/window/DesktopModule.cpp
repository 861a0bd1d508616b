#include "app/window/DesktopModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace Brisol {
namespace {

constexpr char kModuleName[] = "libvelkora_desktop.so";
constexpr char kEntryName[] = "VelkoraRunDesktopProgram";

// Where the module is looked for: beside the running program, then in the folder it was built in
// (where a copy of a program of the build finds it). Full paths: a name alone would be looked for
// along the search path of whatever object calls dlopen, which a sanitizer's runtime can be.
std::vector<std::string> ModuleCandidates()
{
    std::vector<std::string> candidates;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        candidates.push_back((program.parent_path() / kModuleName).string());
    }
    candidates.push_back((std::filesystem::path(VELKORA_BUILD_FOLDER) / kModuleName).string());
    return candidates;
}

}  // namespace

int RunDesktopModule(const CommandLine& line, int& argc, char** argv)
{
    std::string failure;
    for (const std::string& path : ModuleCandidates()) {
        // Never unloaded: the windows' code runs until the process ends.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            if (failure.empty()) {
                failure = ::dlerror();
            }
            continue;
        }
        using Entry = decltype(&VelkoraRunDesktopProgram);
        if (const auto entry = reinterpret_cast<Entry>(::dlsym(module, kEntryName))) {
            return entry(&line, &argc, argv);
        }
        failure = ::dlerror();
        break;
    }
    std::fprintf(stderr, "velkora: the desktop program cannot be loaded: %s\n", failure.c_str());
    return 1;
}

}  // namespace Brisol
