#pragma once
// The base of every plot item of a diagram. The diagram owns its items through this class and
// reaches them only through its twenty virtual operations (and, to import them, the list of their
// references to other items); the renderer prepares and draws items through the same operations,
// the data file writes and reads them through the tag and body operations, and the summary through
// WriteSummary.
//
// Every item owns two colour-system engines: its working engine (a copy of the graph area's engine,
// set up to convert from the item's working scale type to the area's) and its base engine (the
// input side of relative scale types, linked behind the working engine). Neither ever points into
// another item's or another diagram's engine: a copy gets engines of its own that the next
// preparation links again.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BlankNumberSelect.h"
#include "core/ColorSystemExchange.h"
#include "core/SelectNumberList.h"
#include "model/ItemKind.h"
#include "model/PlotPointString.h"
#include "model/RelativeSystemBase.h"

namespace Brisol {

class ChromaDataSummaryConv;
class ChromaticityFigure;
class GraphBitmap;
class MonoDashLine;
class QoTextFile;

class ColorPlotData {
public:
    // The deepest preparation chain: a preparation at a nesting depth above this fails.
    static constexpr int kMaxNesting = 20;

    ColorPlotData();
    virtual ~ColorPlotData();
    ColorPlotData(const ColorPlotData&) = delete;
    ColorPlotData& operator=(const ColorPlotData&) = delete;

    // --- The twenty operations, in their order -------------------------------------------------
    // Builds the number format and clears the error text. `nesting` is the depth of this
    // preparation in a chain of references: the renderer passes 0 and an item prepares the items it
    // takes values from with nesting + 1. Above kMaxNesting the preparation fails with
    // "initial item count overflow %d"; otherwise the three can-draw flags are set.
    virtual bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force);
    virtual void DrawArea(GraphBitmap& renderer);
    virtual void DrawLines(GraphBitmap& renderer);
    virtual void DrawReserved();
    virtual void DrawSegment(GraphBitmap& renderer, int x0, int y0, int x1, int y1);
    virtual void DrawMarksAndLabels(GraphBitmap& renderer);
    virtual void DrawPoint(GraphBitmap& renderer, int x, int y);
    // A blue level (0 to 255) that none of the item's colours use: the renderer's colour key.
    virtual std::uint8_t GetFreeBlueLevel();
    virtual void WriteTag(std::string& out) const;
    virtual void WriteBody(std::string& out) const;
    virtual bool ReadBody(QoTextFile& file);
    virtual bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text);
    virtual std::unique_ptr<ColorPlotData> Clone() const;
    virtual const char* GetKindName() const;
    virtual ItemKind GetKind() const;
    virtual int GetMarkMargin(const GraphBitmap& renderer) const;
    // Fills `names` with the captions of the optional summary columns; -1 when there are none.
    virtual int GetSummaryItemNames(std::vector<std::string>& names) const;
    virtual bool ClearInput();
    virtual void SetDefaults();

    // How far, in pixels, what DrawSegment and DrawPoint paint may reach from the segment's line
    // and from the point (a kind that overrides either says so here): 0 for kinds that draw neither.
    virtual int SampleReach(const GraphBitmap& renderer) const;

    // --- References ------------------------------------------------------------------------------
    // The fields that name other items of the diagram by static id (an Overlap's base and target,
    // a Data Transformation's source, a bundler's members, ...); an id below 1 names none. Import
    // follows them and rewrites them to the new ids. Most kinds have none.
    virtual std::vector<int*> ItemReferences();

    // --- Shared operations -----------------------------------------------------------------------
    // Copies the base fields of another item (nothing for the item itself); see the .cpp for what
    // is left for the next preparation to rebuild.
    void CopyFrom(const ColorPlotData& source);

    // Takes the current graph area's scale type and gain method, then sets up the colour system
    // for the renderer's output scale type.
    bool BindDiagram(GraphBitmap& renderer, ChromaticityFigure& diagram);
    // Makes the working engine convert from the working scale type to `outputScaleType`.
    bool SetupColorSystem(GraphBitmap& renderer, ChromaticityFigure& diagram, int outputScaleType);
    // Sets the three can-draw flags for the renderer's output scale type; false when the item
    // cannot be drawn there at all.
    bool CheckPlottable(const GraphBitmap& renderer);

    // Replaces every "%.15g" of the text by the item's number format and keeps the result until
    // the next call.
    const std::string& ApplyNumberFormat(std::string_view format);
    // The same for the text of a string-table entry.
    const std::string& ApplyNumberFormat(unsigned stringId);

    // Draws the straight segment from `start` to `end` (points of the working plane) as its image
    // in the diagram, 1000 pieces through the dash-line drawer.
    void DrawMappedLine(GraphBitmap& renderer, MonoDashLine& drawer, double startA, double startB,
                        double endA, double endB);

    // --- Fields ----------------------------------------------------------------------------------
    int staticId = 0;
    BlankNumberSelect freeLevels;
    bool geometryKept = false;
    // The preparation pass (ChromaticityFigure::preparePass) in which the item was last prepared
    // through a reference, and the result. Not copied.
    std::uint64_t preparedInPass = 0;
    bool passPrepareResult = false;
    int significantDigits = 14;
    std::string numberFormat;  // "%.<digits>g", rebuilt at each preparation
    ColorSystemExchange engine;
    ColorSystemExchange baseEngine;
    RelativeSystemBase relativeBase;
    bool scaleOption = false;
    int areaGainMethod = 0;
    bool canDrawMarks = false;
    bool canDrawLines = false;
    bool canPaintArea = false;
    std::string errorText;
    bool plot = true;
    bool selected = false;  // chosen in the item list
    bool legend = false;
    bool nameAsLegend = true;
    std::string name = "-";
    std::string legendText = "-";
    int orderIndex = 0;
    int drawingMode = 0;
    double transmittance = 0.0;
    SelectNumberList summaryFlags;
    double dominantWhiteX = 0.0;
    double dominantWhiteY = 0.0;
    int scaleType = 3;
    int workingScaleType = 3;
    PlotPointString label;
    int areaScaleType = 0;
    ColorSystemExchange::Converter converter = nullptr;

protected:
    // Whether an RGBW item's primaries can be computed (or are all given): decides its
    // plottability in L*a*b* and L*C*h areas. Only RGBW kinds answer anything but false.
    virtual bool HasPrimariesForLab() const { return false; }
    // Sets the number format from the diagram's significant digits and clears the error text.
    void BuildNumberFormat(const ChromaticityFigure& diagram);
    // The start of every preparation: builds the number format and clears the error text; false,
    // with the error "initial item count overflow %d", above kMaxNesting.
    bool BeginPreparation(const ChromaticityFigure& diagram, int nesting);
    // The summary column captions that the loci, Overlap and Color Difference items share:
    // " Tcp duv" and " Dominant wave length"; answers -1.
    static int CommonSummaryItemNames(std::vector<std::string>& names);

private:
    std::string cachedFormat_;
};

}  // namespace Brisol
