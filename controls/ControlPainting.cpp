/*
 * Stateless functions that pick a button's image, a group box's caption band and table cell
 * colours from the values passed in.
 */
#include "controls/ControlPainting.h"

namespace Brisol {

ButtonImage ChooseButtonImage(const ButtonState& state)
{
    // Disabled takes precedence over every other state unless the button is pressed.
    if (state.disabled && !state.pressed) {
        return ButtonImage::Disabled;
    }
    if (!state.stretch) {
        if (state.hover && !state.pressed) {
            return ButtonImage::Hover;
        }
        if (state.pressed) {
            return ButtonImage::Selected;
        }
        return state.focused ? ButtonImage::Focused : ButtonImage::Normal;
    }
    // A stretched button pressed without a loaded selected image falls through to Focused or
    // Normal, because the hover test needs it unpressed.
    if (state.pressed && state.hasSelected) {
        return ButtonImage::Selected;
    }
    if (state.hover && !state.pressed) {
        return ButtonImage::Hover;
    }
    return state.focused && state.hasFocused ? ButtonImage::Focused : ButtonImage::Normal;
}

CaptionBand GroupBoxCaptionBand(CaptionAlign align, bool compact, int boxWidth, int textWidth, int indent,
                                float scale)
{
    if (compact) {
        switch (align) {
        case CaptionAlign::Centre:
            // Compact bands pad the text by 6 when centred and by 3 otherwise. Box 100 and text 40
            // centred give left 27, width 46.
            return {(boxWidth - textWidth - 6) / 2, textWidth + 6};
        case CaptionAlign::Right:
            return {boxWidth - (textWidth + 3), textWidth + 3};
        case CaptionAlign::Left:
            break;
        }
        return {0, textWidth + 3};
    }
    // The spacing is truncated, so scale 1.5 gives 6.
    const int spacing = static_cast<int>(4.0F * scale);
    switch (align) {
    case CaptionAlign::Centre:
        return {(boxWidth - textWidth - spacing) / 2, textWidth + spacing};
    case CaptionAlign::Right:
        // Box 200, indent 8, spacing 4, text 50 gives left 200 - 8 - 4 - 54 = 134.
        return {boxWidth - indent - spacing - (textWidth + spacing), textWidth + spacing};
    case CaptionAlign::Left:
        break;
    }
    return {indent + spacing / 2, textWidth + spacing};
}

CellColours EditTableCellColours(int line, int column, bool marked, int multiLineShading)
{
    // The window-colour shading of odd lines takes precedence over the row-number column and the
    // mark.
    if (multiLineShading != 0 && line % 2 == 1) {
        return {};
    }
    if (column == 0) {
        return {0xD2D2D2, 0x800000};
    }
    return marked ? CellColours{0xD2D2D2, 0x5E5E5E} : CellColours{0xFFFFFF, 0x000000};
}

CellColours ViewTableCellColours(bool selected, bool focusStyle)
{
    if (!selected) {
        return {};
    }
    return focusStyle ? CellColours{0xDAC0FF, 0x000000} : CellColours{0xDAC0C0, 0x000080};
}

}  // namespace Brisol
