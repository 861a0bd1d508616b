#pragma once
// Input systems that need a base (a white for L*a*b*, primaries for HSV), and the data pages' sheet
// title while that base is missing.
#include <string>

#include "core/ScaleType.h"

namespace Brisol {

bool IsLabSystem(ScaleType type);
bool IsHsvSystem(ScaleType type);

// `caption` when the base is usable; else the caption with the warning and the setting to open.
std::string BaseWarningTitle(const std::string& caption, bool baseValid, ScaleType type);

}  // namespace Brisol
