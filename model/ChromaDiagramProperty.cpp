/*
 * Writes and reads the diagram background settings as a text block, and keeps one shared instance
 * of them. WriteText emits positional values, then keyword lines ending in CHROMA_END. ReadText
 * picks the positional layout by the block version, with version 2 in its own order, and both
 * layouts finish in ReadKeywords, which takes the keyword lines in any order. Older versions fill
 * in values their files lack: density, the CIELAB clip and the grid position.
 */
#include "model/ChromaDiagramProperty.h"

#include <array>
#include <utility>

#include "core/CFormat.h"
#include "model/DataBlockReader.h"

namespace Brisol {
namespace {

// Maps grid positions to their file words in both directions, for writing and for reading back.
constexpr std::array<std::pair<GridPosition, const char*>, 3> kGridPositionWords = {{
    {GridPosition::Bottom, "Bottom"},
    {GridPosition::OnChroma, "OnChroma"},
    {GridPosition::TopOfItem, "TopOfItem"},
}};

const char* GridPositionWord(GridPosition position)
{
    for (const auto& [value, word] : kGridPositionWords) {
        if (value == position) {
            return word;
        }
    }
    // A position missing from the table gives an empty word.
    return "";
}

// Longest keyword the block reader takes; a longer word ends the block.

// Before version 13 GRID_TRANS was an on/off switch standing for 40 per cent.
int GridVisibilityFromFile(int value, int version)
{
    if (version < 13) {
        // Example: a version 12 file with 1 gives 40 and with 0 gives 0; from version 13 on, the
        // value is taken as is.
        return value != 0 ? 40 : 0;
    }
    return value;
}

}  // namespace

MThreadAccData<ChromaDiagramProperty>& SharedChromaDiagramProperty()
{
    // Built on the first call and shared by every caller after that.
    static MThreadAccData<ChromaDiagramProperty> shared;
    return shared;
}

void ChromaDiagramProperty::CopyFrom(const ChromaDiagramProperty& source)
{
    // A self-copy is skipped.
    if (&source != this) {
        ChromaDiagramProperty::operator=(source);
    }
}

void ChromaDiagramProperty::WriteText(std::string& out) const
{
    // The positional values must stay in this order for ReadCurrentLayout; the value beside the
    // whity flag is always written as 1.
    out += CFormat("\t%d\n", paint ? 1 : 0);
    out += CFormat("\t\t%d\t%d\t%d\n", paintGain, paintGainMinimum, paintGainMaximum);
    out += CFormat("\t\t%.17g\t%d\t%.17g\t%.17g\n", transmittance, observerField, paintWhiteX, paintWhiteY);
    out += CFormat("\t\t%d\t%d\n", centreWhity ? 1 : 0, 1);
    // Keyword lines follow; ReadKeywords reads them by name, and CHROMA_END closes the block.
    out += CFormat("\tGRID\t%.17g\t%s\n", gridTransparency, GridPositionWord(gridPosition));
    out += CFormat("\tMIXRATIO\t%d %.17g\n", mixRatio, mixValue);
    out += CFormat("\tGRID_TRANS\t%d\n", gridVisibility);
    out += CFormat("\tCIELAB_BGCLIP\t%d\n", cielabClip ? 1 : 0);
    out += CFormat("\tCENTER_MONO_COLOR\t%d\n", centreMonoColour ? 1 : 0);
    out += "\tCHROMA_END\n";
}

bool ChromaDiagramProperty::ReadText(QoTextFile& file)
{
    DataBlockReader reader(file, "ChromaDiagramProperty");
    // Version 2 files put the grid flags among the positional values, so they get their own
    // reader.
    if (reader.Version() == 2) {
        return ReadVersion2Layout(reader);
    }
    return ReadCurrentLayout(reader);
}

bool ChromaDiagramProperty::ReadCurrentLayout(DataBlockReader& reader)
{
    const int version = reader.Version();
    if (!reader.ReadFlag(paint) || !reader.ReadNumber(paintGain) || !reader.ReadNumber(paintGainMinimum) ||
        !reader.ReadNumber(paintGainMaximum) || !reader.ReadReal(transmittance) ||
        !reader.ReadNumber(observerField) || !reader.ReadReal(paintWhiteX) || !reader.ReadReal(paintWhiteY) ||
        !reader.ReadFlag(centreWhity)) {
        return reader.Fail();
    }
    // The second value beside the whity flag was a density switch from version 9 to 20; later files
    // write a constant that is read and ignored.
    if (version >= 9) {
        bool densityFlag = false;
        if (!reader.ReadFlag(densityFlag)) {
            return reader.Fail();
        }
        if (version <= 20) {
            // Only up to version 20; later files leave density as it was before the read.
            density = densityFlag ? 1.0 : 0.6;
        }
    } else {
        // Files before version 9 have no such value, so density falls back to 0.6.
        density = 0.6;
    }
    // Files before version 17 carry no clip keyword, so clipping is switched on for them.
    if (version < 17) {
        cielabClip = true;
    }
    return ReadKeywords(reader, false);
}

bool ChromaDiagramProperty::ReadVersion2Layout(DataBlockReader& reader)
{
    bool gridTransparent = false;
    if (!reader.ReadFlag(paint) || !reader.ReadFlag(gridTransparent)) {
        return reader.Fail();
    }
    // Version 2 stored grid transparency as a flag: on gives 0.3, off gives 0.
    gridTransparency = gridTransparent ? 0.3 : 0.0;
    if (!reader.ReadNumber(paintGain) || !reader.ReadNumber(paintGainMinimum) ||
        !reader.ReadNumber(paintGainMaximum) || !reader.ReadReal(transmittance) ||
        !reader.ReadNumber(observerField) || !reader.ReadReal(paintWhiteX) || !reader.ReadReal(paintWhiteY) ||
        !reader.ReadFlag(centreWhity)) {
        return reader.Fail();
    }
    density = 0.6;
    bool gridBelow = false;
    if (!reader.ReadFlag(gridBelow)) {
        return reader.Fail();
    }
    // The flag only chooses between bottom and on-chroma; this layout cannot give the top-of-item
    // position.
    gridPosition = gridBelow ? GridPosition::Bottom : GridPosition::OnChroma;
    cielabClip = true;
    return ReadKeywords(reader, true);
}

bool ChromaDiagramProperty::ReadKeywords(DataBlockReader& reader, bool version2)
{
    std::string word;
    // Running out of words ends the block the same way CHROMA_END does.
    while (reader.ReadWord(word)) {
        if (word == "CHROMA_END") {
            return true;
        }
        if (word == "CIELAB_BGCLIP") {
            if (!reader.ReadFlag(cielabClip)) {
                return reader.Fail();
            }
        } else if (word == "CENTER_MONO_COLOR") {
            if (!reader.ReadFlag(centreMonoColour)) {
                return reader.Fail();
            }
        } else if (word == "MIXRATIO") {
            if (!reader.ReadNumber(mixRatio) || !reader.ReadReal(mixValue)) {
                return reader.Fail();
            }
        } else if (word == "GRID_TRANS") {
            int value = 0;
            if (!reader.ReadNumber(value)) {
                return reader.Fail();
            }
            // Converted by the block's own version, so older files get the on/off meaning.
            gridVisibility = GridVisibilityFromFile(value, reader.Version());
        } else if (word == "GRID" && !version2) {
            std::string position;
            if (!reader.ReadReal(gridTransparency) || !reader.ReadWord(position)) {
                return reader.Fail();
            }
            bool known = false;
            for (const auto& [value, name] : kGridPositionWords) {
                if (position == name) {
                    gridPosition = value;
                    known = true;
                }
            }
            // A grid position word missing from the table fails the read.
            if (!known) {
                return reader.Fail();
            }
        } else if (word == "DENSITY" && version2) {
            if (!reader.ReadReal(density)) {
                return reader.Fail();
            }
        } else {
            // Any other word fails the read.
            return reader.Fail();
        }
    }
    return true;
}

}  // namespace Brisol
