#pragma once
// What the option commands of the document need of the view: its busy state and the settings the
// option dialogs edit, with the steps that apply them. Qt-free: the window implements it, tests
// record it.
namespace Brisol {

struct BitmapConditionSettings;
struct ViewSettings;

class OptionViewPort {
public:
    virtual ~OptionViewPort() = default;
    // Takes the busy state for one command; false (after a beep) when the view is busy.
    virtual bool BeginBusy() = 0;
    virtual void EndBusy() = 0;
    virtual ViewSettings& Settings() = 0;
    virtual BitmapConditionSettings& BitmapConditions() = 0;
    // The picture sizes and ratios of the settings were changed: the layout takes them.
    virtual void ApplyScreenSettings() = 0;
    // The item list's width mode changed: the list is emptied, its columns rebuilt and refilled.
    virtual void RebuildItemListColumns() = 0;
    // Lays the form out in `formNumber` and forces a graph update.
    virtual void ApplyFormLayout(int formNumber) = 0;
};

}  // namespace Brisol
