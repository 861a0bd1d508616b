/*
 * Carries out the Option menu and the user-form file steps of "Initial data format". Each handler
 * follows the same steps: take the view's busy state, copy the current values into the dialog's
 * value struct, run the dialog, and only on OK copy the answers back and apply them, then give the
 * busy state back, also after Cancel. Save, Visible, etc. and the rendering command report a
 * refused busy state in the status bar through BeginBusyOrSay. Processing, Input, Update and
 * Registry return without a status text. OnInitialDataFormat takes no busy state itself: the
 * document's load checks it, and SaveUserFormFile takes it around the save.
 */
#include "app/document/OptionCommands.h"

#include "app/dialogports/OptionDialogPort.h"
#include "app/document/OptionViewPort.h"
#include "app/document/VelkoraDoc.h"
#include "app/image/BitmapMakingCondition.h"
#include "app/state/ViewSettings.h"
#include "core/ProcessSharedValues.h"
#include "model/SummaryOptions.h"
#include "platform/SettingsStore.h"
#include "platform/StatusText.h"

namespace Brisol {

namespace {

// Status text for a refused busy state; BeginBusyOrSay shows it for every option dialog that
// reports refusals.
constexpr const char* kOptionRefusedText = "For data in use, edit save option has been canceled.";
// Shown only by SaveUserFormFile, when the view is already busy at the save.
constexpr const char* kSaveRefusedText = "For data in use, saveing data has been canceled.";

// What "Initial data format" does with the form files after OK.
enum FormAction {
    kLoadNewDataForm = 0,
    kSaveNewDataForm = 1,
    kLoadNewItemForm = 2,
    kSaveNewItemForm = 3,
    kLoadPresetForm = 4,
    kSavePresetForm = 5,
};

}  // namespace

// Only OnSaveOption, OnOptionView, OnOptionEtc and OnRenderingColorSpace use this. The other
// commands call BeginBusy directly, so a refusal there gives only the view's beep.
bool OptionCommands::BeginBusyOrSay()
{
    if (view_.BeginBusy()) {
        return true;
    }
    SetStatusMessage(kOptionRefusedText, false);
    return false;
}

void OptionCommands::OnSaveOption()
{
    if (!BeginBusyOrSay()) {
        return;
    }
    // The dialog starts from the document's current flags. Cancel leaves both flags untouched; OK
    // writes both, even if only one changed.
    DataSaveOptionValues values{document_.createBackup, document_.forceOverwrite};
    if (dialogs_.RunDataSaveOption(values)) {
        document_.createBackup = values.createBackup;
        document_.forceOverwrite = values.forceOverwrite;
    }
    view_.EndBusy();
}

void OptionCommands::OnOptionView()
{
    if (!BeginBusyOrSay()) {
        return;
    }
    ViewSettings& settings = view_.Settings();
    ViewOptionValues values;
    values.bitmapWidth = settings.screenBitmapWidth;
    values.mainWidth = settings.screenMainWidth;
    values.height = settings.screenHeight;
    values.automaticSize = settings.automaticSize;
    values.mainWidthRatio = settings.mainWidthRatio;
    values.widthTrimming = settings.widthTrimming;
    values.heightTrimming = settings.heightTrimming;
    values.formNumber = settings.formNumber;
    values.itemListWidth = settings.itemListWidth;
    // The dialog shows one factor for both settings, and 1 means off. Example: antiAliasedScreen
    // false and overSampling 4 show as 1, so the stored 4 is not offered for editing.
    values.antiAliasFactor = settings.antiAliasedScreen ? settings.overSampling : 1;
    values.colourReadout = settings.colourReadout;
    values.itemDialogFont = settings.itemDialogFont;
    const bool ok = dialogs_.RunViewOption(values);
    if (ok) {
        settings.screenBitmapWidth = values.bitmapWidth;
        settings.screenMainWidth = values.mainWidth;
        settings.screenHeight = values.height;
        settings.automaticSize = values.automaticSize;
        settings.mainWidthRatio = values.mainWidthRatio;
        settings.widthTrimming = values.widthTrimming;
        settings.heightTrimming = values.heightTrimming;
        // Only the two layouts exist: another number would fail every later layout and render.
        if (values.formNumber == 1 || values.formNumber == 2) {
            settings.formNumber = values.formNumber;
        }
        // Compared before the assignment below, which would make the two values equal. Only a real
        // change empties, rebuilds and refills the item list.
        const bool widthChanged = values.itemListWidth != settings.itemListWidth;
        settings.itemListWidth = values.itemListWidth;
        // Factor 1 turns anti-aliasing off and keeps the old overSampling. Example: answer 3 gives
        // on with overSampling 3; answer 1 then gives off, with overSampling still 3.
        settings.antiAliasedScreen = values.antiAliasFactor != 1;
        if (settings.antiAliasedScreen) {
            settings.overSampling = values.antiAliasFactor;
        }
        settings.colourReadout = values.colourReadout;
        settings.itemDialogFont = values.itemDialogFont;
        // Applied while the view is still busy, so the new sizes are in place before the layout
        // step below.
        view_.ApplyScreenSettings();
        if (widthChanged) {
            view_.RebuildItemListColumns();
        }
    }
    // The busy state is released before the layout step, so its forced graph update runs outside
    // the busy state. The layout step runs only after OK.
    view_.EndBusy();
    if (ok) {
        view_.ApplyFormLayout(settings.formNumber);
    }
}

void OptionCommands::OnOptionProcessing()
{
    if (!view_.BeginBusy()) {
        return;
    }
    ViewSettings& settings = view_.Settings();
    // Thread limit, thread priority and precision go to the dialog as they stand.
    ProcessOptionValues values{settings.calcThreadLimit, settings.calcThreadPriority, settings.hiPrecision};
    if (dialogs_.RunProcessOption(values)) {
        settings.calcThreadLimit = values.calcThreadLimit;
        settings.calcThreadPriority = values.calcThreadPriority;
        settings.hiPrecision = values.hiPrecision;
        // Applied only after all three values are stored, so the calculation threads take the new
        // limit and priority together.
        settings.ApplyCalcThreadSettings();
    }
    view_.EndBusy();
}

void OptionCommands::OnOptionInput()
{
    if (!view_.BeginBusy()) {
        return;
    }
    ViewSettings& settings = view_.Settings();
    // Any stored wheelZoom below 1 shows as reversed. On OK it is rewritten as exactly -1 or 1.
    // Example: a stored 0 shows reversed and becomes -1 after OK.
    InputOptionValues values{settings.areaAccuracyMode, settings.areaAccuracyStep, settings.wheelZoom < 1,
                             settings.zoomLimit};
    if (dialogs_.RunInputOption(values)) {
        settings.areaAccuracyMode = values.accuracyMode;
        settings.areaAccuracyStep = values.accuracyStep;
        settings.wheelZoom = values.reverseWheel ? -1 : 1;
        settings.zoomLimit = values.zoomLimit;
    }
    view_.EndBusy();
}

void OptionCommands::OnOptionUpdate()
{
    if (!view_.BeginBusy()) {
        return;
    }
    ViewSettings& settings = view_.Settings();
    // Update rule, undo confirmation and select-after-insert are edited together. Cancel leaves
    // all three as they were.
    UpdateTimingValues values{settings.updateRule, settings.undoCheck, settings.selectAfterInsert};
    if (dialogs_.RunUpdateTimingOption(values)) {
        settings.updateRule = values.updateRule;
        settings.undoCheck = values.undoCheck;
        settings.selectAfterInsert = values.selectAfterInsert;
    }
    view_.EndBusy();
}

void OptionCommands::OnOptionEtc()
{
    if (!BeginBusyOrSay()) {
        return;
    }
    ViewSettings& settings = view_.Settings();
    BitmapConditionSettings& bitmap = view_.BitmapConditions();
    TheOthersValues values;
    values.bitmapDithering = settings.bitmapDithering;
    values.randomMarker = settings.randomMarker;
    values.bitmapDefault = bitmap.startFromProgramDefault;
    values.idealNumber = settings.numberByStaticId;
    values.englishLocale = settings.englishLocale;
    values.pngImageCopy = settings.pngImageCopy;
    values.linePatternCode = settings.linePatternCode;
    // The dialog colour values come from process-wide shared values, not from the view settings.
    values.dialogColourFixed = DialogColourFixed.Get();
    // This is the shared value, not the copy kept in the settings.
    values.dialogColour = DialogBackgroundColour.Get();
    if (dialogs_.RunTheOthersOption(values)) {
        settings.bitmapDithering = values.bitmapDithering;
        settings.randomMarker = values.randomMarker;
        bitmap.startFromProgramDefault = values.bitmapDefault;
        settings.numberByStaticId = values.idealNumber;
        settings.englishLocale = values.englishLocale;
        settings.pngImageCopy = values.pngImageCopy;
        settings.linePatternCode = values.linePatternCode;
        settings.dialogColourFixed = values.dialogColourFixed;
        // On OK both the settings copy and the shared values are written, so they agree again.
        settings.dialogColour = static_cast<unsigned>(values.dialogColour);
        DialogColourFixed.Set(values.dialogColourFixed);
        DialogBackgroundColour.Set(values.dialogColour);
        // The numbering key belongs to the summary options, which keep it in the store.
        SummaryOptions summary;
        summary.Load(CurrentSettingsStore());
        summary.numberByStaticId = values.idealNumber;
        summary.Save(CurrentSettingsStore());
        // The changed settings are applied, then the view is refreshed, all before EndBusy.
        settings.ApplyCalcThreadSettings();
        document_.RefreshView();
    }
    view_.EndBusy();
}

void OptionCommands::OnRenderingColorSpace()
{
    if (!BeginBusyOrSay()) {
        return;
    }
    // The rendering dialog's result is ignored. Busy is taken only so that the dialog cannot open
    // during other work.
    static_cast<void>(dialogs_.RunBitmapRenderingColor());
    view_.EndBusy();
}

void OptionCommands::OnOptionRegistry()
{
    if (!view_.BeginBusy()) {
        return;
    }
    // The dialog starts from the store this run uses. OK only writes the file for the next start;
    // WriteEnvlocIni reports its own failure in a message box.
    bool registry = registryInUse_;
    if (dialogs_.RunInitialSetSelect(registry)) {
        document_.WriteEnvlocIni(registry);
    }
    view_.EndBusy();
}

void OptionCommands::OnInitialDataFormat()
{
    EditNewdataValues values{7, document_.applyNewDataForm, document_.applyNewItemForm, document_.applyPresetForm};
    if (!dialogs_.RunEditNewdata(values)) {
        return;
    }
    document_.applyNewDataForm = values.applyNewDataForm;
    document_.applyNewItemForm = values.applyNewItemForm;
    document_.applyPresetForm = values.applyPresetForm;
    switch (values.action) {
    case kLoadNewDataForm:
        // The form paths were set from the settings folder when the document was built. A load
        // replaces the current diagram as an ordinary file load does.
        LoadUserFormFile(document_.NewDataForm().path);
        break;
    case kSaveNewDataForm:
        SaveUserFormFile(document_.NewDataForm().path);
        break;
    case kLoadNewItemForm:
        LoadUserFormFile(document_.NewItemForm().path);
        break;
    case kSaveNewItemForm:
        SaveUserFormFile(document_.NewItemForm().path);
        break;
    case kLoadPresetForm:
        LoadUserFormFile(document_.PresetForm().path);
        break;
    case kSavePresetForm:
        SaveUserFormFile(document_.PresetForm().path);
        break;
    default:
        break;
    }
}

// The document's load takes the busy state itself. A busy view, a failed read and a declined
// overwrite question all end here as "fail load File".
bool OptionCommands::LoadUserFormFile(const std::string& path)
{
    const bool loaded = document_.LoadDataFile(path);
    SetStatusMessage(loaded ? "load File succeeded" : "fail load File", false);
    return loaded;
}

// The document's save does not take the busy state, so it is taken here. A successful save also
// puts the path at the top of the recent-file list.
bool OptionCommands::SaveUserFormFile(const std::string& path)
{
    if (!view_.BeginBusy()) {
        SetStatusMessage(kSaveRefusedText, false);
        return false;
    }
    const bool saved = document_.SaveDataFile(path);
    SetStatusMessage(saved ? "File was Saved" : "File was not saved", false);
    view_.EndBusy();
    return saved;
}

}  // namespace Brisol
