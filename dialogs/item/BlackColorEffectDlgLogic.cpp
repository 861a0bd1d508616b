// The black-point dialog's decisions.
#include "dialogs/item/BlackColorEffectDlgLogic.h"

#include <algorithm>
#include <vector>

#include "core/CFormat.h"
#include "core/ClipboardText.h"
#include "core/StringTable.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

// String 405 gives the caption's first part, the same string the adaptation dialog uses for RGBW
// items.
constexpr unsigned kRgbwTitle = 405;

}  // namespace

std::string BlackColorEffectDlgLogic::Caption() { return LoadResString(kRgbwTitle) + " : Black point effect"; }

double& BlackColorEffectDlgLogic::Value(int index)
{
    // Index 0 is X and index 1 is Y; any other index, not only 2, falls through to Z.
    return index == 0 ? answer_.blackXyz.first : index == 1 ? answer_.blackXyz.second : answer_.blackXyz.third;
}

PageControlState BlackColorEffectDlgLogic::State(int id) const
{
    // Controls that no case names get the default state that PageControlState constructs.
    PageControlState state;
    switch (id) {
    case kMethodGroup:
        state.text = LoadResString(451);
        return state;
    case kCaption:
        state.text = LoadResString(452);
        return state;
    case kSimpleAdd:
    case kKeepWhite:
    case kKeepPrimaries:
    case kKeepPrimariesAndWhite: {
        // Each method radio maps to a mode and to string 447 + mode. For example, kKeepPrimaries
        // gives mode 2 and text string 449.
        const int mode = id == kSimpleAdd ? 0 : id == kKeepWhite ? 1 : id == kKeepPrimaries ? 2 : 3;
        state.text = LoadResString(static_cast<unsigned>(447 + mode));
        state.checked = answer_.blackMode == mode;
        // The fourth method's radio is hidden and disabled. It still shows as checked if the
        // request arrived with blackMode 3.
        state.visible = state.enabled = mode != 3;
        return state;
    }
    case kXyzForm:
        state.text = "XYZ value";
        // The X, Y, Z form is always the checked one, and the signal form cannot be chosen. For
        // that reason the signal side's Copy, Paste and R, G, B boxes are disabled below.
        state.checked = true;
        return state;
    case kSignalForm:
        state.text = "Strength offset";
        state.enabled = false;
        return state;
    case kXyzCaption:
        state.text = "Tristimulus Value(CIE1931 XYZ)";
        return state;
    case kSignalCaption:
        state.text = "Normalized Signal  (0 ... 1 )";
        return state;
    case kXyzCopy:
    case kSignalCopy:
        state.text = "Copy";
        state.enabled = id == kXyzCopy;
        return state;
    case kXyzPaste:
    case kSignalPaste:
        state.text = "Paste";
        state.enabled = id == kXyzPaste;
        return state;
    case kR:
    case kG:
    case kB:
        state.enabled = false;
        return state;
    default:
        return state;
    }
}

void BlackColorEffectDlgLogic::OnCopy() const
{
    const ColorTriple& xyz = answer_.blackXyz;
    // Three tab-separated values with 15 significant digits, in X, Y, Z order.
    SetClipboardText(CFormat("%.15g\t%.15g\t%.15g", xyz.first, xyz.second, xyz.third));
}

void BlackColorEffectDlgLogic::OnPaste()
{
    // The first three pasted numbers go to X, Y and Z through Value. Components beyond the pasted
    // count keep their values, and SayNumbersTaken reports how many were taken.
    const std::optional<PastedNumbers> numbers = NumbersToPaste();
    if (!numbers) {
        return;
    }
    constexpr std::size_t kNeeded = 3;
    for (std::size_t i = 0; i < std::min(numbers->values.size(), kNeeded); ++i) {
        Value(static_cast<int>(i)) = numbers->values[i];
    }
    SayNumbersTaken(*numbers, kNeeded, MissingValues::Kept);
}

}  // namespace Brisol
