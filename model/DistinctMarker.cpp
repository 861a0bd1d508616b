/*
 * Chooses the look of a marker for a new point item so that it stands apart from the markers
 * already present. Each candidate is one of six fixed looks or a random look from three draws. It
 * is reduced to features (outline colour as an HSV-cone point, shape angle as a unit vector) and
 * compared with the features PresentMarkers holds. The first candidate whose nearest present
 * marker is at least the threshold away ends a search. MakeDistinctMarker repeats the search under
 * falling thresholds, drawing on from the same source, and only the chosen look becomes a
 * PlotPointMarking; RandomizeItemStyle draws line pattern and width separately.
 */
#include "model/DistinctMarker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <numbers>
#include <utility>
#include <vector>

#include "core/ColorFormulas.h"
#include "core/FloatRandomGen.h"
#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"
#include "model/ColorPlotData.h"
#include "model/PointChromaData.h"

namespace Brisol {

namespace {

struct DefaultMarkerRow {
    MarkerShape shape;
    int fill[3];  // red, green, blue
    int line[3];
};

constexpr DefaultMarkerRow kDefaultMarkers[] = {
    {MarkerShape::Circle, {255, 230, 128}, {0, 0, 0}},
    {MarkerShape::Square, {0, 255, 255}, {255, 0, 255}},
    {MarkerShape::Circle, {255, 0, 255}, {0, 255, 255}},
    {MarkerShape::Square, {255, 255, 0}, {196, 196, 196}},
    {MarkerShape::Asterisk, {255, 180, 180}, {0, 0, 0}},
    {MarkerShape::Triangle, {255, 128, 128}, {128, 128, 255}},
};

// Packs red, green and blue as 0x00BBGGRR: the first row's fill {255, 230, 128} becomes 0x80E6FF.
int Rgb(const int (&c)[3])
{
    return c[0] | (c[1] << 8) | (c[2] << 16);
}

// Circle and every shape not listed fall to 0 degrees, so the shape term of the comparison cannot
// tell them apart.
double ShapeAngleDegrees(MarkerShape shape)
{
    switch (shape) {
    case MarkerShape::Square:
        return 45.0;
    case MarkerShape::Triangle:
        return 90.0;
    case MarkerShape::X:
        return 180.0;
    case MarkerShape::Asterisk:
        return 225.0;
    case MarkerShape::Star3:
        return 135.0;
    case MarkerShape::Star5:
        return 315.0;
    case MarkerShape::Star6:
        return 270.0;
    default:
        return 0.0;
    }
}

// Blue, green, red bytes of a 0x00BBGGRR colour.
std::array<std::uint8_t, 3> PixelOf(int colour)
{
    const auto c = static_cast<unsigned>(colour);
    return {static_cast<std::uint8_t>((c >> 16) & 0xFFU), static_cast<std::uint8_t>((c >> 8) & 0xFFU),
            static_cast<std::uint8_t>(c & 0xFFU)};
}

}  // namespace

double GeneratorRandomSource::Next()
{
    return generator_.Next();
}

void GeneratorRandomSource::Reseed(int seed)
{
    generator_.Seed(seed);
}

namespace {

// What a candidate marker looks like, before a marker is made of it.
struct MarkerLook {
    MarkerShape shape = MarkerShape::Circle;
    int fillColour = 0;
    int outlineColour = 0;
};

// No range check here; MakeDefaultMarker checks the index and TryDistinctMarker passes only 0 to
// 5.
MarkerLook DefaultLook(int index)
{
    const DefaultMarkerRow& row = kDefaultMarkers[index];
    return {row.shape, Rgb(row.fill), Rgb(row.line)};
}

MarkerLook RandomLook(double u1, double u2, double u3)
{
    static constexpr MarkerShape kShapes[] = {MarkerShape::Circle, MarkerShape::Square, MarkerShape::Triangle,
                                              MarkerShape::X,      MarkerShape::Asterisk, MarkerShape::Star5};
    // A k of 0 or 6 falls to Circle, so Circle is reached from both ends of u3 while each other
    // shape has a single value of k.
    const int k = SaturatedRound(u3 * 6.0);
    MarkerLook look;
    look.shape = k >= 1 && k <= 5 ? kShapes[k] : MarkerShape::Circle;

    double hue = u2 * 360.0;
    // A u2 of 1 would give 360, which is held just below it.
    if (hue >= 360.0) {
        hue = 359.99;
    }
    // A u1 under 0.1 gives a black outline and one over 0.98 full brightness; between them the
    // level rises linearly from 96 (u1 = 0.5 gives 177.8 before conversion) and meets the clamp at
    // 255 near u1 = 0.88.
    int level = 0;
    if (u1 > 0.98) {
        level = 255;
    } else if (u1 >= 0.1) {
        level = std::clamp(SaturatedInt((u1 - 0.1) * 180.0 / 0.88 + 96.0), 0, 255);
    }
    double value = level / 255.0;
    // Hues between 75 and 160 degrees get half the brightness.
    if (hue > 75.0 && hue < 160.0) {
        value *= 0.5;
    }
    const ColorTriple rgb = HsvCylinderToRgb(hue, 1.0, value);
    const int r = EncodeLinearToByte(rgb.first);
    const int g = EncodeLinearToByte(rgb.second);
    const int b = EncodeLinearToByte(rgb.third);
    look.outlineColour = r | (g << 8) | (b << 16);
    // The fill is the byte-wise complement of the outline: an outline of 255, 0, 0 gets a fill of
    // 0, 255, 255.
    look.fillColour = (255 - r) | ((255 - g) << 8) | ((255 - b) << 16);
    return look;
}

// The paint mode is left to the caller: MakeRandomMarker sets fill and outline, TryDistinctMarker
// the requested mode, MakeDefaultMarker nothing.
std::unique_ptr<PlotPointMarking> MakeMarker(const MarkerLook& look)
{
    auto marker = MakePlotPointMarking(look.shape);
    marker->fillColour = look.fillColour;
    marker->outlineColour = look.outlineColour;
    return marker;
}

}  // namespace

std::unique_ptr<PlotPointMarking> MakeDefaultMarker(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kDefaultMarkers))) {
        return nullptr;
    }
    return MakeMarker(DefaultLook(index));
}

