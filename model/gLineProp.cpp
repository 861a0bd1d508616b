/*
 * Writes and reads one line-style record as a single text line of plain values. Reading goes
 * through DataBlockReader, so the file's version decides whether a visible flag comes first.
 */
#include "model/gLineProp.h"

#include "core/CFormat.h"
#include "model/DataBlockReader.h"

namespace Brisol {

void gLineProp::WriteText(std::string& out) const
{
    // The field order here is the order in which ReadText reads them back.
    out += CFormat("  %d  %g  %d  %s  %g\n", visible ? 1 : 0, width, colour, LineStyleWordForWriting(style), spare);
}

bool gLineProp::ReadText(QoTextFile& file)
{
    DataBlockReader reader(file, "gLineProp");
    if (reader.Version() >= 13 && !reader.ReadFlag(visible)) {
        return reader.Fail();
    }
    if (!reader.ReadReal(width) || !reader.ReadColour(colour)) {
        return reader.Fail();
    }
    std::string word;
    if (!reader.ReadWord(word, 49)) {
        return reader.Fail();
    }
    const LineStyleCode code = ParseLineStyleName(word);
    // An unknown style word fails the read before style is assigned, so style keeps its old value.
    if (code == kLineStyleNone) {
        return reader.Fail();
    }
    style = code;
    if (!reader.ReadReal(spare)) {
        return reader.Fail();
    }
    return true;
}

}  // namespace Brisol
