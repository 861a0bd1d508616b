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

class ChromaticityFigure;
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
    std::vector<PointKeyAngle> keyAngles;  // always kKeyAngleCapacity records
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
    void WalkEdge(const ColorTriple& p, const ColorTriple& q, const ColorTriple& f, const ColorTriple& k, double c,
                  int& count);

    int gammaForm_ = kGammaSrgb;
    double gammaValue_ = 1.6;
};

}  // namespace Brisol
