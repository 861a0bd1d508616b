#pragma once
// The process-wide standard luminance: the white luminance of RGB systems given by chromaticities.
// 1.0 at start, 1 or 100 in use; the document sets it from the diagram it loads.
#include <atomic>

namespace Brisol {

// The one value (the application's shared values name it too).
inline constinit std::atomic<double> StandardLuminanceValue{1.0};

double GetStandardLuminance();
void SetStandardLuminance(double luminance);

}  // namespace Brisol
