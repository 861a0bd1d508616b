// The document's summary commands: the summary text of the diagram or of one item, and where it
// goes (clipboard, CSV file, summary window).
#include <memory>
#include <string>
#include <utility>

#include "app/document/DocumentPorts.h"
#include "app/document/VelkoraDoc.h"
#include "app/summary/SelectSumOutputLogic.h"
#include "app/summary/SummOptionDlgLogic.h"
#include "app/summary/SummaryCsv.h"
#include "app/summary/SummaryPorts.h"
#include "app/summary/SummaryText.h"
#include "core/StringTable.h"
#include "model/SummaryOptions.h"
#include "platform/ClipboardPort.h"
#include "platform/SettingsStore.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

// kCsvDialogTitle is a string-table id for the CSV save dialog's title; the other constants are
// status texts.
constexpr unsigned kCsvDialogTitle = 394;
constexpr const char* kSucceeded = "Summary-Copy was succeeded";
constexpr const char* kFailed = "Summary-Copy failed";
constexpr const char* kGraphStatusError = "Summary : Graph Status Error";
constexpr const char* kBusyRefusal = "For data in use, edit save option has been canceled.";

SummaryOptions StoredSummaryOptions()
{
    // The options are loaded afresh from the current settings store on each call, so every command
    // sees what was saved last.
    SummaryOptions options;
    options.Load(CurrentSettingsStore());
    return options;
}

