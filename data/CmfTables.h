#pragma once
// CIE colour-matching functions compiled into the program (360 to 830 nm in 1 nm steps).

namespace Brisol::data {

struct CmfRow {
    double wavelength;
    double x;
    double y;
    double z;
};

constexpr int kCmfRowCount = 471;
constexpr int kCmfFirstWavelength = 360;
constexpr int kCmfLastWavelength = 830;

extern const CmfRow kCie1931Cmf2deg[kCmfRowCount];
extern const CmfRow kCie1964Cmf10deg[kCmfRowCount];

}  // namespace Brisol::data
