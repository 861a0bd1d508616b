#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ColorMatchingFunctions.h"
#include "core/ObserverTables.h"
#include "core/SmoothSpectrumLocus.h"
#include "render/ChromaScaleColor.h"

namespace Brisol {
namespace {

constexpr double kTolerance = 1e-9;

void ExpectColour(const ColorTriple& c, double r, double g, double b, double tolerance = kTolerance)
{
    EXPECT_NEAR(c.first, r, tolerance);
    EXPECT_NEAR(c.second, g, tolerance);
    EXPECT_NEAR(c.third, b, tolerance);
}

// The smooth locus of one observer, copied out of the program's tables (which a reload rebuilds).
struct LocusCopy {
    std::vector<double> upperX, upperY, lowerX, lowerY, leftX, leftY;
    double firstX = 0.0;
    double firstY = 0.0;

    static LocusCopy Load(int observer)
    {
        LoadColorMatchingFunctions(observer == 10, observer);
        BuildSmoothSpectrumLocus();
        const SmoothSpectrumLocus& s = Spectral().smooth;
        const auto copy = [](const S2d_fmap& t) { return std::vector<double>(t.Samples().begin(), t.Samples().end()); };
        return {copy(s.longBranchX), copy(s.longBranchY), copy(s.shortBranchX), copy(s.shortBranchY),
                copy(s.tipX),        copy(s.tipY),        Spectral().locusX[0], Spectral().locusY[0]};
    }

    void SetInto(ChromaScaleColor& engine) const
    {
        engine.SetLocusTables(upperX, upperY, lowerX, lowerY, leftX, leftY);
        engine.SetLocusBounds(firstX, firstY);
    }
};

class ChromaScaleColorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        locus10 = new LocusCopy(LocusCopy::Load(10));
        locus2 = new LocusCopy(LocusCopy::Load(2));
    }
    static void TearDownTestSuite()
    {
        delete locus2;
        delete locus10;
    }

    static LocusCopy* locus2;
    static LocusCopy* locus10;
};

LocusCopy* ChromaScaleColorTest::locus2 = nullptr;
LocusCopy* ChromaScaleColorTest::locus10 = nullptr;

// A point at `hue` degrees and `radius` from the default paint white (0.3127, 0.3290).
Point2D FromWhite(double hue, double radius)
{
    const double a = hue * std::acos(-1.0) / 180.0;
    return {0.3127 + radius * std::cos(a), 0.3290 + radius * std::sin(a)};
}

TEST(ChromaScaleColor, PaintWhiteIsGreyDarkenedByThePaintCondition)
{
    const ChromaScaleColor engine;
    // (1, 1, 1) before the final step; mode 1, strength 10 darkens equal channels to 10/11.
    ExpectColour(engine.ComputeDisplayColor(0.3127, 0.3290), 10.0 / 11, 10.0 / 11, 10.0 / 11);
    ChromaScaleColor other;
    other.CurrentProperty().paintWhiteX = 0.35;
    other.CurrentProperty().paintWhiteY = 0.36;
    other.CurrentProperty().paintGain = 2;
    other.CurrentProperty().mixRatio = 2;  // mode 0, strength 50
    other.ApplyProperty();
    ExpectColour(other.ComputeDisplayColor(0.35, 0.36), 50.0 / 51, 50.0 / 51, 50.0 / 51);
}

TEST(ChromaScaleColor, DegeneratePaintWhitesGiveFiniteColours)
{
    // A white with y = 0 keeps the last primaries; a white on the red corner has no corner distance.
    for (const Point2D white : {Point2D{0.5, 0.0}, Point2D{0.7368, 0.2632}, Point2D{0.08, 0.82}}) {
        ChromaScaleColor engine;
        engine.CurrentProperty().paintWhiteX = white.x;
        engine.CurrentProperty().paintWhiteY = white.y;
        engine.CurrentProperty().centreWhity = true;
        engine.ApplyProperty();
        for (const Point2D p : {white, Point2D{0.3127, 0.329}, Point2D{0.2, 0.6}}) {
            const ColorTriple c = engine.ComputeDisplayColor(p.x, p.y);
            for (const double v : {c.first, c.second, c.third}) {
                EXPECT_TRUE(std::isfinite(v)) << white.x << ", " << white.y << " at " << p.x << ", " << p.y;
                EXPECT_GE(v, 0.0);
                EXPECT_LE(v, 1.0);
            }
        }
    }
}

