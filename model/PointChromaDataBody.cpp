// The common body of every point item's data-file record: written after the kind's own block and
// read back by the version rules of the file being read.
#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "core/CFormat.h"
#include "core/QoTextFile.h"
#include "core/ScaleType.h"
#include "model/DataBlockReader.h"
#include "model/LineStyle.h"
#include "model/PlotPointMarking.h"
#include "model/PointChromaData.h"
#include "model/QuotedText.h"

namespace Brisol {

namespace {

// Pairs a written word with the marker shape it stands for. Reading looks words up exactly;
// writing takes the first entry for a shape.
struct ShapeWord {
    const char* word;
    MarkerShape shape;
};

// Written words first; "star" is an older word for the five-pointed star.
constexpr ShapeWord kShapeWords[] = {
    {"circle", MarkerShape::Circle},     {"square", MarkerShape::Square},   {"triangle", MarkerShape::Triangle},
    {"X", MarkerShape::X},               {"asterisk", MarkerShape::Asterisk}, {"star3", MarkerShape::Star3},
    {"star5", MarkerShape::Star5},       {"star6", MarkerShape::Star6},     {"pentagon", MarkerShape::Pentagon},
    {"hexagon", MarkerShape::Hexagon},   {"star", MarkerShape::Star5},
};

// Indexed by the MarkerPaintMode value: reading turns the position of the matched word into the
// mode, and writing turns the mode into its word.
constexpr const char* kPaintModeWords[] = {"PenBrush", "Pen", "Brush"};
// Indexed by the ItemFillKind value. Overlap has no word, so a read never yields it.
constexpr const char* kFillKindWords[] = {"SOLID", "ChromaBG", "TriangleShade", "IntraSpace"};
// Indexed by the IntraSpaceReference value, for both reading and writing.
constexpr const char* kReferenceWords[] = {"DEFAULT", "GRAPH_AREA", "ITEM"};

const char* ShapeWordOf(MarkerShape shape)
{
    // The first entry wins, so Star5 writes as "star5" and "star" is only ever read. A shape not
    // in the table gives null, and WriteBody then writes no shape line.
    for (const ShapeWord& entry : kShapeWords) {
        if (entry.shape == shape) {
            return entry.word;
        }
    }
    return nullptr;
}

template <std::size_t N>
bool FindWord(const char* const (&words)[N], std::string_view word, int& index)
{
    // Exact, case-sensitive comparison; `index` keeps its old value when no word matches.
    for (std::size_t i = 0; i < N; ++i) {
        if (word == words[i]) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// A new marker read from a MARK line takes every setting of the one it replaces.
void CopyMarkerSettings(PlotPointMarking& to, const PlotPointMarking& from)
{
    to.visible = from.visible;
    to.diagramUnitSize = from.diagramUnitSize;
    to.size = from.size;
    to.fillColour = from.fillColour;
    to.automaticOutlineWidth = from.automaticOutlineWidth;
    to.outlineWidth = from.outlineWidth;
    to.outlineColour = from.outlineColour;
    to.paintMode = from.paintMode;
    std::copy(std::begin(from.reserved), std::end(from.reserved), std::begin(to.reserved));
}

int PackShade(const std::array<std::uint8_t, 3>& bytes)
{
    // The first byte goes to the high bits: {0, 0, 255} packs to 255 and {255, 0, 0} to 16711680.
    return bytes[0] * 65536 + bytes[1] * 256 + bytes[2];
}

std::array<std::uint8_t, 3> UnpackShade(int value)
{
    // Taken through unsigned, only the low 24 bits count, each masked to a byte: 255 unpacks to
    // {0, 0, 255}.
    const auto v = static_cast<unsigned>(value);
    return {static_cast<std::uint8_t>((v >> 16) & 0xFFU), static_cast<std::uint8_t>((v >> 8) & 0xFFU),
            static_cast<std::uint8_t>(v & 0xFFU)};
}

}  // namespace

void PointChromaData::WriteBody(std::string& out) const
{
    // Lines are written in one fixed order, but ReadBody takes keywords in any order until
    // POINT_END.
    const char* scaleWord = GetScaleTypeKeyword(scaleType);
    // A scale type with no keyword writes the keyword of type 0.
    out += CFormat("SCALE %s\n", scaleWord != nullptr ? scaleWord : GetScaleTypeKeyword(0));
    // The option and both relative bases are always written. ReadBody reads them for every type
    // from version 29 on.
    out += CFormat(" %d\n", scaleOption ? 1 : 0);
    relativeBase.WriteLabBase(out, false);
    relativeBase.WriteHsvBase(out);
    out += CFormat("LEGEND\t%d %d\n", legend ? 1 : 0, nameAsLegend ? 1 : 0);
    AppendQuotedText(out, legendText);
    out += " \n";
    // The count is always 1; ReadBody reads that many values and keeps the last.
    out += CFormat("DIGITS\t%d %d\n", 1, digitsValue);
    out += CFormat("IMPLOT\t%d %d\n", lineShown ? 1 : 0, marker->visible ? 1 : 0);
    out += CFormat("LINE\t%.17g %d %d %.17g\n", lineWidth, lineColour, lineColourFromMarker ? 1 : 0, lineOverlay);
    out += CFormat("%s\n", LineStyleWordForWriting(lineStyle));
    // The third number is always 1 and is discarded on reading.
    out += CFormat("SHADOW\t%d %d %d\n", shadow1, shadow2, 1);
    out += CFormat("AREA_VISION\t%d\t%.10f\n", areaPainted ? 1 : 0, fillSettings.transmittance);
    out += CFormat("\t\t%d\n", fillSettings.areaColour);
    // The order matches ReadBody: centre whity, the density flag written as 1, mix ratio, gain and
    // its bounds, centre mono, CIELAB clip. The density flag only matters below version 21, where
    // no density line is read.
    out += CFormat("\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", fillSettings.centreWhity ? 1 : 0, 1, fillSettings.mixRatio,
                   fillSettings.paintGain, fillSettings.paintGainMinimum, fillSettings.paintGainMaximum,
                   fillSettings.centreMonoColour ? 1 : 0, fillSettings.cielabClip ? 1 : 0);
    out += CFormat("\t%d\t%d\t%d\n", PackShade(fillSettings.shadeColours[0]), PackShade(fillSettings.shadeColours[1]),
                   PackShade(fillSettings.shadeColours[2]));
    out += CFormat("\t%.17g\n", fillSettings.density);
    switch (fillKind) {
    case ItemFillKind::Chromatic:
        out += "ChromaBG\n";
        break;
    case ItemFillKind::TriangleShade:
        out += "TriangleShade\n";
        break;
    case ItemFillKind::IntraSpace: {
        // Flag 0 is 1, flag 1 is 2 and flag 2 is 4, so flags 0 and 1 alone give 3. Reading from
        // version 26 turns 3 back into flag 2 false, flag 1 true (3 > 1) and flag 0 true (3 - 2 >
        // 0). A reference out of range writes DEFAULT.
        const int bits = (intraFlag0 ? 1 : 0) | (intraFlag1 ? 2 : 0) | (intraFlag2 ? 4 : 0);
        const int reference = static_cast<int>(intraReference);
        out += CFormat("IntraSpace %d   %s\n", bits,
                       kReferenceWords[reference >= 0 && reference <= 2 ? reference : 0]);
        break;
    }
    default:
        // The Overlap item's marking kind is never kept: it writes as a solid fill.
        out += "SOLID\n";
        break;
    }
    out += "MARK\n";
    if (const char* shape = ShapeWordOf(marker->GetShapeId())) {
        out += CFormat("%s\n", shape);
    }
    out += CFormat("\t%.17g %d %d\n", marker->size, marker->fillColour, marker->outlineColour);
    const int paintMode = static_cast<int>(marker->paintMode);
    // A paint mode out of range writes "Pen".
    out += CFormat("%s\n", kPaintModeWords[paintMode >= 0 && paintMode <= 2 ? paintMode : 1]);
    out += CFormat("MARKLINE\t%f %d\n", marker->outlineWidth, marker->automaticOutlineWidth ? 1 : 0);
    // The item's own transmittance, apart from the fill settings' one written with AREA_VISION.
    out += CFormat("\nTRANSMIT %.17g\n", transmittance);
    label.WriteText(out);
    out += "SUMMARY_ITEM_LIST\n";
    // The flag count comes first, then one line per flag, then the dominant white and the end
    // word. ReadBody demands exactly this sequence after the flags.
    out += CFormat("\t%d\n", summaryFlags.Count());
    for (int i = 0; i < summaryFlags.Count(); ++i) {
        out += CFormat("\t\t%d\n", summaryFlags.IsSelected(i) ? 1 : 0);
    }
    out += CFormat("\nDOMINANT_WHITE\t%.17g\t%.17g\n", dominantWhiteX, dominantWhiteY);
    out += "\tSUMMARY_ITEM_LIST_END\n";
    out += "POINT_END\n";
}

bool PointChromaData::ReadBody(QoTextFile& file)
{
    DataBlockReader reader(file, "ColorPlotData");
    // The version of the file being read decides which optional fields each keyword carries.
    const int version = reader.Version();
    std::string word;
    // A word that matches no keyword is passed over, so the numbers after it are then tried as
    // keywords. Running out of words without POINT_END still returns true.
    while (reader.ReadWord(word)) {
        if (word == "POINT_END") {
            return true;
        }
        if (word == "TRANSMIT") {
            if (!reader.ReadReal(transmittance)) {
                return reader.Fail();
            }
        } else if (word == "SCALE") {
            ScaleType type = kScaleUnknown;
            if (!reader.ReadScaleKeyword(type)) {
                return reader.Fail();
            }
            scaleType = type;
            workingScaleType = type;
            // Before version 29, the option and the L*a*b* base come only with types 5 and 6, and
            // the option and the HSV base only with types 8 and 9. From 29 on, every type carries
            // both.
            const bool lab = version >= 29 || type == 5 || type == 6;
            const bool hsv = version >= 29 || type == 8 || type == 9;
            if ((lab || hsv) && !reader.ReadFlag(scaleOption)) {
                return reader.Fail();
            }
            if (lab && !relativeBase.ReadLabBase(file)) {
                return false;
            }
            if (hsv && !relativeBase.ReadHsvBase(file)) {
                return false;
            }
        } else if (word == "BASE_WHITE") {
            int ignored = 0;
            // The leading number is read and dropped; then one real is read per base white value.
            if (!reader.ReadNumber(ignored)) {
                return reader.Fail();
            }
            for (double& value : relativeBase.baseWhite) {
                if (!reader.ReadReal(value)) {
                    return reader.Fail();
                }
            }
        } else if (word == "LEGEND") {
            if (!reader.ReadFlag(legend) || !reader.ReadFlag(nameAsLegend) || !file.ReadQuoted()) {
                return reader.Fail();
            }
            legendText = DecodeQuotedText(file.Token());
        } else if (word == "IMPLOT") {
            if (!reader.ReadFlag(lineShown) || !reader.ReadFlag(marker->visible)) {
                return reader.Fail();
            }
        } else if (word == "DIGITS") {
            int count = 0;
            if (!reader.ReadNumber(count)) {
                return reader.Fail();
            }
            for (int i = 0; i < count; ++i) {
                // Each value overwrites the one before, so the last one stays; a count of 0 leaves
                // the digits unchanged.
                if (!reader.ReadNumber(digitsValue)) {
                    return reader.Fail();
                }
            }
            if (!reader.EndOfCountedRows()) {
                return false;
            }
        } else if (word == "LINE") {
            if (!reader.ReadReal(lineWidth) || !reader.ReadColour(lineColour)) {
                return reader.Fail();
            }
            // Files below version 32 have no from-marker flag, so it becomes false.
            lineColourFromMarker = false;
            if (version >= 32 && !reader.ReadFlag(lineColourFromMarker)) {
                return reader.Fail();
            }
            std::string styleWord;
            if (!reader.ReadReal(lineOverlay) || !reader.ReadWord(styleWord)) {
                return reader.Fail();
            }
            const LineStyleCode code = ParseLineStyleName(styleWord);
            // An unknown line-style name fails the whole read.
            if (code == kLineStyleNone) {
                return reader.Fail();
            }
            lineStyle = code;
        } else if (word == "SHADOW") {
            int ignored = 0;
            if (!reader.ReadNumber(shadow1) || !reader.ReadNumber(shadow2) || !reader.ReadNumber(ignored)) {
                return reader.Fail();
            }
        } else if (word == "AREA_VISION") {
            VisibleColorBackProperty& f = fillSettings;
            int ignored = 0;
            bool densityFlag = false;
            // Optional fields depend on the version: only version 2 has a number after the area
            // colour, and only version 9 and later have a density flag after centre whity.
            if (!reader.ReadFlag(areaPainted) || !reader.ReadReal(f.transmittance) || !reader.ReadColour(f.areaColour) ||
                (version == 2 && !reader.ReadNumber(ignored)) || !reader.ReadFlag(f.centreWhity) ||
                (version >= 9 && !reader.ReadFlag(densityFlag))) {
                return reader.Fail();
            }
            int mix = 0;
            if (!reader.ReadNumber(mix) || !reader.ReadNumber(f.paintGain) || !reader.ReadNumber(f.paintGainMinimum) ||
                !reader.ReadNumber(f.paintGainMaximum)) {
                return reader.Fail();
            }
            // Any non-zero mix ratio is kept as 1, so 5 reads as 1.
            f.mixRatio = mix != 0 ? 1 : 0;
            // Cleared first so that older files get false: centre mono is read from version 27,
            // CIELAB clip from 34.
            f.centreMonoColour = false;
            f.cielabClip = false;
            if ((version >= 27 && !reader.ReadFlag(f.centreMonoColour)) ||
                (version >= 34 && !reader.ReadFlag(f.cielabClip))) {
                return reader.Fail();
            }
            for (auto& shade : f.shadeColours) {
                int packed = 0;
                if (!reader.ReadColour(packed)) {
                    return reader.Fail();
                }
                shade = UnpackShade(packed);
            }
            if (version < 21) {
                // Before version 21 the density comes from the flag: 1.0 when set, 0.6 when not.
                f.density = densityFlag ? 1.0 : 0.6;
            } else if (!reader.ReadReal(f.density)) {
                return reader.Fail();
            }
            std::string kindWord;
            int kind = 0;
            if (!reader.ReadWord(kindWord) || !FindWord(kFillKindWords, kindWord, kind)) {
                return reader.Fail();
            }
            fillKind = static_cast<ItemFillKind>(kind);
            if (fillKind == ItemFillKind::IntraSpace) {
                // Files below version 8 carry no intra-space number. They get flags 0 and 1 set,
                // flag 2 cleared and the default reference.
                if (version < 8) {
                    intraFlag0 = true;
                    intraFlag1 = true;
                    intraFlag2 = false;
                    intraReference = IntraSpaceReference::Default;
                } else {
                    int v = 0;
                    if (!reader.ReadNumber(v)) {
                        return reader.Fail();
                    }
                    // A value above 3 sets flag 2 and leaves z = v - 4 for the rest.
                    intraFlag2 = v > 3;
                    const int z = v > 3 ? v - 4 : v;
                    if (version < 26) {
                        // Before version 26, z = 0 gives no flags and the item reference, and 1
                        // gives flag 0 and the item reference. z = 2 gives flag 1 and the default
                        // reference, and 3 gives both flags and the default reference. So v = 5
                        // reads as flags 0 and 2 with the item reference.
                        intraFlag0 = z < 2 ? z == 1 : z == 3;
                        intraFlag1 = z >= 2;
                        intraReference = z < 2 ? IntraSpaceReference::Item : IntraSpaceReference::Default;
                    } else {
                        // From version 26, a value of 2 in z stands for flag 1, what remains
                        // stands for flag 0, and a reference word follows.
                        intraFlag1 = z > 1;
                        intraFlag0 = (z > 1 ? z - 2 : z) > 0;
                        std::string referenceWord;
                        int reference = 0;
                        if (!reader.ReadWord(referenceWord) ||
                            !FindWord(kReferenceWords, referenceWord, reference)) {
                            return reader.Fail();
                        }
                        intraReference = static_cast<IntraSpaceReference>(reference);
                    }
                }
            }
        } else if (word == "MARK") {
            std::string shapeWord;
            if (!reader.ReadWord(shapeWord)) {
                return reader.Fail();
            }
            std::unique_ptr<PlotPointMarking> next;
            // "star" also reads as the five-pointed star. An unknown word fails before the current
            // marker is touched, so the marker stays non-null.
            for (const ShapeWord& entry : kShapeWords) {
                if (shapeWord == entry.word) {
                    next = MakePlotPointMarking(entry.shape);
                    break;
                }
            }
            if (next == nullptr) {
                return reader.Fail();
            }
            // The marker of the new shape takes the old marker's settings, and the size, colours
            // and paint mode read next overwrite some of them. The move releases the old marker.
            CopyMarkerSettings(*next, *marker);
            marker = std::move(next);
            std::string modeWord;
            int mode = 0;
            if (!reader.ReadReal(marker->size) || !reader.ReadColour(marker->fillColour) ||
                !reader.ReadColour(marker->outlineColour) || !reader.ReadWord(modeWord) ||
                !FindWord(kPaintModeWords, modeWord, mode)) {
                return reader.Fail();
            }
            marker->paintMode = static_cast<MarkerPaintMode>(mode);
        } else if (word == "MARKLINE") {
            if (!reader.ReadReal(marker->outlineWidth) || !reader.ReadFlag(marker->automaticOutlineWidth)) {
                return reader.Fail();
            }
        } else if (word == "STRING_LABEL") {
            if (!label.ReadText(file)) {
                return false;
            }
        } else if (word == "SUMMARY_ITEM_LIST") {
            int count = 0;
            // A count outside 0 to 100 fails the read.
            if (!reader.ReadNumber(count) || count < 0 || count > 100) {
                return reader.Fail();
            }
            // The flags are resized to the count, then each flag is set in turn.
            summaryFlags.Resize(count);
            for (int i = 0; i < count; ++i) {
                bool flag = false;
                if (!reader.ReadFlag(flag)) {
                    return reader.Fail();
                }
                summaryFlags.SetFlag(i, flag ? 1 : 0);
            }
            std::string keyword;
            // After the flags, the word DOMINANT_WHITE, two reals and the word
            // SUMMARY_ITEM_LIST_END must follow, or the read fails.
            if (!reader.ReadWord(keyword) || keyword != "DOMINANT_WHITE" ||
                !reader.ReadReal(dominantWhiteX) || !reader.ReadReal(dominantWhiteY) ||
                !reader.ReadWord(keyword) || keyword != "SUMMARY_ITEM_LIST_END") {
                return reader.Fail();
            }
        }
    }
    return true;
}

}  // namespace Brisol
