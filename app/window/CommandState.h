#pragma once
// Which commands the main window offers, from the three flags it follows: an undo step exists, a
// redo step exists, the view is free.
#include <array>

namespace Brisol {

struct CommandFlags {
    bool undoAvailable = false;
    bool redoAvailable = false;
    bool commandsEnabled = true;
};

// A command no code carries out yet (`connected` false) is never offered. Undo and Redo need their
// step and a free view; Open, Save, Cut, Copy, Paste, Delete and Import ICC Profile a free view;
// the rest only their connection.
bool CommandEnabled(unsigned id, bool connected, const CommandFlags& flags);

// While the view is busy the first six top-level menus are greyed whole; Help stays.
inline constexpr int kMenusGreyedWhileBusy = 6;

// The toolbar: twelve positions, each a command id or 0 for a separator.
inline constexpr std::array<unsigned, 12> kToolbarCommands = {57601, 57603, 0,     57635, 57634, 57637,
                                                              32847, 0,     57643, 57644, 0,     57664};

}  // namespace Brisol