TEST(ChromaScaleColor, HueWarpTurnsTheBluishPurplesAndLeavesGreenAndCyan)
{
    ChromaScaleColor engine;
    // Without the blue depth and locus shaping only the warped point decides the colour.
    engine.SetSkipShaping(true);
    struct Case {
        double hue;  // 260 is turned by 25 degrees, 120 and 180 stay
        double r, g, b;
    };
    const Case cases[] = {
        {260.0, 0.8490869661159658, 0.43092068359532054, 0.9588844254884978},
        {120.0, 0.5471479255543396, 1.0, 0.5768456615087193},
        {180.0, 0.4606500112042071, 0.9227424202779765, 0.9094158251318342},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hue);
        const Point2D p = FromWhite(c.hue, 0.1);
        ExpectColour(engine.ComputeDisplayColor(p.x, p.y), c.r, c.g, c.b);
    }
}

TEST(ChromaScaleColor, NegativeComponentsAreClippedOrLiftedAll)
{
    ChromaScaleColor engine;
    engine.SetSkipShaping(true);
    // (0.5, 0.05) lies outside the primaries' triangle: green comes out negative.
    ExpectColour(engine.ComputeDisplayColor(0.5, 0.05), 1.0, 0.0, 0.5268158498747617);
    engine.SetClipNegatives(false);
    ExpectColour(engine.ComputeDisplayColor(0.5, 0.05), 1.0, 0.0, 0.566654946747155);

    engine.SetLabBackgroundMode(false);
    EXPECT_TRUE(engine.ClipNegatives());
    EXPECT_FALSE(engine.SkipShaping());
    engine.SetLabBackgroundMode(true);
    EXPECT_FALSE(engine.ClipNegatives());
    EXPECT_TRUE(engine.SkipShaping());
}

TEST(ChromaScaleColor, LocusShapingClearsTheChannelsThatDoNotBelongToTheHue)
{
    const ChromaScaleColor engine;
    // 520 nm lies on the outline's distance: red and blue almost vanish.
    ExpectColour(engine.ComputeDisplayColor(0.0743, 0.8338), 0.0019906939372436407, 1.0, 0.00018248112845776834);
    ExpectColour(engine.ComputeDisplayColor(0.2, 0.5), 0.2779512056883119, 1.0, 0.3329011531972874);

    ChromaScaleColor light;
    light.CurrentProperty().density = 0.7;  // identity mixing, no locus shaping
    light.ApplyProperty();
    EXPECT_FALSE(light.DensityShaping());
    // Without it the red and the blue keep what the green corner left them.
    ExpectColour(light.ComputeDisplayColor(0.0743, 0.8338), 0.01888548143348424, 1.0, 0.0162400188931426);
}

TEST(ChromaScaleColor, CornersKeepOnlyTheirOwnChannel)
{
    // The paint white on the corner's row: the corner lies at hue 180, which the warp leaves alone.
    ChromaScaleColor red;
    red.CurrentProperty().paintWhiteX = 0.8;
    red.CurrentProperty().paintWhiteY = 0.2632;
    red.ApplyProperty();
    red.SetSkipShaping(true);
    ExpectColour(red.ComputeDisplayColor(0.7368, 0.2632), 1.0, 0.0, 0.0, 1e-6);

    ChromaScaleColor green;
    green.CurrentProperty().paintWhiteX = 0.3;
    green.CurrentProperty().paintWhiteY = 0.82;
    green.ApplyProperty();
    green.SetSkipShaping(true);
    ExpectColour(green.ComputeDisplayColor(0.08, 0.82), 0.0, 1.0, 0.0, 1e-6);
}

TEST(ChromaScaleColor, WhitishCentreAndYmcEnhancement)
{
    ChromaScaleColor whity;
    whity.CurrentProperty().centreWhity = true;
    whity.ApplyProperty();
    ExpectColour(whity.ComputeDisplayColor(0.3427, 0.349), 0.9148396859800964, 0.9115282583097639,
                 0.9077004880904918);

    ChromaScaleColor ymc;
    ymc.CurrentProperty().mixRatio = 2;
    ymc.ApplyProperty();
    ExpectColour(ymc.ComputeDisplayColor(0.4, 0.45), 0.9697169035916985, 0.9637799077212325, 0.37165744610771356);
}

