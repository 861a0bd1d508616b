/*
 * Keeps an editable copy of a blackbody locus's duv grid settings for one dialog page and copies
 * them back into the item on WriteBack. The constructor copies the locus, clamps the sub-line
 * count and formats the three edit texts. Each edit handler parses the typed text, clamps or
 * rejects it, then reformats the shown text so it always mirrors the stored value. StyleIn maps
 * each Line to one of the record's four gLineProp members, and the const reader, the check handler
 * and the style button all use it. The style button runs only while ButtonEnabled holds, and it
 * keeps the nested dialog's result only when that dialog returns true.
 */
#include "dialogs/item/ColorTempPlotDlgLogic.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/NumberText.h"
#include "dialogs/NestedDialogPort.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

// Eight characters wide with five decimals, e.g. 0.0125 becomes " 0.01250".
std::string DuvText(double value) { return CFormat("%8.5f", value); }
// Right-aligned in three characters, e.g. 5 becomes "  5".
std::string CountTextOf(int count) { return CFormat("%3d", count); }

using Line = ColorTempPlotDlgLogic::Line;

// The record's style of `line` (const or not with the record).
template <class Record>
auto& StyleIn(Record& record, Line line)
{
    switch (line) {
    case Line::DuvMain:
        return record.majorDuv;
    case Line::DuvSub:
        return record.minorDuv;
    case Line::TempMain:
        return record.majorIsotemperature;
    case Line::TempSub:
        // TempSub leaves the switch so the return after it covers this case and any other enum
        // value, and every path returns a reference.
        break;
    }
    return record.minorIsotemperature;
}

}  // namespace

// Each Line maps to its check box id and its button id; TempSub and any other value reach the
// final return.
ColorTempPlotDlgLogic::LineIds ColorTempPlotDlgLogic::IdsOf(Line line)
{
    switch (line) {
    case Line::DuvMain:
        return {1076, 1228};
    case Line::DuvSub:
        return {1077, 1229};
    case Line::TempMain:
        return {1078, 1231};
    case Line::TempSub:
        break;
    }
    return {1079, 1230};
}

// `nested` is held by reference, so the port must outlive this page.
ColorTempPlotDlgLogic::ColorTempPlotDlgLogic(const BBLocus_PlotForm& locus, NestedDialogPort& nested)
    : ItemPageLogic(ItemPageKind::DuvLine), nested_(nested)
{
    record_.CopyFrom(locus);
    // A stored value outside 1..20 is pulled in here, e.g. 0 shows as 1 and 25 as 20.
    record_.duvSubdivisions = std::clamp(record_.duvSubdivisions, kMinSubLines, kMaxSubLines);
    // The edit handlers compare typed text against these strings to tell a real change from an
    // echo.
    firstText_ = DuvText(record_.duvStart);
    stepText_ = DuvText(record_.duvStep);
    countText_ = CountTextOf(record_.duvCount);
}

const gLineProp& ColorTempPlotDlgLogic::StyleOf(Line line) const { return StyleIn(record_, line); }

// This sets only visibility, but ButtonEnabled reads the same flag, so unchecking a style also
// disables its button.
void ColorTempPlotDlgLogic::OnStyleCheck(Line line, bool on) { StyleIn(record_, line).visible = on; }

bool ColorTempPlotDlgLogic::ButtonEnabled(Line line) const
{
    // Three conditions must hold: the grid is drawn, this style is visible, and a line style
    // dialog is available.
    return record_.gridOn && StyleOf(line).visible && nested_.Exists(NestedDialog::LineStyle);
}

void ColorTempPlotDlgLogic::CommitDouble(double& value, std::string& shown, std::string_view text)
{
    // Unchanged text is skipped, so the value is not parsed again and the text is not reformatted
    // when the control only repeats what was shown.
    if (text == shown) {
        return;
    }
    if (IsNumberText(text)) {
        value = TextToDouble(text);
    } else {
        Beep();
    }
    // This runs on both branches: a good entry is reformatted, e.g. ".01" shows as " 0.01000", and
    // a bad one restores the old value's text.
    shown = DuvText(value);
}

void ColorTempPlotDlgLogic::OnCountEdited(std::string_view text)
{
    if (text == countText_) {
        return;
    }
    if (IsNumberText(text)) {
        // For example, typing 1 stores 2, and a number above kMaxDuvLines stores kMaxDuvLines.
        record_.duvCount = std::clamp(TextToInt(text), kMinCount, BBLocus_PlotForm::kMaxDuvLines);
    } else {
        Beep();
    }
    countText_ = CountTextOf(record_.duvCount);
}

void ColorTempPlotDlgLogic::OnSubLines(int count)
{
    // The same 1..20 clamp as the constructor, e.g. 30 becomes 20.
    record_.duvSubdivisions = std::clamp(count, kMinSubLines, kMaxSubLines);
}

bool ColorTempPlotDlgLogic::OnStyleButton(Line line)
{
    if (!ButtonEnabled(line)) {
        return false;
    }
    // This is a reference into record_, so accepting the dialog updates the working copy directly.
    gLineProp& style = StyleIn(record_, line);
    LineStyleRequest request;
    request.line = style;
    // `answer` starts as the current style and is assigned back only when LineStyle returns true,
    // so a cancelled dialog leaves the style unchanged.
    gLineProp answer = style;
    if (!nested_.LineStyle(request, answer)) {
        return false;
    }
    style = answer;
    return true;
}

void ColorTempPlotDlgLogic::WriteBack(ColorPlotData& item, ItemSheetShared& /*shared*/) const
{
    // An item that is not a BBLocus_PlotForm is ignored; for a locus, only the grid fields below
    // are copied, and its other members stay as they were.
    auto* locus = dynamic_cast<BBLocus_PlotForm*>(&item);
    if (locus == nullptr) {
        return;
    }
    locus->gridOn = record_.gridOn;
    locus->duvStart = record_.duvStart;
    locus->duvStep = record_.duvStep;
    locus->duvCount = record_.duvCount;
    locus->duvSubdivisions = record_.duvSubdivisions;
    locus->majorDuv = record_.majorDuv;
    locus->minorDuv = record_.minorDuv;
    locus->majorIsotemperature = record_.majorIsotemperature;
    locus->minorIsotemperature = record_.minorIsotemperature;
}

}  // namespace Brisol
