#pragma once
// The program's one document: the diagram being edited (the current slot of the undo ring), the
// user-form diagrams, the remembered paths, the save options, a one-item clipboard and the version.
// It reads its settings when constructed and writes them in SaveSettings at shut-down.
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/document/DataResumeManage.h"
#include "app/document/RecentFileList.h"
#include "core/MThreadAccData.h"
#include "core/StandardRgbSystem.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"

namespace Brisol {

class FileDialogPort;
class FramePort;
class GraphBitmap;
class IccImportPort;
class ItemSelectPort;
class SettingsStore;
class SummaryDialogPort;
class SummaryViewPort;
class ViewPort;

// Labels of the undo steps that the graph-area commands take.
inline constexpr unsigned kUndoGraphAreaEdit = 301;
inline constexpr unsigned kUndoGraphAreaZoom = 303;
inline constexpr unsigned kUndoGraphAreaMove = 304;
inline constexpr unsigned kUndoGraphAreaCut = 305;

class CVelkoraDoc {
public:
    // Reads the eight document settings from `store`; the user-form files are looked for in
    // `settingsFolder` (ending in '/').
    CVelkoraDoc(SettingsStore& store, std::string settingsFolder);
    ~CVelkoraDoc();
    CVelkoraDoc(const CVelkoraDoc&) = delete;
    CVelkoraDoc& operator=(const CVelkoraDoc&) = delete;

    // The view and the main window; either may be absent (batch runs, tests).
    void AttachView(ViewPort* view) { view_ = view; }
    void AttachFrame(FramePort* frame) { frame_ = frame; }

    // The diagram every command reads and edits.
    ChromaticityFigure& Diagram() { return *diagram_; }

    // --- Settings and user forms -------------------------------------------------------------------
    // Writes the eight settings into the store (which the program saves once at shut-down).
    void SaveSettings(SettingsStore& store) const;
    // Reads the three user-form files quietly; a file that does not load leaves its form unused.
    void LoadUserForms();
    // Replaces "envloc.ini" so that the next start takes its settings from the registry or the
    // INI file; "Couldn't create the file!" and false when it cannot be written.
    bool WriteEnvlocIni(bool registry) const;

    // --- Undo ------------------------------------------------------------------------------------
    // The general snapshot before an edit; false (nothing changed) while undo is disabled.
    bool PushUndoLabel(std::string_view label, bool deselect);
    // The snapshot labelled with string `id`; items are deselected unless the id is 301.
    bool PushUndo(unsigned id);
    // The snapshot of graph-area zoom, move and cut (303 to 305): a repeat of the newest step's
    // label goes into that step.
    bool PushUndoCoalesced(unsigned id);
    // The same merge for a step labelled `label` (a drag of the visible-area window's bars).
    bool PushUndoCoalesced(std::string_view label, bool deselect);
    // Discards the snapshot just taken (the edit was cancelled or changed nothing).
    void DropUndoStep();
    // Publishes whether Undo and Redo can act.
    void PostUndoAvailability() const;
    void OnEditUndo();
    void OnEditRedo();
    void SetUndoEnabled(bool enabled) { undoEnabled_ = enabled; }
    bool UndoEnabled() const { return undoEnabled_; }

    // --- File commands ----------------------------------------------------------------------------
    // The status text of a data file not loaded because the view is busy.
    static constexpr const char* kReadingRefusedText = "For data in use, data file reading has been canceled.";
    // A new diagram (the new-data form when it applies and loaded, else the two loci), after the
    // question 106 when the present one is modified. Interactive: takes the busy state and an undo
    // step "Data New".
    void NewData(bool interactive);
    // Loads a data file, after the question 290 when the present diagram is modified. A file that
    // does not load shows string 101 with its path and leaves the diagram as it was. With
    // `areaFromEnd` between 1 and the file's area count, that area (counted from the end) is made
    // current. A loaded file goes to the top of the recent-file list when `addToRecent`.
    bool LoadDataFile(const std::string& path, int areaFromEnd = 0, bool addToRecent = false);
    // Writes the diagram to `path` (asking 140 first when it is unchanged, the file exists, backups
    // are on and overwriting is not forced). A failed write leaves the diagram modified.
    bool SaveDataFile(const std::string& path);
    // Saves to the data-file path, or to a path the frame asks for when there is none or the
    // diagram was made by New; "File was Saved" or "File was not saved" in the status bar.
    bool SaveCurrentFile();
    // The Save command: Save As for a diagram made by New, else SaveCurrentFile under the busy state.
    void OnFileSave();
    // CanCloseView: whether the program may close: the view's image job has ended, the view is free and the
    // modified diagram was saved or given up (308/309: Yes saves, No gives up, Cancel stays).
    bool CanCloseDocument();

