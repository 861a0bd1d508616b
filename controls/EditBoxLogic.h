#pragma once
// What the number boxes decide: how a typed text becomes the bound value, which beeps it costs and
// what the box shows afterwards. A box never owns its variable, bar or size control; the owner
// keeps them alive while the box is bound to them. Beeps go through the prompt port.
//
// Every kind commits only when its text changed since it was last shown, so a box the user passes
// through never rewrites its variable (the shown text of a double may be rounded).
#include <string>
#include <string_view>

namespace Brisol {

class GSizeControl;
class VBindScrollBar;

// The focus moves of an edit box, decided from the key and the box's flags.
enum class FocusMove { None, Forward, Backward };

struct EditMoveFlags {
    bool apostropheMoves = false;
    bool enterMoves = true;
    bool escMoves = false;
    bool tabMoves = true;
};

// The move that the character `ch` (13 Enter, 39 apostrophe, 27 Escape, 9 Tab) asks for.
FocusMove MoveForCharacter(const EditMoveFlags& flags, char ch, bool shift);

// The text last shown by a box, against which a typed text counts as changed.
class ShownText {
public:
    const std::string& Text() const { return shown_; }
    bool Changed(std::string_view text) const { return text != shown_; }

protected:
    const std::string& Show(std::string text)
    {
        shown_ = std::move(text);
        return shown_;
    }

private:
    std::string shown_;
};

// A box bound to a double with limits, an optional not-negative check and a default for blank
// text; with a bar and a size control the variable holds base x typed value.
class FloatEditBoxLogic : public ShownText {
public:
    // Reads the bound variable into the current value (divided by the size control's base) and
    // answers the text to show. The widget signals the owner afterwards when notification is on.
    const std::string& ShowBoundValue();
    // Shows `value` as the current value without touching the bound variable.
    const std::string& ShowValue(double value);
    // Commits `text` when it changed since shown, then shows again.
    const std::string& Commit(std::string_view text);
    // Discards the typing: the bar goes back to the bound value and the value is shown again.
    const std::string& Escape();
    double CurrentValue() const { return current_; }

    double* bound = nullptr;
    GSizeControl* sizeControl = nullptr;
    VBindScrollBar* scrollBar = nullptr;
    bool notNegative = false;
    std::string format = "%f";
    double minimum = -1e305;
    double maximum = 1e305;
    double defaultValue = 0.0;
    bool notify = false;

private:
    void PlaceBar();

    double current_ = 0.0;
};

// A box bound to an int with optional upper and lower limits, and an optional linear bar.
class IntEditBoxLogic : public ShownText {
public:
    const std::string& ShowBoundValue();
    const std::string& Commit(std::string_view text);

    int* bound = nullptr;
    VBindScrollBar* scrollBar = nullptr;
    std::string format = "%d";
    int maximum = 0;
    int minimum = 0;
    bool maximumSet = false;
    bool minimumSet = false;
};

// A box bound to a byte: numbers are limited to 0..255 silently; other text beeps and keeps the
// value.
class ByteEditBoxLogic : public ShownText {
public:
    // The owner sets the shown text itself (the colour rows write "%3d").
    const std::string& ShowText(std::string text) { return Show(std::move(text)); }
    const std::string& Commit(std::string_view text);

    unsigned char* bound = nullptr;
    VBindScrollBar* scrollBar = nullptr;
};

// A box bound to a double without limits.
class NumEditBoxLogic : public ShownText {
public:
    const std::string& ShowBoundValue();
    const std::string& Commit(std::string_view text);

    double* bound = nullptr;
    std::string format = "%f";
};

// `value` written with a printf format of one conversion for a double ("%f", "%.15g", ...) or for
// an int ("%d"), in the "C" locale.
std::string FormatDouble(const std::string& format, double value);
std::string FormatInt(const std::string& format, int value);

}  // namespace Brisol
