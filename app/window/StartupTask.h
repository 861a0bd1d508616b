#pragma once
// The start-up task that the main window runs from the event loop once it exists: the window
// shown where it was left (or maximised), then the data the run mode asks for.
//
//   mode 0   form layout, new data
//   mode 1   the data file
//   mode 3   the image job first, without a window; then the window on the data file with the
//            job's graph area current; a failed job makes the exit code at close 1
//   mode 7   the data file, form layout
// A data file that cannot be read leaves New data's diagram in the window.
#include <functional>
#include <span>
#include <string>

#include "app/state/RunMode.h"
#include "app/window/WindowPlacement.h"

namespace Brisol {

class CVelkoraDoc;

// What the start-up task asks of the main window and its view.
class StartupWindow {
public:
    virtual ~StartupWindow() = default;
    virtual void ShowPlaced(const PlacementChoice& choice) = 0;
    // Lays the form out in the stored layout mode.
    virtual void ApplyFormLayout() = 0;
    // Pane 0 of the status bar.
    virtual void ShowStatus(const std::string& text) = 0;
};

// The image job of run mode 3: its exit code, and why it failed (the job has said so on stderr).
using ImageJob = std::function<int(const CommandLine& line, std::string& reason)>;

// OnStartupTask: runs the task; answers the exit code the program ends with when the window closes.
// A `settingsNotice` (what could not be read of the settings) is shown once the window is shown,
// before the data.
int RunStartupTask(const CommandLine& line, CVelkoraDoc& document, StartupWindow& window,
                   std::span<const unsigned char> storedPlacement, const ImageJob& imageJob,
                   const std::string& settingsNotice = {});

}  // namespace Brisol
