#pragma once
// A fresh folder under the temporary folder, removed with everything in it at the end of a test.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velkora_test {

class TempFolder {
public:
    // A folder under the temporary folder, or under `base`. Other users may pass through it (not
    // list it), for tests that run a step as another user.
    explicit TempFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path())
    {
        namespace fs = std::filesystem;
        std::string pattern = (base / "velkora_test_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        fs::permissions(path_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }
    ~TempFolder()
    {
        std::error_code error;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The number of entries in the folder.
    int Count() const
    {
        namespace fs = std::filesystem;
        return static_cast<int>(std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
    }
    // The path with a trailing '/', as the program's folders are written.
    std::string Folder() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace velkora_test
