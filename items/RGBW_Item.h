#pragma once
// The RGBW item: an RGB colour system shown in a graph area. It holds the typed red, green and
// blue primaries, the white and an optional black point in one of its input systems, computes
// their XYZ, and draws the triangle that the primaries span with a marker and a label per point.
// Graph areas embed one as their rendering colour space, and the relative bases of the diagram
// take primaries and white from it.
//
// Input systems 0, 1 and 2 (x,y; u,v; u',v') store one pair per point, every other system one
// triple per point. LoadInputs turns the typed values into the working points that every other
// operation computes with.
#include <array>
#include <string>
#include <vector>

#include "core/ColorTriple.h"
#include "core/Point2D.h"
#include "model/PointChromaData.h"

namespace Brisol {

class ChromaScaleColor;
class ChromaticityFigure;
struct GamutStripeJob;
class GraphBitmap;
class Multipoint_PlotData;
class QoTextFile;

// Which typed values an RGBW item works from: 2 the pairs, 3 the triples; 0 before the first load.
using RgbwInputMode = int;
inline constexpr RgbwInputMode kRgbwPairs = 2;
inline constexpr RgbwInputMode kRgbwTriples = 3;

// One point of the constant-lightness outline with its angle (degrees) around the outline's centre.
struct PointKeyAngle {
    virtual ~PointKeyAngle() = default;
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double angle = 0.0;
};

// Sorts by angle, ascending.
void SortPointKeyAngles(PointKeyAngle* points, int count);

class RGBW_PlotData : public PointChromaData {
public:
    // Points in the order of the arrays below.
    enum Point : int { kRed = 0, kGreen = 1, kBlue = 2, kWhite = 3, kBlack = 4, kPointCount = 5 };
    // Transfer curves of the item's own RGB values in gamut fills.
    enum GammaForm : int { kGammaSrgb = 0, kGamma22 = 1, kGammaValue = 2 };
    static constexpr int kKeyAngleCapacity = 400;
    static constexpr int kEdgeWalkSteps = 132;

    // A labelled point of the drawn gamut: chromaticity x, y and, for three-dimensional nodes, XYZ.
    struct Node {
        bool threeDimensional = false;
        double x = 0.0;
        double y = 0.0;
        double X = 0.0;
        double Y = 0.0;
        double Z = 0.0;
        char label = '$';
    };
    struct Side {
        Node first;
        Node second;
    };

    RGBW_PlotData();
    ~RGBW_PlotData() override;

    // --- Operations of plot and point items --------------------------------------------------------
    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override;
    void DrawLines(GraphBitmap& renderer) override;
    void DrawMarksAndLabels(GraphBitmap& renderer) override;
    void WriteTag(std::string& out) const override;
    void WriteBody(std::string& out) const override;
    bool ReadBody(QoTextFile& file) override;
    // One line per node and the gamut area with its NTSC ratio; false (nothing written) when the
    // item has no nodes or the summary carries no diagram.
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;
    int GetMarkMargin(const GraphBitmap& renderer) const override;
    int GetSummaryItemNames(std::vector<std::string>& names) const override;
    bool ClearInput() override;
    void SetDefaults() override;
    std::vector<int*> ItemReferences() override { return {&referenceId}; }
    // The runs of the last preparation as outline chains (diagram coordinates of the current area).
    std::unique_ptr<CpsNode2DList> BuildOutline() override;
    // One chain of the present points R, G, B, W as colour values, each with the black added:
    // relative L*a*b* values stay L*a*b* (type 5), relative HSV values take the area's HSV form,
    // every other value becomes XYZ (type 3). No chain when no point is present, or when the
    // item's colour system cannot be set up in the current area.
    std::vector<std::vector<ColorTriple>> BuildValueOutline(GraphBitmap& renderer, ChromaticityFigure& diagram,
                                                            int& outlineType, bool dedupe) override;
    void BuildPolylines(GraphBitmap& renderer) override;
    double GetTotalArea(bool& valid) override;

