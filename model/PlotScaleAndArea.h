#pragma once
// One graph area of a diagram: a colour system with its axis ranges, the grid of each axis, the
// painting of the visible-colour area, the relative colour-system settings of L*a*b* and HSV
// planes, and the RGB system in which item fills are computed (an RGBW item of its own).
//
// Its data-file block runs from "GSCALE" to "END_AREA"; the diagram writes one per user area.
#include <array>
#include <memory>
#include <string>

#include "core/ScaleType.h"
#include "model/ChromaDiagramProperty.h"
#include "model/GraphGridProperty.h"
#include "model/RelativeSystemBase.h"

namespace Brisol {

class DataBlockReader;
class QoTextFile;
class RGBW_PlotData;

class PlotScaleAndArea {
public:
    // Extra spaces around the graph, in the order of the record.
    enum Side : int { kLeft = 0, kRight = 1, kTop = 2, kBottom = 3 };

    PlotScaleAndArea();
    // Copies every field; copying an area onto itself does nothing.
    PlotScaleAndArea(const PlotScaleAndArea& source);
    PlotScaleAndArea& operator=(const PlotScaleAndArea& source);
    // Moving hands the render-space item over; the moved-from area may only be assigned or destroyed
    // (a copy assigned to it makes its own again).
    PlotScaleAndArea(PlotScaleAndArea&& source) noexcept;
    PlotScaleAndArea& operator=(PlotScaleAndArea&& source) noexcept;
    virtual ~PlotScaleAndArea();

    // Sets the grids of both axes to their defaults (ticks, main grid, automatic step 0.1, sub grid
    // with 2 divisions) and size factors 1 and 2 to 1.0; for scale types 0, 1 and 2 also the
    // scale type, name, ranges and reference size of that default area. Origins, fineness and
    // every other field keep their values.
    void SetScaleDefaults(ScaleType type);

    // Appends the block, from the line "GSCALE" with the quoted name to "END_AREA".
    virtual void WriteText(std::string& out) const;
    // Reads a block whose keyword "GSCALE" has been read. Fields the block does not mention keep
    // their values. A failure is counted in the tokenizer and recorded as the load's first.
    virtual bool ReadText(QoTextFile& file);

    // The RGB system of item fills; never null.
    RGBW_PlotData& RenderSpace() { return *renderSpace_; }
    const RGBW_PlotData& RenderSpace() const { return *renderSpace_; }

    ScaleType scaleType = kScaleXy;
    ChromaDiagramProperty background;
    bool polarPlot = false;
    bool yAxisNameRotated = false;
    std::string name = "CIE1931 XYZ";
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.75;
    double yMax = 0.85;
    double sizeFactor2 = 1.0;
    bool gridLink = true;
    GraphGridProperty xGrid;
    GraphGridProperty yGrid;
    double sizeFactor1 = 1.0;   // scale of the graph elements
    double linePattern = 1.0;   // scale of the dash patterns
    double dashFactor = 2.0;    // not stored in the data file
    double sizeFactor3 = 1.0;   // a second scale of the graph elements
    std::array<double, 4> extraSpace{1.0, 1.0, 1.0, 1.0};  // by Side
    int referenceSize = 530;
    int commentMode = 1;        // the coordinate-system comment, 0 to 3
    int reserve = 0;
    RelativeSystemBase relativeBase;

private:
    bool ReadKeyword(DataBlockReader& reader, QoTextFile& file, const std::string& word);
    bool ReadGrid(DataBlockReader& reader);
    bool ReadRenderSpace(DataBlockReader& reader, QoTextFile& file);

    std::unique_ptr<RGBW_PlotData> renderSpace_;
};

}  // namespace Brisol
