#include "dialogs/option/FontSelectVDlgLogic.h"

namespace Brisol {

FontSelectVDlgLogic::FontSelectVDlgLogic(GraphFontStyle& font, NestedDialogPort& nested) : font_(font), nested_(nested)
{
    sizeBox.bound = &font_.sizeRatio;
    sizeBox.format = "%5.2f";
    sizeBox.minimum = kMinimumRatio;
    sizeBox.maximum = kMaximumRatio;
    sizeBox.notify = true;
    sizeBox.ShowBoundValue();
}

bool FontSelectVDlgLogic::OnFontChange()
{
    StyleFontRecord chosen;
    if (!nested_.StyleFont({font_.faceName, font_.bold, font_.italic}, chosen)) {
        return false;
    }
    font_.faceName = chosen.faceName;
    font_.bold = chosen.bold;
    font_.italic = chosen.italic;
    return true;
}

}  // namespace Brisol
