#pragma once
// The first text drawn in a process waits for the font system: the font configuration is read, the
// font database is filled and the face is matched and opened, some ten milliseconds in all. The
// first shapes painted in row bands wait for Qt's pool to start its threads and set each up for
// painting, a millisecond or more per thread. A batch job starts that work on a thread of its own
// as soon as Qt runs, while it loads the data and prepares its layers, so that its first label and
// its first grid find fonts and painting threads ready.
#include <thread>

namespace Brisol {

// Readies the fonts and the painting threads from a new thread; needs a QGuiApplication. The
// thread is joined when the returned object goes; an empty object when no thread could be started.
std::jthread StartFontWarmUp();

}  // namespace Brisol
