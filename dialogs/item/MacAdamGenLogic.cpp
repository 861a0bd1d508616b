/*
 * Keeps the checked magnification radio and the free magnification for the MacAdam ellipse dialog,
 * mapping between radio ids and magnifications through the one static table.
 */
#include "dialogs/item/MacAdamGenLogic.h"

namespace Brisol {

const std::vector<MacAdamGenLogic::Radio>& MacAdamGenLogic::MagnificationRadios()
{
    static const std::vector<Radio> radios{
        {1337, 1.0, "  x 1 (Real Size)"}, {1338, 2.0, "  x 2"}, {1344, 3.0, "  x 3"},  {1341, 5.0, "  x 5"},
        {1343, 7.0, "  x 7"},             {1339, 10.0, "  x 10"}, {kFreeSize, 0.0, "free size"},
    };
    return radios;
}

MacAdamGenLogic::MacAdamGenLogic(double magnification, double freeMagnification, bool iecSource)
    : checked_(kFreeSize), freeMagnification_(freeMagnification), iecSource_(iecSource)
{
    for (const Radio& radio : MagnificationRadios()) {
        // Only an exact match picks a fixed radio: 5.0 checks 1341, while 4.0 or 0.0 leaves free
        // size checked.
        if (radio.id != kFreeSize && radio.magnification == magnification) {
            checked_ = radio.id;
        }
    }
}

void MacAdamGenLogic::OnMagnification(int id)
{
    // Ids that are not in the table are ignored, so the previous radio stays checked.
    for (const Radio& radio : MagnificationRadios()) {
        if (radio.id == id) {
            checked_ = id;
        }
    }
}

double MacAdamGenLogic::Magnification() const
{
    for (const Radio& radio : MagnificationRadios()) {
        if (radio.id == checked_ && radio.id != kFreeSize) {
            return radio.magnification;
        }
    }
    return freeMagnification_;
}

}  // namespace Brisol
