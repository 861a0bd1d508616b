#pragma once
// What the Import ICC Profile command hands the import dialog and takes back: the import settings
// and, after OK, the items that were created (any may be null; the command owns them until it
// inserts them).
#include <memory>
#include <string>

#include "items/ExtendPlotItem.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"

namespace Brisol {

struct IccImportOptions {
    std::string name;          // the profile's file name: the middle of every item name
    int searchSystem = 5;      // gamut search in L*a*b* (5) or CIE 1931 x, y (0)
    int outputSystem = 5;      // Multipoint points in L*a*b* (5), L*C*h (6) or XYZ (3)
    int trialLevel = 2;        // 1 small, 2 usual, 3 large
    int samplingCount = 0;     // hue bins and points: 40, 120 or 360 (the dialog sets 120)
    bool setRgbPoint = true;
    bool setWhitePoint = true;
    bool simpleModel = true;   // RGBW item only, no Data Transformation item
    bool transformReady = true;
    std::unique_ptr<RGBW_PlotData> rgbwItem;
    std::unique_ptr<Multipoint_PlotData> multipointItem;
    std::unique_ptr<RGBW_ExtendData> transformationItem;
    bool realChromaticity = true;  // "Real: " items instead of the profile's D50 values ("D50: ")
    bool showIlluminance = true;
    bool showLuminance = true;
    double illuminance = 0.0;  // luminance x pi
    double luminance = 1.0;
};

}  // namespace Brisol
