// The RGBW block of an item record in the data file, and the rules by which older files are read.
#include <string_view>

#include "core/CFormat.h"
#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"
#include "items/RGBW_Item.h"
#include "model/DataBlockReader.h"

namespace Brisol {

namespace {

// Data-file words of the gamma forms, by form.
constexpr const char* kGammaWords[] = {"sRGB", "G2.2", "Gval"};

// First file versions that carry a part of the block.
constexpr int kVersionModeWord = 5;
constexpr int kVersionGamma = 10;
constexpr int kVersionBlackAndWhiteSum = 23;
constexpr int kVersionLabPlot = 25;
constexpr int kVersionReference = 35;

}  // namespace

void RGBW_PlotData::WriteTag(std::string& out) const
{
    out += "RGBW\n";
}

void RGBW_PlotData::WriteText(std::string& out) const
{
    // The input mode that LoadInputs derives from the input system.
    const bool pairInput = scaleType == kScaleXy || scaleType == kScaleUv || scaleType == kScaleUvPrime;
    // The triple branch writes all five triples, black included (15 numbers), while the pair
    // branch writes only R to W (8 numbers), so the black pair is not saved.
    if (!pairInput) {
        out += "3 \n";
        for (const ColorTriple& t : triples) {
            out += CFormat(" %.17g %.17g %.17g", t.first, t.second, t.third);
        }
    } else {
        out += "2 \n";
        for (int i = kRed; i <= kWhite; ++i) {
            const Point2D& p = pairs[static_cast<std::size_t>(i)];
            out += CFormat(" %.17g %.17g", p.x, p.y);
        }
    }
    out += '\n';
    // The order is whiteSum, whiteOnlyMarking, labPlot, which is the order ReadText expects for
    // version 25 and later.
    out += CFormat(" %d %d %d\n", whiteSum ? 1 : 0, whiteOnlyMarking ? 1 : 0, labPlot ? 1 : 0);
    // SetGamma keeps the form within the three written words.
    out += CFormat(" PAINT_GAMMA_FORM %s %.17g\n", kGammaWords[gammaForm_], gammaValue_);
    // The reference is written last; ReadText reads it only for version 35 and later.
    out += CFormat("\n reference %d\n", referenceId);
}

void RGBW_PlotData::WriteBody(std::string& out) const
{
    // The RGBW block comes before the point item's data, the same order ReadBody reads them in.
    WriteText(out);
    PointChromaData::WriteBody(out);
}

bool RGBW_PlotData::ReadText(QoTextFile& file)
{
    DataBlockReader reader(file, "RGBW_Item");
    const int version = reader.Version();
    const auto readPairs = [&]() {
        for (int i = kRed; i <= kWhite; ++i) {
            Point2D& p = pairs[static_cast<std::size_t>(i)];
            if (!reader.ReadReal(p.x) || !reader.ReadReal(p.y)) {
                return false;
            }
        }
        return true;
    };
    const auto readTriple = [&](ColorTriple& t) {
        return reader.ReadReal(t.first) && reader.ReadReal(t.second) && reader.ReadReal(t.third);
    };

    // Files before version 5 have no mode word and always hold four pairs.
    if (version < kVersionModeWord) {
        if (!readPairs()) {
            return reader.Fail();
        }
    } else {
        int mode = 0;
        if (!reader.ReadNumber(mode)) {
            return reader.Fail();
        }
        // The mode word is the number WriteText writes: 3 for triples and 2 for pairs; any other
        // number fails the read.
        if (mode == kRgbwTriples) {
            for (int i = kRed; i <= kWhite; ++i) {
                if (!readTriple(triples[static_cast<std::size_t>(i)])) {
                    return reader.Fail();
                }
            }
            // The black triple exists only from version 23; older files get a zero black.
            if (version >= kVersionBlackAndWhiteSum) {
                if (!readTriple(triples[kBlack])) {
                    return reader.Fail();
                }
            } else {
                triples[kBlack] = {};
            }
        } else if (mode == kRgbwPairs) {
            if (!readPairs()) {
                return reader.Fail();
            }
        } else {
            return reader.Fail();
        }
    }

    // Fields missing from older versions are reset to false first, so values from an earlier read
    // do not carry over.
    whiteSum = false;
    if (version >= kVersionBlackAndWhiteSum && !reader.ReadFlag(whiteSum)) {
        return reader.Fail();
    }
    if (!reader.ReadFlag(whiteOnlyMarking)) {
        return reader.Fail();
    }
    labPlot = false;
    if (version >= kVersionLabPlot && !reader.ReadFlag(labPlot)) {
        return reader.Fail();
    }

    if (version >= kVersionGamma) {
        std::string word;
        // Version 10 and later require the word PAINT_GAMMA_FORM, then one of the three form
        // words.
        if (!reader.ReadWord(word) || word != "PAINT_GAMMA_FORM" || !reader.ReadWord(word)) {
            return reader.Fail();
        }
        int form = -1;
        // A form word that is not listed leaves form at -1, and the read fails.
        for (int i = 0; i < static_cast<int>(std::size(kGammaWords)); ++i) {
            if (word == kGammaWords[i]) {
                form = i;
            }
        }
        double value = 0.0;
        if (form < 0 || !reader.ReadReal(value)) {
            return reader.Fail();
        }
        SetGamma(form, value);
    } else {
        // Files without a gamma get sRGB with the value 1.6, the same as the member defaults.
        SetGamma(kGammaSrgb, 1.6);
    }

    // Files before version 35 have no reference and get -1.
    referenceId = -1;
    if (version >= kVersionReference) {
        std::string word;
        if (!reader.ReadWord(word) || word != "reference" || !reader.ReadNumber(referenceId)) {
            return reader.Fail();
        }
    }
    return true;
}

bool RGBW_PlotData::ReadBody(QoTextFile& file)
{
    // On failure, every field read before the failing one keeps its new value.
    if (!ReadText(file) || !PointChromaData::ReadBody(file)) {
        return false;
    }
    // The process-wide data version also clears labPlot, even when this block's own reader version
    // allowed reading it.
    if (DataVersion.Get() < kVersionLabPlot) {
        labPlot = false;
    }
    return true;
}

}  // namespace Brisol
