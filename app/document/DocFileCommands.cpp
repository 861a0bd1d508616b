// The document's file commands that open dialogs: Open, the recent files, Save As, Import and
// Import ICC Profile.
#include "app/document/VelkoraDoc.h"

#include "app/dialogports/FileDialogPort.h"
#include "app/dialogports/IccImportPort.h"
#include "app/dialogports/ItemSelectPort.h"
#include "app/document/DocumentPorts.h"
#include "core/FileUtil.h"
#include "core/StringTable.h"
#include "icc/GetGamutDataOfIccProfile.h"
#include "icc/IccImportOptions.h"
#include "model/PlotPointMarking.h"
#include "model/StaticIdAllocator.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

constexpr unsigned kIccReadFailedText = 176;
constexpr const char* kSavingRefused = "For data in use, saveing data has been canceled.";
constexpr const char* kImportRefused = "For data in use, importing has been canceled.";
constexpr const char* kImportSelectionTitle = "Import Item Selection";
constexpr const char* kIccUndoLabel = "Data Import from ICC Profile";
// The marker search of new ICC items: outlines only, no reseeding, the six fixed markers first.
constexpr int kOutlineMarkers = 1;

// Gives the item a marker unlike those of the diagram's items, drawn, and lines in its colour.
void GiveDistinctMarker(ChromaticityFigure& diagram, PointChromaData& item)
{
    item.marker = diagram.MakeDistinctMarker(kOutlineMarkers, false, true);
    item.lineColour = item.marker->outlineColour;
    item.marker->visible = true;
}

// Whether the diagram has a static id for each of `count` new items (the model says so when not).
bool HasRoomFor(const ChromaticityFigure& diagram, int count)
{
    StaticIdAllocator ids(diagram.items);
    for (int i = 0; i < count; ++i) {
        if (ids.Take() == 0) {
            ReportStaticIdsExhausted();
            return false;
        }
    }
    return true;
}

void GiveBusyBack(ViewPort* view)
{
    if (view != nullptr) {
        view->EndBusy();
    }
}

// An import's start: the busy state (refused: the import message), then the file dialog of `use`.
// Nothing, with the busy state given back, on refusal, without the command's ports or on Cancel.
std::optional<std::string> BeginImport(ViewPort* view, FileDialogPort* files, bool portReady, FileDialogUse use,
                                       const std::string& initialFile, const std::string& folder)
{
    if (view != nullptr && !view->BeginBusy()) {
        SetStatusMessage(kImportRefused, false);
        return std::nullopt;
    }
    std::optional<std::string> path;
    if (files != nullptr && portReady) {
        path = files->AskFilePath(MakeFileDialogRequest(use, initialFile, folder));
    }
    if (!path) {
        GiveBusyBack(view);
    }
    return path;
}

}  // namespace

void CVelkoraDoc::OnFileOpen()
{
    if (viewBusy_ && viewBusy_()) {
        Beep();
        SetStatusMessage(kReadingRefusedText, false);
        return;
    }
    if (fileDialogs_ == nullptr) {
        return;
    }
    const std::optional<std::string> path =
        fileDialogs_->AskFilePath(MakeFileDialogRequest(FileDialogUse::Open, dataFilePath, DialogFolder()));
    if (path) {
        LoadDataFile(*path, 0, true);
    }
}

void CVelkoraDoc::OnOpenRecentFile(int index)
{
    const std::vector<std::string>& entries = recentFiles.Entries();
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        return;
    }
    // A copy: loading moves the entry within the list.
    const std::string path = entries[static_cast<std::size_t>(index)];
    LoadDataFile(path, 0, true);
}

bool CVelkoraDoc::SaveAsWithDialog()
{
    if (view_ != nullptr && !view_->BeginBusy()) {
        SetStatusMessage(kSavingRefused, false);
        return false;
    }
    bool saved = false;
    if (fileDialogs_ != nullptr) {
        const std::optional<std::string> path = fileDialogs_->AskFilePath(
            MakeFileDialogRequest(FileDialogUse::SaveAs, pathIsCurrent ? dataFilePath : std::string(), DialogFolder()));
        saved = path && SaveAndReport(*path);
    }
    GiveBusyBack(view_);
    return saved;
}

