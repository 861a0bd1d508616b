// The summary lines of a Multipoint item: a header row and one row per drawable point with its
// coordinates in the current area, optional column groups (input values, XYZ, CCT, dominant
// wavelength, spectrum), an area line after each run with an area and the total area.
#include <algorithm>
#include <optional>

#include "core/CFormat.h"
#include "core/ColorTemperature.h"
#include "core/DominantWavelength.h"
#include "core/S2d_fmap.h"
#include "items/ItemSummaryText.h"
#include "items/Multipoint_PlotData.h"
#include "items/SummaryPieces.h"
#include "model/ChromaDataSummaryConv.h"
#include "model/ChromaticityFigure.h"
#include "model/PrimaryColors.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

// Writes the item's summary as tab-separated text through ItemSummaryText: a header row at index
// -1, then one row per non-null prepared point. Each row can be followed by column groups switched
// by summaryFlags positions 0 to 4. The engines for the XYZ, xy and Tcp columns are copied before
// any row is written, and a copy also gets the input side when the engine does not own its own.
// Null points split the rows into runs. A run's area line is found by matching its first index
// with a polyline's firstInput, so the polylines must already be built. A positive total of the
// run areas ends the text with a total line.
bool IsPlanarResult(int type)
{
    return type == 21 || type == 23;
}

// An engine copy that reads input-side context (white, RGB system) where the original does.
ColorSystemExchange CopyWithInputSide(const ColorSystemExchange& engine)
{
    ColorSystemExchange copy(engine);
    if (!engine.IsOwnInputSide()) {
        copy.SetInputSide(engine.InputSide());
    }
    return copy;
}

}  // namespace

// The five group names, in the order WriteSummary tests summaryFlags positions 0 to 4; the
// returned 3 does not depend on anything.
int Multipoint_PlotData::GetSummaryItemNames(std::vector<std::string>& names) const
{
    names = {"Input data ", "XYZ ", "Tcp duv", "Dominant wave length", "Spectrum"};
    return 3;
}

// For index -1 this writes the header from the captions of the input scale type; otherwise it
// writes the values of that type's slots, each after a tab and in the item's number format. Type
// 14 prints slots 2, 4, 5 and 6 under two captions plus wx and wy. Types not listed, such as 13,
// leave the line empty.
void Multipoint_PlotData::WriteInputColumns(int index, std::string& line)
{
    PrimaryColors captions;
    captions.SetScale(scaleType);
    line.clear();
    const auto row = [this, index](std::initializer_list<int> slots) {
        std::string out = "\t";
        for (const int slot : slots) {
            out += CFormat(ApplyNumberFormat("\t%.15g").c_str(),
                           points[static_cast<std::size_t>(index)].s[static_cast<std::size_t>(slot)]);
        }
        return out;
    };
    switch (scaleType) {
    case 0:
    case 1:
    case 2:
    case 10:
    case 11:
    case 15:
    case 16:
        line = index < 0 ? CFormat("\t\t%s \t%s", captions.first.c_str(), captions.second.c_str()) : row({0, 1});
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 12:
        line = index < 0 ? CFormat("\t\t%s \t%s \t%s", captions.first.c_str(), captions.second.c_str(),
                                   captions.third.c_str())
                         : row({0, 1, 2});
        break;
    case 14:
        line = index < 0 ? CFormat("\t\t%s \t%s \twx \twy", captions.first.c_str(), captions.second.c_str())
                         : row({2, 4, 5, 6});
        break;
    default:
        break;
    }
}