// A run of points is coloured stage by stage; each point must still get its own colour, also in a
// last, partly filled stage, and with every shaping switched on.
TEST(ChromaScaleColor, ColoursOfARunAreThoseOfEachPoint)
{
    ChromaScaleColor engine;
    engine.CurrentProperty().centreWhity = true;
    engine.CurrentProperty().mixRatio = 1;
    engine.ApplyProperty();
    std::vector<Point2D> points;
    for (int i = 0; i < 21; ++i) {
        points.push_back(FromWhite(17.0 * i, 0.01 + 0.02 * i));
    }
    points.push_back({0.7368, 0.2632});  // the red corner
    points.push_back({0.3127, 0.3290});  // the white
    std::vector<ColorTriple> colours(points.size());
    engine.ComputeDisplayColors(points, colours);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ColorTriple one = engine.ComputeDisplayColor(points[i].x, points[i].y);
        EXPECT_EQ(colours[i].first, one.first) << i;
        EXPECT_EQ(colours[i].second, one.second) << i;
        EXPECT_EQ(colours[i].third, one.third) << i;
    }
    // Neighbours in the run differ: no point took another's colour.
    EXPECT_NE(colours[3].first, colours[4].first);
}

TEST(ChromaScaleColor, DensityPicksTheMixingMatrix)
{
    struct Case {
        double density;
        double m00;
        bool shaping;
    };
    const Case cases[] = {{1.0, 1.0, true},         {0.7, 1.0, false},        {0.6, 1.0, false},
                          {0.3, 0.803602934, false}, {0.25, 0.606912553, false}, {0.2, 0.606912553, false},
                          {0.1, 0.409928232, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        ChromaScaleColor engine;
        engine.CurrentProperty().density = c.density;
        engine.ApplyProperty();
        EXPECT_DOUBLE_EQ(engine.DensityMatrix()(0, 0), c.m00);
        EXPECT_EQ(engine.DensityShaping(), c.shaping);
    }
    // Rows mix into columns: a pure red input spreads over the first row of D2.
    ChromaScaleColor d2;
    d2.CurrentProperty().density = 0.25;
    d2.ApplyProperty();
    EXPECT_DOUBLE_EQ(d2.DensityMatrix()(0, 1), 0.106165953);
    EXPECT_DOUBLE_EQ(d2.DensityMatrix()(1, 0), 0.196377903);
}

TEST(ChromaScaleColor, PaintGainChoosesCurveEncoderAndCondition)
{
    ChromaScaleColor engine;
    EXPECT_EQ(engine.Gamma().GetEncoder(), &GammaTable::EncodeSrgbExact);
    EXPECT_EQ(engine.paintCondition.curve, 1);

    engine.CurrentProperty().paintGain = 1;
    engine.CurrentProperty().mixRatio = 1;
    engine.Gamma().SetTableMode(true);
    engine.ApplyProperty();
    EXPECT_DOUBLE_EQ(engine.Gamma().Gamma(), 1.6);
    EXPECT_EQ(engine.Gamma().GetEncoder(), &GammaTable::EncodePowerByTables);
    EXPECT_EQ(engine.paintCondition.curve, 0);
    EXPECT_DOUBLE_EQ(engine.paintCondition.strength, 15.0);
    EXPECT_DOUBLE_EQ(engine.paintCondition.threshold, 0.8);
    EXPECT_EQ(engine.paintCondition.paintKind, 1);

    // A gain outside -2..2: power 2.2, the paint condition stays.
    engine.CurrentProperty().paintGain = 7;
    engine.CurrentProperty().mixRatio = 2;
    engine.Gamma().SetTableMode(false);
    engine.ApplyProperty();
    EXPECT_DOUBLE_EQ(engine.Gamma().Gamma(), 2.2);
    EXPECT_EQ(engine.Gamma().GetEncoder(), &GammaTable::EncodePowerExact);
    EXPECT_DOUBLE_EQ(engine.paintCondition.strength, 15.0);

    engine.CurrentProperty().paintGain = -2;
    engine.CurrentProperty().mixRatio = 5;  // as 0
    engine.ApplyProperty();
    EXPECT_DOUBLE_EQ(engine.Gamma().Gamma(), 5.0);
    EXPECT_EQ(engine.paintCondition.curve, 0);
    EXPECT_DOUBLE_EQ(engine.paintCondition.threshold, 0.7);
}

TEST(ChromaScaleColor, LabColourSaturatesWithChroma)
{
    ChromaScaleColor engine;
    const ColorTriple plain = engine.ComputeDisplayColor(0.45, 0.42);
    ExpectColour(engine.ComputeLabDisplayColor(0.45, 0.42, 0.0, 0.0), plain.first, plain.second, plain.third, 0.0);

    // An orange: red largest, blue smallest. The chroma rule keeps the hue (the middle channel's
    // place between the others) and the largest channel and raises the saturation to 1 - w (1 - w
    // of the way from the plain saturation to full); then the channels are divided by
    // (R + G + B + 1)/2 and crossed with their fourth powers.
    ASSERT_GT(plain.first, plain.second);
    ASSERT_GT(plain.second, plain.third);
    const double place = (plain.second - plain.third) / (plain.first - plain.third);
    const double s = (plain.first - plain.third) / plain.first;
    const auto expected = [&](double w) {
        const double lowest = plain.first * (1.0 - (1.0 + (s - 1.0) * w));
        const double rgb[3] = {plain.first, lowest + place * (plain.first - lowest), lowest};
        const double v = (rgb[0] + rgb[1] + rgb[2] + 1.0) / 2.0;
        double p[3];
        double p4[3];
        for (int i = 0; i < 3; ++i) {
            p[i] = rgb[i] / v;
            p4[i] = std::pow(p[i], 4);
        }
        return ColorTriple{p[0] + 0.1 * (p4[1] + p4[2] - p4[0]), p[1] + 0.1 * (p4[0] + p4[2] - p4[1]),
                           p[2] + 0.1 * (p4[0] + p4[1] - p4[2])};
    };
    // A huge chroma: w = 0, full saturation.
    const ColorTriple full = expected(0.0);
    ExpectColour(engine.ComputeLabDisplayColor(0.45, 0.42, 3000.0, 4000.0), full.first, full.second, full.third);
    // Chroma 50: f = 1 - e^-1, w = 0.98319...
    const double f = 1.0 - std::exp(-1.0);
    const double w = (std::exp(-10.0 * std::exp(-8.0 * std::sqrt(1.0 - f * f))) - std::exp(-10.0)) /
                     (std::exp(-10.0 * std::exp(-8.0)) - std::exp(-10.0));
    EXPECT_NEAR(w, 0.98319, 1e-5);
    const ColorTriple mild = expected(w);
    ExpectColour(engine.ComputeLabDisplayColor(0.45, 0.42, 30.0, 40.0), mild.first, mild.second, mild.third);
}

TEST(ChromaScaleColor, HsvToBytes)
{
    ChromaScaleColor engine;
    std::uint8_t bytes[3] = {};
    EXPECT_TRUE(engine.HsvToBytes(0.0, 0.0, 1.0, true, bytes));
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 255);
    EXPECT_EQ(bytes[2], 255);
    // Cylinder hue 120: pure green, bytes in blue, green, red order.
    EXPECT_TRUE(engine.HsvToBytes(120.0, 1.0, 1.0, true, bytes));
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 255);
    EXPECT_EQ(bytes[2], 0);
    // Cone: S is chroma; V 0.5 with S 0.5 at hue 240 gives blue 0.5 and the rest 0.
    EXPECT_TRUE(engine.HsvToBytes(240.0, 0.5, 0.5, false, bytes));
    EXPECT_EQ(bytes[0], 127);  // floor(128 - 0.5)
    EXPECT_EQ(bytes[2], 0);
    EXPECT_FALSE(engine.HsvToBytes(0.0, 0.0, 1.5, true, bytes));
    EXPECT_EQ(bytes[0], 255);
    // The dither entry at the table's position is added after the first limit.
    engine.Gamma().SetDither(1);
    engine.Gamma().SetDitherPosition(0, 0);  // -32/64
    EXPECT_TRUE(engine.HsvToBytes(0.0, 0.0, 0.5, true, bytes));
    EXPECT_EQ(bytes[1], 126);
}

