#pragma once
// What a Multipoint item's summary reads of the summary formatter and of the diagram: the names of
// the current area's coordinates, the summary options, the area of the NTSC reference triangle,
// the diagram's summary mode and the diagram's filter through which data pieces reach the text.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Brisol {

struct MultipointSummaryContext {
    std::array<std::string, 3> componentNames;  // empty where the area has no such component
    bool jisCct = false;                        // CCT as JIS Z 8725 defines it ("Tcp")
    bool xyzForm = false;                       // the summary's XYZ form option
    bool areaPercent = false;                   // NTSC ratios in percent
    double referenceArea = 0.0;                 // area of the NTSC triangle; 0 outside chromaticity planes
    int summaryMode = 0;                        // 0 normal: header pieces are written directly
    // Appends a data piece (part kind 1) as the diagram's summary mode keeps it.
    std::function<void(std::string& text, std::string_view piece)> append;
};

}  // namespace Brisol
