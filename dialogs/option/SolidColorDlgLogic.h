#pragma once
// What the solid colour dialog decides: one colour, edited in its rows or picked in the colour
// dialog, which ends this dialog with OK at once.
#include <cstdint>
#include <string>

#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class SolidColorDlgLogic {
public:
    static constexpr int kColourButton = 1168;
    // The editor's place before scaling.
    static constexpr int kEditorX = 60;
    static constexpr int kEditorY = 15;

    explicit SolidColorDlgLogic(const SolidColorRequest& request)
        : colour(request.colour), paintBackgroundInColour(request.paintBackgroundInColour)
    {
    }

    static std::string Caption() { return "Fill Solid Color"; }
    static std::string ButtonCaption() { return "ColorDlg"; }

    std::uint32_t colour;  // the editor is bound to it
    bool paintBackgroundInColour;
    SolidColorAnswer Answer() const { return {colour}; }
};

}  // namespace Brisol
