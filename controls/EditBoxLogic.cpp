/*
 * Turns typed text into bound values for four kinds of edit box and shows the bound value again
 * after each commit. Each Commit first asks Changed and returns the shown text untouched when
 * nothing changed. It then parses the text, clamps it (beeping for most corrections), writes
 * through the bound pointer, moves any linked bar, and formats the result through Show.
 * FloatEditBoxLogic also scales by its size control's base, so its box shows bound divided by
 * base.
 */
#include "controls/EditBoxLogic.h"

#include <algorithm>

#include "controls/BoundScrollBars.h"
#include "controls/GSizeControl.h"
#include "core/CFormat.h"
#include "core/NumberText.h"
#include "platform/UserPrompt.h"

namespace Brisol {

// Only Enter, apostrophe, Escape (27) and Tab move focus, each when its flag is set; only Tab with
// shift moves backward.
FocusMove MoveForCharacter(const EditMoveFlags& flags, char ch, bool shift)
{
    switch (ch) {
    case '\r':
        return flags.enterMoves ? FocusMove::Forward : FocusMove::None;
    case '\'':
        return flags.apostropheMoves ? FocusMove::Forward : FocusMove::None;
    case 27:
        return flags.escMoves ? FocusMove::Forward : FocusMove::None;
    case '\t':
        if (!flags.tabMoves) {
            return FocusMove::None;
        }
        return shift ? FocusMove::Backward : FocusMove::Forward;
    default:
        return FocusMove::None;
    }
}

std::string FormatDouble(const std::string& format, double value)
{
    // The format is a printf format, so its conversion must match the type of the value passed.
    return CFormat(format.c_str(), value);
}

std::string FormatInt(const std::string& format, int value)
{
    return CFormat(format.c_str(), value);
}

const std::string& FloatEditBoxLogic::ShowBoundValue()
{
    if (bound != nullptr) {
        // With a size control linked, bound 2000 and base 1000 show as 2.
        current_ = sizeControl != nullptr ? *bound / sizeControl->base : *bound;
    }
    return ShowValue(current_);
}

const std::string& FloatEditBoxLogic::ShowValue(double value)
{
    current_ = value;
    return Show(FormatDouble(format, current_));
}

void FloatEditBoxLogic::PlaceBar()
{
    if (bound != nullptr && scrollBar != nullptr && sizeControl != nullptr) {
        scrollBar->SetLogicalPosition(sizeControl->PositionOfValue(*bound));
    }
}

const std::string& FloatEditBoxLogic::Commit(std::string_view text)
{
    if (!Changed(text)) {
        return Text();
    }
    double value = current_;
    if (IsNumberText(text)) {
        value = TextToDouble(text);
        // The checks run maximum, then minimum, then not-negative, each beeping; a later check
        // wins, so with minimum above maximum the minimum is kept.
        if (value > maximum) {
            value = maximum;
            Beep();
        }
        if (minimum > value) {
            value = minimum;
            Beep();
        }
        if (notNegative && value < 0.0) {
            value = 0.0;
            Beep();
        }
    } else if (IsBlankText(text)) {
        // Blank text takes the default value without a beep.
        value = defaultValue;
    } else {
        Beep();
        // Unreadable text beeps and discards what was typed, showing the bound value again.
        return ShowBoundValue();
    }
    current_ = value;
    if (bound != nullptr) {
        *bound = scrollBar != nullptr && sizeControl != nullptr ? sizeControl->base * value : value;
    }
    PlaceBar();
    return ShowBoundValue();
}

const std::string& FloatEditBoxLogic::Escape()
{
    // Escape drops the typed text and resets both the bar and the text from the bound value.
    PlaceBar();
    return ShowBoundValue();
}

const std::string& IntEditBoxLogic::ShowBoundValue()
{
    return Show(FormatInt(format, bound != nullptr ? *bound : 0));
}

const std::string& IntEditBoxLogic::Commit(std::string_view text)
{
    if (!Changed(text) || bound == nullptr) {
        return Text();
    }
    if (IsNumberText(text)) {
        int value = TextToInt(text);
        // The limits apply only when their Set flags are on. Unreadable text keeps the old bound
        // value, but the bar and the text are still reset.
        if (maximumSet && maximum < value) {
            Beep();
            value = maximum;
        }
        if (minimumSet && value < minimum) {
            Beep();
            value = minimum;
        }
        *bound = value;
    } else {
        Beep();
    }
    if (scrollBar != nullptr) {
        scrollBar->SetLogicalPosition(*bound);
    }
    return ShowBoundValue();
}

const std::string& ByteEditBoxLogic::Commit(std::string_view text)
{
    if (!Changed(text) || bound == nullptr) {
        return Text();
    }
    if (IsNumberText(text)) {
        *bound = static_cast<unsigned char>(std::clamp(TextToInt(text), 0, 255));
    } else {
        Beep();
    }
    if (scrollBar != nullptr) {
        scrollBar->SetLogicalPosition(*bound);
    }
    return Show(CFormat("%d", *bound));
}

const std::string& NumEditBoxLogic::ShowBoundValue()
{
    return Show(FormatDouble(format, bound != nullptr ? *bound : 0.0));
}

const std::string& NumEditBoxLogic::Commit(std::string_view text)
{
    if (!Changed(text) || bound == nullptr) {
        return Text();
    }
    if (IsNumberText(text)) {
        *bound = TextToDouble(text);
    } else {
        Beep();
    }
    return ShowBoundValue();
}

}  // namespace Brisol