    // --- File commands with dialogs (DocFileCommands.cpp) ------------------------------------------
    // The file dialogs, the item selection and the ICC import; any may be absent (its command then
    // does nothing). `viewBusy` tells whether the view's busy state is held, without taking it.
    void AttachFilePorts(FileDialogPort* files, ItemSelectPort* itemSelect, IccImportPort* icc,
                         std::function<bool()> viewBusy)
    {
        fileDialogs_ = files;
        itemSelect_ = itemSelect;
        iccImport_ = icc;
        viewBusy_ = std::move(viewBusy);
    }
    // Open: the dialog without the busy state, then LoadDataFile into the recent-file list.
    void OnFileOpen();
    // Recent file `index` (0 newest) is loaded and moves to the top.
    void OnOpenRecentFile(int index);
    // Save As: under the busy state, the dialog, SaveDataFile and its status text; false on Cancel.
    bool SaveAsWithDialog();
    // Reads the data file at `path` into `target`; string 101 with the path when it does not load.
    bool ReadImportFile(const std::string& path, ChromaticityFigure& target);
    // Import: items and graph areas chosen from another data file, in one undo step; `idealNumbers`
    // is the view's "ITEMLIST_FORM" / "IDEAL_NUMBER" for the selection's list.
    void OnFileImport(bool idealNumbers);
    // Import ICC Profile: the gamut, Data Transformation and RGBW items the dialog creates, in
    // that order at the top of the list, in one undo step. `randomMarker` is the view's
    // "PLOTDEFAULT" / "MARKRANDOM".
    void OnImportIccProfile(bool randomMarker);

    // --- Summary output (DocSummary.cpp) ------------------------------------------------------------
    // The view's summary side and the main window's dialogs; either may be absent.
    void AttachSummaryPorts(SummaryViewPort* view, SummaryDialogPort* dialogs)
    {
        summaryView_ = view;
        summaryDialogs_ = dialogs;
    }
    // The clock of the summary's date line (tests pin it); unset: now.
    void SetSummaryClock(std::function<std::time_t()> clock) { summaryClock_ = std::move(clock); }
    // The summary text of every item (`itemIndex` -1) or of one, as a maker: the summary options as
    // stored, the diagram's file and the clock's moment are taken now, the text is made later with
    // the diagram prepared in the renderer it is given (where the view renders); the maker answers
    // nothing when the text cannot be made.
    using SummaryMaker = std::function<std::optional<std::string>(GraphBitmap& prepared)>;
    SummaryMaker SummaryTextMaker(bool plottedOnly, int itemIndex) const;
    // Makes the summary of every item where the view renders, then puts it on the clipboard or, with
    // `toCsv`, into a CSV file the user chooses; `showWindow` or `tableOnly` show it in the summary
    // window as well (table-only: only there). The status bar tells the result, and `done` gets it
    // when the summary has gone out. The caller holds the busy state until then.
    void MakeSummary(GraphBitmap& renderer, bool toCsv, bool showWindow, bool plottedOnly, bool tableOnly,
                     std::function<void(bool)> done);
    // Asks for the CSV path and writes `text` there; true also when the dialog is cancelled.
    bool AskSummaryCsvPath(std::string_view text);
    // Writes `text` as CSV to `path` and remembers the path; false after "Couldn't create the file!".
    bool WriteSummaryFile(const std::string& path, std::string_view text);
    // The commands Make Data Summary (also the form's TextOut button) and the summary options.
    void OnMakeDataSummary();
    void OnOptionSummary();

