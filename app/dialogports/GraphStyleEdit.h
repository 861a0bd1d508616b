#pragma once
// What the graph style sheet and the legend format dialog give back on OK (their records belong to
// the dialogs), and the base of the legend's font-size row.
#include "dialogs/option/GraphStyleRecords.h"

namespace Brisol {

// The base of the legend dialog's font-size row.
inline constexpr double kLegendFontSizeBase = 15.0;

}  // namespace Brisol
