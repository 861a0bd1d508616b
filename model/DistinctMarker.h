#pragma once
// Markers for new point items that differ visibly from the markers of the point items already in
// a diagram (first six fixed markers, then random ones, under a threshold that is lowered until a
// candidate passes), and random line styles for pasted items.
#include <memory>
#include <span>
#include <vector>

#include "core/ColorFormulas.h"
#include "model/PlotPointMarking.h"

namespace Brisol {

class ColorPlotData;
class FloatRandomGen;
class PointChromaData;

// The draws of a marker search: the diagram's generator in the program, scripted draws in tests.
class MarkerRandomSource {
public:
    virtual ~MarkerRandomSource() = default;
    // The next draw in (0, 1).
    virtual double Next() = 0;
    virtual void Reseed(int seed) = 0;
};

// The source over a FloatRandomGen.
class GeneratorRandomSource final : public MarkerRandomSource {
public:
    explicit GeneratorRandomSource(FloatRandomGen& generator) : generator_(generator) {}
    double Next() override;
    void Reseed(int seed) override;

private:
    FloatRandomGen& generator_;
};

// Marker i (0 to 5) of the fixed list; null for another index.
std::unique_ptr<PlotPointMarking> MakeDefaultMarker(int index);
// A marker of random shape and colour from three draws.
std::unique_ptr<PlotPointMarking> MakeRandomMarker(double u1, double u2, double u3);
// How much two markers differ: (C + 2 S) / 3 with C the HSV-cone distance of their line colours
// and S the distance of their shapes' unit vectors.
double MarkerDifference(const PlotPointMarking& first, const PlotPointMarking& second);

// The markers of a diagram's point items as the searches below compare them (outline colour on
// the HSV cone, shape direction), taken apart once: an operation that makes many items keeps one
// and adds each new item's marker, so that no search walks the item list again.
class PresentMarkers {
public:
    struct Features {
        HsvConePoint colour;
        double shapeSin = 0.0;
        double shapeCos = 0.0;
    };

    PresentMarkers() = default;
    // The markers of the point items among `items`.
    explicit PresentMarkers(std::span<const std::unique_ptr<ColorPlotData>> items);
    // The marker of `item` when it is a point item, as the constructor takes them.
    void Add(const ColorPlotData& item);

    const std::vector<Features>& All() const { return features_; }

private:
    std::vector<Features> features_;
};

// `outlineMode` is the paint mode every candidate gets (0 fill and outline, 1 outline, 2 fill).
// One search under threshold `threshold` against the markers of `items` (up to 1000 candidates);
// `success` tells whether the answer differs by more than the threshold.
std::unique_ptr<PlotPointMarking> TryDistinctMarker(std::span<const std::unique_ptr<ColorPlotData>> items,
                                                    MarkerRandomSource& random, double threshold, bool& success,
                                                    int outlineMode, bool defaultsFirst);
std::unique_ptr<PlotPointMarking> TryDistinctMarker(const PresentMarkers& present, MarkerRandomSource& random,
                                                    double threshold, bool& success, int outlineMode,
                                                    bool defaultsFirst);
// The whole search: thresholds 1.0, 0.7, 0.3, 0.15 (with `reseed`: the generator reseeded from
// the clock and 0.5, 0.35, 0.3, 0.15); the last candidate is the answer whatever its success.
std::unique_ptr<PlotPointMarking> MakeDistinctMarker(std::span<const std::unique_ptr<ColorPlotData>> items,
                                                     MarkerRandomSource& random, int outlineMode, bool reseed,
                                                     bool defaultsFirst);
std::unique_ptr<PlotPointMarking> MakeDistinctMarker(const PresentMarkers& present, MarkerRandomSource& random,
                                                     int outlineMode, bool reseed, bool defaultsFirst);

// A random line pattern (SOLID to DASHDOTDOT) and a line width 0.7, 1 or 1.5 times the item's,
// from two draws; the line colour becomes `lineColour`.
void RandomizeItemStyle(PointChromaData& item, int lineColour, MarkerRandomSource& random);

}  // namespace Brisol
