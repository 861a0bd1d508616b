/*
 * Drives Multipoint_PlotData::Prepare through MultipointFixture, whose renderer, diagram,
 * MakeItem, SetArea and Prepare helpers set up each case. Prepare turns the stored inputs into
 * working values for the chosen area and detects points equal to the null values. It then splits
 * the list at those points into polylines, each recording its first input index. The tests check
 * the conversions, the nesting limit, the smoothing and subdivision counts, and the outlines and
 * areas built from the runs.
 */
#include <cmath>
#include <vector>

#include "MultipointTestSupport.h"
#include "core/ColorFormulas.h"
#include "core/ColorTemperature.h"
#include "core/DominantWavelength.h"

namespace Brisol::testing_multipoint {
namespace {

using MultipointPrepareTest = MultipointFixture;

// Maps each run to the input indexes of its first and last point; this matches the inputs only
// while a run holds one drawn point per input, as it does without smoothing or subdivision.
std::vector<std::pair<int, int>> RunSpans(const Multipoint_PlotData& item)
{
    std::vector<std::pair<int, int>> spans;
    for (const value2DPointArray& run : item.polylines) {
        spans.emplace_back(run.firstInput, run.firstInput + run.Count() - 1);
    }
    return spans;
}

TEST_F(MultipointPrepareTest, NullPointsSplitTheListIntoRuns)
{
    auto item = MakeItem(0, {{0.1, 0.2}, {0.2, 0.3}, {0.0, 0.0}, {0.3, 0.3}, {0.4, 0.3}, {0.5, 0.4}});
    // preparedCount counts all six inputs, including the null point at index 2, while the runs
    // skip that point: 0–1 and 3–5.
    ASSERT_TRUE(Prepare(*item));
    EXPECT_EQ(item->preparedCount, 6);
    EXPECT_EQ(RunSpans(*item), (std::vector<std::pair<int, int>>{{0, 1}, {3, 5}}));

    // Leading, trailing and doubled null points only split.
    auto nulls = MakeItem(0, {{0.0, 0.0}, {0.1, 0.2}, {0.0, 0.0}, {0.0, 0.0}, {0.3, 0.3}, {0.0, 0.0}});
    // No empty run is produced: the leading, doubled and trailing nulls leave two single-point
    // runs, at 1 and at 4.
    ASSERT_TRUE(Prepare(*nulls));
    EXPECT_EQ(RunSpans(*nulls), (std::vector<std::pair<int, int>>{{1, 1}, {4, 4}}));
}

TEST_F(MultipointPrepareTest, ASingleNullPointPreparesNothing)
{
    for (const int type : {0, 3, 4, 5}) {
        // Type 0 uses (0, 0) as its null point, and types 3, 4 and 5 use -1 in three slots; only
        // type 5 is prepared in area 5.
        auto item = type == 0 ? MakeItem(0, {{0.0, 0.0}}) : MakeItem(type, {{-1.0, -1.0, -1.0}});
        SetArea(type == 5 ? 5 : 0);
        EXPECT_FALSE(Prepare(*item)) << type;
        EXPECT_EQ(item->preparedCount, 0) << type;
        EXPECT_TRUE(item->polylines.empty()) << type;
    }
    Multipoint_PlotData empty;
    // A list with no points fails as well.
    EXPECT_FALSE(Prepare(empty));
}

TEST_F(MultipointPrepareTest, LxyBecomesXyzBeforeTheLabStep)
{
    // X = x / y × L and Z = (1 - x - y) / y × L: 0.3127 / 0.329 × 20 = 19.0091 and 0.3583 / 0.329
    // × 20 = 21.7812, while Y is L itself.
    const ColorTriple xyz = LxyToXyz(20.0, 0.3127, 0.329);
    EXPECT_NEAR(xyz.first, 19.0091185, 1e-7);
    EXPECT_DOUBLE_EQ(xyz.second, 20.0);
    EXPECT_NEAR(xyz.third, 21.7811550, 1e-7);
    // With y of 0, X and Y come back as 0.
    const ColorTriple none = LxyToXyz(20.0, 0.3, 0.0);
    EXPECT_EQ(none.first, 0.0);
    EXPECT_EQ(none.second, 0.0);

    auto item = MakeItem(4, {{20.0, 0.3127, 0.329}, {40.0, 0.4, 0.4}});
    item->xyzStdValApply = XyzStdValApply::DValue;
    SetArea(5);
    // In area 5 the working type becomes 5, and each point's XYZ, divided component by component
    // by the D65 white, goes through the L*a*b* formula.
    ASSERT_TRUE(Prepare(*item));
    EXPECT_EQ(item->workingScaleType, 5);
    const ColorTriple lab = XyzRatioToLab(xyz.first / kD65.first, xyz.second / kD65.second, xyz.third / kD65.third);
    EXPECT_NEAR(item->points[0].s[0], lab.first, 1e-12);
    EXPECT_NEAR(item->points[0].s[1], lab.second, 1e-12);
    EXPECT_NEAR(item->points[0].s[2], lab.third, 1e-12);
}

TEST_F(MultipointPrepareTest, XyzStandardValuesFollowTheArea)
{
    auto item = MakeItem(3, {{20.0, 21.0, 22.0}, {-1.0, -1.0, -1.0}, {30.0, 40.0, 50.0}, {60.0, 50.0, 40.0}});
    item->xyzStdValApply = XyzStdValApply::DValue;

    // In area 5, type 3 inputs with DValue switch to working type 5, set a standard white with Y
    // of 100 and mark the base as kLabExclude.
    SetArea(5);
    ASSERT_TRUE(Prepare(*item));
    EXPECT_EQ(item->workingScaleType, 5);
    EXPECT_TRUE(item->standardWhiteSet);
    EXPECT_EQ(item->relativeBase.labBaseKind, RelativeSystemBase::kLabExclude);
    EXPECT_DOUBLE_EQ(item->standardWhite.second, 100.0);
    const ColorTriple lab = XyzRatioToLab(20.0 / kD65.first, 21.0 / kD65.second, 22.0 / kD65.third);
    EXPECT_NEAR(item->points[0].s[0], lab.first, 1e-12);
    EXPECT_NEAR(item->points[0].s[2], lab.third, 1e-12);
    // The input point of -1 values stays null after the conversion.
    EXPECT_TRUE(item->IsNullPoint(1));
    // The runs come from this preparation's L*a*b* values: the null point splits them.
    EXPECT_EQ(RunSpans(*item).size(), 2U);

    auto plain = MakeItem(3, {{20.0, 21.0, 22.0}, {30.0, 40.0, 50.0}});
    plain->xyzStdValApply = XyzStdValApply::DValue;
    // In area 1 the same kind of item keeps working type 3, sets no white and keeps its input
    // values.
    SetArea(1);
    ASSERT_TRUE(Prepare(*plain));
    EXPECT_EQ(plain->workingScaleType, 3);
    EXPECT_FALSE(plain->standardWhiteSet);
    EXPECT_EQ(plain->points[1].s[1], 40.0);
}

TEST_F(MultipointPrepareTest, XyzStandardValuesWithoutAWhiteGiveNullPoints)
{
    auto item = MakeItem(3, {{20.0, 21.0, 22.0}, {30.0, 40.0, 50.0}});
    item->xyzStdValApply = XyzStdValApply::Display;
    item->preparedCount = 2;
    int working = 0;
    // A white whose Y is 0 makes the call fail; the working type still becomes 5, and each
    // prepared point gets -1.
    EXPECT_FALSE(item->ApplyXyzStandard({95.0, 0.0, 108.0}, working, 6, false));
    EXPECT_EQ(working, 5);
    EXPECT_TRUE(item->IsNullPoint(0));
    EXPECT_EQ(item->points[1].s[2], -1.0);
}

TEST_F(MultipointPrepareTest, FreshlyLoadedXyzItemDrawsFromItsInput)
{
    // A freshly read item has zeros in its working values; the runs must not be built from them.
    auto item = MakeItem(3, {{20.0, 21.0, 22.0}, {30.0, 40.0, 50.0}});
    SetArea(0);
    // Area 0 draws x, y from the inputs: 20 / (20 + 21 + 22) = 20 / 63, and 21 / 63.
    ASSERT_TRUE(Prepare(*item));
    ASSERT_EQ(item->polylines.size(), 1U);
    const Point2D first = item->polylines[0].points[0];
    EXPECT_NEAR(first.x, 20.0 / 63.0, 1e-12);
    EXPECT_NEAR(first.y, 21.0 / 63.0, 1e-12);
}

TEST_F(MultipointPrepareTest, CctInputsBecomeUv)
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->scaleType = 16;
    item->ResetNullValues();
    MultipointPoint p;
    // CCT goes in s[2] and the Duv input in s[4]; the expected values below pass 0.001 to
    // CctDuvToUv for this input of 2.0.
    p.s[2] = 6500.0;
    p.s[4] = 2.0;
    item->InsertPoint(0, p);
    MultipointPoint nullPoint;  // CCT 0 and MPCD 0 equal the NULL3 values
    item->InsertPoint(1, nullPoint);
    item->InsertPoint(2, p);
    ASSERT_TRUE(Prepare(*item));
    // Type 16 is converted to u, v and prepared as working type 1.
    EXPECT_EQ(item->workingScaleType, 1);
    double u = 0.0;
    double v = 0.0;
    ASSERT_TRUE(CctDuvToUv(u, v, 6500.0, 0.001, true, true));
    EXPECT_DOUBLE_EQ(item->points[0].s[0], u);
    EXPECT_DOUBLE_EQ(item->points[0].s[1], v);
    EXPECT_TRUE(item->IsNullPoint(1));
    // The null point in the middle splits the list into two runs.
    EXPECT_EQ(item->polylines.size(), 2U);
}

TEST_F(MultipointPrepareTest, DominantWavelengthBecomesXy)
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->scaleType = 14;
    item->ResetNullValues();
    MultipointPoint p;
    // The wavelength goes in s[2] and the second input in s[4].
    p.s[2] = 580.0;
    p.s[4] = 40.0;
    p.s[5] = 0.28;  // the white: x in s5, y in s6
    p.s[6] = 0.35;
    item->InsertPoint(0, p);
    p.s[2] = 900.0;  // no such wavelength: the point lands on (0, 0), a null point
    item->InsertPoint(1, p);
    ASSERT_TRUE(Prepare(*item));
    // The result is x, y, with working type 0.
    EXPECT_EQ(item->workingScaleType, 0);
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(DominantWavelengthToXy(x, y, 580.0, 40.0, 0.28, 0.35));
    // With the white slots swapped the point would land elsewhere.
    double swappedX = 0.0;
    double swappedY = 0.0;
    ASSERT_TRUE(DominantWavelengthToXy(swappedX, swappedY, 580.0, 40.0, 0.35, 0.28));
    // The swapped white must move the point by more than 0.01, so a mix-up of s[5] and s[6] would
    // show.
    ASSERT_GT(std::hypot(x - swappedX, y - swappedY), 0.01);
    EXPECT_DOUBLE_EQ(item->points[0].s[0], x);
    EXPECT_DOUBLE_EQ(item->points[0].s[1], y);
    EXPECT_TRUE(item->IsNullPoint(1));
}

