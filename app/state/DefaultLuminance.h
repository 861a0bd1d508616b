#pragma once
// The program-wide default luminance (the Y given to two-dimensional inputs): the one rule that
// snaps it to 1 or 100, and the form's caption of it.
#include <string_view>

namespace Brisol {

// A default luminance below 5 becomes 1, any other 100.
double SnapDefaultLuminance(double value);

// Snaps the program-wide value in place and answers the form's caption of it: "Default Y=1  " or
// "Default Y=100".
std::string_view SnapProcessDefaultLuminance();

}  // namespace Brisol
