/*
 * Decides whether a command is enabled. An unconnected command is never offered, the undo pair
 * needs its step and commandsEnabled, and the file, clipboard and import commands need
 * commandsEnabled alone.
 */
#include "app/window/CommandState.h"

#include "app/state/CommandIds.h"

namespace Brisol {

bool CommandEnabled(unsigned id, bool connected, const CommandFlags& flags)
{
    if (!connected) {
        return false;
    }
    switch (id) {
    case Command::kUndo:
        return flags.undoAvailable && flags.commandsEnabled;
    case Command::kRedo:
        return flags.redoAvailable && flags.commandsEnabled;
    case Command::kOpen:
    case Command::kSave:
    case Command::kCut:
    case Command::kCopy:
    case Command::kPaste:
    case Command::kDelete:
    case Command::kImportIccProfile:
        return flags.commandsEnabled;
    // Any other id, known or not, is enabled once it is connected, whatever the flags.
    default:
        return true;
    }
}

}  // namespace Brisol
