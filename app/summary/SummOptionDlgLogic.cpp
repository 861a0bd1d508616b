/*
 * Keeps the summary options while the dialog edits them: a copy of the given options, clamped on
 * entry, edited through Values() and SetDigits, and copied back field by field by ApplyTo on OK.
 * Control texts come from a table of control-id and string-id pairs.
 */
#include "app/summary/SummOptionDlgLogic.h"

#include <algorithm>

#include "core/StringTable.h"

namespace Brisol {

namespace {

struct ControlString {
    int controlId;
    unsigned stringId;
};

// Searched linearly; an id that is missing here gives an empty text and no string load.
constexpr ControlString kControlStrings[] = {
    {1275, 368}, {1276, 151}, {1592, 435}, {1277, 436}, {1278, 437}, {1621, 480}, {1279, 520}, {1280, 521},
};

}  // namespace

SummOptionDlgLogic::SummOptionDlgLogic(const SummaryOptions& options) : values_(options)
{
    // The copy is clamped on entry, so a stored width above kMaxColumnWidth arrives as
    // kMaxColumnWidth and the dialog never starts out of range.
    values_.columnWidth = std::clamp(values_.columnWidth, SummaryOptions::kMinColumnWidth, SummaryOptions::kMaxColumnWidth);
    SetDigits(values_.digits);
}

std::string SummOptionDlgLogic::ControlText(int controlId)
{
    const auto* found = std::find_if(std::begin(kControlStrings), std::end(kControlStrings),
                                     [controlId](const ControlString& c) { return c.controlId == controlId; });
    return found == std::end(kControlStrings) ? std::string() : LoadResString(found->stringId);
}

void SummOptionDlgLogic::SetDigits(int digits)
{
    values_.digits = std::clamp(digits, SummaryOptions::kMinDigits, SummaryOptions::kMaxDigits);
}

// Only these eight fields are written; every other field of `options` keeps its value, since
// `values_` is not copied whole.
void SummOptionDlgLogic::ApplyTo(SummaryOptions& options) const
{
    options.tableForm = values_.tableForm;
    options.addHeader = values_.addHeader;
    options.columnWidth = values_.columnWidth;
    options.jisDefinition = values_.jisDefinition;
    options.xyzForm = values_.xyzForm;
    options.digits = values_.digits;
    options.areaPercent = values_.areaPercent;
    options.tableOnly = values_.tableOnly;
}

}  // namespace Brisol