TEST_F(ChromaScaleColorTest, VisibleAreaFollowsTheLocus)
{
    ChromaScaleColor engine;
    locus2->SetInto(engine);
    struct Case {
        double x, y;
        bool inside;
    };
    const Case cases[] = {
        {0.3127, 0.3290, true},   {0.5, 0.6, false},       // x + y above 1
        {0.74, 0.26, false},      {0.3, 0.001, false},     // beyond the red end, below the lowest y
        {0.1142, 0.80, true},     {0.1142, 0.83, false},   // under and over 525 nm
        {0.008, 0.6548, true},    {0.002, 0.6548, false},  // right and left of 505 nm (x below 0.01)
        {0.4, 0.12, true},        {0.4, 0.10, false},      // over and under the purple line
        {0.17, 0.02, true},       {0.15, 0.015, false},    // over and under the violet end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(engine.IsInsideVisibleArea(c.x, c.y), c.inside);
    }
    // Without locus tables nothing is visible.
    const ChromaScaleColor bare;
    EXPECT_FALSE(bare.IsInsideVisibleArea(0.3127, 0.3290));
}

TEST_F(ChromaScaleColorTest, MaskClassesMarkOutsideEdgeAndInside)
{
    ChromaScaleColor engine;
    locus2->SetInto(engine);
    ASSERT_TRUE(engine.RefreshVisibleMask());
    const auto cellOf = [](double x, double y) {
        return std::pair<int, int>{static_cast<int>(x / ChromaScaleColor::kMaskStepX),
                                   static_cast<int>(y / ChromaScaleColor::kMaskStepY)};
    };
    const auto [wc, wr] = cellOf(0.3127, 0.3290);
    EXPECT_EQ(engine.MaskCell(wc, wr), ChromaScaleColor::kMaskInside);
    EXPECT_EQ(engine.MaskCell(0, 0), ChromaScaleColor::kMaskOutside);
    EXPECT_EQ(engine.MaskCell(255, 255), ChromaScaleColor::kMaskOutside);
    const auto [gc, gr] = cellOf(0.6, 0.6);  // x + y above 1
    EXPECT_EQ(engine.MaskCell(gc, gr), ChromaScaleColor::kMaskOutside);

    // Along every row an inside run is bordered by edge cells, never next to an outside cell; the
    // edge cells hold the locus: an inside cell's block is all inside.
    int inside = 0;
    for (int row = 0; row < ChromaScaleColor::kMaskSize; ++row) {
        for (int column = 0; column + 1 < ChromaScaleColor::kMaskSize; ++column) {
            const int a = engine.MaskCell(column, row);
            const int b = engine.MaskCell(column + 1, row);
            EXPECT_FALSE((a == 0 && b == 2) || (a == 2 && b == 0)) << column << ", " << row;
            if (a == ChromaScaleColor::kMaskInside) {
                ++inside;
                EXPECT_TRUE(engine.IsInsideVisibleArea(column * ChromaScaleColor::kMaskStepX,
                                                       row * ChromaScaleColor::kMaskStepY))
                    << column << ", " << row;
            }
        }
    }
    // The locus encloses about 0.33 of the plane's units; a cell is 0.7348/255 x 0.8342/255.
    const double area = inside * ChromaScaleColor::kMaskStepX * ChromaScaleColor::kMaskStepY;
    EXPECT_NEAR(area, 0.33, 0.03);
}

