#pragma once
// What the painted controls decide: which image a bitmap button shows, where a coloured group
// box puts its caption band, and the colours of a table's cells.
#include <cstdint>

namespace Brisol {

enum class ButtonImage { Normal, Selected, Focused, Hover, Disabled };

struct ButtonState {
    bool disabled = false;
    bool pressed = false;
    bool hover = false;
    bool focused = false;
    bool stretch = false;
    bool hasSelected = true;  // the selected image was loaded
    bool hasFocused = true;   // the focus image was loaded
};

// The image a bitmap button draws: its own disabled image even while hovered, the hover image
// while hovered, otherwise the pressed, focused or normal one.
ButtonImage ChooseButtonImage(const ButtonState& state);

enum class CaptionAlign { Left = 0, Centre = 1, Right = 2 };

struct CaptionBand {
    int left = 0;
    int width = 0;
};

// The caption band of a group box `boxWidth` wide whose caption is `textWidth` wide.
CaptionBand GroupBoxCaptionBand(CaptionAlign align, bool compact, int boxWidth, int textWidth, int indent,
                                float scale);

// The colours of a table cell (0x00BBGGRR; -1 for the system window colours).
struct CellColours {
    std::int64_t background = -1;
    std::int64_t text = -1;
};

// A cell of the editable tables: odd lines of a multi-line table in window colours, the row
// number column grey with dark-blue text, marked rows grey, other cells white.
CellColours EditTableCellColours(int line, int column, bool marked, int multiLineShading);
// A cell of the read-only table view: inside the selection lilac (focus style) or grey-blue.
CellColours ViewTableCellColours(bool selected, bool focusStyle);

}  // namespace Brisol
