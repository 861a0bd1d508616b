#pragma once
// The Multipoint item: an ordered list of colour points, all in one input colour system, drawn in
// the current graph area as polylines (straight, smoothed or interpolated through colour space),
// optionally closed and filled, with markers and point labels. Null points (equal to the item's
// NULL3 values) are not drawn and split the list into runs. It is the base of the Overlap, Color
// Difference, Multipoint Data Transformation and Item Bundler items.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "items/MultipointPoint.h"
#include "model/PointChromaData.h"

namespace Brisol {

class S2d_fmap;

class Multipoint_PlotData : public PointChromaData {
public:
    // Reference chains of spectrum items end at this depth.
    static constexpr int kMaxSpectrumDepth = 100;
    // The most samples a spectrum item may declare.
    static constexpr int kMaxSpectrumSamples = 100000;

    Multipoint_PlotData();
    ~Multipoint_PlotData() override;

    // --- Operations of every item ------------------------------------------------------------------
    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override;
    // The spectrum item whose spectrum a spectrum input is taken relative to.
    std::vector<int*> ItemReferences() override { return {&relativeBase.spectrumItem}; }
    void DrawArea(GraphBitmap& renderer) override;
    void DrawLines(GraphBitmap& renderer) override;
    void DrawMarksAndLabels(GraphBitmap& renderer) override;
    std::uint8_t GetFreeBlueLevel() override;
    void WriteTag(std::string& out) const override;
    void WriteBody(std::string& out) const override;
    bool ReadBody(QoTextFile& file) override;
    // The item's summary lines (after a preparation in the current graph area); false, with only
    // the opening line break written, when the item has no runs.
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    int GetSummaryItemNames(std::vector<std::string>& names) const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;
    bool ClearInput() override;
    void SetDefaults() override;
    std::unique_ptr<CpsNode2DList> BuildOutline() override;
    void BuildPolylines(GraphBitmap& renderer) override;
    double GetTotalArea(bool& valid) override;

    // --- Points ------------------------------------------------------------------------------------
    // Everything of the item from `source` (nothing for the item itself); the points deep-copied.
    void CopyFrom(const Multipoint_PlotData& source);
    // n copies of the default point (n = 0 frees the points); false for n < 0.
    bool AllocatePoints(int n);
    // Keeps the first min(old, n) points and fills the rest with the default point; n < 1 frees
    // the points. False when n is the stored count.
    bool ResizePoints(int n);
    // Places `point` at min(stored count, max(position, 0)), the following points moving up.
    bool InsertPoint(int position, const MultipointPoint& point);
    // Stores number `flatIndex` of a flat sequence of point numbers (see NumbersPerPoint), growing
    // the list to the point it falls in.
    bool SetPointValue(int flatIndex, double value);
    // Replaces the points by `count` numbers in the order of the data form; takes `newName` when
    // one is given.
    bool SetPointsFromValues(const double* numbers, int count, const std::string* newName = nullptr);
    // How many numbers the points that `count` pasted numbers make take (SetPointsFromValues, or
    // SetPointValue up to flat index count - 1): whole points, or one per sample of a spectrum
    // given by equal steps; 0 when the input system stores none.
    int NumbersTaken(int count) const;
    // Whether a value that a paste gives no number holds 0 (else the default point's value).
    bool MissingValuesAreZero() const;
    // Sets the NULL3 values for the input scale type.
    void ResetNullValues();
    // True when point `index` has the NULL3 working values (two of them on the chromaticity planes).
    bool IsNullPoint(int index) const;
    // True when point `index` is null in its input form: the slots the input system stores (CCT or
    // wavelength with Duv or purity, the three XYZ, Lxy or RGB-level components) hold the NULL3
    // values; the working values elsewhere. Converted inputs are tested so before their conversion.
    bool IsNullInput(int index) const;
    // How many numbers one point has in the data form (a single-sample spectrum point: 1).
    int NumbersPerPoint() const;
    int StoredCount() const { return static_cast<int>(points.size()); }

