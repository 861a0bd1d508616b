#pragma once
// The view's settings that image making and the batch jobs read; the rest of the view's settings
// join this record with the view.
#include <thread>


namespace Brisol {

class SettingsStore;

struct ViewSettings {
    // "RENDERFORM" / "LINE_PATTERN_BASESIZE": -1 to 3 select a dash-pattern base size of 0.5 to 8;
    // any other code is taken as 1.
    int linePatternCode = 1;
    // "MULTI_THREAD" / "CALC_THREAD_LIMIT" (a stored 0 is 1) and "CALC_THREAD_PRIORITY".
    int calcThreadLimit = 2;
    int calcThreadPriority = 0;
    // "BITMAPPAINT" / "HI_PRECISION".
    bool hiPrecision = true;
    // "BITMAPDITHERING" / "APPLY": image files are dithered.
    bool bitmapDithering = false;
    // "COLORSPACE" / "DEFAULT_LUMINANCE", snapped to 1 or 100 when read.
    double defaultLuminance = 100.0;
    // "SCREENSIZE": the requested bitmap width, main graph width and graph height of the view.
    int screenBitmapWidth = 800;
    int screenMainWidth = 550;
    int screenHeight = 500;

    void Read(const SettingsStore& store);

    // The dash-pattern base size of the code.
    double LinePatternBaseSize() const;
    // The worker count of the rule for `processors` (limited to 1..256): 1 one worker, 2 one less
    // than the processors, 3 half of them, 4 all (each at least 1); 0 for any other rule (the
    // count stays as it was).
    static int WorkerCountFor(int rule, int processors);
    // Sets the process's worker count and priority from the rule.
    void ApplyCalcThreadSettings(int processors = static_cast<int>(std::thread::hardware_concurrency())) const;
};

// A default luminance below 5 becomes 1, any other 100.
double SnapDefaultLuminance(double value);

}  // namespace Brisol
