/*
 * Keeps the default luminance for chromaticity inputs as either 1 or 100. It answers the two
 * radios' texts and check marks from that choice, and a click on either radio moves the choice.
 */
#include "dialogs/item/ChromaticityCalcDlgLogic.h"

#include "core/StringTable.h"

namespace Brisol {

namespace {

constexpr unsigned kExplanationText = 178;

}  // namespace

ChromaticityCalcDlgLogic::ChromaticityCalcDlgLogic(double initial)
    : initial_(initial), choice_(initial < 50.0 ? 1.0 : 100.0)
{
}

std::string ChromaticityCalcDlgLogic::ControlText(int id)
{
    switch (id) {
    case kHundred:
        return "100";
    case kOne:
        return " 1";
    case kExplanation:
        return LoadResString(kExplanationText);
    default:
        return {};
    }
}

bool ChromaticityCalcDlgLogic::Checked(int id) const
{
    // Exact comparison holds because choice_ is only ever set to the literals 1.0 and 100.0.
    return (id == kHundred && choice_ == 100.0) || (id == kOne && choice_ == 1.0);
}

void ChromaticityCalcDlgLogic::OnRadio(int id)
{
    if (id == kHundred) {
        choice_ = 100.0;
    } else if (id == kOne) {
        choice_ = 1.0;
    }
}

}  // namespace Brisol
