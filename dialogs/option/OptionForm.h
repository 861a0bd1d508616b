#pragma once
// What an option dialog shows and decides, in one shape for all of them: its controls in reading
// order (each group box frames the controls after it up to the next group), the states a widget
// reads (checked, enabled, shown, texts, bar positions, list entries) and the handlers the widget
// calls on clicks, edits that lose the focus, scrolls and list selections. A widget builds itself
// from `Controls()` and shows the states again after every event.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controls/DialogBackground.h"

namespace Brisol {

enum class OptionControlKind { Group, Radio, Check, Label, Button, Edit, ReadOnlyEdit, ScrollBar, List, Picture };

struct OptionControl {
    int id = 0;
    OptionControlKind kind = OptionControlKind::Label;
    std::string text;
    bool sameRow = false;  // placed to the right of the control before it
    int column = 0;        // groups only: 0 left, 1 right
};

// What a click does to the dialog.
enum class OptionClickEnd { None, Ok, Cancel };

// The codes of a horizontal bar's notifications.
enum class BarCode { LineLeft, LineRight, PageLeft, PageRight, ThumbTrack, ThumbPosition, LeftEnd, RightEnd, EndScroll };

// A radio and the value it stands for.
struct RadioValue {
    int id;
    int value;
};

// The entry of radio `id` in `table`; null when it is not there.
const RadioValue* FindRadio(std::span<const RadioValue> table, int id);
// The radio of `value` in `table`; 0 when none stands for it.
int RadioOf(std::span<const RadioValue> table, int value);

struct BarRange {
    int minimum = 0;
    int maximum = 100;
};

// The bar position a notification leads to: lines move 1, pages 10, the ends go to 0 and
// `rightEnd`, the thumb to `thumb`; then clamped to `range`.
int BarTarget(BarCode code, int position, int thumb, int rightEnd, BarRange range);

class OptionForm {
public:
    virtual ~OptionForm() = default;

    virtual std::string Caption() const = 0;
    // The dialog ends with "Yes" and "No" in place of OK and Cancel.
    virtual bool AsksYesNo() const { return false; }
    virtual std::vector<OptionControl> Controls() const = 0;

    virtual bool Checked(int id) const;
    virtual bool Enabled(int id) const;
    virtual bool Shown(int id) const;
    // The text an edit or a changing static shows now; nothing: the control's own text.
    virtual std::optional<std::string> Text(int id) const;

    virtual OptionClickEnd OnClicked(int id);
    // An edit lost the focus (or OK was pressed) with `text` in it.
    virtual void OnEditDone(int id, const std::string& text);

    virtual BarRange Range(int id) const;
    virtual int Position(int id) const;
    virtual void OnScroll(int id, BarCode code, int thumb);

    virtual std::vector<std::string> Entries(int id) const;
    virtual int Selection(int id) const;
    virtual void OnSelect(int id, int index);

    // The background the dialog previews now; nothing: the one it was opened with.
    virtual std::optional<DialogBackground> Preview() const;
    // OK: the edited values are final. Cancel: the dialog ends without them.
    virtual void OnOk();
    virtual void OnCancel();
};

}  // namespace Brisol
