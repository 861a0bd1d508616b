/*
 * Writes and reads the GRAPH_STYLE block of the data file. The writer emits keyword lines in a
 * fixed order. The reader takes one keyword at a time, reads that keyword's values through
 * DataBlockReader in the same order, and fails the block on any value it cannot read. It also
 * accepts the older AXIS line and converts values by the file's version; one table gives the
 * shadow words in both directions.
 */
#include "model/GraphViewProperty.h"

#include <array>
#include <utility>

#include "core/CFormat.h"
#include "model/DataBlockReader.h"

namespace Brisol {
namespace {

constexpr std::array<std::pair<LegendShadow, const char*>, 5> kShadowWords = {{
    {LegendShadow::None, "NON"},
    {LegendShadow::LeftTop, "LT"},
    {LegendShadow::RightTop, "RT"},
    {LegendShadow::LeftBottom, "LB"},
    {LegendShadow::RightBottom, "RB"},
}};

constexpr std::size_t kWordBytes = 49;

// A value outside the table is written as "RB".
const char* ShadowWord(LegendShadow shadow)
{
    for (const auto& [value, word] : kShadowWords) {
        if (value == shadow) {
            return word;
        }
    }
    return "RB";
}

int Flag(bool value)
{
    return value ? 1 : 0;
}

// A colour, a width and a style word, as the grid lines are written.
bool ReadGridLine(DataBlockReader& reader, int& colour, double& width, LineStyleCode& style)
{
    std::string word;
    if (!reader.ReadColour(colour) || !reader.ReadReal(width) || !reader.ReadWord(word, kWordBytes)) {
        return false;
    }
    const LineStyleCode code = ParseLineStyleName(word);
    // An unrecognised style word fails the line; the stored style stays unchanged.
    if (code == kLineStyleNone) {
        return false;
    }
    style = code;
    return true;
}

}  // namespace

void GraphViewProperty::CopyFrom(const GraphViewProperty& source)
{
    if (&source != this) {
        *this = source;
    }
}

void GraphViewProperty::WriteText(std::string& out) const
{
    out += "GRAPH_STYLE\n";
    // Packs three settings into one number: clip level 2 with origin axes on and frame off writes
    // 22.
    out += CFormat("CLIP_AREA\t\t%d\n", clipLevel * 10 + (originAxesPlot ? 2 : 0) + (framePlot ? 1 : 0));
    out += CFormat("BG_COLOR\t%d\t%d\n", graphAreaColour, outsideColour);
    out += CFormat("FRAME\t%d\t%f\n", frameColour, frameWidth);
    out += CFormat("FRINGE\t%d\t%f\t%d\n", fringeColour, fringeWidth, Flag(fringeMarginPlot));
    out += CFormat("AXIS2\t%d\t%f\n", axisColour, axisWidth);
    // AXIS2's values span three lines (axis colour and width, then the x texts, then the y texts);
    // the reader takes its twelve values in this order.
    out += CFormat("\t%d\t%f\t%f\t%f\t%f\n", xAxisTextColour, xAxisNumberSize, spaceLeft, spaceRight, xAxisLabelSize);
    out += CFormat("\t%d\t%f\t%f\t%f\t%f\n", yAxisTextColour, yAxisNumberSize, spaceBottom, spaceTop, yAxisLabelSize);
    out += CFormat("LEGEND\t%d\t%f\n", legendTextColour, legendTextSize);
    out += CFormat("LEGENDFORM\t%d\t%d\t%f\t%f\t%f\t%d\t%d\t%d\n", Flag(legendFringe), Flag(legendLineOverMark),
                   legendSpacing, legendItemHeight, legendSymbolWidth, Flag(legendBackgroundAsGraph),
                   legendBackgroundColour, Flag(legendReverseOrder));
    out += CFormat("CIE_FORM\t%d\t%f\n", notesColour, notesSize);
    out += CFormat("MAIN_GRID\t%d\t%f\t%s\n", mainGridColour, mainGridWidth, LineStyleWordForWriting(mainGridStyle));
    out += CFormat("SUB_GRID\t%d\t%f\t%s\n", subGridColour, subGridWidth, LineStyleWordForWriting(subGridStyle));
    out += CFormat("SHADOW_FORM %s \n", ShadowWord(shadow));
    out += "GRAPH_STYLE_END\n";
}

bool GraphViewProperty::ReadText(QoTextFile& file)
{
    DataBlockReader reader(file, "ColorPlotData");
    const int version = reader.Version();
    // Set before reading, so a block without CLIP_AREA gives frame and origin axes on and clip
    // level 1, whatever the fields held before.
    framePlot = true;
    originAxesPlot = true;
    clipLevel = 1;
    fringeMarginPlot = false;

    std::string word;
    while (reader.ReadWord(word, kWordBytes)) {
        bool ok = true;
        if (word == "GRAPH_STYLE_END") {
            return true;
        }
        if (word == "CLIP_AREA") {
            int value = 0;
            ok = reader.ReadNumber(value);
            if (ok) {
                // A value of 23 reads as clip level 2 with frame and origin axes on; 21 turns the
                // origin axes off, except before version 14, where they always stay on.
                const int units = value % 10;
                clipLevel = value / 10;
                framePlot = (units & 1) != 0;
                originAxesPlot = version < 14 || (units & 2) != 0;
            }
        } else if (word == "BG_COLOR") {
            ok = reader.ReadColour(graphAreaColour) && reader.ReadColour(outsideColour);
        } else if (word == "FRAME") {
            ok = reader.ReadColour(frameColour) && reader.ReadReal(frameWidth);
        } else if (word == "FRINGE") {
            ok = reader.ReadColour(fringeColour) && reader.ReadReal(fringeWidth) && reader.ReadFlag(fringeMarginPlot);
        } else if (word == "AXIS") {
            ok = reader.ReadColour(axisColour) && reader.ReadReal(axisWidth) && reader.ReadColour(xAxisTextColour) &&
                 reader.ReadReal(xAxisNumberSize) && reader.ReadReal(spaceLeft) && reader.ReadReal(xAxisLabelSize) &&
                 reader.ReadColour(yAxisTextColour) && reader.ReadReal(yAxisNumberSize) &&
                 reader.ReadReal(spaceBottom) && reader.ReadReal(yAxisLabelSize);
            // Older files counted the axis width on a scale of 7 where the current one counts 4.
            if (ok && version < 13) {
                // An old width of 7 becomes 4.
                axisWidth = axisWidth * 4.0 / 7.0;
            }
        } else if (word == "AXIS2") {
            ok = reader.ReadColour(axisColour) && reader.ReadReal(axisWidth) && reader.ReadColour(xAxisTextColour) &&
                 reader.ReadReal(xAxisNumberSize) && reader.ReadReal(spaceLeft) && reader.ReadReal(spaceRight) &&
                 reader.ReadReal(xAxisLabelSize) && reader.ReadColour(yAxisTextColour) &&
                 reader.ReadReal(yAxisNumberSize) && reader.ReadReal(spaceBottom) && reader.ReadReal(spaceTop) &&
                 reader.ReadReal(yAxisLabelSize);
        } else if (word == "LEGEND") {
            ok = reader.ReadColour(legendTextColour) && reader.ReadReal(legendTextSize);
        } else if (word == "LEGENDFORM") {
            ok = reader.ReadFlag(legendFringe) && reader.ReadFlag(legendLineOverMark) &&
                 reader.ReadReal(legendSpacing) && reader.ReadReal(legendItemHeight) &&
                 reader.ReadReal(legendSymbolWidth) && reader.ReadFlag(legendBackgroundAsGraph) &&
                 reader.ReadColour(legendBackgroundColour) && reader.ReadFlag(legendReverseOrder);
        } else if (word == "CIE_FORM") {
            ok = reader.ReadColour(notesColour) && reader.ReadReal(notesSize);
        } else if (word == "MAIN_GRID") {
            ok = ReadGridLine(reader, mainGridColour, mainGridWidth, mainGridStyle);
        } else if (word == "SUB_GRID") {
            ok = ReadGridLine(reader, subGridColour, subGridWidth, subGridStyle);
        } else if (word == "SHADOW_FORM") {
            std::string name;
            ok = reader.ReadWord(name, kWordBytes);
            bool known = false;
            // The name must match a table word exactly; if it could not be read or matches none,
            // the block fails.
            for (const auto& [value, shadowWord] : kShadowWords) {
                if (ok && name == shadowWord) {
                    shadow = value;
                    known = true;
                }
            }
            ok = known;
        } else {
            // Any keyword not handled above fails the block.
            ok = false;
        }
        if (!ok) {
            return reader.Fail();
        }
    }
    // Running out of words before GRAPH_STYLE_END still counts as success.
    return true;
}

}  // namespace Brisol
