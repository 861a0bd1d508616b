#pragma once
// The base of every item drawn from colour points (RGBW, Multipoint and the kinds built on it):
// the drawing style of a point item (line, marker, shadow, area fill), the runs its preparation
// builds, the common body of every point item's data-file record, single segments and points for
// the renderer, and the shared operations on runs, outlines and polygon areas.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ColorTriple.h"
#include "core/CpsNode2DList.h"
#include "core/MMatrixUt.h"
#include "core/Point2D.h"
#include "model/ChromaticAdaptation.h"
#include "model/ColorPlotData.h"
#include "model/PlotPointMarking.h"
#include "model/VisibleColorBackProperty.h"
#include "model/value2DPointArray.h"

namespace Brisol {

// How a point item fills its area. Overlap is the Overlap item's temporary kind: it marks the
// covered pixels instead of painting them.
enum class ItemFillKind : int { Solid = 0, Chromatic = 1, TriangleShade = 2, IntraSpace = 3, Overlap = 4 };

// Where the intra-space fill of an RGBW item takes its space from.
enum class IntraSpaceReference : int { Default = 0, GraphArea = 1, Item = 2 };

class PointChromaData : public ColorPlotData {
public:
    // The line colour of the outline mask: it stores 1 in the first byte (blue) of a frame pixel.
    static constexpr int kMaskColour = 0x010000;

    PointChromaData();
    ~PointChromaData() override;

    // --- The base operations ---------------------------------------------------------------------
    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override;
    void DrawSegment(GraphBitmap& renderer, int x0, int y0, int x1, int y1) override;
    void DrawPoint(GraphBitmap& renderer, int x, int y) override;
    void WriteBody(std::string& out) const override;
    bool ReadBody(QoTextFile& file) override;
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;
    int GetMarkMargin(const GraphBitmap& renderer) const override;
    int SampleReach(const GraphBitmap& renderer) const override;
    void SetDefaults() override;

    // --- The ten operations of point items ----------------------------------------------------------
    // Draws the item's lines into the frame layer as the outline mask of an area fill.
    virtual void DrawToMask(GraphBitmap& renderer, bool clear);
    virtual std::unique_ptr<CpsNode2DList> BuildOutline();
    // The item's points as colour values (not diagram points): one chain per outline, in the
    // system that `outlineType` receives (XYZ, or the relative space the item's values stay in).
    // With `dedupe` a value equal to the one before it, and a last value equal to the first, are
    // left out. Base: no chain.
    virtual std::vector<std::vector<ColorTriple>> BuildValueOutline(GraphBitmap& renderer, ChromaticityFigure& diagram,
                                                                    int& outlineType, bool dedupe);
    virtual void BuildPolylines(GraphBitmap& renderer);
    // Adds the static id to `visited`; false when it was there already (a reference cycle).
    virtual bool CheckReferences(ChromaticityFigure& diagram, std::vector<int>& visited);
    virtual double GetTotalArea(bool& valid);
    // Appends one row per point of every run (with a separator row between runs) as a table for
    // the clipboard; answers the number of point rows.
    virtual int ExportPolylinesText(int scaleType, std::string& text) const;
    virtual double GetStandardLineWidth() const { return 7.0; }
    virtual double GetStandardMarkSize() const { return 5.0; }
    virtual double GetStandardMarkLineWidth() const { return 7.0; }
    virtual void BuildPointArrays();

    // --- Shared operations -------------------------------------------------------------------------
    // The item adaptation matrix `adaptation` (A, applied to columns): built from a white seen by
    // the input to the white to adapt to. False, the matrix unchanged, when refused; a first white
    // with a zero cone response also sets the error text.
    bool BuildBradfordMatrix(const Tristimulus& first, const Tristimulus& second, WhiteForm form);
    // xyz becomes A xyz (0 for what an empty or smaller matrix lacks).
    void TransformByAdaptation(ColorTriple& xyz) const;
    // Takes the drawing style of another item (not the label, not the summary flags).
    void CopyStyle(const PointChromaData& source);
    // One chain per run of more than two points, consecutive equal points merged; with `close` a
    // last point equal to the first is dropped.
    std::unique_ptr<CpsNode2DList> MakeOutlineList(bool close) const;
    // Fills the inside of one closed polygon (diagram coordinates of the current graph area) on
    // the calculation workers: the solid area colour, the display colour of the polygon's mean
    // (centre mono colour) or of each block (the visible-colour kinds), with the item's fill
    // settings; for the Overlap item's marking kind, the claimed bit of every covered pixel. The
    // outline must be in the frame layer (DrawToMask).
    void PaintAreaColors(GraphBitmap& renderer, const Point2D* points, int count);

    // Segment subdivision between two triples A and B of the working scale type, each
    // interpolated triple offset by C and mapped to the diagram plane by the working engine.
    // `kind` is a gain method: 1 and 7 straight, 4 on unit weights, 5 in two halves.
    int SubdivideSegment(Point2D* out, int n, const ColorTriple& a, const ColorTriple& b, const ColorTriple& c,
                         int kind);
    // Unit weights, mapped to pixels (as reals), with the lightness of each point.
    void SubdivideSegmentUnitWeights(Point2D* out, double* lightness, int n, const ColorTriple& a,
                                     const ColorTriple& b, const ColorTriple& c);
    // Two halves (A + sB, then tA + B), evenly spaced along the mapped curve (n up to 20).
    int SubdivideSegmentTwoHalves(Point2D* out, double* lightness, int n, const ColorTriple& a,
                                  const ColorTriple& b, const ColorTriple& c);
    // Two halves by direct weights (n above 20).
    int SubdivideSegmentTwoHalvesLong(Point2D* out, double* lightness, int n, const ColorTriple& a,
                                      const ColorTriple& b, const ColorTriple& c);

    // --- Fields ----------------------------------------------------------------------------------
    bool closedOutline = false;
    MMatrixUt adaptation;
    int digitsValue = 5;
    bool lineShown = true;
    double lineWidth = 7.0;
    int lineColour = 0x808080;
    bool lineColourFromMarker = false;
    int lineStyle = 0;  // line-style code, 0 solid
    double lineOverlay = 0.0;
    int shadow1 = 0;
    int shadow2 = 0;
    bool areaPainted = false;
    ItemFillKind fillKind = ItemFillKind::Solid;
    VisibleColorBackProperty fillSettings;
    IntraSpaceReference intraReference = IntraSpaceReference::Default;
    bool intraFlag1 = true;
    bool intraFlag0 = true;
    bool intraFlag2 = false;
    std::unique_ptr<PlotPointMarking> marker;  // never null while the item exists
    std::vector<value2DPointArray> polylines;
    std::vector<Point2D> workPolygon;
    std::vector<Point2D> workNodes;
    int workNodeCount2 = 0;

protected:
    // The line colour that segments are drawn in.
    int SegmentColour() const;

private:
    void SetStyleDefaults();
    double LightnessOf(const ColorTriple& value) const;
};

// The area of one run as a simple polygon, the sum of its triangles (0 below 2 points).
double ComputePointArrayArea(const value2DPointArray& run);
// The same for a chain the caller owns (0 for none).
double ComputeNodePolygonArea(const CpsNode2D* chain);
// The pixel points of diagram points, and their box clamped into the renderer's paint rectangle.
std::vector<CanvasPoint> DiagramPointsToPixels(const GraphBitmap& renderer, const Point2D* points, int count,
                                               CanvasPoint& topLeft, CanvasPoint& bottomRight);

}  // namespace Brisol
