// The chromatic adaptation dialog's decisions.
#include "dialogs/item/AdaptationDlgLogic.h"

#include "core/CFormat.h"
#include "core/ClipboardText.h"
#include "core/StandardRgbSystem.h"
#include "core/StringTable.h"
#include "items/StandardLuminance.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using L = AdaptationDlgLogic;

// The caption's first part is string 405 when the adaptation belongs to an RGBW item and string
// 406 otherwise; Caption picks between them by the request's rgbw flag.
constexpr unsigned kRgbwTitle = 405;
constexpr unsigned kMultipointTitle = 406;

}  // namespace

// The answer starts as a full copy of the request, and xyForm_ is fixed here for the dialog's
// whole life. The whites are therefore shown, copied, pasted and returned in the form they came
// in; Answer writes that same form back.
AdaptationDlgLogic::AdaptationDlgLogic(const AdaptationRecord& request)
    : request_(request), answer_(request), xyForm_(request.whiteForm == WhiteForm::Chromaticity)
{
    // Without an RGBW source item there is no own white to use, so the source white is always
    // typed. OnFromSource keeps this flag cleared in that case too.
    if (!request_.rgbw) {
        answer_.whiteFromSource = false;
    }
    // level_ keeps its default of 100 unless the program's standard luminance is exactly 1. A
    // standard of, say, 50 still gives 100.
    if (GetStandardLuminance() == 1.0) {
        level_ = 1.0;
    }
}

std::string AdaptationDlgLogic::Caption() const
{
    return LoadResString(request_.rgbw ? kRgbwTitle : kMultipointTitle) + " : Bradford Transform";
}

std::vector<std::string> AdaptationDlgLogic::IlluminantNames()
{
    std::vector<std::string> names;
    for (const StandardIlluminantWhite& white : StandardIlluminantWhites()) {
        names.emplace_back(white.name);
    }
    return names;
}

// Returns a reference into answer_, so a number box writes straight into the answer. `index` must
// be 0, 1 or 2, because the cast is not range-checked.
double& AdaptationDlgLogic::Value(bool target, int index)
{
    return (target ? answer_.targetWhite : answer_.sourceWhite)[static_cast<std::size_t>(index)];
}

PageControlState AdaptationDlgLogic::State(int id) const
{
    // While the source item's own white is used, every source-side box, label and button below is
    // disabled. The destination side stays enabled throughout.
    const bool bySource = answer_.whiteFromSource;
    const std::string caption = xyForm_ ? " CIE1931 xy" : "Tristimulus Value(CIE1931XYZ)";
    switch (id) {
    case kHeading:
        return Text(LoadResString(410));
    case kListHeading:
        return Text(LoadResString(409));
    case kSourceHeading:
        return Text(LoadResString(413));
    case kTargetHeading:
        return Text(LoadResString(414));
    case kFromSource:
    case kByValue: {
        PageControlState state = Shown(request_.rgbw);
        state.text = LoadResString(id == kFromSource ? 411 : 412);
        // The two radios form a pair: "from source" is checked when bySource is true, and "by
        // value" when it is false.
        state.checked = (id == kFromSource) == bySource;
        return state;
    }
    case kSourceCaption:
    case kTargetCaption: {
        PageControlState state = Text(caption);
        state.enabled = id == kTargetCaption || !bySource;
        return state;
    }
    case kSourceXLabel:
    case kSourceYLabel: {
        PageControlState state = Text(id == kSourceXLabel ? "X" : "Y");
        state.enabled = !bySource;
        return state;
    }
    case kSourceFirst:
    case kSourceSecond:
    case kSourceCopy:
    case kSourcePaste:
    case kSourceListSet: {
        PageControlState state;
        state.enabled = !bySource;
        state.text = id == kSourceCopy ? "Copy" : id == kSourcePaste ? "Paste" : id == kSourceListSet ? "<-- List Set" : "";
        return state;
    }
    case kSourceThird: {
        PageControlState state = Shown(!xyForm_);
        // The third source box and its Z label exist only in X, Y, Z form, and the box is editable
        // only while the source white is typed.
        state.enabled = !xyForm_ && !bySource;
        return state;
    }
    case kTargetThird:
        return Shown(!xyForm_);
    case kSourceZLabel:
    case kTargetZLabel: {
        PageControlState state = Shown(!xyForm_);
        state.text = "Z";
        return state;
    }
    case kTargetCopy:
        return Text("Copy");
    case kTargetPaste:
        return Text("Paste");
    case kTargetListSet:
        return Text("<-- List Set");
    case kLevel100:
    case kLevel1: {
        // The level follows the program's default luminance; its radios are never shown.
        PageControlState state = Shown(false);
        state.text = id == kLevel100 ? "100" : " 1";
        state.checked = (id == kLevel100) == (level_ == 100.0);
        return state;
    }
    default:
        return {};
    }
}