// The part of a path after its last slash or backslash.
std::string FileNamePart(const std::string& path)
{
    // Either separator counts: "a/b\c.dat" gives "c.dat". A path without a separator is returned
    // whole, and one ending in a separator gives an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CVelkoraDoc::SummaryMaker CVelkoraDoc::SummaryTextMaker(bool plottedOnly, int itemIndex) const
{
    SummaryRequest request;
    request.versionText = versionText_;
    request.dataPath = diagram_->filePath;
    request.plottedOnly = plottedOnly;
    request.itemIndex = itemIndex;
    if (summaryClock_) {
        request.time = summaryClock_();
    }
    // Options and request are captured by value here, so the text made later from the prepared
    // bitmap uses the options as they were at this call.
    return [diagram = diagram_, options = StoredSummaryOptions(), request](GraphBitmap& prepared) {
        return Brisol::BuildSummaryText(*diagram, prepared, options, request);
    };
}

void CVelkoraDoc::MakeSummary(GraphBitmap& renderer, bool toCsv, bool showWindow, bool plottedOnly, bool tableOnly,
                              std::function<void(bool)> done)
{
    SetStatusMessage("Making Summary");
    if (summaryView_ == nullptr) {
        SetStatusMessage(kGraphStatusError);
        SetStatusMessage(kFailed);
        done(false);
        return;
    }
    struct Made {
        bool prepared = false;
        std::optional<std::string> text;
    };
    // The two callbacks share this state through a shared pointer. The preparation callback fills
    // it and the finishing callback reads it, so it lives as long as either callback.
    auto made = std::make_shared<Made>();
    summaryView_->RunPreparation(
        [made, maker = SummaryTextMaker(plottedOnly, -1), &renderer](const SummaryViewPort::PrepareStep& prepare) {
            made->prepared = prepare();
            if (made->prepared) {
                made->text = maker(renderer);
            }
        },
        [this, made, toCsv, showWindow, tableOnly, done = std::move(done)] {
            if (!made->prepared) {
                SetStatusMessage(kGraphStatusError);
            }
            if (!made->text) {
                SetStatusMessage(kFailed);
                done(false);
                return;
            }
            const std::string& text = *made->text;
            bool result = false;
            // In table-only mode nothing goes to the clipboard or a file and the result is forced
            // to true. Otherwise the result is the CSV path's or the clipboard's success.
            if (!tableOnly) {
                result = toCsv ? AskSummaryCsvPath(text) : CurrentClipboardPort().SetText(text);
            }
            if ((tableOnly || showWindow) && summaryView_ != nullptr) {
                summaryView_->ShowSummaryWindow();
                // The CSV was made from a copy: the window always gets the TAB columns.
                summaryView_->SendSummaryToWindow("Summary: " + FileNamePart(diagram_->filePath), text);
            }
            if (tableOnly) {
                result = true;
            }
            // done is called exactly once on every path, here or in the two early returns, so the
            // caller's busy state always ends.
            SetStatusMessage(result ? kSucceeded : kFailed);
            done(result);
        });
}

bool CVelkoraDoc::AskSummaryCsvPath(std::string_view text)
{
    if (summaryDialogs_ == nullptr) {
        // Without save dialogs, and likewise when the user cancels the dialog, nothing is written
        // and the copy counts as a success.
        return true;
    }
    SaveFileQuestion question;
    question.title = LoadResString(kCsvDialogTitle);
    question.initialPath = summaryCsvPath;
    question.folder = DialogFolder();
    question.defaultExtension = ".csv";
    question.filter = "CSV(*.CSV)|*.CSV||";
    question.askBeforeOverwrite = true;
    const std::optional<std::string> path = summaryDialogs_->AskSavePath(question);
    return !path || WriteSummaryFile(*path, text);
}

bool CVelkoraDoc::WriteSummaryFile(const std::string& path, std::string_view text)
{
    // The summary never lands on the diagram's own file.
    const std::string inputs[] = {diagram_->filePath};
    std::string reason;
    // On failure the reason is shown and summaryCsvPath keeps its previous value, which starts the
    // next dialog.
    if (!Brisol::WriteSummaryFile(path, text, inputs, reason)) {
        ShowCreateFailed(path, reason);
        return false;
    }
    summaryCsvPath = path;
    return true;
}

void CVelkoraDoc::OnMakeDataSummary()
{
    if (view_ == nullptr || summaryView_ == nullptr) {
        return;
    }
    // A refused busy state is reported as a status message, and nothing else happens.
    if (!view_->BeginBusy()) {
        SetStatusMessage(kBusyRefusal);
        return;
    }
    GraphBitmap* renderer = summaryView_->MainRenderer();
    SummaryOptions options = StoredSummaryOptions();
    // The summary goes on where the view prepares the diagram; the busy state is given back when
    // it has gone out.
    const auto endBusy = [this](bool) { view_->EndBusy(); };
    if (renderer == nullptr) {
        SetStatusMessage(kFailed);
    } else if (options.tableOnly) {
        MakeSummary(*renderer, false, options.instantWindow, options.limitToPlotted, true, endBusy);
        return;
    } else if (summaryDialogs_ != nullptr) {
        SelectSumOutputLogic choice(options.instantWindow, options.limitToPlotted);
        // The user's choices are saved before the summary is made. A cancelled choice, a missing
        // renderer or missing dialogs all fall through to the EndBusy below.
        if (summaryDialogs_->RunSelectSumOutput(choice)) {
            options.instantWindow = choice.InstantView();
            options.limitToPlotted = choice.LimitToPlotItems();
            options.Save(CurrentSettingsStore());
            MakeSummary(*renderer, choice.CsvChosen(), options.instantWindow, options.limitToPlotted, false, endBusy);
            return;
        }
    }
    view_->EndBusy();
}

void CVelkoraDoc::OnOptionSummary()
{
    // A refused busy state ends the command silently. Once the busy state has begun, EndBusy runs
    // whether or not the dialog is accepted, and options are saved only on acceptance.
    if (view_ == nullptr || summaryDialogs_ == nullptr || !view_->BeginBusy()) {
        return;
    }
    SummaryOptions options = StoredSummaryOptions();
    SummOptionDlgLogic dialog(options);
    if (summaryDialogs_->RunSummOptionDlg(dialog)) {
        dialog.ApplyTo(options);
        options.Save(CurrentSettingsStore());
    }
    view_->EndBusy();
}

}  // namespace Brisol
