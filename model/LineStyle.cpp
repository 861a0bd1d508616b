#include "model/LineStyle.h"

#include <array>
#include <utility>

namespace Brisol {
namespace {

constexpr std::array<std::pair<LineStyleCode, const char*>, 10> kWords = {{
    {0, "SOLID"},
    {1, "DASH"},
    {2, "DOT"},
    {3, "DASHDOT"},
    {4, "DASHDOTDOT"},
    {5, "DASH2"},
    {6, "DASHDOT2"},
    {7, "DASHDOTDOT2"},
    {9, "LINE_ARROW"},
    {10, "FIG_ARROW1"},
}};

}  // namespace

const char* GetLineStyleName(LineStyleCode code)
{
    for (const auto& [value, word] : kWords) {
        if (value == code) {
            return word;
        }
    }
    return nullptr;
}

std::optional<std::string> CopyLineStyleName(LineStyleCode code)
{
    const char* word = GetLineStyleName(code);
    if (word == nullptr) {
        return std::nullopt;
    }
    return std::string(word);
}

const char* LineStyleWordForWriting(LineStyleCode code)
{
    const char* word = GetLineStyleName(code);
    return word != nullptr ? word : "SOLID";
}

LineStyleCode ParseLineStyleName(std::string_view word)
{
    for (const auto& [value, name] : kWords) {
        if (word == name) {
            return value;
        }
    }
    if (word == "DASH1") {
        return kLineDash;
    }
    return kLineStyleNone;
}

}  // namespace Brisol
