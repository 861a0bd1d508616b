/*
 * Holds the width that the dialog's box edits and hands it back limited to the summary table's
 * range.
 */
#include "dialogs/option/ChangeColumnWidthLogic.h"

#include <algorithm>

#include "core/StringTable.h"
#include "model/SummaryOptions.h"

namespace Brisol {

namespace {

constexpr unsigned kPromptText = 377;

}  // namespace

ChangeColumnWidthLogic::ChangeColumnWidthLogic(int width) : width_(width)
{
    // The box writes into width_, so Answer sees what was typed.
    box_.bound = &width_;
    box_.ShowBoundValue();
}

std::string ChangeColumnWidthLogic::PromptText() { return LoadResString(kPromptText); }

int ChangeColumnWidthLogic::Answer() const
{
    // E.g. a width above kMaxColumnWidth comes back as that maximum.
    return std::clamp(width_, SummaryOptions::kMinColumnWidth, SummaryOptions::kMaxColumnWidth);
}

}  // namespace Brisol
