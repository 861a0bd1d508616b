// The RGBW item's lines in the summary text: one line per node with its position in the area, the
// optional columns the item's summary flags choose, and the gamut area with its NTSC ratio.
#include <string_view>

#include "core/CFormat.h"
#include "core/ColorTemperature.h"
#include "core/DominantWavelength.h"
#include "items/RGBW_Item.h"
#include "items/SummaryPieces.h"
#include "model/ChromaDataSummaryConv.h"
#include "model/ChromaticityFigure.h"
#include "model/PrimaryColors.h"
#include "items/RgbwTriple.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

// Writes the RGBW item's block of the summary text: a header, then one line per node with its
// position in the shown system. Optional columns follow for the typed values, XYZ, colour
// temperature with duv, and dominant wavelength with purity. Each optional column appears when its
// index, given by this enum, is within summaryFlags and selected. Node positions use the engine's
// plane mapper or its full converter, while temperature and wavelength use two separate converters
// from the node system to uv and xy. When all three primaries are given, an area line with its
// ratio to the summary's reference area closes the block.
enum SummaryColumn : int { kInputData = 0, kXyz = 1, kCct = 2, kDominant = 3 };

}  // namespace

// Returns false without a diagram or without nodes. Nodes are not rebuilt here; they come from the
// last preparation.
bool RGBW_PlotData::WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text)
{
    if (summary.diagram == nullptr) {
        return false;
    }
    const ChromaticityFigure& diagram = *summary.diagram;
    LoadInputs();
    if (nodes.empty()) {
        return false;
    }
    const auto direct = [&](std::string_view piece) { AppendDirectSummaryPiece(diagram, text, piece); };
    // Node line breaks and area lines go through the diagram's own append, while the header and
    // node text are appended directly.
    const auto filtered = [&](std::string_view piece) {
        diagram.AppendSummaryText(text, piece);
    };
    // Numbers print with up to 15 significant digits, as adjusted by the item's number format.
    const std::string numberPattern = ApplyNumberFormat("%.15g");
    const auto number = [&](double value) { return CFormat(numberPattern.c_str(), value); };
    const auto column = [&](int flag) { return summaryFlags.Count() > flag && summaryFlags.IsSelected(flag); };

    int shown = renderer.OutputScaleType();
    // A polar Lab output is reported as LCh.
    if (shown == kScaleLab && renderer.Polar()) {
        shown = kScaleLch;
    }
    // Only the temperature column depends on this setup succeeding.
    const bool systemReady = SetupColorSystem(renderer, *summary.diagram, kScaleUv);
    const bool threeDimensional = nodeDimension == 3;
    // Nodes hold XYZ when three-dimensional and xy otherwise, so both converters start from that
    // system.
    const int nodeSystem = threeDimensional ? kScaleXyz : kScaleXy;
    ColorSystemExchange toXy(engine);
    toXy.SelectConverter(nodeSystem, kScaleXy);
    ColorSystemExchange toUv(engine);
    toUv.SelectConverter(nodeSystem, kScaleUv);

    std::array<ColorTriple, 4> xyz{};
    bool xyzKnown = false;
    // XYZ values are computed when the summary asks for XYZ or the working type is
    // three-dimensional. The black is added to each value.
    if (summary.xyzForm || (workingScaleType >= 3 && workingScaleType <= 9)) {
        ColorTriple r, g, b, w, k;
        xyzKnown = ComputePrimariesXYZ(r, g, b, w, k);
        if (xyzKnown) {
            xyz = {Add(r, k), Add(g, k), Add(b, k), Add(w, k)};
        }
    }

    int mappedFrom = nodeSystem;
    if (IsRelativePassThrough(areaScaleType)) {
        mappedFrom = workingScaleType == kScaleLab || workingScaleType == kScaleLch ? kScaleLab : workingScaleType;
    }
    // An empty third component name selects the plane mapper for positions; otherwise the full
    // conversion is used and its first two components are shown.
    const bool planeMapping = summary.componentNames[2].empty();
    if (planeMapping) {
        engine.SelectPlaneMapper(mappedFrom, shown);
    } else {
        engine.SelectConverter(mappedFrom, shown);
    }

    std::string header =
        CFormat(" \t\t%s \t%s", summary.componentNames[0].c_str(), summary.componentNames[1].c_str());
    if (column(kInputData)) {
        PrimaryColors captions;
        captions.SetScale(scaleType);
        header += threeDimensional ? CFormat(" \t\t%s \t%s \t%s", captions.first.c_str(), captions.second.c_str(),
                                             captions.third.c_str())
                                   : CFormat(" \t\t%s \t%s", captions.first.c_str(), captions.second.c_str());
    }
    if (column(kXyz)) {
        header += "\t\tX \tY\tZ";
    }
    if (column(kCct)) {
        header += CFormat("\t\t%s\tduv", summary.jisCct ? "Tcp" : "CCT");
    }
    if (column(kDominant)) {
        header += "\t\twave-length\tpurity(%)\tw_x\tw_y";
    }
    direct(header);
    direct("\n");

    double whiteX = dominantWhiteX;
    double whiteY = dominantWhiteY;
    // A dominant white of 0, 0 falls back to the equal-energy point 1/3, 1/3.
    if (whiteX == 0.0 && whiteY == 0.0) {
        whiteX = whiteY = 1.0 / 3.0;
    }
    for (const Node& node : nodes) {
        const ColorTriple value =
            threeDimensional ? ColorTriple{node.X, node.Y, node.Z} : ColorTriple{node.x, node.y, 0.0};
        Point2D position;
        if (planeMapping) {
            position = engine.MapToPlane(value.first, value.second, value.third);
        } else {
            const ColorTriple converted = engine.Convert(value.first, value.second, value.third);
            position = {converted.first, converted.second};
        }
        std::string line = CFormat(" \t[%c\t", node.label) + number(position.x) + "\t" + number(position.y);
        if (column(kInputData)) {
            line += "\t\t" + number(value.first) + "\t" + number(value.second);
            if (threeDimensional) {
                line += "\t" + number(value.third);
            }
        }
        if (column(kXyz)) {
            // Slots follow R, G, B, W; any label other than R, G or B reads the white's values.
            const std::size_t slot = node.label == 'R' ? 0 : node.label == 'G' ? 1 : node.label == 'B' ? 2 : 3;
            line += xyzKnown ? "\t\t" + number(xyz[slot].first) + "\t" + number(xyz[slot].second) + "\t" +
                                   number(xyz[slot].third)
                             : std::string("\t\t-\t-\t-");
        }
        if (column(kCct)) {
            double cct = 0.0;
            double duv = 0.0;
            const ColorTriple uv = toUv.Convert(value.first, value.second, value.third);
            // CCT and duv need both a ready colour system and a successful temperature
            // calculation; otherwise dashes keep the columns aligned.
            if (systemReady && CalcColorTemperature(uv.first, uv.second, duv, cct, summary.jisCct)) {
                line += "\t\t" + number(cct) + "\t" + number(duv);
            } else {
                line += "\t\t-\t-";
            }
        }
        if (column(kDominant)) {
            double wavelength = 0.0;
            double purity = 0.0;
            const ColorTriple xy = toXy.Convert(value.first, value.second, value.third);
            if (XyToDominantWavelength(wavelength, purity, xy.first, xy.second, whiteX, whiteY)) {
                line += "\t\t" + number(wavelength) + "\t" + number(purity) + "\t" + number(whiteX) + "\t" +
                        number(whiteY);
            } else {
                line += "\t\t-\t-\t-\t-";
            }
        }
        direct(line);
        filtered("\n");
    }

    // The area line appears only with all three primaries and a positive area. With an area of 0.1
    // and a reference of 0.2, areaPercent prints 50%; otherwise it prints 0.5.
    if (allPrimaries) {
        bool valid = false;
        const double area = GetTotalArea(valid);
        if (valid) {
            filtered("\n \t[Area\t" + number(area));
            if (summary.referenceArea > 0.0) {
                filtered(summary.areaPercent
                             ? "\t[NTSC [Ratio\t" + number(100.0 * area / summary.referenceArea) + "%\n"
                             : "\t[NTSC [Ratio\t" + number(area / summary.referenceArea) + "\n");
            } else {
                filtered("\t\n");
            }
        } else {
            filtered("\t\n");
        }
    }
    return true;
}

}  // namespace Brisol
