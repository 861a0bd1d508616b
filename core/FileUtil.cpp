#include "core/FileUtil.h"

#include <cstdio>
#include <unistd.h>

#include "core/Version.h"

namespace Brisol {

void AppendLineToFile(const std::string& path, std::string_view text)
{
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) {
        return;
    }
    std::fwrite(text.data(), 1, text.size(), file);
    std::fwrite("\r\n", 1, 2, file);
    std::fclose(file);
}

std::string GetFileNameOfPath(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string GetDirectoryOfPath(std::string_view path, std::string_view name)
{
    if (path.empty() || name.empty() || name.size() > path.size() || !path.ends_with(name)) {
        return {};
    }
    return std::string(path.substr(0, path.size() - name.size()));
}

void SplitFolderAndName(std::string_view path, std::string& folder, std::string& name)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        folder.clear();
        name.assign(path);
        return;
    }
    folder.assign(path.substr(0, slash + 1));
    name.assign(path.substr(slash + 1));
}

std::string GetProgramDirectory()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return {};
    }
    const std::string_view full(path, static_cast<std::size_t>(length));
    return GetDirectoryOfPath(full, GetFileNameOfPath(full));
}

void GetProgramFileVersion(int& major, int& minor, int& build, int& revision)
{
    major = kVersionMajor;
    minor = kVersionMinor;
    build = kVersionPatch;
    revision = kVersionTweak;
}

}  // namespace Brisol
