/*
 * Copies the process-wide dialog colour, cut to its low 24 bits, and the fixed flag into a value;
 * textColour stays 0.
 */
#include "controls/DialogBackground.h"

#include "core/ProcessSharedValues.h"

namespace Brisol {

DialogBackground DialogBackground::Current()
{
    DialogBackground background;
    background.colour = static_cast<std::uint32_t>(DialogBackgroundColour.Get() & 0xFFFFFFUL);
    background.fixed = DialogColourFixed.Get();
    return background;
}

}  // namespace Brisol
