#pragma once
#include <string>

namespace Brisol {

// "Velkora Version 1.000" for version 1.0.0.0.
std::string ProgramVersionText();

}  // namespace Brisol
