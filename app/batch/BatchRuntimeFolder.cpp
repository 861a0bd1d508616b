#include "app/batch/BatchRuntimeFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Brisol {

BatchRuntimeFolder::BatchRuntimeFolder()
{
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    if (current != nullptr && *current != '\0') {
        return;
    }
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) {
        return;
    }
    const std::string pattern = (temporary / "velkora-runtime-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes a new folder that only this user may enter.
    if (::mkdtemp(name.data()) == nullptr) {
        return;
    }
    path_ = name.data();
    if (::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1) != 0) {
        std::filesystem::remove(path_, error);
        path_.clear();
    }
}

BatchRuntimeFolder::~BatchRuntimeFolder()
{
    if (path_.empty()) {
        return;
    }
    ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace Brisol
