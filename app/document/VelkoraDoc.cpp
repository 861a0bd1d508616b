/*
 * The document holds the current diagram as a pointer into the undo ring ring_. Every step that
 * stores, drops or moves through the ring repoints diagram_. Text and flag settings are read by
 * the constructor and written by SaveSettings through the same member-pointer tables. The file
 * commands (New, load, save and close) take the view's busy state when a view is attached. They
 * ask before discarding a modified diagram, copy the new content into diagram_, then call
 * TakeCleanState and RefreshView. PushUndoLabel sets pendingChange_, which PublishDataChanged
 * turns into DataChangedFlag once.
 */
#include "app/document/VelkoraDoc.h"

#include "app/dialogports/FileDialogPort.h"
#include "app/document/BatchDiagramLoad.h"
#include "app/document/DocumentPorts.h"
#include "app/state/AppSharedValues.h"
#include "app/state/DefaultLuminance.h"
#include "app/state/SettingsLocation.h"
#include "core/FileUtil.h"
#include "core/ProgramVersion.h"
#include "core/StringTable.h"
#include "items/BBLocus_PlotForm.h"
#include "items/SglWave_PlotForm.h"
#include "platform/HeldMessages.h"
#include "platform/SettingsStore.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

#include <cstdlib>
#include <filesystem>

