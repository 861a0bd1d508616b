#pragma once
// What the diagram view tells the main window: status-bar texts, progress, the observer pane and
// changes that alter which commands are available. Qt-free, so the view's logic can be tested
// with a recording sink.
#include <string_view>

namespace Brisol {

class StatusSink {
public:
    virtual ~StatusSink() = default;
    // Pane 0 takes the text; pane 1 keeps the one it replaces. A string-table text goes in as
    // SetStatusMessageById would put it: SetStatusText(LoadResString(id)).
    virtual void SetStatusText(std::string_view text) = 0;
    // Pane 0 reads "Ready"; asking again when it already does changes nothing.
    virtual void SetStatusReady() = 0;
    // Pane 2: the colour under the pointer, or why none can be read.
    virtual void SetReadoutText(std::string_view text) = 0;
    // The progress bar in the status bar, 0..100; a negative value hides it.
    virtual void SetProgress(int percent) = 0;
    // The observer pane ("%d deg. field").
    virtual void SetObserverField(int degrees) = 0;
    // Busy, undo or redo changed: the window recomputes which commands it offers.
    virtual void CommandStateChanged() = 0;
};

}  // namespace Brisol