// A list of one point given as CCT and Duv, or as a dominant wavelength, prepares and is drawn:
// its working values are (0, 0) until the conversion, so the null test looks at its inputs.
TEST_F(MultipointPrepareTest, OnePointInConvertedInputsPrepares)
{
    // Each case gives a type, its four input slots and the expected x, y of its single drawn
    // point.
    struct Case {
        int type;
        double s2, s4, s5, s6;
        double x, y;  // the expected chromaticity
    };
    double u10 = 0.0, v10 = 0.0, u11 = 0.0, v11 = 0.0, u16 = 0.0, v16 = 0.0;
    // Types 10 and 11 pass the s[4] input of 0.003 unchanged, with different flags; type 16 maps
    // 2.0 to 0.001 as in the earlier test.
    ASSERT_TRUE(CctDuvToUv(u10, v10, 6500.0, 0.003, false, false));
    ASSERT_TRUE(CctDuvToUv(u11, v11, 6500.0, 0.003, false, true));
    ASSERT_TRUE(CctDuvToUv(u16, v16, 6500.0, 0.001, true, true));
    // CIE 1960 u, v to x, y: x = 3u / (2u - 8v + 4), y = 2v / (2u - 8v + 4).
    const auto toXy = [](double u, double v) {
        const double d = 2.0 * u - 8.0 * v + 4.0;
        return std::pair{3.0 * u / d, 2.0 * v / d};
    };
    double xd = 0.0, yd = 0.0;
    ASSERT_TRUE(DominantWavelengthToXy(xd, yd, 550.0, 50.0, 0.3127, 0.329));
    const std::vector<Case> cases{
        {10, 6500.0, 0.003, 0.0, 0.0, toXy(u10, v10).first, toXy(u10, v10).second},
        {11, 6500.0, 0.003, 0.0, 0.0, toXy(u11, v11).first, toXy(u11, v11).second},
        {16, 6500.0, 2.0, 0.0, 0.0, toXy(u16, v16).first, toXy(u16, v16).second},
        {14, 550.0, 50.0, 0.3127, 0.329, xd, yd},
    };
    for (const Case& c : cases) {
        auto item = std::make_unique<Multipoint_PlotData>();
        item->scaleType = c.type;
        item->ResetNullValues();
        MultipointPoint p;
        p.s[2] = c.s2;
        p.s[4] = c.s4;
        p.s[5] = c.s5;
        p.s[6] = c.s6;
        item->InsertPoint(0, p);
        SetArea(0);
        // Area 0 draws every type as x, y, so the expected u, v values go through toXy.
        ASSERT_TRUE(Prepare(*item)) << c.type;
        EXPECT_EQ(item->preparedCount, 1) << c.type;
        ASSERT_EQ(item->polylines.size(), 1U) << c.type;
        // A single valid point makes one run of one point.
        ASSERT_EQ(item->polylines[0].Count(), 1) << c.type;
        const Point2D point = item->polylines[0].points[0];
        EXPECT_NEAR(point.x, c.x, 1e-12) << c.type;
        EXPECT_NEAR(point.y, c.y, 1e-12) << c.type;
    }

    // A single point whose inputs are the null values still prepares nothing.
    for (const int type : {10, 11, 14, 16}) {
        auto item = std::make_unique<Multipoint_PlotData>();
        item->scaleType = type;
        item->ResetNullValues();
        // A default point equals these types' null values after ResetNullValues, so nothing is
        // prepared.
        item->InsertPoint(0, MultipointPoint{});
        EXPECT_FALSE(Prepare(*item)) << type;
        EXPECT_EQ(item->preparedCount, 0) << type;
    }
}

