#include "app/state/DisplayEnvironment.h"

namespace Brisol {

std::string MissingDisplayMessage(const std::function<const char*(const char*)>& variable)
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = variable(name);
        if (value != nullptr && *value != '\0') {
            return {};
        }
    }
    return "velkora: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
           "Images and summaries need none: see \"velkora FILE BMPOUT n PATH\" and \"velkora FILE DT_TEXT_ST n PATH "
           "ID\".\n";
}

}  // namespace Brisol
