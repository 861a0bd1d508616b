#pragma once
// The reader of an RGB ICC profile: the header as text rows, the colorant, white, black and
// luminance tags, the chromatic adaptation of the profile's white to the PCS white D50, a loop-back
// transform that sends an XYZ colour to the device and back (so clips it to the device gamut), the
// device corners, and the gamut boundary search over the loop-back (GamutBoundarySearch.cpp).
//
// The profile is read whole into memory and handed to LittleCMS in a context of the reader's own;
// the library's error texts are collected, never printed. Nothing is written back.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ColorSystemExchange.h"
#include "core/ColorTriple.h"
#include "core/FloatRandomGen.h"
#include "core/MMatrixUt.h"
#include "icc/IccProfileHeader.h"

namespace Brisol {

class IccBlackPointScalingSelect;
struct IccLcmsState;

// One hue bin of the gamut search: the best output colour found for its hue range.
struct GamutBin {
    double lightness = 0.0;
    double chroma = -1.0;
    double hue = 0.0;
    double score = -1.0;
    bool reached = false;
};

// Device corners in the order of the import: red, green, blue, white, black.
enum IccCorner : int { kCornerRed = 0, kCornerGreen, kCornerBlue, kCornerWhite, kCornerBlack, kCornerCount };

class GetGamutDataOfIccProfile {
public:
    static constexpr std::size_t kMinFileSize = IccProfileHeader::kSize;
    static constexpr std::size_t kMaxFileSize = 64u << 20;
    static constexpr ColorTriple kD50{0.9642, 1.0, 0.8249};
    // Trial colours in a batch of the first search phase (one library call per batch).
    static constexpr int kSearchBatch = 4096;

    GetGamutDataOfIccProfile();
    virtual ~GetGamutDataOfIccProfile();
    GetGamutDataOfIccProfile(const GetGamutDataOfIccProfile&) = delete;
    GetGamutDataOfIccProfile& operator=(const GetGamutDataOfIccProfile&) = delete;

    // Reads the file at the UTF-8 path whole and opens it; false with the reason (in the language
    // of the interface) when the file cannot be read, is under 128 bytes or over 64 MiB, its tag
    // table or a tag reaches past the profile's end, or the library refuses it. The header is
    // parsed here, so the device class and colour spaces are known at once.
    bool Open(const std::string& path, std::string& reason);
    // The same from bytes already in memory (kept by the reader).
    bool OpenBytes(std::vector<std::uint8_t> bytes, std::string& reason);
    bool IsOpen() const;

    // Refills the header rows and the search white; `illuminant` receives the header illuminant.
    bool ReadHeaderText(ColorTriple& illuminant);
    // Reads 'rXYZ', 'gXYZ', 'bXYZ', 'wtpt', 'bkpt', 'lumi' (its Y, when positive) and 'chad' into
    // the arguments (absent tags leave them as they were) and builds the adaptation: the 'chad'
    // matrix when it can be inverted (the actual white is then chad^-1 x media white), else the
    // Bradford matrix from the media white to D50 (actual white left as it was). `adaptationUsable`
    // tells whether either worked. False only when no profile is open.
    bool ReadColorantTags(std::array<ColorTriple, 3>& colorants, ColorTriple& mediaWhite, ColorTriple& blackPoint,
                          ColorTriple& actualWhite, MMatrixUt& adaptationCopy, double& luminance);
    // Builds the loop-back: XYZ to the device and back, each device value clamped to [0, 1]
    // between the two transforms. False when the profile has no such direction (an input-only
    // profile, a space that is not RGB).
    bool BuildLoopBack();
    bool HasLoopBack() const;
    // Sends `count` XYZ colours (3 floats each) through the loop-back. Thread-safe.
    void LoopBack(const float* xyzIn, float* xyzOut, int count) const;
    // `loopBackWhite` and `loopBackBlack` from D50 and from black; false without a loop-back.
    bool EvaluateLoopBackWhiteBlack();
    // Device black, red, green, blue and white through the profile to the PCS (L*a*b* for an
    // L*a*b* PCS, XYZ otherwise), as XYZ in the order red, green, blue, white, black. A corner
    // beyond L* 0.2 to 100 or a*, b* -127.8 to 126.8 (bounds widened by 1e-3) is flagged; XYZ PCS
    // corners are never flagged. False, outputs untouched, for a data space other than RGB.
    bool EvaluateDeviceCorners(std::array<ColorTriple, kCornerCount>& corners,
                               std::array<bool, kCornerCount>& clipped);
    // Row (X Y Z) times `adaptation` or `adaptationInverse`; (0, 0, 0) for an empty matrix.
    void ApplyAdaptation(ColorTriple& xyz) const;
    void ApplyInverseAdaptation(ColorTriple& xyz) const;

    // --- Gamut boundary search (GamutBoundarySearch.cpp) ---------------------------------------
    // Searches the loop-back for the colour of largest chroma (search system 5, or any value but
    // 0) or largest x,y distance from the illuminant (0) per hue bin; trial level 1, 2 or 3 (other
    // values 1). `bins` receives the reached bins in hue order. False when n < 1, there is no
    // loop-back, the xy search has a zero illuminant, or no bin was reached.
    bool SearchGamutBoundary(std::vector<GamutBin>& bins, int searchSystem, int trialLevel, int n);
    // Runs the search and turns its bins into points of `outputSystem` (3 XYZ, 5 L*a*b*, 6 L*C*h)
    // under D50 ("D50: ") or, with `realChromaticity`, under `profileWhite` after the inverse
    // adaptation ("Real: "), with the black-point scaling of `blackScaling`. On failure the
    // message is appended to `messages` and the answer is false.
    bool MakeGamutPoints(std::vector<ColorTriple>& points, bool realChromaticity, ColorTriple& outWhite,
                         int searchSystem, int outputSystem, const ColorTriple& profileWhite, std::string& namePrefix,
                         int trialLevel, int samplingCount, std::vector<std::string>& messages);

    // --- Fields -----------------------------------------------------------------------------------
    IccProfileHeader header;
    std::uint32_t deviceClass = 0x6D6E7472;  // 'mntr' until a header is read
    std::uint32_t colorSpace = 0;
    std::uint32_t pcs = 0;
    FloatRandomGen random;
    ColorSystemExchange exchange;
    ColorTriple illuminant{};
    double binsPerDegree = 0.0;
    double illuminantX = 0.0;
    double illuminantY = 0.0;
    std::vector<IccHeaderRow> headerText;
    ColorTriple pcsWhite = kD50;
    bool hasChad = false;
    bool adaptationUsable = false;
    MMatrixUt adaptation;
    MMatrixUt adaptationInverse;
    const IccBlackPointScalingSelect* blackScaling = nullptr;
    int intent = 1;  // relative colorimetric
    ColorTriple loopBackWhite{};
    ColorTriple loopBackBlack{};
    bool applyBlackScaling = true;

    // Workers of the first search phase (1: the calling thread only). The result does not
    // depend on it.
    int workerCount = 1;
    // Samples of the running search done so far, and their total; another thread may read them.
    std::atomic<std::int64_t> progressDone{0};
    std::atomic<std::int64_t> progressTotal{0};

private:
    // First phase: `passes` x n samples from `random`, in batches, binned in sample order.
    void RunFirstPhase(std::vector<GamutBin>& bins, int n, int passes);
    // Second phase: one sample at a time, each trial near the best of a bin so far.
    void RunSecondPhase(std::vector<GamutBin>& bins, int n, int passes, bool xySearch);
    double XyScore(double lightness, double chroma, double hue) const;

    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<IccLcmsState> lcms_;
};

}  // namespace Brisol
