/*
 * Maps line-style codes to their data-file words and to positions in the dialogs' style lists.
 * Code 8 has no word. Parsing accepts the older word DASH1, and an unknown word parses to 8. List
 * positions skip code 8, so codes 9 and 10 sit at positions 8 and 9.
 */
#include "model/LineStyle.h"

#include <array>
#include <utility>

#include "platform/UserPrompt.h"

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
    // Checked only after the table, as the older spelling of DASH.
    if (word == "DASH1") {
        return kLineDash;
    }
    return kLineStyleNone;
}

int LineStyleToListIndex(LineStyleCode code)
{
    // Codes 1 to 7 keep their value; code 0, code 8 and unknown codes fall through to 0.
    if (code >= kLineDash && code <= kLineDashDotDot2) {
        return code;
    }
    // Shifted down past the missing code 8: 9 gives 8 and 10 gives 9.
    if (code == kLineArrow || code == kLineFigArrow1) {
        return code - 1;
    }
    return 0;
}

LineStyleCode ListIndexToLineStyle(int position)
{
    if (position >= 0 && position <= kLineDashDotDot2) {
        return position;
    }
    // Positions 8 and 9 map back to codes 9 and 10.
    if (position == 8 || position == 9) {
        return position + 1;
    }
    // Any other position shows a message box and falls back to solid.
    ShowMessageBox("Line Style Select error");
    return kLineSolid;
}

}  // namespace Brisol
