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

// Where the module is looked for: beside the running program (a copy of the program with its
// module), then in the library folder of an installation, at its place from the program's own
// folder. The build folder's module serves the build's own program alone, under any name (tests
// link it elsewhere): an installed or copied program never loads code from the folder it was built
// in. Full paths: a name alone would be looked for along the search path of whatever object calls
// dlopen, which a sanitizer's runtime can be.
std::vector<std::string> ModuleCandidates()
{
    std::vector<std::string> candidates;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return candidates;
    }
    const std::filesystem::path folder = program.parent_path();
    candidates.push_back((folder / kModuleName).string());
    candidates.push_back((folder / VELKORA_INSTALLED_MODULE_FOLDER / kModuleName).lexically_normal().string());
    const std::filesystem::path build = VELKORA_BUILD_FOLDER;
    if (std::filesystem::equivalent(program, build / "velkora", error)) {
        candidates.push_back((build / kModuleName).string());
    }
    return candidates;
}

}  // namespace

int RunDesktopModule(const CommandLine& line, int& argc, char** argv)
{
    // The first reason a module was not loaded, unless one that is there fails: its reason (a
    // library it needs, say) says more than a place where none stands.
    std::string failure;
    bool presentFailed = false;
    for (const std::string& path : ModuleCandidates()) {
        // Never unloaded: the windows' code runs until the process ends.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* reason = ::dlerror();
            std::error_code error;
            const bool present = std::filesystem::exists(path, error);
            if (failure.empty() || (present && !presentFailed)) {
                failure = reason != nullptr ? reason : path;
                presentFailed = present;
            }
            continue;
        }
        using Entry = decltype(&VelkoraRunDesktopProgram);
        if (const auto entry = reinterpret_cast<Entry>(::dlsym(module, kEntryName))) {
            return entry(&line, &argc, argv);
        }
        const char* reason = ::dlerror();
        failure = reason != nullptr ? reason : path;
        break;
    }
    if (failure.empty()) {
        failure = "the program's own path is unknown";
    }
    std::fprintf(stderr, "velkora: the desktop program cannot be loaded: %s\n", failure.c_str());
    return 1;
}

}  // namespace Brisol