    // --- RGBW operations -----------------------------------------------------------------------------
    // Copies the typed values, flags, gamma and reference (nothing for the item itself); the
    // working values are rebuilt by the next preparation.
    void CopyFrom(const RGBW_PlotData& source);
    // Zeroes the triples (input systems 3 to 9) or the pairs (every other system).
    void ClearInputPoints();
    // Refreshes the working points and presence flags from the typed values.
    RgbwInputMode LoadInputs();
    // The XYZ of R, G, B, W and the black K. False when they cannot be computed: pairs without all
    // three primaries, or primaries and white that span no RGB system (outside slice mode).
    bool ComputePrimariesXYZ(ColorTriple& r, ColorTriple& g, ColorTriple& b, ColorTriple& w, ColorTriple& k);
    // The same with the black added to every present point of a triple input; `offset` becomes K.
    bool ComputePrimariesWithOffset(ColorTriple& r, ColorTriple& g, ColorTriple& b, ColorTriple& w,
                                    ColorTriple& offset);
    bool GetPrimariesXYZ(ColorTriple& r, ColorTriple& g, ColorTriple& b, ColorTriple& w, ColorTriple& k);
    // Configures the base engine for the item's own relative base (false when that fails), lets
    // the working engine take relative L*a*b* or HSV input from it, and answers GetPrimariesXYZ.
    bool GetPrimariesForBase(ChromaticityFigure& diagram, ColorTriple& r, ColorTriple& g, ColorTriple& b,
                             ColorTriple& w, ColorTriple& k, int depth);
    // XYZ of the pairs at the slice luminance (two-component inputs in slice mode).
    void ComputeSlicePrimaries(ColorTriple& r, ColorTriple& g, ColorTriple& b, ColorTriple& w);
    // The typed value of a node's label; (0, 0, 0) outside the node array.
    ColorTriple GetNodeInputPoint(int nodeIndex) const;
    // Fills the typed values from one row of pasted numbers: a pair or a triple per point, in the
    // order R, G, B, W (forms 1 and 3) or W, R, G, B (forms 2 and 4); missing numbers leave 0.
    bool SetInputsFromPasteRow(const std::vector<double>& row, int pasteForm);
    // How many numbers of a pasted row SetInputsFromPasteRow takes.
    std::size_t PasteRowValues() const;
    // Sets the gamma form and value; a form outside 0 to 2 is refused (false, nothing changed).
    bool SetGamma(int form, double value);

    void BuildGamutPolygon(GraphBitmap& renderer);
    void BuildConstantLuminanceOutline(GraphBitmap& renderer);
    void OrderOutlineByAngle(std::vector<PointKeyAngle>& points, int count);

    // The RGBW block of the data file.
    void WriteText(std::string& out) const;
    bool ReadText(QoTextFile& file);

    // --- Fields ----------------------------------------------------------------------------------
    bool labPlot = false;
    double sliceLightness = 0.0;
    double sliceLuminance = 0.0;
    bool sliceMode = false;
    bool fallbackUsed = false;
    std::vector<PointKeyAngle> keyAngles;  // the last slice outline, at most kKeyAngleCapacity records
    RgbwInputMode inputMode = 0;
    std::array<bool, kPointCount> present{};
    bool allPrimaries = false;
    std::array<ColorTriple, kPointCount> working{};
    std::array<Point2D, kPointCount> pairs{};
    std::array<ColorTriple, kPointCount> triples{};
    bool whiteSum = false;
    int referenceId = -1;
    bool whiteOnlyMarking = false;

    // What the gamut painter reads besides the fields above and the point item's fill settings:
    // whether the last preparation computed the primaries and a gamut outline of at least three
    // points (the first run, in diagram coordinates), and the paint block size of the diagram.
    bool gamutValid = false;
    int blockSize = 1;

    std::vector<Node> nodes;
    int nodeDimension = 0;  // 3 for three-dimensional nodes, 0 otherwise
    std::vector<Side> sides;