std::unique_ptr<PlotPointMarking> MakeRandomMarker(double u1, double u2, double u3)
{
    auto marker = MakeMarker(RandomLook(u1, u2, u3));
    marker->paintMode = MarkerPaintMode::FillAndOutline;
    return marker;
}

namespace {

using MarkerFeatures = PresentMarkers::Features;

// The shapes' directions on the unit circle, worked out once.
constexpr int kShapeSlots = static_cast<int>(MarkerShape::Hexagon) + 1;

std::pair<double, double> ShapeDirection(MarkerShape shape)
{
    // Built once on first use; a shape at angle a gives (sin a, cos a), so Square at 45 degrees
    // gives about (0.707, 0.707).
    static const auto directions = [] {
        std::array<std::pair<double, double>, kShapeSlots> table{};
        for (int slot = 0; slot < kShapeSlots; ++slot) {
            const double angle = ShapeAngleDegrees(static_cast<MarkerShape>(slot)) * std::numbers::pi / 180.0;
            table[static_cast<std::size_t>(slot)] = {std::sin(angle), std::cos(angle)};
        }
        return table;
    }();
    const int slot = static_cast<int>(shape);
    // A value outside the enum gets Circle's direction (0, 1).
    return slot >= 0 && slot < kShapeSlots ? directions[static_cast<std::size_t>(slot)] : std::pair{0.0, 1.0};
}

// Only the outline colour and the shape count; the fill plays no part in the comparison.
MarkerFeatures FeaturesOf(MarkerShape shape, int outlineColour)
{
    const auto pixel = PixelOf(outlineColour);
    const auto [sine, cosine] = ShapeDirection(shape);
    return {ToHsvConePoint(RgbPixelToHsvCone(pixel.data())), sine, cosine};
}

MarkerFeatures FeaturesOf(const PlotPointMarking& marker)
{
    return FeaturesOf(marker.GetShapeId(), marker.outlineColour);
}

double FeatureDifference(const MarkerFeatures& first, const MarkerFeatures& second)
{
    const double c = HsvConePointDistance(first.colour, second.colour);
    const double ds = first.shapeSin - second.shapeSin;
    const double dc = first.shapeCos - second.shapeCos;
    // The shape term is the distance of two unit vectors, 0 to 2, weighted twice. With equal
    // colours, Circle against Triangle gives vectors (0, 1) and (1, 0), √2 apart, so 2 × 1.414 / 3
    // ≈ 0.94; Circle against X is 2 apart, giving 1.33, enough on its own to pass threshold 1.0.
    return (c + 2.0 * std::sqrt(ds * ds + dc * dc)) / 3.0;
}

}  // namespace

PresentMarkers::PresentMarkers(std::span<const std::unique_ptr<ColorPlotData>> items)
{
    for (const auto& item : items) {
        Add(*item);
    }
}

void PresentMarkers::Add(const ColorPlotData& item)
{
    // Items of another kind, and point kinds that are not PointChromaData, add nothing.
    if (!IsPointItemKind(item.GetKind())) {
        return;
    }
    if (const auto* point = dynamic_cast<const PointChromaData*>(&item)) {
        features_.push_back(FeaturesOf(*point->marker));
    }
}

