#pragma once
// The display-colour engine: the colour in which the visible-colour area shows a chromaticity.
//
// A chromaticity is mapped through three imaginary primaries that enclose the spectrum locus and
// then shaped by fixed curves (a hue warp, boosts towards the red and green corners, a reduction
// of the unrelated channels near the locus, an optional whitish centre, an optional lift of the
// secondary colours, a desaturation by the density) so that the diagram shows strong, evenly
// spread hues. The same engine colours CIELAB planes, converts HSV values to bytes, tells whether
// a chromaticity lies in the visible area and keeps a byte mask of that area.
//
// One engine serves the process (ProcessChromaScaleColor); it is written on the user-interface
// thread only. The engine is an ordinary value: a parallel loop hands each of its workers a copy,
// and the colour operations only read the engine.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/CSpaceXY.h"
#include "core/ColorTriple.h"
#include "core/GenericSimple2DMap.h"
#include "core/MMatrixUt.h"
#include "core/Point2D.h"
#include "core/S2d_fmap.h"
#include "model/ChromaDiagramProperty.h"
#include "render/GammaTable.h"

namespace Brisol {

struct SmoothSpectrumLocus;

class ChromaScaleColor : public CSpaceXY {
public:
    // Visible mask: 256 x 256 cells from (0, 0) in steps of 0.7348/255 in x and 0.8342/255 in y.
    static constexpr int kMaskSize = 256;
    static constexpr double kMaskStepX = 0.7348 / 255.0;
    static constexpr double kMaskStepY = 0.8342 / 255.0;
    // Cell classes after BuildMaskEdges.
    static constexpr std::uint8_t kMaskOutside = 0;
    static constexpr std::uint8_t kMaskEdge = 1;
    static constexpr std::uint8_t kMaskInside = 2;

    // The engine as the program loads it: default settings applied (sRGB curve), identity density
    // matrix, clip negatives on, shaping on, no locus tables yet, mask to be built.
    ChromaScaleColor();
    ChromaScaleColor(const ChromaScaleColor&) = default;
    ChromaScaleColor& operator=(const ChromaScaleColor&) = default;
    ~ChromaScaleColor() override = default;

    // --- Settings ---------------------------------------------------------------------------------
    // The settings to apply: written by the caller before ApplyProperty.
    ChromaDiagramProperty& CurrentProperty() { return current_; }
    const ChromaDiagramProperty& CurrentProperty() const { return current_; }
    // The settings last applied.
    const ChromaDiagramProperty& AppliedProperty() const { return applied_; }
    // Takes the current settings over: density matrix, paint white with its hue curves and locus
    // outline, the primaries of the paint white, the corner distances, the gamma curve and encoder
    // of the paint gain, and the paint condition of the yellow-magenta-cyan setting.
    void ApplyProperty();

    // --- Colours ------------------------------------------------------------------------------------
    // Linear display RGB of chromaticity (x, y), each 0..1.
    ColorTriple ComputeDisplayColor(double x, double y) const;
    // ComputeDisplayColor of each point, faster than one by one.
    void ComputeDisplayColors(std::span<const Point2D> points, std::span<ColorTriple> colours) const;
    // The display colour of a CIELAB plane point (a*, b*) whose chromaticity is (x, y): the larger
    // the chroma, the more saturated.
    ColorTriple ComputeLabDisplayColor(double x, double y, double a, double b) const;
    // HSV (H in degrees) to bytes blue, green, red with the dither entry at the gamma table's dither
    // position, no gamma applied; `cylinder` picks the cylinder model over the cone. Answers whether
    // every RGB component lay within 0..1.
    bool HsvToBytes(double h, double s, double v, bool cylinder, std::uint8_t bytes[3]) const;
    // The same with the dither entry given (for callers on several threads).
    bool HsvToBytes(double h, double s, double v, bool cylinder, double dither, std::uint8_t bytes[3]) const;

    // --- L*a*b* background mode ------------------------------------------------------------------------
    // Clip negatives: a negative primary component becomes 0 (on) or all three are lifted by it (off).
    void SetClipNegatives(bool on) { clipNegatives_ = on; }
    bool ClipNegatives() const { return clipNegatives_; }
    // Skip shaping: no blue depth boost and no locus shaping.
    void SetSkipShaping(bool on) { skipShaping_ = on; }
    bool SkipShaping() const { return skipShaping_; }
    // The two switches together: the L*a*b* background mode lifts negatives and skips the shaping;
    // the normal mode clips and shapes.
    void SetLabBackgroundMode(bool on)
    {
        clipNegatives_ = !on;
        skipShaping_ = on;
    }

