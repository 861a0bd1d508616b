/*
 * Sets up, copies, writes and reads one graph area's data-file block. WriteText emits keyword
 * records in a fixed order ending in END_AREA. ReadText takes the quoted name, then hands each
 * word to ReadKeyword until END_AREA or until no word can be read, so records may come in any
 * order and fields a block omits keep their values. The render-space item is owned through a
 * unique_ptr that the default constructor creates. The copy constructor and assignment copy into
 * that item rather than sharing it.
 */
#include "model/PlotScaleAndArea.h"

#include <string_view>

#include "core/CFormat.h"
#include "core/QoTextFile.h"
#include "items/RGBW_Item.h"
#include "model/DataBlockReader.h"
#include "model/DataFileName.h"
#include "model/QuotedText.h"

namespace Brisol {
namespace {

// One default area for a scale type; SetScaleDefaults copies the name, maximum ranges and
// reference size of the matching entry.
struct DefaultScale {
    ScaleType type;
    const char* name;
    double xMax;
    double yMax;
    int referenceSize;
};

// The first entry equals the member initializers of a new area; a type with no entry leaves these
// fields unchanged.
constexpr DefaultScale kDefaultScales[] = {
    {kScaleXy, "CIE1931 XYZ", 0.75, 0.85, 530},
    {kScaleUv, "CIE1960 UCS", 0.65, 0.4, 720},
    {kScaleUvPrime, "CIE1976 UCS", 0.65, 0.6, 600},
};

// The rendering space of a new area: ROMM RGB as XYZ tristimulus values with the D50 white.
void SetDefaultRenderSpace(RGBW_PlotData& space)
{
    space.name = "ROMM RGB";
    space.scaleType = kScaleXyz;
    space.workingScaleType = kScaleXyz;
    space.triples[RGBW_PlotData::kRed] = {0.7977604896723, 0.28807112822929, 0.0};
    space.triples[RGBW_PlotData::kGreen] = {0.13518583717574, 0.7118432178101, 0.0};
    space.triples[RGBW_PlotData::kBlue] = {0.031349349581525, 8.5653960605259e-05, 0.82510460251046};
    space.triples[RGBW_PlotData::kWhite] = {0.96429567642957, 1.0, 0.82510460251046};
    space.triples[RGBW_PlotData::kBlack] = {0.0, 0.0, 0.0};
}

// Gain-method words of the area block; three older words all stand for 4.
int FindGainMethod(std::string_view word)
{
    struct GainWord {
        const char* word;
        int method;
    };
    // A linear search where the first match wins; several words map to 4, and no word yields 6 or
    // 7.
    static constexpr GainWord kWords[] = {
        {"2D_NotEffective", 0}, {"Lightness_CONST", 1}, {"XYZ_SUM_CONST", 2}, {"XYZ_RADIUS_CONST", 3},
        {"VIRTUAL_RGB", 4},     {"RADIUS_1_RGB", 4},    {"MAX_1_RGB", 5},     {"ASSIGNED_RGB", 4},
        {"Lightness_linerEq", 8},
    };
    for (const GainWord& entry : kWords) {
        if (word == entry.word) {
            return entry.method;
        }
    }
    // ReadKeyword takes -1 to mean the word is not a gain-method word.
    return -1;
}

// Scale words of the area block: every keyword the writer uses, and two older words.
ScaleType FindAreaScaleType(const std::string& word)
{
    // These two words are tested before the shared keyword table.
    if (word == "RGB_MediaData") {
        return kScaleRgbLevel;
    }
    if (word == "Spectral_Intensity") {
        return kScaleSpectrum;
    }
    return FindScaleTypeByKeyword(word.c_str());
}

void WriteAxis(std::string& out, const GraphGridProperty& grid)
{
    // Fields run automatic-step flag, fineness, step, origin, subdivisions, the order ReadGrid
    // reads back; %.17g writes enough digits to read each double back unchanged.
    out += CFormat("\t\t%d %.17g %.17g %.17g %d\n", grid.automaticStep ? 1 : 0, grid.fineness, grid.step,
                   grid.origin, grid.subDivisions);
}

// Reads in list order and stops at the first failure: values already read stay written, and later
// ones keep their old values.
bool ReadReals(DataBlockReader& reader, std::initializer_list<double*> values)
{
    for (double* value : values) {
        if (!reader.ReadReal(*value)) {
            return false;
        }
    }
    return true;
}

bool ReadFlags(DataBlockReader& reader, std::initializer_list<bool*> values)
{
    for (bool* value : values) {
        if (!reader.ReadFlag(*value)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The render space exists from construction on, so RenderSpace() can dereference it.
PlotScaleAndArea::PlotScaleAndArea() : renderSpace_(std::make_unique<RGBW_PlotData>())
{
    SetDefaultRenderSpace(*renderSpace_);
}

// Delegating first gives renderSpace_ an item for the assignment to copy into.
PlotScaleAndArea::PlotScaleAndArea(const PlotScaleAndArea& source) : PlotScaleAndArea()
{
    *this = source;
}

// The defaulted move leaves the source's renderSpace_ null.
PlotScaleAndArea::PlotScaleAndArea(PlotScaleAndArea&& source) noexcept = default;
PlotScaleAndArea& PlotScaleAndArea::operator=(PlotScaleAndArea&& source) noexcept = default;

PlotScaleAndArea& PlotScaleAndArea::operator=(const PlotScaleAndArea& source)
{
    if (&source == this) {
        return *this;
    }
    scaleType = source.scaleType;
    background.CopyFrom(source.background);
    polarPlot = source.polarPlot;
    yAxisNameRotated = source.yAxisNameRotated;
    name = source.name;
    xMin = source.xMin;
    yMin = source.yMin;
    xMax = source.xMax;
    yMax = source.yMax;
    sizeFactor2 = source.sizeFactor2;
    gridLink = source.gridLink;
    xGrid = source.xGrid;
    yGrid = source.yGrid;
    sizeFactor1 = source.sizeFactor1;
    linePattern = source.linePattern;
    // dashFactor is copied even though WriteText does not write it.
    dashFactor = source.dashFactor;
    sizeFactor3 = source.sizeFactor3;
    extraSpace = source.extraSpace;
    referenceSize = source.referenceSize;
    commentMode = source.commentMode;
    reserve = source.reserve;
    relativeBase.CopyFrom(source.relativeBase);
    if (!renderSpace_) {
        // A moved-from area takes a render-space item again.
        renderSpace_ = std::make_unique<RGBW_PlotData>();
    }
    renderSpace_->CopyFrom(*source.renderSpace_);
    return *this;
}

PlotScaleAndArea::~PlotScaleAndArea() = default;

void PlotScaleAndArea::SetScaleDefaults(ScaleType type)
{
    // Both axes get the same grid defaults; fineness and origin are not touched.
    for (GraphGridProperty* grid : {&xGrid, &yGrid}) {
        grid->ticks = true;
        grid->mainGrid = true;
        grid->automaticStep = true;
        grid->step = 0.1;
        grid->subGrid = true;
        grid->subDivisions = 2;
    }
    sizeFactor1 = 1.0;
    sizeFactor2 = 1.0;
    // For kScaleUv this sets "CIE1960 UCS", ranges 0..0.65 by 0..0.4 and reference size 720.
    for (const DefaultScale& scale : kDefaultScales) {
        if (scale.type == type) {
            scaleType = type;
            name = scale.name;
            xMin = 0.0;
            yMin = 0.0;
            xMax = scale.xMax;
            yMax = scale.yMax;
            referenceSize = scale.referenceSize;
        }
    }
}

void PlotScaleAndArea::WriteText(std::string& out) const
{
    out += "\nGSCALE ";
    AppendQuotedText(out, NameForQuotes(name));
    out += " \n";
    // A scale type without a keyword writes no scale line, so a reader keeps whatever scaleType it
    // already had.
    if (const char* keyword = GetScaleTypeKeyword(scaleType)) {
        out += CFormat(" %s\n", keyword);
    }
    out += "\tVISION\t";
    background.WriteText(out);
    out += CFormat("\tPOLARPLOT\t%d\n", polarPlot ? 1 : 0);
    out += CFormat("\tYAXIS_NAME_ROTATE\t%d\n", yAxisNameRotated ? 1 : 0);
    out += CFormat("\tAREA\t%.17g %.17g %.17g %.17g \n", xMin, yMin, xMax, yMax);
    // Flags are written as 0 or 1 in the order ReadFlags and ReadGrid consume them.
    out += CFormat("\tGRAD\t%d %d\n", xGrid.ticks ? 1 : 0, yGrid.ticks ? 1 : 0);
    out += CFormat("\tGRID\t%d %d %d %d %d\n", xGrid.mainGrid ? 1 : 0, xGrid.subGrid ? 1 : 0, yGrid.mainGrid ? 1 : 0,
                   yGrid.subGrid ? 1 : 0, gridLink ? 1 : 0);
    WriteAxis(out, xGrid);
    WriteAxis(out, yGrid);
    // Only SIZE2 is written; the two-factor SIZE record is only read.
    out += CFormat("\tSIZE2\t%.17g\t%.17g\t%.17g %d\n", sizeFactor1, sizeFactor2, sizeFactor3, referenceSize);
    // The order is left, top, right, bottom, which is the order EXT_SPACE is read back in.
    out += CFormat("\tEXT_SPACE\t%.17g\t%.17g\t%.17g\t%.17g\n", extraSpace[kLeft], extraSpace[kTop],
                   extraSpace[kRight], extraSpace[kBottom]);
    out += "\tBASE_NORMAL\n";
    relativeBase.WriteLabBase(out, true);
    out += "\tBASE_RGB\n";
    relativeBase.WriteHsvBase(out);
    // An out-of-range mode such as 5 is written as 2, the same fallback the reader uses.
    out += CFormat("\tCOMMPLOT\t%d\n", commentMode >= 0 && commentMode <= 3 ? commentMode : 2);
    out += CFormat("\tLINE_PATTERN\t%g \n", linePattern);
    out += "\tRENDER_SPACE\n";
    // The name goes on a line of its own because ReadRenderSpace reads it as a whole line.
    out += NameForLine(renderSpace_->name);
    out += '\n';
    renderSpace_->WriteText(out);
    // The reader needs a scale word here; a code without one is written as XYZ.
    const char* spaceKeyword = GetScaleTypeKeyword(renderSpace_->scaleType);
    out += CFormat("  %s\n", spaceKeyword != nullptr ? spaceKeyword : GetScaleTypeKeyword(kScaleXyz));
    out += CFormat("\tRESERVE\t%d \n", reserve);
    out += "\tEND_AREA\n";
}

bool PlotScaleAndArea::ReadText(QoTextFile& file)
{
    DataBlockReader reader(file, "PlotScaleAndArea");
    // The quoted name must follow GSCALE; otherwise the block fails before any field changes.
    if (!file.ReadQuoted()) {
        return reader.Fail();
    }
    name = DecodeQuotedText(file.Token());
    std::string word;
    // If no word can be read before END_AREA, the loop ends and the block still counts as read.
    while (reader.ReadWord(word)) {
        if (word == "END_AREA") {
            return true;
        }
        if (!ReadKeyword(reader, file, word)) {
            return false;
        }
    }
    return true;
}

bool PlotScaleAndArea::ReadKeyword(DataBlockReader& reader, QoTextFile& file, const std::string& word)
{
    // A bare scale word sets scaleType and takes no values.
    if (const ScaleType type = FindAreaScaleType(word); type != kScaleUnknown) {
        scaleType = type;
        return true;
    }
    if (const int method = FindGainMethod(word); method >= 0) {
        relativeBase.gainMethod = method;
        return true;
    }
    // An unrecognized word leaves ok true, so it is passed over without reading any values.
    bool ok = true;
    if (word == "VISION") {
        // These four branches return their own reader's result and do not call reader.Fail().
        return background.ReadText(file);
    } else if (word == "BASE_NORMAL") {
        return relativeBase.ReadLabBase(file);
    } else if (word == "BASE_RGB") {
        return relativeBase.ReadHsvBase(file);
    } else if (word == "RENDER_SPACE") {
        return ReadRenderSpace(reader, file);
    } else if (word == "AREA") {
        ok = ReadReals(reader, {&xMin, &yMin, &xMax, &yMax});
    } else if (word == "POLARPLOT") {
        ok = reader.ReadFlag(polarPlot);
    } else if (word == "YAXIS_NAME_ROTATE") {
        ok = reader.ReadFlag(yAxisNameRotated);
    } else if (word == "GRAD") {
        ok = ReadFlags(reader, {&xGrid.ticks, &yGrid.ticks});
    } else if (word == "GRID") {
        ok = ReadGrid(reader);
    } else if (word == "SIZE") {
        // The older SIZE record has no third factor, so sizeFactor3 keeps its value.
        ok = ReadReals(reader, {&sizeFactor1, &sizeFactor2}) && reader.ReadNumber(referenceSize);
    } else if (word == "SIZE2") {
        ok = ReadReals(reader, {&sizeFactor1, &sizeFactor2, &sizeFactor3}) && reader.ReadNumber(referenceSize);
    } else if (word == "EXT_SPACE") {
        ok = ReadReals(reader, {&extraSpace[kLeft], &extraSpace[kTop], &extraSpace[kRight], &extraSpace[kBottom]});
    } else if (word == "BASE_WHITE") {
        // The leading number is read and dropped; only the three white components are kept.
        int ignored = 0;
        auto& white = relativeBase.baseWhite;
        ok = reader.ReadNumber(ignored) && ReadReals(reader, {&white[0], &white[1], &white[2]});
    } else if (word == "COMMPLOT") {
        int mode = 0;
        ok = reader.ReadNumber(mode);
        if (ok) {
            // In files below version 18 the value is raised by one, so a stored 1 becomes 2.
            if (reader.Version() < 18) {
                ++mode;
            }
            if (mode >= 0 && mode <= 3) {
                commentMode = mode;
            } else {
                // An out-of-range mode counts as an error but does not fail the block; mode 2 is
                // used.
                file.AddErrors();
                commentMode = 2;
            }
        }
    } else if (word == "LINE_PATTERN") {
        ok = reader.ReadReal(linePattern);
    } else if (word == "RESERVE") {
        ok = reader.ReadNumber(reserve);
    }
    // Fail is called only when a read failed, and its return value becomes the result.
    return ok || reader.Fail();
}

bool PlotScaleAndArea::ReadGrid(DataBlockReader& reader)
{
    // Five flags come first, then for each axis the five values that WriteAxis writes.
    if (!ReadFlags(reader, {&xGrid.mainGrid, &xGrid.subGrid, &yGrid.mainGrid, &yGrid.subGrid, &gridLink})) {
        return false;
    }
    for (GraphGridProperty* grid : {&xGrid, &yGrid}) {
        if (!reader.ReadFlag(grid->automaticStep) ||
            !ReadReals(reader, {&grid->fineness, &grid->step, &grid->origin}) ||
            !reader.ReadNumber(grid->subDivisions)) {
            return false;
        }
    }
    return true;
}

bool PlotScaleAndArea::ReadRenderSpace(DataBlockReader& reader, QoTextFile& file)
{
    // The name is the line after the keyword; a CR LF line end leaves its LF to be read first.
    const bool crBeforeName = file.TokenEnd() == '\r';
    std::string spaceName;
    if (!file.ReadLine(spaceName, kMaxNameBytes, true)) {
        return reader.Fail();
    }
    // A second line is read only when a CR ended the keyword and the first read came back empty.
    if (crBeforeName && spaceName.empty() && !file.ReadLine(spaceName, kMaxNameBytes, true)) {
        return reader.Fail();
    }
    renderSpace_->name = spaceName;
    // When this read fails, the name has already been replaced and no reader.Fail() follows.
    if (!renderSpace_->ReadText(file)) {
        return false;
    }
    ScaleType type = kScaleUnknown;
    if (!reader.ReadScaleKeyword(type)) {
        return reader.Fail();
    }
    // The scale word sets both the scale type and the working scale type.
    renderSpace_->scaleType = type;
    renderSpace_->workingScaleType = type;
    return true;
}

}  // namespace Brisol
