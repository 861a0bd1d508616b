#pragma once
// The process-wide standard luminance: the white luminance of RGB systems given by chromaticities.
// 1.0 at start, 1 or 100 in use; the document sets it from the diagram it loads.
namespace Brisol {

double GetStandardLuminance();
void SetStandardLuminance(double luminance);

}  // namespace Brisol