TEST_F(ChromaScaleColorTest, SwitchingTheObserverRebuildsTheMaskOnce)
{
    ChromaScaleColor engine;
    locus2->SetInto(engine);
    EXPECT_TRUE(engine.RefreshVisibleMask());
    EXPECT_FALSE(engine.RefreshVisibleMask());
    locus10->SetInto(engine);
    EXPECT_TRUE(engine.RefreshVisibleMask());
    EXPECT_FALSE(engine.RefreshVisibleMask());
    // The 10-degree bounds: the red end is further left.
    EXPECT_FALSE(engine.IsInsideVisibleArea(0.725, 0.27));
    engine.MarkMaskStale();
    EXPECT_TRUE(engine.RefreshVisibleMask());
}

TEST_F(ChromaScaleColorTest, CopiesAreIndependentAndEqual)
{
    ChromaScaleColor engine;
    engine.CurrentProperty().paintGain = 1;
    engine.CurrentProperty().mixRatio = 1;
    engine.ApplyProperty();
    locus2->SetInto(engine);
    engine.RefreshVisibleMask();
    const ChromaScaleColor copy = engine;
    engine.CurrentProperty().paintGain = 0;
    engine.CurrentProperty().paintWhiteX = 0.33;
    engine.ApplyProperty();
    engine.SetLabBackgroundMode(true);
    ChromaScaleColor reference;
    reference.CurrentProperty().paintGain = 1;
    reference.CurrentProperty().mixRatio = 1;
    reference.ApplyProperty();
    for (const Point2D& p : {FromWhite(30.0, 0.2), FromWhite(200.0, 0.15), Point2D{0.0743, 0.8338}}) {
        const ColorTriple a = copy.ComputeDisplayColor(p.x, p.y);
        const ColorTriple b = reference.ComputeDisplayColor(p.x, p.y);
        ExpectColour(a, b.first, b.second, b.third, 0.0);
    }
    EXPECT_DOUBLE_EQ(copy.Gamma().Gamma(), 1.6);
    EXPECT_EQ(copy.MaskCell(108, 100), ChromaScaleColor::kMaskInside);
    EXPECT_TRUE(copy.IsInsideVisibleArea(0.3127, 0.3290));
}

}  // namespace
}  // namespace Brisol
