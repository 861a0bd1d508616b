#pragma once
// The Option menu of the document: each command takes the view's busy state, opens its dialog with
// the settings as they stand, stores the answer back on OK and applies it, and gives the busy state
// back, also after Cancel. Also the user-form files of "Initial data format".
#include <string>

namespace Brisol {

class OptionViewPort;
class CVelkoraDoc;
class OptionDialogPort;

class OptionCommands {
public:
    // `registryInUse`: the running program keeps its settings in the registry (Qt's native store).
    OptionCommands(CVelkoraDoc& document, OptionViewPort& view, OptionDialogPort& dialogs, bool registryInUse)
        : document_(document), view_(view), dialogs_(dialogs), registryInUse_(registryInUse)
    {
    }

    void OnSaveOption();
    // Visible: sizes, ratios, form layout (only 1 or 2 is taken), item-list width, anti-aliasing,
    // colour readout and the item dialogs' font; the layout is applied with a forced graph update.
    void OnOptionView();
    void OnOptionProcessing();
    void OnOptionInput();
    void OnOptionUpdate();
    // etc: the view is refreshed before the busy state is given back.
    void OnOptionEtc();
    // Registry: writes "envloc.ini" for the next start; this run keeps its store.
    void OnOptionRegistry();
    void OnInitialDataFormat();
    // Rendering color space: the dialog has no values; its answer changes nothing.
    void OnRenderingColorSpace();

    // Loads a user-form file as the current data; "load File succeeded" or "fail load File".
    bool LoadUserFormFile(const std::string& path);
    // Saves the current data as a user-form file; "File was Saved" or "File was not saved".
    bool SaveUserFormFile(const std::string& path);

private:
    // Takes the busy state; a refusal shows "For data in use, edit save option has been canceled.".
    bool BeginBusyOrSay();

    CVelkoraDoc& document_;
    OptionViewPort& view_;
    OptionDialogPort& dialogs_;
    bool registryInUse_;
};

}  // namespace Brisol
