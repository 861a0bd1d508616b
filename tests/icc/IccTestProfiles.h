#pragma once
// Profiles for the import tests, written with LittleCMS: matrix RGB profiles (XYZ PCS, sRGB
// primaries and curves) and LUT RGB profiles (L*a*b* PCS, tables sampled from sRGB), with or
// without the tags the import reads, plus the refused kinds. Two installed profiles stand beside
// them: /usr/share/color/icc/sRGB.icc (version 2) and its colord twin (version 4, with 'chad').
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ColorTriple.h"

namespace Brisol::test {

inline constexpr const char* kSystemSrgbPath = "/usr/share/color/icc/sRGB.icc";
inline constexpr const char* kColordSrgbPath = "/usr/share/color/icc/colord/sRGB.icc";

struct IccFixture {
    enum class Form { Matrix, LabLut, OneGrey, Cmyk };

    Form form = Form::Matrix;
    std::uint32_t deviceClass = 0x6D6E7472;  // 'mntr'
    double version = 4.3;
    bool mediaWhite = true;
    ColorTriple mediaWhiteXyz{0.9642, 1.0, 0.8249};
    bool chad = true;
    std::optional<ColorTriple> blackPoint;
    std::optional<double> luminance;
    bool gamutTag = false;
    bool deviceToPcsOnly = false;  // no B2A table (LUT forms)
};

// The profile's bytes; throws std::runtime_error when LittleCMS refuses to write it.
std::vector<std::uint8_t> MakeIccProfile(const IccFixture& fixture);

// Fixtures named after what they hold.
IccFixture MatrixDisplay();
IccFixture MatrixDisplayWithBlackPoint();          // 'bkpt' (0.01, 0.0104, 0.0086)
IccFixture MatrixDisplayWithLuminance(double y);   // 'lumi' Y
// Version 2, 'wtpt' D65 without 'chad', a grey 'bkpt' of 0.05 x D50 (a neutral black in PCS terms)
// and 'lumi' 80.
IccFixture MatrixDisplayD65WithGreyBlackPoint();
IccFixture MatrixDisplayBlackAboveWhite();         // 'bkpt' brighter than 'wtpt'
IccFixture MatrixDisplayWithoutWhiteOrChad();
IccFixture MatrixDisplayChadWithoutWhite();
IccFixture MatrixPrinterPaperWhite();              // 'prtr', 'wtpt' Y 0.9, no black data
IccFixture MatrixScanner();                        // 'scnr'
IccFixture LabLutDisplay();
IccFixture LabLutPrinterWithGamutTag();            // 'prtr' with 'gamt'
IccFixture LabLutInputOnly();                      // no B2A
IccFixture CmykPrinter();
IccFixture OneGreyDisplay();                       // every device value to L* 50, a* = b* = 0

// The whole bytes of a file ("" when it cannot be read).
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

}  // namespace Brisol::test