bool Multipoint_PlotData::WriteSummary(ChromaDataSummaryConv& context, GraphBitmap& renderer, std::string& text)
{
    // Without a diagram nothing is written at all, not even the opening line break.
    if (context.diagram == nullptr) {
        return false;
    }
    ChromaticityFigure& diagram = *context.diagram;
    const ItemSummaryText lines(*this, diagram, text);

    const int w = workingScaleType;
    // A position past the end of the flag list counts as off.
    const auto group = [this](int position) {
        return summaryFlags.Count() > position && summaryFlags.IsSelected(position);
    };

    std::optional<ColorSystemExchange> xyzSource;
    // The XYZ columns get values only for working types 3..9 that have a converter to type 3;
    // other rows show dashes.
    if (group(1) && w >= 3 && w <= 9) {
        xyzSource = CopyWithInputSide(engine);
        if (xyzSource->SelectConverter(w, 3) == nullptr) {
            xyzSource.reset();
        }
    }
    ColorSystemExchange xySource = CopyWithInputSide(engine);
    const bool xyValid = xySource.SelectConverter(w, 0) != nullptr;

    lines.Direct("\n");

    std::optional<ColorSystemExchange> tcpSource;
    // The engine is set up for type 1 and copied, then set back to the area, with a polar area 5
    // taken as 6. If setting it back fails, the copy is dropped and the CCT columns show dashes.
    if (!IsPlanarResult(w)) {
        int area = renderer.ScaleType();
        if (area == 5 && renderer.Polar()) {
            area = 6;
        }
        if (SetupColorSystem(renderer, diagram, 1)) {
            tcpSource = CopyWithInputSide(engine);
        }
        if (!SetupColorSystem(renderer, diagram, area)) {
            tcpSource.reset();
        }
    }
    if (polylines.empty()) {
        return false;
    }
    // The planar result types print their stored values directly; other types go through the
    // engine as it was last set up, for the area.
    const auto coordinates = [this, w](int i) {
        const auto& s = points[static_cast<std::size_t>(i)].s;
        return IsPlanarResult(w) ? ColorTriple{s[0], s[1], s[2]} : engine.Convert(s[0], s[1], s[2]);
    };

    const std::string& c1 = context.componentNames[0];
    const std::string& c2 = context.componentNames[1];
    const std::string& c3 = context.componentNames[2];
    // 3 when the area has a third component name and the XYZ form is off. -3 for types 10, 11, 14,
    // 15 and 16, which print three numbers under a "z - val" header. 2 otherwise; any value other
    // than 2 prints three numbers.
    int coordinateCount = 2;
    if (!context.xyzForm && !c3.empty() && !IsPlanarResult(w)) {
        coordinateCount = 3;
    } else if (!context.xyzForm && (w == 10 || w == 11 || w == 14 || w == 15 || w == 16)) {
        coordinateCount = -3;  // three numbers under a "z - val" header
    }

    const int count = std::min(preparedCount, StoredCount());
    std::string line;
    double total = 0.0;
    int rows = 0;
    int runStart = -1;
    // A run that BuildPolylines dropped has no matching polyline and gets a bare "\t\n" line,
    // adding nothing to the total.
    const auto areaLine = [&](int first) {
        const auto run = std::find_if(polylines.begin(), polylines.end(),
                                      [first](const value2DPointArray& r) { return r.firstInput == first; });
        if (run == polylines.end()) {
            lines.Part("\t\n");
            return;
        }
        const double area = ComputePointArrayArea(*run);
        total += area;
        lines.Part(SummaryRunAreaLine(*this, context, area));
    };
    // The run that ends before a null point or at the end gets its area line when it had more
    // than two rows (the header row counts with the first run).
    const auto endRun = [&]() {
        // With points p p N p p: the first run counts the header plus two points, 3 rows, and gets
        // an area line; the later run has only 2 rows and gets none.
        if (runStart >= 0 && rows > 2) {
            areaLine(runStart);
        }
        runStart = -1;
        rows = 0;
    };

    // Index -1 writes the header row, which becomes part of the first run's row count.
    for (int i = -1; i < count; ++i) {
        if (i >= 0 && IsNullPoint(i)) {
            endRun();
            continue;
        }
        if (i >= 0 && runStart < 0) {
            runStart = i;
        }
        const bool header = i < 0;
        if (header) {
            if (coordinateCount == 3) {
                lines.Direct(CFormat(" \tpoint_No.\t%s\t%s\t%s", c1.c_str(), c2.c_str(), c3.c_str()));
            } else if (coordinateCount == -3) {
                lines.Direct(CFormat(" \tpoint_No.\t%s\t%s\tz - val", c1.c_str(), c2.c_str()));
            } else {
                lines.Direct(CFormat(" \tpoint_No.\t%s\t%s", c1.c_str(), c2.c_str()));
            }
        } else {
            const ColorTriple c = coordinates(i);
            lines.Direct(coordinateCount == 2 ? lines.Format(" \t%d\t%.15g\t%.15g", i, c.first, c.second)
                                        : lines.Format(" \t%d\t%.15g\t%.15g\t%.15g", i, c.first, c.second, c.third));
        }
        if (group(0)) {
            WriteInputColumns(i, line);
            lines.Part(line);
        }
        const MultipointPoint* point = header ? nullptr : &points[static_cast<std::size_t>(i)];
        if (group(1)) {
            if (header) {
                lines.Part("\t\tX\tY\tZ");
            } else if (xyzSource) {
                const ColorTriple xyz = xyzSource->Convert(point->s[0], point->s[1], point->s[2]);
                lines.Part(lines.Format("\t\t%.15g\t%.15g\t%.15g", xyz.first, xyz.second, xyz.third));
            } else {
                lines.Part("\t\t-\t-\t-");
            }
        }
        if (group(2)) {
            if (header) {
                lines.Part(CFormat("\t\t%s\tduv", context.jisCct ? "Tcp" : "CCT"));
            } else {
                std::string columns = "\t\t-\t-";
                if (tcpSource) {
                    const ColorTriple uv = tcpSource->Convert(point->s[0], point->s[1], point->s[2]);
                    double duv = 0.0;
                    double cct = 0.0;
                    // CCT and Duv are printed only for positive u and v and a successful
                    // calculation; otherwise the row keeps its dashes.
                    if (uv.first > 0.0 && uv.second > 0.0 &&
                        CalcColorTemperature(uv.first, uv.second, duv, cct, context.jisCct)) {
                        columns = lines.Format("\t\t%.15g\t%.15g", cct, duv);
                    }
                }
                lines.Part(columns);
            }
        }
        if (group(3)) {
            if (header) {
                lines.Part("\t\twave-length\tpurity(%)\tw_x\tw_y");
            } else {
                double wx = dominantWhiteX;
                double wy = dominantWhiteY;
                // A white of (0, 0) is taken as equal-energy white, x = y = 1/3.
                if (wx == 0.0 && wy == 0.0) {
                    wx = wy = 1.0 / 3.0;
                }
                std::string columns = "\t\t-\t-\t-\t-";
                double wavelength = 0.0;
                double purity = 0.0;
                if (xyValid) {
                    const ColorTriple xy = xySource.Convert(point->s[0], point->s[1], point->s[2]);
                    if (XyToDominantWavelength(wavelength, purity, xy.first, xy.second, wx, wy)) {
                        columns = lines.Format("\t\t%.15g\t%.15g\t%.15g\t%.15g", wavelength, purity, wx, wy);
                    }
                }
                lines.Part(columns);
            }
        }
        if (group(4) && !header) {
            lines.Direct(" \n");
            lines.Direct(" \n");
            lines.Direct("\t\tSpectrum \n");
            S2d_fmap table;
            double scale = 1.0;
            int depth = 0;
            // The table is built for the item, not for the row's point, so every row repeats the
            // same spectrum, StoredCount() samples long, at wavelengths start + k × step.
            if (BuildSpectrumTable(diagram, table, scale, depth)) {
                lines.Direct("\t\twave length\tstrength\n");
                for (int k = 0; k < StoredCount(); ++k) {
                    lines.Direct(lines.Format("\t\t%.15g\t%.15g\n", relativeBase.startWavelength + k * relativeBase.wavelengthStep,
                                  scale * table.Cell(0, k)));
                }
                lines.Part("\n");
            } else {
                lines.Part("Spectrum data are not effective\n");
            }
        }
        // Every row ends its line, in the batch summary too, so that a CSV reader gets a line per
        // point; a batch row whose spectrum group already ended the line gets no empty line after it.
        const bool spectrumEndedLine = group(4) && !header;
        if (diagram.summaryMode == 0 || !spectrumEndedLine) {
            lines.Part("\n");
        }
        ++rows;
    }
    endRun();

    // The total line is left out when no run added a positive area.
    if (total > 0.0) {
        lines.Part(SummaryTotalAreaLine(*this, context, total));
    }
    return true;
}

}  // namespace Brisol
