/*
 * Reads the view settings from the settings store, falling back to defaults and forcing
 * out-of-range codes to usable values, maps codes to a dash-pattern base size and a worker count,
 * and pushes the thread settings into process-wide values.
 */
#include "app/ViewSettings.h"

#include <algorithm>

#include "core/ProcessSharedValues.h"
#include "platform/SettingsStore.h"

namespace Brisol {

void ViewSettings::Read(const SettingsStore& store)
{
    const auto read = [&store](std::string_view section, std::string_view key, int fallback) {
        return store.GetInt(section, key, fallback);
    };
    screenBitmapWidth = read("SCREENSIZE", "TGraphScreenH_Size", 800);
    screenMainWidth = read("SCREENSIZE", "MGraphScreenH_Size", 550);
    screenHeight = read("SCREENSIZE", "GraphScreenV_Size", 500);
    linePatternCode = read("RENDERFORM", "LINE_PATTERN_BASESIZE", 1);
    // Any code outside -1..3 falls back to 1, a base size of 2.0.
    if (linePatternCode < -1 || linePatternCode > 3) {
        linePatternCode = 1;
    }
    calcThreadLimit = read("MULTI_THREAD", "CALC_THREAD_LIMIT", 2);
    // A negative limit is kept; WorkerCountFor answers 0 for it.
    if (calcThreadLimit == 0) {
        calcThreadLimit = 1;
    }
    calcThreadPriority = read("MULTI_THREAD", "CALC_THREAD_PRIORITY", 0);
    defaultLuminance = SnapDefaultLuminance(read("COLORSPACE", "DEFAULT_LUMINANCE", 100));
    hiPrecision = read("BITMAPPAINT", "HI_PRECISION", 1) != 0;
    bitmapDithering = read("BITMAPDITHERING", "APPLY", 0) != 0;
}

double ViewSettings::LinePatternBaseSize() const
{
    switch (linePatternCode) {
    case -1:
        return 0.5;
    case 0:
        return 1.0;
    case 2:
        return 4.0;
    case 3:
        return 8.0;
    default:
        return 2.0;
    }
}

int ViewSettings::WorkerCountFor(int rule, int processors)
{
    // Example with 8 processors: rule 2 gives 7 and rule 3 gives 4; with 1 processor rule 2 gives
    // 1; 0 (count unknown) clamps to 1.
    const int n = std::clamp(processors, 1, 256);
    switch (rule) {
    case 1:
        return 1;
    case 2:
        return std::max(n - 1, 1);
    case 3:
        return std::max(n / 2, 1);
    case 4:
        return n;
    default:
        return 0;
    }
}

void ViewSettings::ApplyCalcThreadSettings(int processors) const
{
    const int count = WorkerCountFor(calcThreadLimit, processors);
    // A count of 0 leaves the worker count as it was; the priority is set regardless.
    if (count > 0) {
        WorkerThreadCount.Set(count);
    }
    WorkerThreadPriority.Set(calcThreadPriority);
}

double SnapDefaultLuminance(double value)
{
    return value < 5.0 ? 1.0 : 100.0;
}

}  // namespace Brisol
