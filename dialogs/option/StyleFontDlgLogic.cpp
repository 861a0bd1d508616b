/*
 * Turns the stored face and style into the font dialog's starting selection, then writes the
 * chosen face, weight and italic back into a copy of the record.
 */
#include "dialogs/option/StyleFontDlgLogic.h"

#include "model/GraphFontStyle.h"

namespace Brisol {

StyleFontDlgLogic::StyleFontDlgLogic(const StyleFontRecord& request) : record_(request)
{
    GraphFontStyle style;
    style.faceName = request.faceName;
    style.bold = request.bold;
    style.italic = request.italic;
    style.FillLogFont(start_);
}

void StyleFontDlgLogic::OnChosen(const std::string& face, int weight, bool italic)
{
    record_.faceName = face;
    record_.bold = BoldOfWeight(weight);
    record_.italic = italic;
}

}  // namespace Brisol