double MarkerDifference(const PlotPointMarking& first, const PlotPointMarking& second)
{
    return FeatureDifference(FeaturesOf(first), FeaturesOf(second));
}

std::unique_ptr<PlotPointMarking> TryDistinctMarker(std::span<const std::unique_ptr<ColorPlotData>> items,
                                                    MarkerRandomSource& random, double threshold, bool& success,
                                                    int outlineMode, bool defaultsFirst)
{
    // Walks `items` anew on every call; a caller making many markers can keep one PresentMarkers
    // and call the other overload.
    return TryDistinctMarker(PresentMarkers(items), random, threshold, success, outlineMode, defaultsFirst);
}

std::unique_ptr<PlotPointMarking> TryDistinctMarker(const PresentMarkers& present, MarkerRandomSource& random,
                                                    double threshold, bool& success, int outlineMode,
                                                    bool defaultsFirst)
{
    constexpr int kAttempts = 1000;
    // The candidates are compared by their looks; only the answer becomes a marker.
    MarkerLook candidate;
    double smallest = 1e305;
    for (int i = 0; i < kAttempts; ++i) {
        // With defaultsFirst the first six attempts use the fixed looks and take nothing from
        // `random`; draws start at the seventh attempt.
        if (i < 6 && defaultsFirst) {
            candidate = DefaultLook(i);
        } else {
            const double u1 = random.Next();
            const double u2 = random.Next();
            const double u3 = random.Next();
            candidate = RandomLook(u1, u2, u3);
        }
        const MarkerFeatures features = FeaturesOf(candidate.shape, candidate.outlineColour);
        // Reset for each attempt; with no present markers it stays at 1e305, so the first
        // candidate passes.
        smallest = 1e305;
        for (const MarkerFeatures& other : present.All()) {
            smallest = std::min(smallest, FeatureDifference(features, other));
            // One marker too close decides the attempt.
            if (smallest < threshold) {
                break;
            }
        }
        if (smallest >= threshold) {
            break;
        }
    }
    // After 1000 failed attempts the last candidate is still returned, with success false.
    success = smallest > threshold;
    auto marker = MakeMarker(candidate);
    marker->paintMode = static_cast<MarkerPaintMode>(outlineMode);
    return marker;
}

std::unique_ptr<PlotPointMarking> MakeDistinctMarker(std::span<const std::unique_ptr<ColorPlotData>> items,
                                                     MarkerRandomSource& random, int outlineMode, bool reseed,
                                                     bool defaultsFirst)
{
    return MakeDistinctMarker(PresentMarkers(items), random, outlineMode, reseed, defaultsFirst);
}

std::unique_ptr<PlotPointMarking> MakeDistinctMarker(const PresentMarkers& present, MarkerRandomSource& random,
                                                     int outlineMode, bool reseed, bool defaultsFirst)
{
    // Each threshold runs a whole search; with defaultsFirst every round starts again with the six
    // fixed looks.
    double base = 1.0;
    if (reseed) {
        // Seeds from the clock, so two calls within the same clock tick start from the same draws.
        random.Reseed(SaturatedInt(std::fabs(static_cast<double>(std::time(nullptr)))));
        base = 0.5;
    }
    const double thresholds[] = {base, base == 0.5 ? 0.35 : 0.7, 0.3, 0.15};
    std::unique_ptr<PlotPointMarking> candidate;
    for (const double threshold : thresholds) {
        bool success = false;
        candidate = TryDistinctMarker(present, random, threshold, success, outlineMode, defaultsFirst);
        if (success) {
            break;
        }
    }
    // The last round's candidate is returned whether or not it succeeded.
    return candidate;
}

void RandomizeItemStyle(PointChromaData& item, int lineColour, MarkerRandomSource& random)
{
    const double d1 = random.Next();
    const double d2 = random.Next();
    // d1 × 6 rounds to 0 to 6, and 5 and 6 clamp to 4, so pattern 4 comes from a wider range of
    // draws than the others.
    item.lineStyle = std::clamp(SaturatedRound(d1 * 6.0), 0, 4);
    const int n = SaturatedRound(d2 * 1000.0);
    // An n up to 332 narrows the line, 333 to 498 keeps it and 499 or more widens it; the factor
    // applies to the current width, so repeated calls compound.
    if (n <= 332) {
        item.lineWidth *= 0.7;
    } else if (n >= 499) {
        item.lineWidth *= 1.5;
    }
    item.lineColour = lineColour;
}

}  // namespace Brisol
