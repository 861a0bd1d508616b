#pragma once
// What the document needs of the view and of the main window, as Qt-free interfaces: the view and
// main-window classes implement them, tests record what the document asked.
#include <optional>
#include <string>
#include <string_view>

namespace Brisol {

class ViewPort {
public:
    virtual ~ViewPort() = default;
    // Takes the view's busy state for one command; false when the view is busy (the command then
    // does nothing).
    virtual bool BeginBusy() = 0;
    virtual void EndBusy() = 0;
    // The view's "EDITITEM" / "UNDOCHECK" setting: Undo and Redo ask before they act.
    virtual bool UndoCheckEnabled() const = 0;
    // Removes the area-selection frame and any saved part of the graph image from the screen.
    virtual void RemoveSelectionFrame() = 0;
    // After the diagram was replaced: the observer and paint state of the current graph area, a
    // forced graph update, the item list refilled, the form controls, the Draw->Screen button, the
    // drag-edit mode cleared and the area background published.
    virtual void RefreshForNewDiagram() = 0;
    // The form's caption of the default luminance.
    virtual void ShowLuminanceCaption(std::string_view caption) = 0;
    // Whether the program may close as far as the view's background work goes: false while an
    // image job runs (the window is closed again when it ends). A view without such work: true.
    virtual bool BackgroundWorkEnded() { return true; }
};

class FramePort {
public:
    virtual ~FramePort() = default;
    virtual void SetWindowTitle(std::string_view title) = 0;
    // The Save dialog for a diagram without a file of its own: the chosen path, or nothing on
    // Cancel. It does not ask before replacing a file.
    virtual std::optional<std::string> AskSavePath() = 0;
};

}  // namespace Brisol