TEST_F(MultipointPrepareTest, RgbLevelsAreDecodedThroughTheTransferCurve)
{
    auto item = MakeItem(12, {{128.0, 128.0, 128.0}, {255.0, 64.0, 0.0}});
    auto& p = item->relativeBase.primaries;
    // The first nine entries are taken as X, Y, Z of each primary in turn; X sums to 0.9505, Y to
    // 1.0 and Z to 1.089, the factors used for the grey below.
    p = {0.4124, 0.2126, 0.0193, 0.3576, 0.7152, 0.1192, 0.1805, 0.0722, 0.9505, 0.0, 0.0, 0.0};
    ASSERT_TRUE(Prepare(*item));
    // The sRGB curve: ((c + 0.055) / 1.055)^2.4 above 0.04045.
    const auto decode = [](double level) { return std::pow((level / 255.0 + 0.055) / 1.055, 2.4); };
    const double mid = decode(128.0);
    // Level 128 is 0.50196, above 0.04045, so it decodes to ((0.50196 + 0.055) / 1.055)^2.4 =
    // 0.21586.
    ASSERT_NEAR(mid, 0.2158605, 1e-6);
    EXPECT_NEAR(item->points[0].s[0], 0.9505 * mid, 1e-6);
    EXPECT_NEAR(item->points[0].s[1], 1.0 * mid, 1e-6);
    EXPECT_NEAR(item->points[0].s[2], 1.089 * mid, 1e-6);
    const double g = decode(64.0);
    // Levels (255, 64, 0) decode to (1, g, 0), so Y = 0.2126 × 1 + 0.7152 × g, and Z is formed the
    // same way.
    EXPECT_NEAR(item->points[1].s[1], 0.2126 + 0.7152 * g, 1e-6);
    EXPECT_NEAR(item->points[1].s[2], 0.0193 + 0.1192 * g, 1e-6);
}

