/*
 * Reads and replaces the shared value, each call one atomic load or store.
 */
#include "items/StandardLuminance.h"

namespace Brisol {

double GetStandardLuminance()
{
    return StandardLuminanceValue.load();
}

void SetStandardLuminance(double luminance)
{
    StandardLuminanceValue.store(luminance);
}

}  // namespace Brisol
