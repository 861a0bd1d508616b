/*
 * Holds the state of the output-choice dialog: the two check-box values start from the constructor
 * and follow the boxes, and the two buttons record which output was chosen. The prompt and
 * check-box texts come from the string table.
 */
#include "app/summary/SelectSumOutputLogic.h"

#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr unsigned kPromptText = 369;
constexpr unsigned kInstantViewText = 370;
constexpr unsigned kLimitText = 397;

}  // namespace

SelectSumOutputLogic::SelectSumOutputLogic(bool instantView, bool limitToPlotItems)
    : instantView_(instantView), limitToPlotItems_(limitToPlotItems)
{
}

std::string SelectSumOutputLogic::PromptText() { return LoadResString(kPromptText); }
std::string SelectSumOutputLogic::InstantViewText() { return LoadResString(kInstantViewText); }
std::string SelectSumOutputLogic::LimitText() { return LoadResString(kLimitText); }

// The two choices exclude each other: each clears the other, so at most one is ever set, and
// neither is set after Cancel.
void SelectSumOutputLogic::OnClipboard()
{
    clipboardChosen_ = true;
    csvChosen_ = false;
}

void SelectSumOutputLogic::OnCsvFile()
{
    csvChosen_ = true;
    clipboardChosen_ = false;
}

}  // namespace Brisol