    int GammaFormValue() const { return gammaForm_; }
    double GammaValue() const { return gammaValue_; }

    // Whether the values are relative values that an area of `areaType` shows unconverted.
    bool IsRelativePassThrough(int areaType) const;
    // Whether the values are relative values that an area of `areaType` cannot show.
    bool IsRelativeHidden(int areaType) const;

    // Where one label is drawn: its position on the diagram plane, the components that the working
    // engine maps there, the direction in degrees and the node it belongs to (-1 for the one label
    // of form "CENTER_ALL").
    struct LabelPlacement {
        Point2D position;
        ColorTriple components;  // what the label's point is mapped from
        double angle = 0.0;
        int node = -1;
    };
    // The labels of the current nodes (at least one node), in node order; leaves the working
    // engine's plane mapper set for their components.
    std::vector<LabelPlacement> PlaceLabels(GraphBitmap& renderer);

    // Whether the renderer paints this item's gamut as the slice of a CIELAB area at its fixed
    // lightness; a fixed lightness of 0 or below shows "Error :  Lightness is Zero".
    bool UsesLabSliceFill(const GraphBitmap& renderer) const;

    // --- Gamut painting ------------------------------------------------------------------------------
    // The painter reads the point item's fill settings: F = fillSettings.transmittance, the solid
    // colour fillSettings.areaColour, the corner colours fillSettings.shadeColours (R, G, B); and
    // the paint rule: intraFlag0 "lightness of fill color was fix.", intraFlag1 hatch what lies
    // outside the rendering colour space, intraFlag2 maximum luminance on chromaticity planes.
    // The slice lightness is the item's fixed L*, present[kBlack] its black offset.

    // The primaries a gamut fill mixes: R, G, B as computed, the black offset K (zero without one),
    // the chromaticities of R + K, G + K and B + K.
    struct GamutPrimaries {
        std::array<ColorTriple, 3> rgb;
        ColorTriple black;
        ColorTriple white;
        std::array<Point2D, 3> chroma;
    };
    // False when the primaries cannot be computed or one of R + K, G + K, B + K sums to 0.
    bool ComputeGamutPrimaries(GamutPrimaries& primaries);

    // The area operation: paints the inside of the gamut (triangle kinds, intra space, the CIELAB
    // fills) into the main layer.
    void DrawArea(GraphBitmap& renderer) override { PaintGamut(renderer); }
    void PaintGamut(GraphBitmap& renderer);
    // The four fill kinds of the R, G, B triangle (chromaticity planes and every area but CIELAB
    // slices and HSV).
    void FillTriangle(GraphBitmap& renderer, const Point2D* polygon, int count);
    // The colours of the item's own RGB system, striped over the workers.
    void FillIntraSpace(GraphBitmap& renderer, const Point2D* polygon, int count);
    // CIELAB areas: the slice at the area's fixed L* (lightness rule 1), and the brightest colour
    // of the gamut at every (a*, b*) (rules 4 and 5).
    void FillFixedLightness(GraphBitmap& renderer, const Point2D* polygon, int count);
    void FillCielabSlice(GraphBitmap& renderer, const Point2D* polygon, int count);

    // The levels (R, G, B) of the item's own system that mix chromaticity (x, y), solved around the
    // primary nearest to it, and their XYZ; false when a level lies outside -1e-5 .. 1.00001.
    bool ChromaticityToLevels(double x, double y, const GamutPrimaries& primaries, ColorTriple& levels,
                              ColorTriple& xyz) const;
    // Solves a A + b B + c C (+ K) for chromaticity (x, y); `order` names the primary in C (0 R,
    // 1 G, 2 B), A and B follow it cyclically. Levels come back in R, G, B order, scaled by the
    // maximum-luminance flag or the near-white rule. False for a singular system or, with a black
    // offset, no c that keeps all three levels within 0..1.
    bool SolveLevelsForChromaticity(double x, double y, const GamutPrimaries& primaries, int order,
                                    ColorTriple& levels) const;
    // XYZ to the rendering RGB of the item's engine; false when the item has no rendering
    // conversion. `inGamut` is false for an XYZ component below -1e-8 or an RGB component outside
    // the rendering gamut.
    bool ToRenderingRgb(const ColorTriple& xyz, ColorTriple& rgb, bool& inGamut) const;