void CVelkoraDoc::OnFileImport(bool idealNumbers)
{
    const std::optional<std::string> path =
        BeginImport(view_, fileDialogs_, itemSelect_ != nullptr, FileDialogUse::Import, dataFilePath, DialogFolder());
    if (!path) {
        return;
    }
    ChromaticityFigure source;
    if (!ReadImportFile(*path, source)) {
        GiveBusyBack(view_);
        return;
    }
    ItemSelectRequest request;
    request.diagram = &source;
    request.importMode = true;
    request.title = kImportSelectionTitle;
    request.idealNumbers = idealNumbers;
    ItemSelectAnswer answer;
    if (!itemSelect_->RunItemSelect(request, answer)) {
        GiveBusyBack(view_);
        return;
    }
    PushUndoLabel("File Import", true);
    PublishDataChanged();
    if (diagram_->ImportFrom(source, SelectNumberList::FromFlags(answer.items),
                             SelectNumberList::FromFlags(answer.areas), answer.autoImportOverlapSources)) {
        pathIsCurrent = true;
        GiveBusyBack(view_);
        RefreshView();
        return;
    }
    DropUndoStep();
    GiveBusyBack(view_);
}

void CVelkoraDoc::OnImportIccProfile(bool randomMarker)
{
    const std::optional<std::string> path =
        BeginImport(view_, fileDialogs_, iccImport_ != nullptr, FileDialogUse::ImportIcc, iccProfilePath, DialogFolder());
    if (!path) {
        return;
    }
    std::string reason;
    const std::unique_ptr<GetGamutDataOfIccProfile> reader = iccImport_->OpenProfile(*path, reason);
    if (reader == nullptr) {
        // The program's text, then the reader's own reason.
        ShowMessageBox(LoadResString(kIccReadFailedText) + "\n" + reason);
        GiveBusyBack(view_);
        return;
    }
    iccProfilePath = *path;
    IccImportOptions options;
    options.name = GetFileNameOfPath(*path);
    if (!iccImport_->RunIccpImport(options, *diagram_, *reader)) {
        GiveBusyBack(view_);
        return;
    }
    // A transformation needs the RGBW item it is drawn from.
    if (options.rgbwItem == nullptr) {
        options.transformationItem.reset();
    }
    const int created = (options.rgbwItem ? 1 : 0) + (options.transformationItem ? 1 : 0) +
                        (options.multipointItem ? 1 : 0);
    // Every created item needs an id of its own: either all of them go in, or none.
    if (created == 0 || !HasRoomFor(*diagram_, created)) {
        GiveBusyBack(view_);
        return;
    }
    PushUndoLabel(kIccUndoLabel, true);
    PublishDataChanged();
    RGBW_PlotData* rgbw = options.rgbwItem.get();
    if (rgbw != nullptr) {
        if (randomMarker) {
            GiveDistinctMarker(*diagram_, *rgbw);
        }
        diagram_->InsertItem(std::move(options.rgbwItem), 0);
        if (RGBW_ExtendData* transformation = options.transformationItem.get()) {
            transformation->sourceId = rgbw->staticId;
            rgbw->plot = false;
            GiveDistinctMarker(*diagram_, *transformation);
            transformation->plot = true;
            transformation->lineShown = true;
            transformation->areaPainted = false;
            diagram_->InsertItem(std::move(options.transformationItem), 0);
        }
    }
    if (Multipoint_PlotData* gamut = options.multipointItem.get()) {
        if (randomMarker) {
            if (rgbw != nullptr) {
                gamut->marker = rgbw->marker->Clone();
                gamut->lineStyle = rgbw->lineStyle;
                gamut->lineWidth = rgbw->lineWidth;
            } else {
                gamut->marker = diagram_->MakeDistinctMarker(kOutlineMarkers, false, true);
            }
            gamut->lineColour = gamut->marker->outlineColour;
            gamut->marker->visible = false;
        }
        diagram_->InsertItem(std::move(options.multipointItem), 0);
    }
    GiveBusyBack(view_);
    RefreshView();
}

}  // namespace Brisol
