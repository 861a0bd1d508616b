// The defaults of an option dialog's form: every control enabled and shown, nothing checked, no
// bar, no list, the plain background.
#include "dialogs/option/OptionForm.h"

#include <algorithm>

namespace Brisol {

// A linear search by id. The pointer points into the caller's table, so it is valid only while
// that table lives.
const RadioValue* FindRadio(std::span<const RadioValue> table, int id)
{
    const auto found = std::find_if(table.begin(), table.end(), [id](const RadioValue& r) { return r.id == id; });
    return found == table.end() ? nullptr : &*found;
}

// The first radio with a matching value wins. Because 0 also means "no radio", a radio with id 0
// could not be told apart from no match.
int RadioOf(std::span<const RadioValue> table, int value)
{
    const auto found = std::find_if(table.begin(), table.end(), [value](const RadioValue& r) { return r.value == value; });
    return found == table.end() ? 0 : found->id;
}

// Example: PageRight at 95 with the default range 0 to 100 gives 105, which is clamped to 100.
// EndScroll keeps the position and only clamps it.
int BarTarget(BarCode code, int position, int thumb, int rightEnd, BarRange range)
{
    switch (code) {
    case BarCode::LineLeft:
        position -= 1;
        break;
    case BarCode::LineRight:
        position += 1;
        break;
    case BarCode::PageLeft:
        position -= 10;
        break;
    case BarCode::PageRight:
        position += 10;
        break;
    case BarCode::ThumbTrack:
    case BarCode::ThumbPosition:
        position = thumb;
        break;
    case BarCode::LeftEnd:
        position = 0;
        break;
    case BarCode::RightEnd:
        position = rightEnd;
        break;
    case BarCode::EndScroll:
        break;
    }
    // The clamp runs after every code, so a thumb or rightEnd outside the range is pulled back as
    // well. std::clamp needs the minimum to be no greater than the maximum.
    return std::clamp(position, range.minimum, range.maximum);
}

// These are the base answers that each dialog overrides as needed. A selection of -1 means no list
// entry is selected.
bool OptionForm::Checked(int) const { return false; }
bool OptionForm::Enabled(int) const { return true; }
bool OptionForm::Shown(int) const { return true; }
std::optional<std::string> OptionForm::Text(int) const { return std::nullopt; }
OptionClickEnd OptionForm::OnClicked(int) { return OptionClickEnd::None; }
void OptionForm::OnEditDone(int, const std::string&) {}
BarRange OptionForm::Range(int) const { return {}; }
int OptionForm::Position(int) const { return 0; }
void OptionForm::OnScroll(int, BarCode, int) {}
std::vector<std::string> OptionForm::Entries(int) const { return {}; }
int OptionForm::Selection(int) const { return -1; }
void OptionForm::OnSelect(int, int) {}
std::optional<DialogBackground> OptionForm::Preview() const { return std::nullopt; }
void OptionForm::OnOk() {}
void OptionForm::OnCancel() {}

}  // namespace Brisol