    // --- Preparation steps ---------------------------------------------------------------------------
    // The common tail of every Multipoint-family preparation.
    bool PrepareBase(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force);
    // The XYZ standard-value step: with D_VALUE or DISPLAY in an L*a*b* or L*C*h area the values
    // become L*a*b* against `white`; otherwise (unless `valuesReady`) the input values are copied
    // into the working values. `workingType` receives the resulting working scale type.
    bool ApplyXyzStandard(const ColorTriple& white, int& workingType, int areaType, bool valuesReady);
    // The sampled spectrum of a spectrum item, multiplied by its referenced spectrum item.
    bool BuildSpectrumTable(ChromaticityFigure& diagram, S2d_fmap& table, double& scale, int& depth);
    // The diagram-plane points of the run from `first` to `last`; empty when the run cannot be
    // mapped. `stepsPerSegment` receives the subdivision of each segment.
    std::vector<Point2D> MakeRunPoints(GraphBitmap& renderer, int first, int last, int& stepsPerSegment);
    // The "Input data " columns of point `index`, or their header for -1.
    void WriteInputColumns(int index, std::string& line);
    // The outline of the runs in colour values (one closed chain of the points of each run): in
    // L*a*b* for excluded L*a*b* values in an L*a*b* area, in the area's HSV for excluded HSV values
    // in an HSV area, in XYZ otherwise; `outlineType` receives that scale type. With `dedupe`, a
    // point equal to the one before it, and a last point equal to the first, are left out.
    std::vector<std::vector<ColorTriple>> BuildValueOutline(GraphBitmap& renderer, ChromaticityFigure& diagram,
                                                            int& outlineType, bool dedupe) override;
    // The item with `id` when this item's kind may reference its kind; null otherwise.
    ColorPlotData* FindReferencedItem(ChromaticityFigure& diagram, int id) const;

    // --- Fields ----------------------------------------------------------------------------------
    bool standardWhiteSet = false;
    ColorTriple standardWhite;
    MultipointDataForm dataForm = MultipointDataForm::Point2D;
    MultipointAddOption addOption = MultipointAddOption::NoEffect;
    std::vector<MultipointPoint> points;
    int preparedCount = 0;
    MultipointPoint defaultPoint;  // s0..s2 are the NULL3 values
    bool closed = false;
    bool curved = false;
    bool split = false;
    MultipointInterpolation interpolation = MultipointInterpolation::Linear;
    XyzStdValApply xyzStdValApply = XyzStdValApply::Default;

protected:
    // The RGB-level conversion of input type 12.
    bool PrepareRgbLevel(ChromaticityFigure& diagram, int areaType, int& workingType);
    // The spectrum conversion of input type 13.
    bool PrepareSpectrum(GraphBitmap& renderer, ChromaticityFigure& diagram);

private:
    void SetMultipointDefaults();
    // Slots of the numbers of one point for the input type and data form; empty when none is
    // stored.
    std::vector<int> InputSlots() const;
    // The graph-plane points of a run through the smooth curve of a chromaticity plane.
    std::vector<Point2D> MakeSmoothRun(int first, int last, int& stepsPerSegment) const;
    // Whether the working values are excluded L*a*b* (HSV) values in an L*a*b* (HSV) area of type
    // `area`: runs and outlines then stay in that space.
    bool ExcludedLabSpace(int area) const;
    bool ExcludedHsvSpace(int area) const;
    // An engine that takes working values into the space of runs and outlines (see
    // BuildValueOutline); `copying` is set when the values are in that space already.
    ColorSystemExchange MakeValueSpace(int area, int& spaceType, bool& copying) const;
    std::vector<Point2D> MakeSubdividedRun(GraphBitmap& renderer, int first, int last, int& stepsPerSegment);
    // The label's pen colour while markers and labels are drawn.
    int LabelPenColour() const;
    // Draws the marker of prepared point j; false when the marker drew nothing.
    bool DrawPointMarker(GraphBitmap& renderer, int j);
};

// The smooth curve through `xs`, `ys` (open: one point after each of 50 steps of every segment;
// closed: the points are wrapped so that the curve returns to the first point).
std::vector<Point2D> SmoothCurvePoints(const std::vector<Point2D>& nodes, bool closed);

// X, Y, Z of a luminance Y and chromaticity x, y; zeros when y or Y is 0.
ColorTriple LxyToXyz(double luminance, double x, double y);

}  // namespace Brisol