    // --- Standard luminance (DocLuminance.cpp) ----------------------------------------------------
    // The Base Setting's OK: one undo step "Standard Luminance" (the diagram becomes modified), the
    // diagram's default luminance := `value`, the process-wide one 100 from 5 up, else 1, and its
    // caption on the form. The caller updates the graph.
    void SetStandardLuminance(double value);

    // --- Publishing --------------------------------------------------------------------------------
    // Turns a pending change into the process-wide data-changed flag.
    void PublishDataChanged();
    // The main window's title: "Velkora  " and `name`.
    void UpdateTitle(std::string_view name);
    // Brings the view up to a replaced diagram; deselects every item and snaps the default
    // luminance to 1 (below 5) or 100.
    void RefreshView();
    // The RGBW presets to offer: the preset form's RGBW items (when it applies) before the
    // built-in systems. Valid until the next call.
    const std::vector<RgbwPreset>& GetRgbwPresetList();

    // --- Remembered paths and options ------------------------------------------------------------
    std::string dataFilePath;
    std::string summaryCsvPath;
    std::string iccProfilePath;
    bool pathIsCurrent = false;
    // Where the file dialogs open: the data file's folder, for a diagram without a file that of
    // the newest recent file, else the home folder.
    std::string DialogFolder() const;
    bool toolbarShown = true;
    bool statusBarShown = true;
    bool createBackup = false;
    bool forceOverwrite = false;
    bool applyNewDataForm = true;
    bool applyNewItemForm = true;
    bool applyPresetForm = true;

    // --- User forms --------------------------------------------------------------------------------
    struct UserForm {
        std::string path;
        ChromaticityFigure diagram;
        bool loaded = false;
    };
    const UserForm& NewDataForm() const { return newDataForm_; }
    const UserForm& NewItemForm() const { return newItemForm_; }
    const UserForm& PresetForm() const { return presetForm_; }

    RecentFileList recentFiles;

    // --- One-item clipboard ----------------------------------------------------------------------
    std::unique_ptr<ColorPlotData> clipboardItem;
    bool clipboardFilled = false;

    // --- Version ---------------------------------------------------------------------------------
    const std::string& VersionText() const { return versionText_; }
    int VersionNumber() const { return versionNumber_; }

    // The ring itself, for tests and the commands that look at it.
    const DataResumeManage<ChromaticityFigure>& UndoRing() const { return ring_; }

private:
    // "Couldn't create the file!" with the file and the system's reason on the line below.
    static void ShowCreateFailed(std::string_view path, std::string_view reason);
    // Makes the ring's current diagram the document's after Undo or Redo and tells the user.
    void EnterSteppedState(const std::string& text);
    // The status and flags of a new snapshot (the common tail of the two pushes).
    void AfterSnapshot(std::string_view label, bool deselect);
    // After New, a load or a save: unmodified, nothing selected, `path` the data file's path.
    void TakeCleanState(const std::string& path, std::string_view title);
    // SaveDataFile with "File was Saved" or "File was not saved" in the status bar.
    bool SaveAndReport(const std::string& path);
    // Undo's and Redo's shared frame: busy state, confirmation, the step.
    void StepThroughRing(bool forward);

    DataResumeManage<ChromaticityFigure> ring_;
    ChromaticityFigure* diagram_;
    std::string settingsFolder_;
    UserForm newDataForm_;
    UserForm newItemForm_;
    UserForm presetForm_;
    std::vector<RgbwPreset> builtInPresets_;
    std::vector<RgbwPreset> combinedPresets_;
    std::string versionText_;
    int versionNumber_ = 0;
    MProcessAccData<bool> pendingChange_{false};
    bool undoEnabled_ = true;
    ViewPort* view_ = nullptr;
    FramePort* frame_ = nullptr;
    FileDialogPort* fileDialogs_ = nullptr;
    ItemSelectPort* itemSelect_ = nullptr;
    IccImportPort* iccImport_ = nullptr;
    std::function<bool()> viewBusy_;
    SummaryViewPort* summaryView_ = nullptr;
    SummaryDialogPort* summaryDialogs_ = nullptr;
    std::function<std::time_t()> summaryClock_;
};

}  // namespace Brisol