TEST_F(MultipointPrepareTest, RgbLevelsNeedTheirMaxima)
{
    auto item = MakeItem(12, {{255.0, 255.0, 255.0}, {0.0, 0.0, 0.0}});
    auto& p = item->relativeBase.primaries;
    p = {0.4124, 0.2126, 0.0193, 0.3576, 0.7152, 0.1192, 0.1805, 0.0722, 0.9505, 0.0, 0.0, 0.0};
    ASSERT_TRUE(Prepare(*item));
    // Full-scale white gives the summed primaries, X 0.9505 and Y 1.0, in working type 3.
    EXPECT_EQ(item->workingScaleType, 3);
    EXPECT_NEAR(item->points[0].s[0], 0.9505, 1e-4);
    EXPECT_NEAR(item->points[0].s[1], 1.0, 1e-4);

    // A zero maximum for one channel makes Prepare fail and leaves the first point at -1.
    item->relativeBase.rgbLevelMax[1] = 0.0;
    EXPECT_FALSE(Prepare(*item));
    EXPECT_EQ(item->points[0].s[0], -1.0);
}

TEST_F(MultipointPrepareTest, SpectrumNeedsMatchingSampleCount)
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->scaleType = 13;
    // 81 samples are expected but only 80 points are stored, so Prepare fails and prepares
    // nothing.
    item->relativeBase.sampleCount = 81;
    item->relativeBase.startWavelength = 380.0;
    item->relativeBase.wavelengthStep = 5.0;
    item->AllocatePoints(80);
    for (auto& point : item->points) {
        point.s[5] = 1.0;
    }
    EXPECT_FALSE(Prepare(*item));
    EXPECT_EQ(item->preparedCount, 0);

    item->relativeBase.sampleCount = 80;
    ASSERT_TRUE(Prepare(*item));
    // With matching counts the whole spectrum becomes one XYZ point in working type 3.
    EXPECT_EQ(item->preparedCount, 1);
    EXPECT_EQ(item->workingScaleType, 3);
    EXPECT_GT(item->points[0].s[1], 0.0);
    const double flatY = item->points[0].s[1];

    // Referencing a spectrum multiplies sample by sample; the intensity scales multiply.
    auto reference = std::make_unique<Multipoint_PlotData>();
    reference->staticId = 7;
    reference->scaleType = 13;
    reference->relativeBase = item->relativeBase;
    // The reference's samples of 0.5 times its intensity scale of 3.0 give the expected factor of
    // 1.5 on Y.
    reference->relativeBase.intensityScale = 3.0;
    reference->AllocatePoints(80);
    for (auto& point : reference->points) {
        point.s[5] = 0.5;
    }
    diagram.items.push_back(std::move(reference));
    item->relativeBase.spectrumItem = 7;
    ASSERT_TRUE(Prepare(*item));
    EXPECT_NEAR(item->points[0].s[1], flatY * 1.5, 1e-9 * flatY);

    // A reference to itself ends at the depth limit.
    item->staticId = 9;
    item->relativeBase.spectrumItem = 9;
    auto self = std::make_unique<Multipoint_PlotData>();
    self->CopyFrom(*item);
    Multipoint_PlotData* selfItem = self.get();
    diagram.items.push_back(std::move(self));
    EXPECT_FALSE(Prepare(*selfItem));

    item->relativeBase.spectrumItem = 0;
    // With wavelengthPairs set and no reference, Prepare also fails.
    item->relativeBase.wavelengthPairs = true;
    EXPECT_FALSE(Prepare(*item));
}

