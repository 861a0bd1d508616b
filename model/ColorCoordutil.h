#pragma once
// Colour systems as the dialogs offer them: the positions of the input-system list of an item and
// of the diagram-base list of a graph area (which are not the scale-type codes), the texts of both
// lists and the display name of each scale type.
#include <string>
#include <vector>

#include "core/ScaleType.h"

namespace Brisol {

class ColorCoordutil {
public:
    ColorCoordutil() = default;
    virtual ~ColorCoordutil() = default;

    // The input-system list position of a scale type; -1 for a type the list does not offer.
    int ScaleTypeToComboIndex(ScaleType type) const;
    // The scale type at an input-system list position; 100 for a position outside 0 to 15.
    ScaleType ComboIndexToScaleType(int position) const;
    // The diagram-base list position of a scale type; -1 for a type the list does not offer.
    int ScaleTypeToBaseComboIndex(ScaleType type) const;

    // The texts of the input-system list and of the diagram-base list, in list order. The first
    // entry names the 1931 observer when `observerField` is 2 and the 1964 observer otherwise.
    std::vector<std::string> ScaleComboTexts(int observerField) const;
    std::vector<std::string> BaseScaleComboTexts(int observerField) const;

    // The name a scale type is shown with; "No Scale" for an unknown type.
    static std::string GetScaleDisplayName(ScaleType type);

    // The lists offer only x,y and XYZ.
    bool tristimulusOnly = false;
    // The input list also offers CCT, RGB level, spectrum and dominant wavelength.
    bool extended = false;
};

}  // namespace Brisol
