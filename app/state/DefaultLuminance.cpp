// The program-wide default luminance: snap rule and caption.
#include "app/state/DefaultLuminance.h"

#include "app/state/AppSharedValues.h"

namespace Brisol {

namespace {

// From this value up the default luminance is 100.
constexpr double kHundredFrom = 5.0;

}  // namespace

double SnapDefaultLuminance(double value)
{
    return value < kHundredFrom ? 1.0 : 100.0;
}

std::string_view SnapProcessDefaultLuminance()
{
    const double snapped = SnapDefaultLuminance(ProcessDefaultLuminance.load());
    ProcessDefaultLuminance.store(snapped);
    return snapped == 1.0 ? "Default Y=1  " : "Default Y=100";
}

}  // namespace Brisol