TEST_F(MultipointPrepareTest, NestingTooDeepFails)
{
    auto item = MakeItem(0, {{0.1, 0.2}, {0.2, 0.3}});
    // Depth 21 is past the limit and sets errorText; depth 20 is still accepted.
    EXPECT_FALSE(item->Prepare(renderer, diagram, 21, true));
    EXPECT_EQ(item->errorText, "initial item count overflow 21");
    // ditherCell is set before the accepted call, so the label's borderMode can be checked against
    // it.
    diagram.ditherCell = 3;
    EXPECT_TRUE(item->Prepare(renderer, diagram, 20, true));
    EXPECT_EQ(item->label.borderMode, 3);  // labels follow the diagram's dither cell
}

TEST_F(MultipointPrepareTest, SmoothCurvesHaveFiftyStepsPerSegment)
{
    // Four points give three segments of 50 steps, 150 points; the run starts one step past the
    // first input and ends on the last.
    auto item = MakeItem(0, {{0.1, 0.1}, {0.2, 0.3}, {0.4, 0.35}, {0.5, 0.1}});
    item->curved = true;
    ASSERT_TRUE(Prepare(*item));
    ASSERT_EQ(item->polylines.size(), 1U);
    EXPECT_EQ(item->polylines[0].Count(), 150);
    EXPECT_EQ(item->polylines[0].builderCount, 50);
    EXPECT_GT(item->polylines[0].points[0].x, 0.1);  // one step after the first point
    EXPECT_NEAR(item->polylines[0].points.back().x, 0.5, 1e-12);

    // Closing adds a fourth segment back to the first point: 200 points, ending at (0.1, 0.1).
    item->closed = true;
    ASSERT_TRUE(Prepare(*item));
    ASSERT_EQ(item->polylines[0].Count(), 200);
    EXPECT_NEAR(item->polylines[0].points.back().x, 0.1, 1e-12);
    EXPECT_NEAR(item->polylines[0].points.back().y, 0.1, 1e-12);

    // Two points stay straight.
    auto pair = MakeItem(0, {{0.1, 0.1}, {0.2, 0.3}});
    pair->curved = true;
    ASSERT_TRUE(Prepare(*pair));
    EXPECT_EQ(pair->polylines[0].Count(), 2);
}

