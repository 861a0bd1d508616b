#pragma once
// For the build's source-writing tools: a file that already holds the text is left untouched, so
// that what is compiled from it is not built again.
#include <fstream>
#include <sstream>
#include <string>

inline bool WriteIfChanged(const char* path, const std::string& text)
{
    std::ifstream old(path, std::ios::binary);
    std::stringstream oldText;
    oldText << old.rdbuf();
    if (old && oldText.str() == text) {
        return true;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}