    // --- Locus and visible area ----------------------------------------------------------------------
    // The smooth locus of the diagram's observer: upper boundary (tip to red end), lower boundary
    // (red end, purple line, violet end up past the tip) and the part left of x = 0.01. The tables
    // are the program's spectral tables; they must outlive their use here.
    void SetLocusTables(std::span<const double> upperX, std::span<const double> upperY,
                        std::span<const double> lowerX, std::span<const double> lowerY,
                        std::span<const double> leftX, std::span<const double> leftY);
    // The tables of the program's smooth locus and the bounds of a locus starting at (firstX, firstY).
    void SetSpectrumLocus(const SmoothSpectrumLocus& smooth, double firstX, double firstY);
    // The bounds of the locus whose first (violet) point is (firstX, firstY): those of the CIE 1931
    // observer when firstX lies within 0.001 of 0.17556, those of the CIE 1964 observer otherwise.
    void SetLocusBounds(double firstX, double firstY);
    // The render sequence marks the mask stale when the locus tables changed.
    void MarkMaskStale() { maskStale_ = true; }
    // Rebuilds the visible mask when it is stale or the locus's first x differs from the one it was
    // built for; answers whether it rebuilt.
    bool RefreshVisibleMask();
    bool IsInsideVisibleArea(double x, double y) const;
    // The mask cells by their visibility along one row, then every cell by the class of its 2 x 2
    // block (BuildMaskEdges).
    void BuildVisibleMask();
    void BuildMaskEdges();
    // The class of a mask cell (column along x, row along y); 0 outside the map.
    std::uint8_t MaskCell(int column, int row) const { return mask_.CellOr(column, row, kMaskOutside); }
    // The mask with its axes (x from 0 by kMaskStepX, y from 0 by kMaskStepY).
    const GenericSimple2DMap<std::uint8_t>& VisibleMask() const { return mask_; }

    // --- Encoder --------------------------------------------------------------------------------------
    GammaTable& Gamma() { return gamma_; }
    const GammaTable& Gamma() const { return gamma_; }
    // The density mixing matrix (rows in, columns out).
    const MMatrixUt& DensityMatrix() const { return density_; }
    bool DensityShaping() const { return densityShaping_; }

private:
    struct HueCurve {
        double leftSlope = 0.0;
        double leftDead = 0.0;  // radians
        double centre = 0.0;    // degrees, 0..360
        double rightDead = 0.0;
        double rightSlope = 0.0;
        // Hue distances (degrees) below which the curve is sure to be 0 on each side.
        double leftFlat = 0.0;
        double rightFlat = 0.0;
    };
    // The hues (degrees, counter-clockwise from `start` over `width`) at which a ray from the white
    // may cross a segment of the outline; every hue where the white lies too near its line.
    struct RayHueSpan {
        double start = 0.0;
        double width = 360.0;
    };
    struct LocusTables {
        std::span<const double> upperX, upperY, lowerX, lowerY, leftX, leftY;
    };

    // `hue` is the hue of (x, y) seen from the white (HueDegrees of the offsets), in degrees.
    // One point's colour on its way through the stages; each stage sets what the next reads.
    struct ColourWork {
        double x;
        double y;
        double hue;
        Point2D warped;
        double rgb[3];
        double locusWeight;
    };
    static constexpr std::size_t kBatch = 8;

    // The colours of the points (x, y set), stage by stage over all of them.
    void RunStages(std::span<ColourWork> work) const;

    Point2D WarpHue(double x, double y, double hue) const;
    // The primaries of the warped point, clipped or lifted, with the corner and blue-depth boosts.
    void ShapePrimaries(ColourWork& c) const;
    // How near the locus the point lies, for the locus shaping.
    void WeighLocusDistance(ColourWork& c) const;
    void FinishDisplayColor(ColourWork& c) const;
    void BuildHueCurves();
    double GetLocusDistanceRatio(const Point2D& p, double hue) const;
    static RayHueSpan SpanOfSegment(const Point2D& white, const Point2D& p, const Point2D& q);
    static bool MayCross(const RayHueSpan& span, double hue);
    static double EvaluateHueCurve(const HueCurve& curve, double hue);
    static void EnhanceYmcArea(double rgb[3], double exponent);
    void SetGammaCurve();
    // The limits the locus sets on y at one x right of the left edge: y at most `upper` and at
    // least `lower`, each where its branch holds x.
    struct LocusLimits {
        bool hasUpper = false;
        double upper = 0.0;
        bool hasLower = false;
        double lower = 0.0;
        bool Hold(double y) const;
    };
    LocusLimits LimitsAt(double x) const;
    // The bounding box and the 1 - x line around the locus.
    bool InVisibleBounds(double x, double y) const;
    // Left of the edge x the locus is looked up by y.
    bool InsideNearLeftEdge(double x, double y) const;
    // The last column of row y's inside run that starts at `first`, by inside(column).
    int RightEndColumn(double y, int first, const std::function<bool(int)>& inside) const;

    ChromaDiagramProperty current_;
    ChromaDiagramProperty applied_;
    bool maskStale_ = true;
    double cachedLocusValue_ = 0.0;
    GenericSimple2DMap<std::uint8_t> mask_;  // kMaskSize x kMaskSize cells, x along columns
    bool clipNegatives_ = true;
    MMatrixUt density_;
    bool densityShaping_ = false;
    bool skipShaping_ = false;
    GammaTable gamma_;
    LocusTables locus_;
    double maxY_ = 0.0;
    double redEndX_ = 0.0;
    double redEndY_ = 0.0;
    double firstX_ = 0.0;
    double firstY_ = 0.0;
    double lowestY_ = 0.0;
    S2d_fmap hueWarp_;
    S2d_fmap outline_;  // 15 rows of x, y and the angle seen from the white
    // The hues that may cross the outline's last segment and the segment from its last point back to
    // its first, which the locus distance tries before the others.
    std::array<RayHueSpan, 2> closingSpans_{};
    std::array<HueCurve, 3> hueCurves_{};
    Point2D white_;
    double whiteRadius2_ = 0.0;
    double redCornerDistance_ = 0.0;
    double greenCornerDistance_ = 0.0;
};

// The process-wide engine, made on first use.
ChromaScaleColor& ProcessChromaScaleColor();

}  // namespace Brisol
