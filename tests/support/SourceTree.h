#pragma once
// The program's own source files as text, for tests that check the tree itself.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velkora_test {

struct SourceFile {
    std::string path;  // relative to the tree's root, with '/'
    std::string text;
};

// The folders whose files make the program, each with its qt/ folders.
inline const std::vector<std::string> kProgramFolders = {"core",  "platform", "model",   "items", "render",
                                                         "icc",   "controls", "dialogs", "app"};

// Every .h and .cpp file of the program's folders under `root`.
inline std::vector<SourceFile> ReadProgramSources(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    std::vector<SourceFile> files;
    for (const std::string& folder : kProgramFolders) {
        if (!fs::is_directory(root / folder)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) {
                continue;
            }
            std::ifstream in(path, std::ios::binary);
            files.push_back({path.lexically_relative(root).generic_string(),
                             std::string(std::istreambuf_iterator<char>(in), {})});
        }
    }
    return files;
}

// The lines one under the other, for a failure message.
inline std::string Joined(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines) {
        joined += line + "\n";
    }
    return joined;
}

}  // namespace velkora_test
