#pragma once
// The application's process-wide shared values: the state that the user-interface thread shares
// with the monitor thread, the visible-area colour window and the workers. Each is constant-
// initialised (it exists before any constructor runs and depends on no other file's static
// initialisation) and guarded by its own lock; no code holds two of these locks at once.
//
// Owners override initial values from the settings later (mostly the view). Values of the class
// library (worker count and priority, the shared background property, the dialog colour and DPI
// scale) live in core/ProcessSharedValues.h and model/ChromaDiagramProperty.h.
#include <atomic>

#include "core/MThreadAccData.h"
#include "items/StandardLuminance.h"

namespace Brisol {

// True only while the view refreshes after a data file was loaded.
inline constinit MThreadAccData<bool> NewDataLoadedFlag{false};
// Standard observer in use: 2 (CIE 1931) or 10 (CIE 1964); 0 until the view sets it.
inline constinit MThreadAccData<int> ObserverField{0};
// Set by start-up once the main window exists; the monitor thread waits for it.
inline constinit MProcessAccData<bool> MainWindowReadyFlag{false};
// The diagram changed since the last complete render.
inline constinit MProcessAccData<bool> DataChangedFlag{true};
// Whether Undo and Redo can act; the main window's toolbar and Edit menu follow them.
inline constinit MThreadAccData<bool> UndoAvailableFlag{false};
inline constinit MThreadAccData<bool> RedoAvailableFlag{false};
// A press or rubber band on the graph is in progress.
inline constinit MThreadAccData<bool> GraphPressFlag{false};

// The luminance Y given to two-dimensional inputs; the view refresh snaps it to 1 or 100. It is
// the standard luminance the RGBW items read: one value, not a copy that could disagree.
inline constexpr std::atomic<double>& ProcessDefaultLuminance = StandardLuminanceValue;

}  // namespace Brisol