TEST_F(MultipointPrepareTest, RunsInALabAreaAreSubdivided)
{
    auto item = MakeItem(3, {{20.0, 21.0, 22.0}, {30.0, 40.0, 50.0}, {60.0, 50.0, 40.0}});
    item->closed = true;
    SetArea(5);
    // In an L*a*b* area each segment is split into builderCount 100 steps; closed, the three
    // segments give 3 × 100 + 1 = 301 points, with equal first and last points.
    ASSERT_TRUE(Prepare(*item));
    ASSERT_EQ(item->polylines.size(), 1U);
    const value2DPointArray& run = item->polylines[0];
    EXPECT_EQ(run.builderCount, 100);
    ASSERT_EQ(run.Count(), 301);
    // The closed run starts and ends on its first point.
    EXPECT_NEAR(run.points.front().x, run.points.back().x, 1e-9);
    EXPECT_NEAR(run.points.front().y, run.points.back().y, 1e-9);

    item->closed = false;
    ASSERT_TRUE(Prepare(*item));
    // Open, the two segments give 2 × 100 + 1 = 201.
    EXPECT_EQ(item->polylines[0].builderCount, 250 > 100 ? 100 : 250);
    EXPECT_EQ(item->polylines[0].Count(), 201);

    // Two-component points are not lifted into an L*a*b* area without luminance.
    auto flat = MakeItem(0, {{0.3, 0.3}, {0.4, 0.4}});
    // With lifting off, x, y points without luminance cannot be placed in the L*a*b* area, so no
    // runs are built.
    renderer.SetLift(false);
    Prepare(*flat);
    EXPECT_TRUE(flat->polylines.empty());
}