    // The top of the gamut seen from above the a*b* plane (CIELAB rules 4 and 5): a closed outline
    // of 3n + 2 points with the lightness of each; false for an input system without it.
    bool BuildGamutTopBoundary(double factor, int pointsPerEdge, std::vector<Point2D>& boundary,
                               std::vector<double>& values);
    // The highest L* at (a*, b*) whose colour lies in the gamut, 0 when there is none. `hint` and
    // `resume` start a fine search just above the neighbour's L*; `boundary` and its values serve
    // the search near the outline. `levels` receives the colour's levels and `reference` its
    // chromaticity.
    struct GamutTopSearch {
        std::array<ColorTriple, 3> rgb;
        ColorTriple white;
        ColorTriple black;
        std::array<double, 9> xyzToRgb{};
        double lowest = 0.0;   // L* of the blue primary
        double highest = 0.0;  // max(120, L* of R + G + B)
        const std::vector<Point2D>* boundary = nullptr;
        const std::vector<double>* values = nullptr;
    };
    bool PrepareGamutTopSearch(GamutTopSearch& search);
    double FindGamutTopLightness(const GamutTopSearch& search, double a, double b, double hint, bool resume,
                                 ColorTriple& levels, Point2D& reference) const;
    double RefineGamutTopLightness(const GamutTopSearch& search, double upper, double lower, double a, double b,
                                   ColorTriple& levels) const;
    // Whether (L*, a*, b*) lies in the gamut: its levels all at least 0, the largest at most 1.
    static bool TestGamutTopLightness(const GamutTopSearch& search, double lightness, double a, double b,
                                      ColorTriple& levels);
    // XYZ of (L*, a*, b*) with the item's white; zeros without one.
    ColorTriple LabToItemXyz(double lightness, double a, double b) const;
    // The CIELAB intra-space fills need a white: a W pair other than (0, 0), or a W triple (or
    // each of R, G and B) with a non-zero value among its first two.
    bool MeetsLabWhiteRequirement() const;

protected:
    bool HasPrimariesForLab() const override;

private:
    // Takes the values of the item that the reference id names; false when there is none that can
    // give them.
    bool TakeReference(GraphBitmap& renderer, ChromaticityFigure& diagram);
    // After the typed values were cleared: the white (and the input system) from the first point of a prepared
    // Multipoint item; nothing when it does not prepare or has no point.
    void TakeMultipointWhite(GraphBitmap& renderer, ChromaticityFigure& diagram, Multipoint_PlotData& source);
    ColorTriple ConvertWorking(ScaleType output, const ColorTriple& value);
    void BuildChromaticityRuns(GraphBitmap& renderer);
    void BuildMappedRuns(GraphBitmap& renderer);
    // The region, layers, block size, stripe width and hatching of a striped gamut fill; false when
    // the layers are missing.
    bool PrepareGamutStripes(GraphBitmap& renderer, const Point2D* polygon, int count, GamutStripeJob& job);
    // A copy of the renderer's display engine whose encoder takes the item's transfer curve.
    ChromaScaleColor IntraSpaceDisplay(const GraphBitmap& renderer) const;
    // The corner-colour mix of `weights` mixed into the main layer's pixel (x, y).
    void MixShadeColour(GraphBitmap& renderer, int x, int y, const ColorTriple& weights) const;
    void WalkEdge(const ColorTriple& p, const ColorTriple& q, const ColorTriple& f, const ColorTriple& k, double c);

    int gammaForm_ = kGammaSrgb;
    double gammaValue_ = 1.6;
};

}  // namespace Brisol
