#pragma once
// The view's busy state: one command at a time reads or changes the diagram, and a render that
// runs on the render thread keeps the state taken until its picture is handed over to the
// user-interface thread. A quick redraw asked for while a render runs is remembered and runs once
// after it. Qt-free; the view shows the state (menus, toolbar, area box) through the listener.
#include <functional>

namespace Brisol {

class BusyGate {
public:
    // Told of every change of the busy state (true: taken).
    using Listener = std::function<void(bool busy)>;
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    // Takes the state for a command; false when a command or a render holds it (with the default
    // beep unless `quiet`).
    bool Begin(bool quiet);
    // Gives the command's hold back; the state stays taken while a render holds it.
    void End();
    // A render starts: it holds the state until RenderDone, across the command that asked for it.
    void HoldForRender();
    // The render's picture was handed over. Answers whether a quick redraw was asked meanwhile
    // (the caller runs it once).
    bool RenderDone();
    // A quick redraw during a render: remembered once.
    void AskQuickRedrawLater() { quickRedrawPending_ = true; }

    bool IsBusy() const { return command_ || render_; }
    bool IsRendering() const { return render_; }

private:
    void Changed(bool wasBusy);

    bool command_ = false;
    bool render_ = false;
    bool quickRedrawPending_ = false;
    Listener listener_;
};

// Whether a graph update of `level` renders under the update rule: 1 and 0 render levels 1 and 2,
// -1 only level 2; level -1 (a reordered list) never renders.
bool GraphUpdateRenders(int level, int rule);

}  // namespace Brisol
