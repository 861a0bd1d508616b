#pragma once
// Whether the display that the environment names can be opened, asked before the program commits
// to a window: a start that must do other work first (an image) learns it without the toolkit
// ending the process.
namespace Brisol {

// True when Qt, started as a window start would start it, gets its platform; false when it gives
// up. Tried in a child process, so that nothing of the attempt stays in this one; true when no child
// can be made (the window's own start then says what fails).
bool DisplayCanBeOpened();

}  // namespace Brisol
