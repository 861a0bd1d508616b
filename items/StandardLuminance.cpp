#include "items/StandardLuminance.h"

#include <atomic>

namespace Brisol {

namespace {

std::atomic<double> standardLuminance{1.0};

}  // namespace

double GetStandardLuminance()
{
    return standardLuminance.load();
}

void SetStandardLuminance(double luminance)
{
    standardLuminance.store(luminance);
}

}  // namespace Brisol
