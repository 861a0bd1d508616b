// The input options dialog: the two wheel switches, the selection-mode list and its step box.
#include "dialogs/option/InputOptionDlgLogic.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/NumberText.h"
#include "core/StringTable.h"
#include "model/OptionNameTables.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

// The list index of the accuracy mode whose selection enables the step box.
constexpr int kFixedStepMode = 2;
// The bounds a typed step is clamped into.
constexpr double kMinimumStep = 1e-8;
constexpr double kMaximumStep = 1.0;

}  // namespace

// The step box starts enabled for any stored mode other than 0 and 1.
InputOptionDlgLogic::InputOptionDlgLogic(const InputOptionValues& values)
    : values_(values), stepEnabled_(values.accuracyMode != 0 && values.accuracyMode != 1)
{
}

std::vector<OptionControl> InputOptionDlgLogic::Controls() const
{
    return {
        {kWheelLabel, OptionControlKind::Label, LoadResString(123)},
        {kReverseWheel, OptionControlKind::Check, LoadResString(125)},
        {kZoomLimit, OptionControlKind::Check, LoadResString(124)},
        {0, OptionControlKind::Group, "AreaSelect(L&R button Drag)"},
        {kModeList, OptionControlKind::List, ""},
        {kStep, OptionControlKind::Edit, "", true},
        {kSelectForm, OptionControlKind::Button, "Select Data Form"},
        {kPasteForm, OptionControlKind::Button, "Paste Data Form", true},
    };
}

bool InputOptionDlgLogic::Checked(int id) const
{
    // Only the two wheel switches report checked; every other id is unchecked.
    return id == kReverseWheel ? values_.reverseWheel : id == kZoomLimit && values_.zoomLimit;
}

bool InputOptionDlgLogic::Enabled(int id) const
{
    if (id == kStep) {
        return stepEnabled_;
    }
    // The two data-form buttons are always disabled; all other ids are enabled.
    return id != kSelectForm && id != kPasteForm;
}

std::optional<std::string> InputOptionDlgLogic::Text(int id) const
{
    if (id == kStep) {
        // Only the step box gets text, formatted with %g. Example: 0.001 shows as "0.001" and
        // 1e-05 as "1e-05".
        return CFormat("%g", values_.accuracyStep);
    }
    return std::nullopt;
}

OptionClickEnd InputOptionDlgLogic::OnClicked(int id)
{
    if (id == kReverseWheel) {
        // Each click toggles the stored switch; the control's state is not read.
        values_.reverseWheel = !values_.reverseWheel;
    } else if (id == kZoomLimit) {
        values_.zoomLimit = !values_.zoomLimit;
    }
    return OptionClickEnd::None;
}

void InputOptionDlgLogic::OnEditDone(int id, const std::string& text)
{
    if (id != kStep) {
        return;
    }
    // Non-numeric text beeps and keeps the previous step. Example: "5" is clamped to 1 and "0" to
    // 1e-8.
    if (!IsNumberText(text)) {
        Beep();
        return;
    }
    values_.accuracyStep = std::clamp(TextToDouble(text), kMinimumStep, kMaximumStep);
}

std::vector<std::string> InputOptionDlgLogic::Entries(int id) const
{
    if (id != kModeList) {
        return {};
    }
    return {kAccuracyModeNames.begin(), kAccuracyModeNames.end()};
}

int InputOptionDlgLogic::Selection(int id) const
{
    if (id != kModeList) {
        return -1;
    }
    const int mode = values_.accuracyMode;
    // A stored mode outside the name table shows as the first entry without changing the stored
    // value.
    return mode >= 0 && mode < static_cast<int>(kAccuracyModeNames.size()) ? mode : 0;
}

void InputOptionDlgLogic::OnSelect(int id, int index)
{
    // Out-of-range indexes, such as -1 for no selection, are ignored.
    if (id != kModeList || index < 0 || index >= static_cast<int>(kAccuracyModeNames.size())) {
        return;
    }
    values_.accuracyMode = index;
    stepEnabled_ = index == kFixedStepMode;
}

}  // namespace Brisol