// In xy form the illuminant's x and y are stored as they are. In X, Y, Z form they are scaled to
// level_: with x 0.3127, y 0.3290 and level 100, X = 100·0.3127/0.3290 ≈ 95.05, Y = 100, and Z =
// 100·0.3583/0.3290 ≈ 108.91.
void AdaptationDlgLogic::OnListSet(bool target, int selected)
{
    const auto whites = StandardIlluminantWhites();
    // A selection of -1 (none) or one past the list leaves both whites unchanged.
    if (selected < 0 || selected >= static_cast<int>(whites.size())) {
        return;
    }
    const StandardIlluminantWhite& white = whites[static_cast<std::size_t>(selected)];
    Tristimulus value{white.x, white.y, 0.0};
    if (!xyForm_) {
        value = white.y != 0.0 ? Tristimulus{level_ * white.x / white.y, level_,
                                             level_ * (1.0 - white.x - white.y) / white.y}
                               : Tristimulus{};
    }
    // An illuminant whose y is 0 gives a zero second value in either form and is refused, leaving
    // the shown white as it was.
    if (value[1] == 0.0) {
        return;
    }
    Tristimulus& shown = target ? answer_.targetWhite : answer_.sourceWhite;
    shown[0] = value[0];
    shown[1] = value[1];
    // In xy form the third component is not written and keeps whatever value it had.
    if (!xyForm_) {
        shown[2] = value[2];
    }
}

void AdaptationDlgLogic::OnCopy(bool target) const
{
    const Tristimulus& white = target ? answer_.targetWhite : answer_.sourceWhite;
    // Tab-separated values with 15 significant digits: two numbers in xy form and three in X, Y, Z
    // form.
    SetClipboardText(xyForm_ ? CFormat("%.15g\t%.15g", white[0], white[1])
                             : CFormat("%.15g\t%.15g\t%.15g", white[0], white[1], white[2]));
}

void AdaptationDlgLogic::OnPaste(bool target)
{
    // Only the first two or three pasted numbers are used. When fewer arrive, the remaining
    // components keep their values, and SayNumbersTaken reports what was taken.
    const std::optional<PastedNumbers> numbers = NumbersToPaste();
    if (!numbers) {
        return;
    }
    Tristimulus& white = target ? answer_.targetWhite : answer_.sourceWhite;
    const std::size_t needed = xyForm_ ? 2 : 3;
    const std::size_t count = std::min(numbers->values.size(), needed);
    for (std::size_t i = 0; i < count; ++i) {
        white[i] = numbers->values[i];
    }
    SayNumbersTaken(*numbers, needed, MissingValues::Kept);
}

const AdaptationRecord& AdaptationDlgLogic::Answer()
{
    // OK restores the form and the request's rgbw flag, so the returned record describes the same
    // form and source kind it was given.
    answer_.whiteForm = xyForm_ ? WhiteForm::Chromaticity : WhiteForm::Tristimulus;
    answer_.rgbw = request_.rgbw;
    return answer_;
}

}  // namespace Brisol
