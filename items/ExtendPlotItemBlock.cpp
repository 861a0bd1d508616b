// The RGBW_EXT and MULTI_EXT blocks of the Data Transformation items, and the rules by which older
// files are read. Neither block holds the transformed inputs: they are rebuilt at every
// preparation.
#include <string_view>

#include "core/CFormat.h"
#include "core/QoTextFile.h"
#include "items/ExtendPlotItem.h"
#include "model/DataBlockReader.h"

namespace Brisol {

namespace {

constexpr const char* kModule = "ExtendPlotItem";
// From this file version on the RGBW block carries the adaptation flag.
constexpr int kVersionAdaptationFlag = 24;

constexpr const char* kBlackModeWords[] = {"BLACK_SMP_ADD", "BLACK_CNT_WHITE", "BLACK_CNT_PRIM", "BLACK_CNT_WLUMI"};
constexpr const char* kBlackValueWords[] = {"BLACK_VAL_XYZ", "BLACK_VAL_RGB"};

void WriteTriple(std::string& out, double a, double b, double c)
{
    out += CFormat(" %.17g %.17g %.17g\n", a, b, c);
}

// The white form (" 3" for tristimulus, " 2" for chromaticity) and both whites.
void WriteWhites(std::string& out, WhiteForm form, const Tristimulus& source, const Tristimulus& target)
{
    out += form == WhiteForm::Tristimulus ? " 3\n" : " 2\n";
    WriteTriple(out, source[0], source[1], source[2]);
    WriteTriple(out, target[0], target[1], target[2]);
}

bool ReadTriple(DataBlockReader& reader, double& a, double& b, double& c)
{
    return reader.ReadReal(a) && reader.ReadReal(b) && reader.ReadReal(c);
}

bool ReadWhites(DataBlockReader& reader, WhiteForm& form, Tristimulus& source, Tristimulus& target)
{
    int code = 0;
    if (!reader.ReadNumber(code) || (code != 2 && code != 3)) {
        return reader.Fail();
    }
    form = code == 3 ? WhiteForm::Tristimulus : WhiteForm::Chromaticity;
    if (!ReadTriple(reader, source[0], source[1], source[2]) || !ReadTriple(reader, target[0], target[1], target[2])) {
        return reader.Fail();
    }
    return true;
}

// The index of `word` among `words`, -1 when it is none of them.
template <std::size_t N>
int WordIndex(const char* const (&words)[N], std::string_view word)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (word == words[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Reads keyword sections until END_EXTEND_ITEM or the end of the data; `section` handles a keyword
// of the kind's own (answers false on a read failure) and skips every other word.
template <typename Section>
bool ReadSections(DataBlockReader& reader, int& sourceId, Section section)
{
    if (!reader.ReadNumber(sourceId)) {
        return reader.Fail();
    }
    std::string word;
    while (reader.ReadWord(word)) {
        if (word == "END_EXTEND_ITEM") {
            break;
        }
        if (!section(word)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void RGBW_ExtendData::WriteTag(std::string& out) const
{
    out += "RGBW_EXT\n";
}

void RGBW_ExtendData::WriteText(std::string& out) const
{
    out += CFormat(" %d\n", sourceId);
    out += " CHROMATIC_ADAPTATION\n";
    out += CFormat(" %d\n", adaptationOn ? 1 : 0);
    out += CFormat(" %d\n", whiteFromSource ? 1 : 0);
    WriteWhites(out, whiteForm, sourceWhite, targetWhite);
    out += " BLACK_CORRECTION\n";
    out += CFormat(" %d\n", blackCorrectionOn ? 1 : 0);
    WriteTriple(out, blackXyz.first, blackXyz.second, blackXyz.third);
    WriteTriple(out, blackRgb.first, blackRgb.second, blackRgb.third);
    // A mode outside the four rules is written as the first.
    const bool knownMode = blackMode >= 0 && blackMode < 4;
    out += CFormat(" %s\n", kBlackModeWords[knownMode ? blackMode : 0]);
    out += CFormat(" %s\n", kBlackValueWords[blackValueForm == BlackValueForm::BLACK_VAL_RGB ? 1 : 0]);
    out += " LAB_PLOT_PROP\n";
    out += CFormat(" %d\n", labPlot ? 1 : 0);
    out += " END_EXTEND_ITEM\n";
}

bool RGBW_ExtendData::ReadText(QoTextFile& file)
{
    DataBlockReader reader(file, kModule);
    const bool flagInFile = reader.Version() >= kVersionAdaptationFlag;
    return ReadSections(reader, sourceId, [&](const std::string& word) {
        if (word == "CHROMATIC_ADAPTATION") {
            adaptationOn = true;
            if ((flagInFile && !reader.ReadFlag(adaptationOn)) || !reader.ReadFlag(whiteFromSource)) {
                return reader.Fail();
            }
            return ReadWhites(reader, whiteForm, sourceWhite, targetWhite);
        }
        if (word == "BLACK_CORRECTION") {
            if (!reader.ReadFlag(blackCorrectionOn) ||
                !ReadTriple(reader, blackXyz.first, blackXyz.second, blackXyz.third) ||
                !ReadTriple(reader, blackRgb.first, blackRgb.second, blackRgb.third)) {
                return reader.Fail();
            }
            std::string keyword;
            if (!reader.ReadWord(keyword) || WordIndex(kBlackModeWords, keyword) < 0) {
                return reader.Fail();
            }
            blackMode = WordIndex(kBlackModeWords, keyword);
            if (!reader.ReadWord(keyword) || WordIndex(kBlackValueWords, keyword) < 0) {
                return reader.Fail();
            }
            blackValueForm = static_cast<BlackValueForm>(WordIndex(kBlackValueWords, keyword));
            return true;
        }
        if (word == "LAB_PLOT_PROP") {
            return reader.ReadFlag(labPlot) || reader.Fail();
        }
        return true;
    });
}

void Multi_ExtendData::WriteTag(std::string& out) const
{
    out += "MULTI_EXT\n";
}

void Multi_ExtendData::WriteText(std::string& out) const
{
    out += CFormat(" %d\n", sourceId);
    out += " CHROMATIC_ADAPTATION\n";
    WriteWhites(out, whiteForm, sourceWhite, targetWhite);
    out += " END_EXTEND_ITEM\n";
}

bool Multi_ExtendData::ReadText(QoTextFile& file)
{
    DataBlockReader reader(file, kModule);
    return ReadSections(reader, sourceId, [&](const std::string& word) {
        return word != "CHROMATIC_ADAPTATION" || ReadWhites(reader, whiteForm, sourceWhite, targetWhite);
    });
}

}  // namespace Brisol
