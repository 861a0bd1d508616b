#pragma once
// The relative colour-system settings of a graph area or an item: where the white of L*a*b* and
// L*C*h values comes from, how chromaticity-only data get a luminance (the gain method), and the
// primaries and transfer curve of HSV values. Its two data-file parts are written inside the
// graph-area block and inside every point item's body.
#include <array>
#include <string>

namespace Brisol {

class QoTextFile;

class RelativeSystemBase {
public:
    // L*a*b* base kinds: the stored white, the RGB or the white of an RGBW item, none.
    static constexpr int kLabDval = 0;
    static constexpr int kLabRgbOnRgbw = 1;
    static constexpr int kLabWhiteOnRgbw = 2;
    static constexpr int kLabExclude = 3;
    // HSV base kinds: the stored primaries, the primaries of an RGBW item, none.
    static constexpr int kHsvDval = 0;
    static constexpr int kHsvRgbOnRgbw = 1;
    static constexpr int kHsvExclude = 2;

    RelativeSystemBase() = default;
    RelativeSystemBase(const RelativeSystemBase&) = default;
    RelativeSystemBase& operator=(const RelativeSystemBase&) = default;
    virtual ~RelativeSystemBase() = default;

    void CopyFrom(const RelativeSystemBase& source) { *this = source; }

    // The L*a*b* part; graph areas add the gain-method word after an empty line, items do not.
    void WriteLabBase(std::string& out, bool withGainMethod) const;
    void WriteHsvBase(std::string& out) const;
    // Read the two parts by the version rules of the data file being read; a failing read counts
    // an error in the tokenizer and answers false, with the values read so far kept.
    bool ReadLabBase(QoTextFile& file);
    bool ReadHsvBase(QoTextFile& file);

    // The data-file word of a gain method, or null for a code without one.
    static const char* GainMethodWord(int method);

    int labBaseKind = kLabDval;
    double whiteX = 0.0;
    double whiteY = 0.0;
    double whiteZ = 0.0;
    int baseItem = -1;
    double fixedLightness = 50.0;
    int gainMethod = 5;
    bool applyRgb = true;
    double equationA0 = 0.0;
    double equationB0 = 0.0;
    double cAA = 0.0;
    double cAB = 0.0;
    double cBB = 0.0;
    double cA = 0.0;
    double cB = 0.0;
    double c0 = 100.0;
    bool keepEquation = false;
    int equationNumber = 0;
    int hsvBaseKind = kHsvDval;
    // X, Y, Z of red, green, blue and black; the black triple is not stored in the data file.
    std::array<double, 12> primaries{};
    int hsvBaseItem = -1;
    double hsvValue = 1.0;
    int hsvTransferForm = 0;  // 0 "sRGB", 1 "G2.2", 2 "Gval"
    double gamma = 1.6;
    std::array<double, 3> rgbLevelMax{255.0, 255.0, 255.0};
    std::array<double, 3> baseWhite{};  // read from the legacy keyword "BASE_WHITE"; not written
    bool wavelengthPairs = false;
    int spectrumItem = -1;
    double startWavelength = 380.0;
    double wavelengthStep = 1.0;
    int sampleCount = 401;
    double intensityScale = 1.0;
};

}  // namespace Brisol
