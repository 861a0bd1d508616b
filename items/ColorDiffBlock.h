#pragma once
// The Color Difference item's own lines of its data-file block: the referenced ids, the one-item
// and order flags and the equation list closed by "COLOR_DIFF_EQ_END". The point-item body follows.
#include <string>
#include <vector>

#include "items/ColorDiffEquation.h"

namespace Brisol {

class QoTextFile;

struct ColorDiffBlock {
    int referenceId = -1;
    int sampleId = -1;
    bool oneItem = false;
    bool referenceFirst = true;  // the order flag
    std::vector<ColorDiffEquation> equations;
};

// Longest word the reader takes from the equation list.
inline constexpr std::size_t kColorDiffWordLimit = 200;

void WriteColorDiffBlock(std::string& out, const ColorDiffBlock& block);

// How a read of the block's own lines ended.
enum class ColorDiffReadResult {
    Failed,         // the ids and flags were incomplete (nothing recorded), or an equation was bad
    BodyFollows,    // the end word was read, or the data ended: the point-item body comes next
};

// Reads the lines under the published data-file version: parameters from version 20, the chroma
// flag from version 30 (new-entry defaults before). A bad word, a word longer than the limit, or a
// missing enabled flag, parameter or chroma flag is recorded as the load's first read error.
ColorDiffReadResult ReadColorDiffBlock(QoTextFile& file, ColorDiffBlock& block);

}  // namespace Brisol
