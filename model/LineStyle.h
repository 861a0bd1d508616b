#pragma once
// Line-style codes and their data-file words, shared by every record that keeps a line style
// (item lines, grid lines, the gLineProp record).
#include <optional>
#include <string>
#include <string_view>

namespace Brisol {

// The pattern of a line, as stored in records and data files.
using LineStyleCode = int;

enum : LineStyleCode {
    kLineSolid = 0,        // "SOLID"
    kLineDash = 1,         // "DASH"
    kLineDot = 2,          // "DOT"
    kLineDashDot = 3,      // "DASHDOT"
    kLineDashDotDot = 4,   // "DASHDOTDOT"
    kLineDash2 = 5,        // "DASH2"
    kLineDashDot2 = 6,     // "DASHDOT2"
    kLineDashDotDot2 = 7,  // "DASHDOTDOT2"
    kLineStyleNone = 8,    // no style: what a word outside the table parses to
    kLineArrow = 9,        // "LINE_ARROW"
    kLineFigArrow1 = 10,   // "FIG_ARROW1"
};

// The ten codes a record may hold and a file may name. The style lists of the dialogs offer the
// first nine only: a record with code 10 shows no entry selected there and keeps 10 until the user
// picks one.
inline constexpr LineStyleCode kSelectableLineStyles[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};

// The number of entries of a style list: positions 0 to 8.
inline constexpr int kLineStyleListEntries = 9;

// The list position of a code: 1 to 7 give 1 to 7, 9 gives 8, 10 gives 9 (a position no list
// has); every other code 0.
int LineStyleToListIndex(LineStyleCode code);
// The code of a list position: 0 to 7 give 0 to 7, 8 gives 9, 9 gives 10. Any other position shows
// "Line Style Select error" and gives 0.
LineStyleCode ListIndexToLineStyle(int position);

// The data-file word of a code; nullptr for 8 and for codes outside the table.
const char* GetLineStyleName(LineStyleCode code);

// A copy of GetLineStyleName's word; nothing where that is nullptr.
std::optional<std::string> CopyLineStyleName(LineStyleCode code);

// The word a writer puts in a data file: the code's word, "SOLID" for a code without one, so that
// every file written reads back.
const char* LineStyleWordForWriting(LineStyleCode code);

// Exact, case-sensitive match of the whole word; "DASH1" is an older spelling of DASH. Every other
// word gives 8.
LineStyleCode ParseLineStyleName(std::string_view word);

}  // namespace Brisol