TEST_F(MultipointPrepareTest, OutlinesOfRunsInColourValues)
{
    auto item = MakeItem(0, {{0.2, 0.3}, {0.2, 0.3}, {0.4, 0.4}, {0.2, 0.3}, {0.0, 0.0}, {0.5, 0.4}});
    // The runs are 0–3 and the single point at 5, since index 4 is null.
    ASSERT_TRUE(Prepare(*item));
    int type = -1;
    // The type is reported as 3, with one chain per run; with the flag true, the repeat at index 1
    // and the closing repeat at index 3 are dropped, and each entry's two values keep the ratio x
    // / y.
    auto chains = item->BuildValueOutline(renderer, diagram, type, true);
    EXPECT_EQ(type, 3);
    ASSERT_EQ(chains.size(), 2U);
    ASSERT_EQ(chains[0].size(), 2U);  // the repeated point and the closing point are left out
    EXPECT_NEAR(chains[0][0].first / chains[0][0].second, 0.2 / 0.3, 1e-12);
    // Without the flag all four points of the first run remain.
    EXPECT_EQ(item->BuildValueOutline(renderer, diagram, type, false)[0].size(), 4U);

    // L*a*b* values of the item's own white stay L*a*b*.
    auto lab = MakeItem(3, {{20.0, 21.0, 22.0}, {30.0, 40.0, 50.0}});
    lab->xyzStdValApply = XyzStdValApply::DValue;
    SetArea(5);
    // Prepared in area 5 with its own standard white, the item is reported as type 5, and its
    // entries are its L*a*b* values.
    ASSERT_TRUE(Prepare(*lab));
    chains = lab->BuildValueOutline(renderer, diagram, type, true);
    EXPECT_EQ(type, 5);
    ASSERT_EQ(chains.size(), 1U);
    EXPECT_EQ(chains[0][1].first, lab->points[1].s[0]);

    // The plane outline: one chain per run of more than two points.
    auto plane = item->BuildOutline();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->Count(), 1);
}

TEST_F(MultipointPrepareTest, TotalAreaSumsTheRuns)
{
    // Two triangles split by the null at index 3: 0.5 × 0.5 × 0.5 = 0.125 and 0.5 × 0.2 × 0.2 =
    // 0.02.
    auto item = MakeItem(0, {{0.0, 0.5}, {0.5, 0.5}, {0.5, 1.0}, {0.0, 0.0}, {0.1, 0.1}, {0.3, 0.1}, {0.3, 0.3}});
    ASSERT_TRUE(Prepare(*item));
    bool valid = false;
    EXPECT_NEAR(item->GetTotalArea(valid), 0.125 + 0.02, 1e-12);
    EXPECT_TRUE(valid);
    // With canPaintArea off the area is 0 and is marked invalid.
    item->canPaintArea = false;
    EXPECT_EQ(item->GetTotalArea(valid), 0.0);
    EXPECT_FALSE(valid);
}

}  // namespace
}  // namespace Brisol::testing_multipoint
