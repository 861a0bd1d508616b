/*
 * Runs the DT_TEXT_ST job. It reads the view settings to set the process's default luminance,
 * loads the data file and makes area n from the end current. It then finds the item by static id
 * and builds the summary with a prepared renderer. The summary is written as CSV and then scanned
 * for an item's error lines. A failure reports one prefixed line through the message box and picks
 * kExitFailed or kExitItemNotSummed.
 */
#include "app/batch/ItemSummaryJob.h"

#include <optional>
#include <string>

#include "app/batch/CommandLineRun.h"
#include "app/document/BatchDiagramLoad.h"
#include "app/state/AppSharedValues.h"
#include "app/state/ViewSettings.h"
#include "app/summary/SummaryCsv.h"
#include "app/summary/SummaryText.h"
#include "core/CFormat.h"
#include "core/MessageQuote.h"
#include "core/ProgramVersion.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "model/SummaryOptions.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

int Fail(const std::string& reason, int exitCode = kExitFailed)
{
    ShowMessageBox("DT_TEXT_ST: " + reason);
    return exitCode;
}

// Whether the summary holds the error lines of an item that cannot be summarised: a line beginning
// "!! ", usually followed by a "message: " line. `reason` is that message, or else the "!! " line.
bool FindItemError(std::string_view text, std::string& reason)
{
    constexpr std::string_view kErrorMark = "!! ";
    constexpr std::string_view kMessage = "message: ";
    constexpr std::string_view kLineEnds = "\a\r\n";
    bool found = false;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of(kLineEnds, start);
        end = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!found && line.starts_with(kErrorMark)) {
            found = true;
            reason = line.substr(kErrorMark.size());
        } else if (found && line.starts_with(kMessage)) {
            if (line.size() > kMessage.size()) {
                reason = line.substr(kMessage.size());
            }
            break;
        }
    }
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == ':')) {
        reason.pop_back();
    }
    return found;
}

}  // namespace

int RunItemSummaryJob(const CommandLine& line)
{
    ViewSettings settings;
    settings.Read(CurrentSettingsStore());
    ProcessDefaultLuminance.store(settings.defaultLuminance);
    ChromaticityFigure diagram;
    std::string loadReason;
    if (!LoadDiagramForBatch(diagram, line.dataPath, &loadReason) ||
        !MakeAreaCurrentFromEnd(diagram, line.areaNumber, loadReason)) {
        return Fail(loadReason);
    }
    diagram.summaryMode = 1;

    // -1 stands for an id that was not given; no item is looked for by a negative id.
    if (line.itemId == -1) {
        return Fail("no item id was given");
    }
    if (line.itemId < 0) {
        return Fail(CFormat("%d is no item's id: item ids are not negative", line.itemId));
    }
    int index = -1;
    // The first item with a matching static id wins when ids repeat.
    for (std::size_t i = 0; i < diagram.items.size(); ++i) {
        if (diagram.items[i]->staticId == line.itemId) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) {
        return Fail(CFormat("the data file has no item with the static id %d", line.itemId));
    }

    GraphBitmap renderer;
    // The summary reports on its own what the area cannot show.
    renderer.Prepare(diagram);
    SummaryOptions summary;
    summary.Load(CurrentSettingsStore());
    SummaryRequest request;
    request.versionText = ProgramVersionText();
    request.dataPath = line.dataPath;
    request.itemIndex = index;
    const std::optional<std::string> made = BuildSummaryText(diagram, renderer, summary, request);
    if (!made) {
        return Fail("the summary could not be made");
    }
    const std::string& text = *made;
    const std::string inputs[] = {line.dataPath};
    std::string reason;
    if (!WriteSummaryFile(line.textPath, text, inputs, reason)) {
        return Fail("the summary could not be written to " + EscapeForMessage(line.textPath) + ": " + reason);
    }
    std::string itemError;
    // Checked after writing, so the CSV exists even when the exit code is kExitItemNotSummed.
    if (FindItemError(text, itemError)) {
        return Fail(CFormat("the item with the static id %d could not be summarised: %s", line.itemId,
                            EscapeForMessage(itemError).c_str()),
                    kExitItemNotSummed);
    }
    return kExitOk;
}

}  // namespace Brisol
