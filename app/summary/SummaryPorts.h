#pragma once
// What the summary commands of the document need of the view and of the main window, as Qt-free
// interfaces: the view prepares the diagram and owns the summary window, the main window shows the
// dialogs. Tests record what the commands asked.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Brisol {

class GraphBitmap;
class SelectSumOutputLogic;
class SummOptionDlgLogic;

class SummaryViewPort {
public:
    virtual ~SummaryViewPort() = default;
    // The view's main renderer; null before the view has one.
    virtual GraphBitmap* MainRenderer() = 0;
    // The view's preparation of the diagram in its main renderer, laid out for the current graph
    // area at the shown size; false when it cannot.
    using PrepareStep = std::function<bool()>;
    // Runs `work` where the view renders (its render thread), with the preparation step, and then
    // `then` on the user-interface thread, which is not blocked meanwhile. The caller holds the
    // busy state until `then` has run and leaves the diagram alone meanwhile.
    virtual void RunPreparation(std::function<void(const PrepareStep& prepare)> work, std::function<void()> then) = 0;
    // Makes sure the summary window exists and is shown in front.
    virtual void ShowSummaryWindow() = 0;
    // Shows `text` (TAB-separated lines) in the summary window under `title`.
    virtual void SendSummaryToWindow(std::string_view title, std::string_view text) = 0;
};

// A save-file dialog as the summary asks it.
struct SaveFileQuestion {
    std::string title;
    std::string initialPath;       // empty: none
    std::string folder;            // where the dialog opens
    std::string defaultExtension;  // with its dot
    std::string filter;            // "name|pattern|...||"
    bool askBeforeOverwrite = true;
};

class SummaryDialogPort {
public:
    virtual ~SummaryDialogPort() = default;
    // The chosen path, or nothing on Cancel.
    virtual std::optional<std::string> AskSavePath(const SaveFileQuestion& question) = 0;
    // Runs the output choice modally; true on OK (the choice is then in `dialog`).
    virtual bool RunSelectSumOutput(SelectSumOutputLogic& dialog) = 0;
    // Runs the summary options modally; true on OK (the edited values are then in `dialog`).
    virtual bool RunSummOptionDlg(SummOptionDlgLogic& dialog) = 0;
};

}  // namespace Brisol
