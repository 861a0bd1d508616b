#pragma once
// The process-wide shared values of the class library. They are constant-initialised, so they exist
// before any other static object and may be used from anywhere, on any thread.
#include "core/MThreadAccData.h"
#include "core/Point2D.h"

namespace Brisol {

// Version of the data file being read; every block reader consults it.
inline constinit MThreadAccData<int> DataVersion{0};

// Number of workers of every parallel loop (at least 1) and their priority, -2 (lowest) to 2.
inline constinit MThreadAccData<int> WorkerThreadCount{1};
inline constinit MThreadAccData<int> WorkerThreadPriority{0};

// Set when the colour-matching tables were replaced, so that the loci derived from them are rebuilt.
inline constinit MThreadAccData<bool> ColorMatchingTablesReplaced{false};

// Background colour of the dialogs that use the shared colour (0x00BBGGRR), and whether they do.
inline constinit MProcessAccData<unsigned long> DialogBackgroundColour{14215660UL};
inline constinit MProcessAccData<bool> DialogColourFixed{true};

// Horizontal and vertical display scale (1.0 at 96 dpi); (0, 0) until a window measured it.
inline constinit MProcessAccData<Point2D> ProcessDpiScale{Point2D{0.0, 0.0}};

}  // namespace Brisol