namespace Brisol {

namespace {

// String-table ids passed to LoadResString.
constexpr unsigned kReadyText = 216;
constexpr unsigned kReadFailedText = 101;
constexpr unsigned kNewDataQuestion = 106;
constexpr unsigned kUnchangedOverwriteQuestion = 140;
constexpr unsigned kLoadOverwriteQuestion = 290;
constexpr unsigned kSaveQuestion = 308;
constexpr unsigned kSaveQuestionCaption = 309;
constexpr unsigned kCreateFailedText = 14707;
// The file name of a diagram made by New; saving it asks for a path.
constexpr const char* kNewDataFileName = "newDataFile.vkd";
constexpr const char* kSavedText = "File was Saved";
constexpr const char* kNotSavedText = "File was not saved";

// Links a stored text setting to the member that holds it.
struct TextSetting {
    const char* section;
    const char* key;
    std::string CVelkoraDoc::*member;
};

// The constructor and SaveSettings both loop over this table, so a new row is both read and
// written.
constexpr TextSetting kTextSettings[] = {
    {"FileName", "VelkoraGraph", &CVelkoraDoc::dataFilePath},
    {"FileName", "VelkoraSummary", &CVelkoraDoc::summaryCsvPath},
    {"FileName", "View_ICC_Profile", &CVelkoraDoc::iccProfilePath},
};

struct BoolSetting {
    const char* section;
    const char* key;
    bool CVelkoraDoc::*member;
};

// Flags stored as int 0 or 1. The member's own value is the fallback when a key is missing.
constexpr BoolSetting kBoolSettings[] = {
    {"FileSave", "CreateBackup", &CVelkoraDoc::createBackup},
    {"FileSave", "ForceOverwrite", &CVelkoraDoc::forceOverwrite},
    {"NewData", "ApplyUserForm", &CVelkoraDoc::applyNewDataForm},
    {"NewItem", "ApplyUserForm", &CVelkoraDoc::applyNewItemForm},
    {"RGBWPreset", "ApplyUserForm", &CVelkoraDoc::applyPresetForm},
};

void SetStatusReady() { SetStatusMessage(LoadResString(kReadyText), true); }

}  // namespace

CVelkoraDoc::CVelkoraDoc(SettingsStore& store, std::string settingsFolder)
    : diagram_(&ring_.Current().diagram), settingsFolder_(std::move(settingsFolder))
{
    NewDataLoadedFlag.Set(false);
    ListStandardRgbSystems(builtInPresets_);
    // The folder is joined without a separator, so it must end with one. Example: "/cfg/" gives
    // "/cfg/newData.vkd".
    newDataForm_.path = settingsFolder_ + "newData.vkd";
    newItemForm_.path = settingsFolder_ + "initialItem.vkd";
    presetForm_.path = settingsFolder_ + "presetRGBW.vkd";
    diagram_->modified = false;
    for (const TextSetting& setting : kTextSettings) {
        this->*setting.member = store.GetText(setting.section, setting.key);
    }
    for (const BoolSetting& setting : kBoolSettings) {
        this->*setting.member = store.GetInt(setting.section, setting.key, this->*setting.member ? 1 : 0) != 0;
    }
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;
    recentFiles.Read(store);
    GetProgramFileVersion(major, minor, build, revision);
    versionText_ = ProgramVersionText();
    versionNumber_ = major * 1000 + minor * 100 + build * 10 + revision;
}

CVelkoraDoc::~CVelkoraDoc() = default;

void CVelkoraDoc::SaveSettings(SettingsStore& store) const
{
    for (const TextSetting& setting : kTextSettings) {
        store.SetText(setting.section, setting.key, this->*setting.member);
    }
    for (const BoolSetting& setting : kBoolSettings) {
        store.SetInt(setting.section, setting.key, this->*setting.member ? 1 : 0);
    }
    recentFiles.Write(store);
}

void CVelkoraDoc::LoadUserForms()
{
    for (UserForm* form : {&newDataForm_, &newItemForm_, &presetForm_}) {
        // As for any load, -1 tells a form without a default luminance.
        form->diagram.defaultLuminance = -1.0;
        // loaded records whether the read succeeded. NewData and GetRgbwPresetList use a form only
        // when this flag is set.
        form->loaded = form->diagram.LoadText(form->path, true);
    }
}

void CVelkoraDoc::ShowCreateFailed(std::string_view path, std::string_view reason)
{
    ShowMessageBox(LoadResString(kCreateFailedText) + "\n" + FileReasonLine(path, reason));
}

bool CVelkoraDoc::WriteEnvlocIni(bool registry) const
{
    std::string reason;
    // On failure the message box names the envloc file in the settings folder and the reason, and
    // false is returned.
    if (Brisol::WriteEnvlocIni(settingsFolder_, registry, reason)) {
        return true;
    }
    ShowCreateFailed(settingsFolder_ + kEnvlocName, reason);
    return false;
}

// --- Undo ----------------------------------------------------------------------------------------

bool CVelkoraDoc::PushUndoLabel(std::string_view label, bool deselect)
{
    // With undo off, no snapshot is stored and pendingChange_ stays unset, so PublishDataChanged
    // raises nothing.
    if (!undoEnabled_) {
        return false;
    }
    AfterSnapshot(label, deselect);
    pendingChange_.Set(true);
    return true;
}

// Every id except the graph-area edit clears the item selection.
bool CVelkoraDoc::PushUndo(unsigned id) { return PushUndoLabel(LoadResString(id), id != kUndoGraphAreaEdit); }

bool CVelkoraDoc::PushUndoCoalesced(unsigned id)
{
    // Zoom, move and cut of the graph area keep the selection; every other id clears it.
    const bool deselect = id != kUndoGraphAreaZoom && id != kUndoGraphAreaMove && id != kUndoGraphAreaCut;
    return PushUndoCoalesced(LoadResString(id), deselect);
}

bool CVelkoraDoc::PushUndoCoalesced(std::string_view label, bool deselect)
{
    if (!undoEnabled_) {
        return false;
    }
    // A repeat merges into the newest step only: after an Undo it would change a state that Redo
    // leaves behind.
    if (ring_.Current().state == DataResumeManage<ChromaticityFigure>::kNewest && ring_.Current().label == label) {
        diagram_->modified = true;
        return true;
    }
    AfterSnapshot(label, deselect);
    return true;
}

void CVelkoraDoc::AfterSnapshot(std::string_view label, bool deselect)
{
    // Editing continues on the entry that Store returns, so diagram_ must follow it. An old
    // pointer would edit the snapshot.
    diagram_ = &ring_.Store(label).diagram;
    diagram_->modified = true;
    if (deselect) {
        diagram_->DeselectAllItems();
    }
    PostUndoAvailability();
    SetStatusMessage(label, false);
}

void CVelkoraDoc::DropUndoStep()
{
    ring_.DropNewest();
    // After the drop, the current entry is a different one, so the pointer is reset.
    diagram_ = &ring_.Current().diagram;
}

void CVelkoraDoc::PostUndoAvailability() const
{
    // Both flags are set after every ring change, so the Undo and Redo menu state matches the
    // ring.
    UndoAvailableFlag.Set(ring_.CanUndo());
    RedoAvailableFlag.Set(ring_.CanRedo());
}

void CVelkoraDoc::OnEditUndo() { StepThroughRing(false); }

void CVelkoraDoc::OnEditRedo() { StepThroughRing(true); }

void CVelkoraDoc::StepThroughRing(bool forward)
{
    // Without an attached view, undo and redo do nothing.
    if (!(forward ? ring_.CanRedo() : ring_.CanUndo()) || view_ == nullptr || !view_->BeginBusy()) {
        return;
    }
    // The label names the step being crossed. Undo reads it from the current entry, redo from the
    // next one. Example: after "Data New", Undo asks about Undo "Data New".
    const std::string& label = forward ? ring_.Next().label : ring_.Current().label;
    const std::string text = std::string(forward ? "Redo" : "Undo") + " \"" + label + "\"";
    // A confirmation is asked only when the view's undo check is on. Cancel leaves the ring where
    // it was.
    if (!view_->UndoCheckEnabled() || AskOkCancel(text + " OK?") == MessageAnswer::Ok) {
        if (forward) {
            ring_.StepForward();
        } else {
            ring_.StepBack();
        }
        EnterSteppedState(text);
    }
    view_->EndBusy();
}

void CVelkoraDoc::EnterSteppedState(const std::string& text)
{
    diagram_ = &ring_.Current().diagram;
    // The state differs from what was last saved, whichever way the ring moved.
    diagram_->modified = true;
    // The path follows the restored state, so Save writes to the file that state came from.
    dataFilePath = diagram_->filePath;
    UpdateTitle(GetFileNameOfPath(dataFilePath));
    // The default luminance of the state stepped into is the one in force again.
    TakeDefaultLuminance(*diagram_);
    RefreshView();
    PostUndoAvailability();
    SetStatusMessage(text + " done.", false);
    SetStatusReady();
}

// --- File commands -----------------------------------------------------------------------------

void CVelkoraDoc::NewData(bool interactive)
{
    // A non-interactive New takes no busy state and pushes no undo step.
    if (interactive && view_ != nullptr && !view_->BeginBusy()) {
        SetStatusMessage("For data in use, create new data has been canceled.", false);
        return;
    }
    ChromaticityFigure fresh;
    // Like a file without one, the built-in diagram takes the program-wide default luminance.
    fresh.defaultLuminance = -1.0;
    // The user form is used only when it is applied and was loaded; otherwise the diagram gets the
    // two built-in loci.
    if (applyNewDataForm && newDataForm_.loaded) {
        fresh.CopyFrom(newDataForm_.diagram);
    } else {
        auto blackbody = std::make_unique<BBLocus_PlotForm>();
        blackbody->name = "Blackbody Locus";
        blackbody->plot = true;
        fresh.AppendItem(std::move(blackbody), true);
        auto spectrum = std::make_unique<SglWave_PlotForm>();
        spectrum->name = "Spectrum Locus";
        spectrum->plot = true;
        fresh.AppendItem(std::move(spectrum), true);
    }
    // fresh is built before the question. On Cancel it is discarded and the current diagram stays.
    if (!diagram_->modified || AskOkCancel(LoadResString(kNewDataQuestion)) == MessageAnswer::Ok) {
        if (interactive) {
            PushUndoLabel("Data New", true);
        }
        TakeDefaultLuminance(fresh);
        diagram_->CopyFrom(fresh);
        TakeCleanState(kNewDataFileName, "New Data");
        // Raises DataChangedFlag only if the push above set pendingChange_, which means an
        // interactive New with undo on.
        PublishDataChanged();
        RefreshView();
    }
    if (interactive && view_ != nullptr) {
        view_->EndBusy();
    }
}

bool CVelkoraDoc::LoadDataFile(const std::string& path, int areaFromEnd, bool addToRecent)
{
    if (view_ != nullptr && !view_->BeginBusy()) {
        SetStatusMessage(kReadingRefusedText, false);
        return false;
    }
    // Every return after BeginBusy passes through this helper, so the busy state is always given
    // back.
    const auto endBusy = [this](bool result) {
        if (view_ != nullptr) {
            view_->EndBusy();
        }
        return result;
    };
    ChromaticityFigure loaded;
    loaded.defaultLuminance = -1.0;
    // A failed read has already shown its message box. The view is still refreshed, and the flag
    // is raised only during that refresh.
    if (!ReadImportFile(path, loaded)) {
        NewDataLoadedFlag.Set(true);
        RefreshView();
        NewDataLoadedFlag.Set(false);
        return endBusy(false);
    }
    if (diagram_->modified && AskOkCancel(LoadResString(kLoadOverwriteQuestion)) != MessageAnswer::Ok) {
        return endBusy(false);
    }
    TakeDefaultLuminance(loaded);
    // areaFromEnd counts back from the last area. Example: with 5 areas, 1 selects index 4 and 5
    // selects index 0. Any other value keeps the file's own current area.
    if (areaFromEnd >= 1 && areaFromEnd <= loaded.AreaCount()) {
        loaded.currentArea = loaded.AreaCount() - areaFromEnd;
    }
    // The snapshot is pushed before CopyFrom, so the loaded data goes into the new ring entry and
    // Undo can reach the earlier diagram.
    PushUndoLabel("Data File Load", true);
    PublishDataChanged();
    diagram_->CopyFrom(loaded);
    TakeCleanState(path, GetFileNameOfPath(path));
    if (addToRecent) {
        recentFiles.Add(path);
    }
    NewDataLoadedFlag.Set(true);
    RefreshView();
    NewDataLoadedFlag.Set(false);
    return endBusy(true);
}

bool CVelkoraDoc::SaveDataFile(const std::string& path)
{
    std::error_code error;
    // The question is asked only when backups are on, overwrite is not forced, the diagram is
    // unmodified and the file exists. The error_code overload does not throw; an error counts as
    // no file.
    if (createBackup && !forceOverwrite && !diagram_->modified && std::filesystem::exists(path, error) &&
        AskOkCancel(LoadResString(kUnchangedOverwriteQuestion)) != MessageAnswer::Ok) {
        return false;
    }
    // A failed write is a failed save: the diagram stays modified and its paths stay as they were.
    // The message names the file and the system's reason (a full disk, a folder without access).
    std::string failure;
    if (!diagram_->SaveText(path, versionText_.c_str(), createBackup, &failure)) {
        ShowCreateFailed(path, failure);
        return false;
    }
    TakeCleanState(path, GetFileNameOfPath(path));
    recentFiles.Add(path);
    return true;
}

// Both the document's path and the diagram's own path are set, so a later undo or redo restores
// the right path.
void CVelkoraDoc::TakeCleanState(const std::string& path, std::string_view title)
{
    diagram_->modified = false;
    diagram_->DeselectAllItems();
    pathIsCurrent = true;
    dataFilePath = path;
    diagram_->filePath = path;
    UpdateTitle(title);
}

std::string CVelkoraDoc::DialogFolder() const
{
    const char* home = std::getenv("HOME");
    const bool hasFile = !dataFilePath.empty() && dataFilePath != kNewDataFileName;
    // Without a usable HOME, the dialog starts from "/".
    return DialogStartFolder(dataFilePath, hasFile, recentFiles.Entries(), home != nullptr && *home != '\0' ? home : "/");
}

bool CVelkoraDoc::SaveCurrentFile()
{
    std::optional<std::string> path;
    // A diagram made by New has no file of its own yet: it is never written to a file of that
    // name in whatever the working folder is.
    if (pathIsCurrent && dataFilePath != kNewDataFileName) {
        path = dataFilePath;
    } else if (frame_ != nullptr) {
        // No frame, or a path dialog that returns none, ends with false and no save.
        path = frame_->AskSavePath();
    }
    return path && SaveAndReport(*path);
}

bool CVelkoraDoc::SaveAndReport(const std::string& path)
{
    const bool saved = SaveDataFile(path);
    SetStatusMessage(saved ? kSavedText : kNotSavedText, false);
    return saved;
}

bool CVelkoraDoc::ReadImportFile(const std::string& path, ChromaticityFigure& target)
{
    // One message for a failed read: what went wrong, the reader's reasons, the file.
    HeldMessages reasons;
    // The reader's messages are held during the read so that a failure can show them in one box.
    if (target.LoadText(path, false)) {
        reasons.Release();
        return true;
    }
    std::string message = LoadResString(kReadFailedText);
    for (const std::string& reason : reasons.Take()) {
        message.append("\n").append(reason);
    }
    ShowMessageBox(message + "\n  \n  File : " + path);
    return false;
}

void CVelkoraDoc::OnFileSave()
{
    // A New diagram goes to Save As before any busy check, since it has no file to save to.
    if (dataFilePath == kNewDataFileName) {
        SaveAsWithDialog();
        return;
    }
    if (view_ != nullptr && !view_->BeginBusy()) {
        SetStatusMessage("For data in use, saveing data has been canceled.", false);
        return;
    }
    SaveCurrentFile();
    if (view_ != nullptr) {
        view_->EndBusy();
    }
}

bool CVelkoraDoc::CanCloseDocument()
{
    // Close is refused while background work runs. The short-circuit then skips BeginBusy, so no
    // EndBusy is owed on this path.
    if (view_ != nullptr && (!view_->BackgroundWorkEnded() || !view_->BeginBusy())) {
        return false;
    }
    bool close = true;
    if (diagram_->modified) {
        // Yes closes only if the save succeeds, No closes without saving, and any other answer
        // keeps the document open.
        switch (AskYesNoCancel(LoadResString(kSaveQuestion), LoadResString(kSaveQuestionCaption), MessageIcon::Warning)) {
        case MessageAnswer::Yes:
            close = SaveCurrentFile();
            break;
        case MessageAnswer::No:
            break;
        default:
            close = false;
            break;
        }
    }
    if (view_ != nullptr) {
        view_->EndBusy();
    }
    return close;
}

// --- Publishing ----------------------------------------------------------------------------------

void CVelkoraDoc::PublishDataChanged()
{
    // The pending change is used once, so one undo push raises DataChangedFlag once.
    if (pendingChange_.Get()) {
        DataChangedFlag.Set(true);
        pendingChange_.Set(false);
    }
}

void CVelkoraDoc::UpdateTitle(std::string_view name)
{
    if (frame_ != nullptr) {
        frame_->SetWindowTitle("Velkora  " + std::string(name));
    }
}

void CVelkoraDoc::RefreshView()
{
    // The selection frame and the item selections are cleared before the view rebuilds for the
    // diagram.
    if (view_ != nullptr) {
        view_->RemoveSelectionFrame();
    }
    diagram_->DeselectAllItems();
    if (view_ != nullptr) {
        view_->RefreshForNewDiagram();
    }
    // The program-wide value snaps; the diagram keeps the value its file gave it.
    const std::string_view caption = SnapProcessDefaultLuminance();
    if (view_ != nullptr) {
        view_->ShowLuminanceCaption(caption);
    }
}

const std::vector<RgbwPreset>& CVelkoraDoc::GetRgbwPresetList()
{
    // Without a loaded and applied preset form, only the built-in presets are returned.
    if (!presetForm_.loaded || !applyPresetForm) {
        return builtInPresets_;
    }
    // The list is rebuilt on each call with the form's presets first, then the built-ins; the
    // returned reference holds until the next call.
    combinedPresets_.clear();
    presetForm_.diagram.CollectRgbwPresets(combinedPresets_);
    combinedPresets_.insert(combinedPresets_.end(), builtInPresets_.begin(), builtInPresets_.end());
    return combinedPresets_;
}

}  // namespace Brisol
