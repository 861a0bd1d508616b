/*
 * Writes and reads the Lab and HSV base blocks of a relative colour system in the data file.
 * Writers emit fixed fields in order, and readers consume them through a DataBlockReader in the
 * same order. For fields that older data-file versions lack, the readers check reader.Version()
 * and set defaults instead. Any failed read ends the block through reader.Fail().
 */
#include "model/RelativeSystemBase.h"

#include <string_view>

#include "core/CFormat.h"
#include "model/DataBlockReader.h"

namespace Brisol {

namespace {

// A kind is stored as its index in its table, and the tables differ: "Exclude" is index 3 for a
// Lab base but 2 for an HSV base.
constexpr const char* kLabKindWords[] = {"DVAL", "RGBonRGBW", "WonRGBW", "Exclude"};
constexpr const char* kHsvKindWords[] = {"DVAL", "RGBonRGBW", "Exclude"};
constexpr const char* kTransferWords[] = {"sRGB", "G2.2", "Gval"};

template <std::size_t N>
const char* WordOf(const char* const (&words)[N], int index)
{
    // An index outside the table writes the first word, which reads back as 0; a Lab kind of 7 is
    // written as "DVAL".
    return index >= 0 && static_cast<std::size_t>(index) < N ? words[index] : words[0];
}

template <std::size_t N>
bool ReadWordOf(DataBlockReader& reader, const char* const (&words)[N], int& index)
{
    std::string word;
    if (!reader.ReadWord(word)) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (word == words[i]) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// The word is consumed even when it does not match.
bool ReadKeyword(DataBlockReader& reader, std::string_view keyword)
{
    std::string word;
    return reader.ReadWord(word) && word == keyword;
}

}  // namespace

// Method 7 and any method not listed have no word and give nullptr.
const char* RelativeSystemBase::GainMethodWord(int method)
{
    switch (method) {
    case 0:
        return "2D_NotEffective";
    case 1:
        return "Lightness_CONST";
    case 2:
        return "XYZ_SUM_CONST";
    case 3:
        return "XYZ_RADIUS_CONST";
    case 4:
        return "RADIUS_1_RGB";
    case 5:
        return "MAX_1_RGB";
    case 6:
        return "ASSIGNED_RGB";
    case 8:
        return "Lightness_linerEq";
    default:
        return nullptr;
    }
}

void RelativeSystemBase::WriteLabBase(std::string& out, bool withGainMethod) const
{
    out += CFormat("\t\t%s\t%d\n", WordOf(kLabKindWords, labBaseKind), baseItem);
    out += CFormat("\tApplyRGB\t%d\n", applyRgb ? 1 : 0);
    // %.17g prints enough digits for each double to read back exactly.
    out += CFormat("\t\t%.17g\t%.17g\t%.17g\t%.17g\n", whiteX, whiteY, whiteZ, fixedLightness);
    out += CFormat("\t\t%.17g\t%.17g\t%.17g\t%.17g\t%.17g\t%.17g\t%.17g\t%.17g\n", equationA0, equationB0, cAA, cAB,
                   cBB, cA, cB, c0);
    // The middle field is always written as 1; ReadLabBase reads it into a value it discards.
    out += CFormat("\t\t%d\t%d\t%d\n", keepEquation ? 1 : 0, 1, equationNumber);
    if (withGainMethod) {
        const char* word = GainMethodWord(gainMethod);
        // An unknown gain method is written as MAX_1_RGB.
        out += CFormat("\n\t\t%s\n", word != nullptr ? word : GainMethodWord(5));
    }
}

void RelativeSystemBase::WriteHsvBase(std::string& out) const
{
    out += CFormat("\t\t%s\t%d\n", WordOf(kHsvKindWords, hsvBaseKind), hsvBaseItem);
    out += CFormat("\t\t%.17g\n", hsvValue);
    out += "\t";
    for (std::size_t i = 0; i < 9; ++i) {
        out += CFormat("\t%.17g", primaries[i]);
    }
    out += "\n";
    out += CFormat(" HSV_GAMMA_FORM %s %.17g\n", WordOf(kTransferWords, hsvTransferForm), gamma);
    out += CFormat("\tRGB_LEVEL_MAX\t%.17g\t%.17g\t%.17g\n", rgbLevelMax[0], rgbLevelMax[1], rgbLevelMax[2]);
    out += CFormat("\tSPECTRAL_INTENSITY\t%d\t%d\t%.17g\t%.17g\t%.17g\t%d\n", wavelengthPairs ? 1 : 0, sampleCount,
                   startWavelength, wavelengthStep, intensityScale, spectrumItem);
}

bool RelativeSystemBase::ReadLabBase(QoTextFile& file)
{
    DataBlockReader reader(file, "RelativeSystemBase");
    if (!ReadWordOf(reader, kLabKindWords, labBaseKind) || !reader.ReadNumber(baseItem)) {
        return reader.Fail();
    }
    // The ApplyRGB keyword and flag exist only from version 18; earlier files default to applying
    // RGB.
    if (reader.Version() >= 18) {
        if (!ReadKeyword(reader, "ApplyRGB") || !reader.ReadFlag(applyRgb)) {
            return reader.Fail();
        }
    } else {
        applyRgb = true;
    }
    if (!reader.ReadReal(whiteX) || !reader.ReadReal(whiteY) || !reader.ReadReal(whiteZ) ||
        !reader.ReadReal(fixedLightness)) {
        return reader.Fail();
    }
    // Before version 12 there are no coefficient or flag lines, so the defaults, with c0 at 100,
    // are set and reading stops here.
    if (reader.Version() < 12) {
        equationA0 = equationB0 = cAA = cAB = cBB = cA = cB = 0.0;
        c0 = 100.0;
        keepEquation = false;
        equationNumber = 0;
        return true;
    }
    // Same order as WriteLabBase writes them.
    for (double* value : {&equationA0, &equationB0, &cAA, &cAB, &cBB, &cA, &cB, &c0}) {
        if (!reader.ReadReal(*value)) {
            return reader.Fail();
        }
    }
    int ignored = 0;
    if (!reader.ReadFlag(keepEquation) || !reader.ReadNumber(ignored) || !reader.ReadNumber(equationNumber)) {
        return reader.Fail();
    }
    return true;
}

bool RelativeSystemBase::ReadHsvBase(QoTextFile& file)
{
    DataBlockReader reader(file, "RelativeSystemBase");
    if (!ReadWordOf(reader, kHsvKindWords, hsvBaseKind) || !reader.ReadNumber(hsvBaseItem)) {
        return reader.Fail();
    }
    // The value exists from version 7; earlier files default to 1.0.
    if (reader.Version() >= 7) {
        if (!reader.ReadReal(hsvValue)) {
            return reader.Fail();
        }
    } else {
        hsvValue = 1.0;
    }
    for (std::size_t i = 0; i < 9; ++i) {
        if (!reader.ReadReal(primaries[i])) {
            return reader.Fail();
        }
    }
    // From version 10 the keyword, transfer word and gamma follow; earlier files default to sRGB
    // (index 0) and a gamma of 1.6.
    if (reader.Version() >= 10) {
        if (!ReadKeyword(reader, "HSV_GAMMA_FORM") || !ReadWordOf(reader, kTransferWords, hsvTransferForm) ||
            !reader.ReadReal(gamma)) {
            return reader.Fail();
        }
    } else {
        hsvTransferForm = 0;
        gamma = 1.6;
    }
    if (reader.Version() >= 28) {
        if (!ReadKeyword(reader, "RGB_LEVEL_MAX")) {
            return reader.Fail();
        }
        for (double& maximum : rgbLevelMax) {
            if (!reader.ReadReal(maximum)) {
                return reader.Fail();
            }
        }
    } else {
        // Files before version 28 default to a maximum of 255 for each level.
        rgbLevelMax = {255.0, 255.0, 255.0};
    }
    // Before version 31 there is no spectral line: 480 samples from 380 with step 1, scale 1 and
    // no item (-1), and reading stops here.
    if (reader.Version() < 31) {
        wavelengthPairs = false;
        sampleCount = 480;
        startWavelength = 380.0;
        wavelengthStep = 1.0;
        intensityScale = 1.0;
        spectrumItem = -1;
        return true;
    }
    if (!ReadKeyword(reader, "SPECTRAL_INTENSITY") || !reader.ReadFlag(wavelengthPairs) ||
        !reader.ReadNumber(sampleCount) || !reader.ReadReal(startWavelength) || !reader.ReadReal(wavelengthStep)) {
        return reader.Fail();
    }
    // The scale sits between the step and the item from version 33, matching the order
    // WriteHsvBase writes.
    if (reader.Version() >= 33) {
        if (!reader.ReadReal(intensityScale)) {
            return reader.Fail();
        }
    } else {
        intensityScale = 1.0;
    }
    if (!reader.ReadNumber(spectrumItem)) {
        return reader.Fail();
    }
    return true;
}

}  // namespace Brisol
