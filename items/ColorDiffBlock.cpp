/*
 * Writes and reads the Color Difference item's block: a line of two ids and two flags, then each
 * equation's kind word, enabled flag, five parameters and chroma flag, closed by the end word.
 * Reading goes through a DataBlockReader whose version decides which equation fields are present.
 * It stops at the end word or at the end of the data, leaving the point-item body to the caller.
 */
#include "items/ColorDiffBlock.h"

#include "core/CFormat.h"
#include "core/QoTextFile.h"
#include "model/DataBlockReader.h"

namespace Brisol {
namespace {

constexpr const char* kEndWord = "COLOR_DIFF_EQ_END";
// These are the file versions from which parameters and the chroma flag appear; an equation read
// from an older file keeps the ColorDiffEquation defaults for them.
constexpr int kParametersVersion = 20;
constexpr int kChromaFlagVersion = 30;

bool ReadEquation(DataBlockReader& reader, ColorDiffEquation& equation)
{
    if (!reader.ReadFlag(equation.enabled)) {
        return reader.Fail();
    }
    if (reader.Version() >= kParametersVersion) {
        for (double& parameter : equation.p) {
            if (!reader.ReadReal(parameter)) {
                return reader.Fail();
            }
        }
    }
    if (reader.Version() >= kChromaFlagVersion && !reader.ReadFlag(equation.chromaFlag)) {
        return reader.Fail();
    }
    return true;
}

}  // namespace

void WriteColorDiffBlock(std::string& out, const ColorDiffBlock& block)
{
    out += CFormat(" %d  %d  %d  %d\n", block.referenceId, block.sampleId, block.oneItem ? 1 : 0,
                   block.referenceFirst ? 1 : 0);
    for (const ColorDiffEquation& equation : block.equations) {
        out += CFormat("\t\t%s\t%d\n", ColorDiffKindWord(equation.kind), equation.enabled ? 1 : 0);
        const auto& p = equation.p;
        // %.17g writes enough digits for a double to read back to the same value.
        out += CFormat("\t\t%.17g\t%.17g\t%.17g\t%.17g\t%.17g\n", p[0], p[1], p[2], p[3], p[4]);
        out += CFormat("\t\t%d\n", equation.chromaFlag ? 1 : 0);
    }
    out += "\t\t";
    out += kEndWord;
    out += '\n';
}

ColorDiffReadResult ReadColorDiffBlock(QoTextFile& file, ColorDiffBlock& block)
{
    DataBlockReader reader(file, "DifferencePlotData");
    if (!reader.ReadNumber(block.referenceId) || !reader.ReadNumber(block.sampleId) ||
        !reader.ReadFlag(block.oneItem) || !reader.ReadFlag(block.referenceFirst)) {
        // Unlike the later failure paths, this one returns without calling Fail().
        return ColorDiffReadResult::Failed;
    }
    // Earlier equations are dropped first; after a failure, the block holds only the equations
    // read so far.
    block.equations.clear();
    std::string word;
    for (;;) {
        if (!reader.ReadWord(word, kColorDiffWordLimit)) {
            // A failed word read at the end of the data is taken as the block's end, the same as
            // the end word.
            if (file.AtEnd()) {
                return ColorDiffReadResult::BodyFollows;
            }
            reader.Fail();  // a word over the limit
            return ColorDiffReadResult::Failed;
        }
        if (word == kEndWord) {
            return ColorDiffReadResult::BodyFollows;
        }
        ColorDiffEquation equation;
        if (!FindColorDiffKind(word, equation.kind)) {
            reader.Fail();
            return ColorDiffReadResult::Failed;
        }
        if (!ReadEquation(reader, equation)) {
            return ColorDiffReadResult::Failed;
        }
        block.equations.push_back(equation);
    }
}

}  // namespace Brisol
