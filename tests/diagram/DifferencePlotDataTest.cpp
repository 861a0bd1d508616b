/*
 * Tests the difference item, which pairs a reference item's colours with a sample item's colours
 * and reports colour differences. Each test builds a diagram through the fixture helpers: L*a*b*,
 * tristimulus or RGBW items first, then a difference item that names two of them by static id. It
 * then runs Prepare and checks the stored points, the arrows in polylines and the tab-separated
 * pair rows that PairRows reads from WriteSummary. Prepare has to succeed before Summary is read,
 * because the summary is built from the pairs that Prepare stored. Further tests cover reference
 * checks, error texts, a WriteBody/ReadBody round trip and CIEDE2000 values taken from a CSV file.
 */
#include "items/DifferencePlotData.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "MultipointTestSupport.h"
#include "items/RGBW_Item.h"
#include "model/ChromaDataSummaryConv.h"

namespace Brisol::testing_multipoint {
namespace {

// Fixture whose helpers give every added item the next static id, so tests can wire difference
// items to earlier items by id.
class DifferenceTest : public MultipointFixture {
protected:
    void SetUp() override
    {
        MultipointFixture::SetUp();
        // Ten significant digits keep the printed summary numbers precise enough for the 1e-6 and
        // 1e-9 tolerances that PairRows results are checked against.
        diagram.significantDigits = 10;
    }

    // Appends an item with the next static id and answers it.
    template <typename Item>
    Item& Add(std::unique_ptr<Item> item)
    {
        // The reference is taken before the move, because item is null afterwards; the object
        // itself stays put on the heap and is owned by diagram.items.
        Item& added = *item;
        // Ids are 1-based in insertion order, so the first item added to a diagram is "No.1" in
        // summaries.
        item->staticId = static_cast<int>(diagram.items.size()) + 1;
        diagram.items.push_back(std::move(item));
        return added;
    }

    // An L*a*b* Multipoint item whose values stay L*a*b* in an L*a*b* area.
    Multipoint_PlotData& AddLab(std::initializer_list<std::initializer_list<double>> values)
    {
        auto item = MakeItem(5, values);
        item->relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
        return Add(std::move(item));
    }

    Multipoint_PlotData& AddLab(const std::vector<ColorTriple>& values)
    {
        // Starts empty and appends each triple at the current end, so a vector of any length, such
        // as the 34 CSV rows, keeps its order.
        auto item = MakeItem(5, {});
        item->relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
        for (const ColorTriple& v : values) {
            MultipointPoint p;
            p.s[0] = v.first;
            p.s[1] = v.second;
            p.s[2] = v.third;
            item->InsertPoint(item->StoredCount(), p);
        }
        return Add(std::move(item));
    }

    // An RGBW item of R, G, B, W (and K) triples in input system `type`.
    RGBW_PlotData& AddRgbw(int type, const std::vector<ColorTriple>& points)
    {
        auto item = std::make_unique<RGBW_PlotData>();
        // The input system of the triples, for example 5 for L*a*b* or 3 for tristimulus values as
        // used below; the triples are written by index, in R, G, B, W, K order.
        item->scaleType = type;
        for (std::size_t i = 0; i < points.size(); ++i) {
            item->triples[i] = points[i];
        }
        return Add(std::move(item));
    }

    Difference_PlotData& AddDifference(int reference, int sample)
    {
        auto item = std::make_unique<Difference_PlotData>();
        // Both ids are static ids of earlier items; the one-item tests pass -1 as the sample.
        item->referenceId = reference;
        item->sampleId = sample;
        return Add(std::move(item));
    }

    std::string Summary(Difference_PlotData& item)
    {
        ChromaDataSummaryConv context;
        context.diagram = &diagram;
        // Numbering by static id makes the summary name items "No.<id>", which the reference-label
        // check relies on.
        context.numberByStaticId = true;
        context.componentNames[0] = "L*";
        context.componentNames[1] = "a*";
        context.componentNames[2] = "b*";
        std::string text;
        // A failed write is reported, but the partial text is still returned so the caller's
        // assertions can print it.
        EXPECT_TRUE(item.WriteSummary(context, renderer, text));
        return text;
    }

    // The numbers of the pair rows ("\t<P>\t..." lines) of a summary.
    static std::vector<std::vector<double>> PairRows(const std::string& summary)
    {
        std::vector<std::vector<double>> rows;
        std::istringstream lines(summary);
        std::string line;
        while (std::getline(lines, line)) {
            // Only lines of a tab followed by a digit are pair rows; header and label lines are
            // skipped. std::stod throws on a non-numeric cell, so every cell of a pair row must be
            // a number.
            if (line.size() < 2 || line[0] != '\t' || line[1] < '0' || line[1] > '9') {
                continue;
            }
            std::vector<double> numbers;
            std::istringstream cells(line);
            std::string cell;
            while (std::getline(cells, cell, '\t')) {
                // The leading tab yields an empty first cell, which is skipped, so numbers[0] is
                // the pair number P.
                if (!cell.empty()) {
                    numbers.push_back(std::stod(cell));
                }
            }
            rows.push_back(numbers);
        }
        return rows;
    }

    // The reference and sample values of stored pair k.
    static std::pair<double, double> FirstValues(const Difference_PlotData& item, int k)
    {
        // Stored points come in strides of three per pair: 3k is the reference, 3k+1 is the
        // sample. Only the first component is returned, for example L* in an L*a*b* item.
        return {item.points[static_cast<std::size_t>(3 * k)].s[0], item.points[static_cast<std::size_t>(3 * k + 1)].s[0]};
    }
};

// (50, 0, 0) against (50, 3, 4) gives dE*ab = sqrt(3^2 + 4^2) = 5. With C1 = 0, SC = SH = 1, so
// dE94 is also 5.
TEST_F(DifferenceTest, GreyAgainstChromaticInALabArea)
{
    SetArea(5);
    const int reference = AddLab({{50, 0, 0}}).staticId;
    const int sample = AddLab({{50, 3, 4}}).staticId;
    Difference_PlotData& item = AddDifference(reference, sample);
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true)) << item.errorText;
    EXPECT_EQ(item.workingScaleType, 5);
    const std::string summary = Summary(item);
    const auto rows = PairRows(summary);
    ASSERT_EQ(rows.size(), 1U) << summary;
    // P, L1 a1 b1, L2 a2 b2, then dE*ab, dE00, dE94, CMC in the default order.
    ASSERT_EQ(rows[0].size(), 11U) << summary;
    // Column 7 is dE*ab and column 9 is dE94, after P and the six component values.
    EXPECT_NEAR(rows[0][7], 5.0, 1e-9);
    EXPECT_NEAR(rows[0][9], 5.0, 1e-9);
    EXPECT_NE(summary.find("\t1: dE*ab\t2: dE00\t3: dE94\t4: CMC\n"), std::string::npos) << summary;
    // The summary states how base and target values were taken; the text is matched exactly as
    // printed.
    EXPECT_NE(summary.find("\tbase: as is input L*a*b* vale\ttarget: as is input L*a*b* vale"), std::string::npos);
}

// A reference at L* 0 must not be dropped: it still forms one pair, and one arrow starts from
// input 0.
TEST_F(DifferenceTest, BlackColourStaysAPairMember)
{
    SetArea(5);
    const int reference = AddLab({{0, 0, 0}}).staticId;
    const int sample = AddLab({{0, 3, 4}}).staticId;
    Difference_PlotData& item = AddDifference(reference, sample);
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    ASSERT_EQ(item.polylines.size(), 1U);
    EXPECT_EQ(item.polylines[0].firstInput, 0);  // the arrow starts at the black reference
}

TEST_F(DifferenceTest, ZeroWeightShowsMinusOneInTheDe94Column)
{
    SetArea(5);
    const int reference = AddLab({{50, 0, 0}}).staticId;
    const int sample = AddLab({{50, 3, 4}}).staticId;
    Difference_PlotData& item = AddDifference(reference, sample);
    // equations[2] is dE94; setting its second parameter to zero makes that column print -1, while
    // dE*ab is still computed as 5.
    item.equations[2].p[1] = 0.0;  // KC
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    const auto rows = PairRows(Summary(item));
    ASSERT_EQ(rows.size(), 1U);
    ASSERT_EQ(rows[0].size(), 11U);
    EXPECT_EQ(rows[0][9], -1.0);  // the third equation, dE94
    EXPECT_NEAR(rows[0][7], 5.0, 1e-9);
}

// Five references against three samples give three pairs (nine stored points); pair 2 pairs the 30
// reference with the 31 sample.
TEST_F(DifferenceTest, FiveReferencePointsAgainstThreeSamplePoints)
{
    SetArea(5);
    const int reference = AddLab({{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}, {50, 0, 0}}).staticId;
    const int sample = AddLab({{11, 1, 1}, {21, 1, 1}, {31, 1, 1}}).staticId;
    Difference_PlotData& item = AddDifference(reference, sample);
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true)) << item.errorText;
    ASSERT_EQ(item.StoredCount(), 9);
    EXPECT_EQ(FirstValues(item, 2), (std::pair<double, double>{30, 31}));
    EXPECT_EQ(item.polylines.size(), 3U);  // three arrows
    EXPECT_EQ(PairRows(Summary(item)).size(), 3U);

    // A later preparation keeps the pairs in the system they were stored in.
    ASSERT_TRUE(item.geometryKept);
    // The second Prepare reuses the kept geometry: the working system stays 5 and the three arrows
    // remain.
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item.workingScaleType, 5);
    EXPECT_EQ(item.polylines.size(), 3U);
}

TEST_F(DifferenceTest, OneItemPairsConsecutivePoints)
{
    SetArea(5);
    const int only = AddLab({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}).staticId;
    // In one-item mode a single item supplies both sides, so the sample id is -1.
    Difference_PlotData& item = AddDifference(only, -1);
    item.oneItem = true;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true)) << item.errorText;
    ASSERT_EQ(item.StoredCount(), 9);
    EXPECT_EQ(FirstValues(item, 0), (std::pair<double, double>{1, 2}));
    EXPECT_EQ(FirstValues(item, 1), (std::pair<double, double>{3, 4}));
    // Consecutive points pair up, (1,2) and (3,4); the odd fifth point pairs with the first,
    // giving (5,1).
    EXPECT_EQ(FirstValues(item, 2), (std::pair<double, double>{5, 1}));
    // In one-item mode the summary labels the item "Color Data" rather than "Reference".
    EXPECT_NE(Summary(item).find("\t\tColor Data :\tNo."), std::string::npos);
}

TEST_F(DifferenceTest, OneItemTwoOddRunsStoreEveryPair)
{
    SetArea(5);
    // The {-1, -1, -1} point divides the item into two runs of three points each.
    auto runs = MakeItem(5, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {-1, -1, -1}, {11, 0, 0}, {12, 0, 0}, {13, 0, 0}});
    runs->relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
    const int only = Add(std::move(runs)).staticId;
    Difference_PlotData& item = AddDifference(only, -1);
    item.oneItem = true;
    item.referenceFirst = false;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true)) << item.errorText;
    // Twelve stored points are four pairs, two from each odd-length run; with referenceFirst
    // false, pair 1 is (1, 3) and pair 3 is (11, 13).
    ASSERT_EQ(item.StoredCount(), 12);
    EXPECT_EQ(FirstValues(item, 1), (std::pair<double, double>{1, 3}));
    EXPECT_EQ(FirstValues(item, 3), (std::pair<double, double>{11, 13}));
}

TEST_F(DifferenceTest, MissingOrSelfReferenceFails)
{
    SetArea(5);
    // Ids 77 and 78 match no item, so Prepare fails and sets the object-level error text.
    Difference_PlotData& missing = AddDifference(77, 78);
    EXPECT_FALSE(missing.Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(missing.objectErrorText, "Difference Object Error");

    const int reference = AddLab({{50, 0, 0}}).staticId;
    Difference_PlotData& item = AddDifference(reference, reference);
    std::vector<int> visited;
    EXPECT_FALSE(item.CheckReferences(diagram, visited));  // both branches share the visited list
    item.oneItem = true;
    visited.clear();
    EXPECT_TRUE(item.CheckReferences(diagram, visited));

    // Prepare rejects 21 as its third argument and reports the number in errorText.
    EXPECT_FALSE(item.Prepare(renderer, diagram, 21, true));
    EXPECT_EQ(item.errorText, "initial item count overflow 21");
}

TEST_F(DifferenceTest, RgbwReferenceAgainstALongerSampleInALabArea)
{
    SetArea(5);
    // Four L*a*b* primaries: red, green, blue and a grey white at L* 100.
    RGBW_PlotData& rgbw = AddRgbw(5, {{50, 60, 40}, {70, -50, 50}, {30, 20, -60}, {100, 0, 0}});
    rgbw.relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
    // Six sample colours; pair count follows the sample here, so the reference list repeats from
    // its start.
    const int sample =
        AddLab({{55, 60, 40}, {65, -50, 50}, {30, 23, -56}, {100, 3, 4}, {50, 60, 40}, {45, 60, 40}}).staticId;
    Difference_PlotData& item = AddDifference(rgbw.staticId, sample);
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true)) << item.errorText;
    EXPECT_EQ(item.referenceOutlineType, 5);
    EXPECT_EQ(item.workingScaleType, 5);
    // Four primaries against six sample colours: the last two pair with the red primary again.
    ASSERT_EQ(item.StoredCount(), 18);
    EXPECT_EQ(FirstValues(item, 3), (std::pair<double, double>{100, 100}));
    EXPECT_EQ(FirstValues(item, 4), (std::pair<double, double>{50, 50}));
    EXPECT_EQ(FirstValues(item, 5), (std::pair<double, double>{50, 45}));

    const std::string summary = Summary(item);
    // The RGBW item was added first, so the summary names it "No.1".
    EXPECT_NE(summary.find("\t\tReference :\tNo.1\t"), std::string::npos) << summary;
    const auto rows = PairRows(summary);
    ASSERT_EQ(rows.size(), 6U) << summary;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 11U) << summary;
    }
    // Columns: P, L1 a1 b1, L2 a2 b2, dE*ab, dE00, dE94, CMC. Only the lightness differs in pairs
    // 1, 2 and 6, so dE00 = |dL| / SL with SL = 1 + 0.015 (Lm - 50)^2 / sqrt(20 + (Lm - 50)^2):
    // Lm 52.5 and 47.5 give 5 / 1.0182983 = 4.9101534, Lm 67.5 gives 5 / 1.2543262 = 3.9862021;
    // dE94 = |dL| = 5 and CMC = |dL| / SL with SL = 0.040975 L1 / (1 + 0.01765 L1) of the reference:
    // L1 50 gives 4.5942648, L1 70 gives 3.8969755.
    const double expected[6][4] = {{5, 4.9101534, 5, 4.5942648},
                                   {5, 3.9862021, 5, 3.8969755},
                                   // a*, b* change by (3, 4) at C1 = sqrt(4000) = 63.245553, C2 = sqrt(3665):
                                   // dC = 2.7063098, dH^2 = 25 - dC^2, SC = 3.8460499, SH = 1.9486833.
                                   {5, -1, 2.2693417, -1},
                                   // Against the grey white: C1 = 0, so SC = SH = 1 and dE94 = dE*ab.
                                   {5, -1, 5, -1},
                                   {0, 0, 0, 0},
                                   {5, 4.9101534, 5, 4.5942648}};
    // P is 1-based. Only entries of 0 or more are compared; -1 marks a value this test leaves
    // unchecked.
    for (std::size_t p = 0; p < 6; ++p) {
        EXPECT_EQ(rows[p][0], static_cast<double>(p + 1));
        for (std::size_t e = 0; e < 4; ++e) {
            if (expected[p][e] >= 0) {
                EXPECT_NEAR(rows[p][7 + e], expected[p][e], 1e-6) << "pair " << p + 1 << " column " << e;
            }
        }
    }
    EXPECT_EQ(rows[2][1], 30);  // the blue primary ...
    EXPECT_EQ(rows[2][5], 23);  // ... against the third sample colour
}

TEST_F(DifferenceTest, RgbwTristimulusReferenceWithBlackInAChromaticityArea)
{
    // Area 0 is a chromaticity area, so pair rows carry x, y pairs and a distance instead of the
    // four differences.
    SetArea(0);
    // A fifth triple, passed as K, which the reference colours below carry.
    const ColorTriple k{1, 1, 1};
    RGBW_PlotData& rgbw =
        AddRgbw(3, {{41.24, 21.26, 1.93}, {35.76, 71.52, 11.92}, {18.05, 7.22, 95.05}, {95.05, 100, 108.9}, k});
    auto sampleItem = MakeItem(3, {{20, 20, 20}, {30, 40, 30}, {10, 10, 50}});
    const int sample = Add(std::move(sampleItem)).staticId;
    Difference_PlotData& item = AddDifference(rgbw.staticId, sample);
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true)) << item.errorText;
    EXPECT_EQ(item.referenceOutlineType, 3);
    EXPECT_EQ(item.sampleOutlineType, 3);
    // Five RGBW triples but only three sample colours, so only R, G and B form pairs.
    ASSERT_EQ(item.StoredCount(), 9);  // three pairs: R, G and B (the white has no partner)
    // The reference colours carry the black.
    EXPECT_EQ(item.points[0].s[0], 42.24);
    // points[3] is pair 1's reference, green: Y 71.52 + 1 = 72.52.
    EXPECT_EQ(item.points[3].s[1], 72.52);
    // points[7] is pair 2's sample (3·2+1), whose Z stays 50: only the reference side carries the
    // black.
    EXPECT_EQ(item.points[7].s[2], 50.0);

    const auto rows = PairRows(Summary(item));
    ASSERT_EQ(rows.size(), 3U);
    // P, x1, y1, x2, y2 and the distance: R + K = (42.24, 22.26, 2.93) has x = 42.24 / 67.43 =
    // 0.62642740, y = 22.26 / 67.43 = 0.33012012; the grey sample is (1/3, 1/3).
    ASSERT_EQ(rows[0].size(), 6U);
    EXPECT_NEAR(rows[0][1], 0.62642740, 1e-8);
    EXPECT_NEAR(rows[0][2], 0.33012012, 1e-8);
    EXPECT_NEAR(rows[0][3], 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(rows[0][4], 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(rows[0][5], std::hypot(0.62642740 - 1.0 / 3.0, 0.33012012 - 1.0 / 3.0), 1e-8);
    // B + K = (19.05, 8.22, 96.05): x = 19.05 / 123.32 = 0.15447616 against (1/7, 1/7).
    EXPECT_NEAR(rows[2][1], 0.15447616, 1e-8);
    // Sample (10, 10, 50) sums to 70, so x = 10 / 70 = 1/7.
    EXPECT_NEAR(rows[2][3], 1.0 / 7.0, 1e-9);
}

TEST_F(DifferenceTest, RgbwLabReferenceAndTristimulusSampleMeetInXyz)
{
    SetArea(5);
    RGBW_PlotData& rgbw = AddRgbw(5, {{50, 0, 0}});
    rgbw.relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
    // A grey at half the D65 white in tristimulus system 3.
    const int sample = Add(MakeItem(3, {{95.047 / 2, 50, 108.883 / 2}})).staticId;
    Difference_PlotData& item = AddDifference(rgbw.staticId, sample);
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true)) << item.errorText;
    EXPECT_EQ(item.referenceOutlineType, 5);
    EXPECT_EQ(item.sampleOutlineType, 3);
    // An L*a*b* reference and a tristimulus sample are brought together in tristimulus values.
    EXPECT_EQ(item.workingScaleType, 3);
    // L* 50 against the area's D65 white: Y = 100 ((50 + 16) / 116)^3 = 18.418652.
    ASSERT_EQ(item.StoredCount(), 3);
    EXPECT_NEAR(item.points[0].s[1], 18.418652, 1e-6);
    // For a grey, X = Y · 95.047 / 100, and 18.418652 × 0.95047 = 17.506376.
    EXPECT_NEAR(item.points[0].s[0], 17.506376, 1e-6);
    // Back in L*a*b*: the grey at L* 50 against the grey at half the white, L* = 116 0.5^(1/3) - 16.
    const auto rows = PairRows(Summary(item));
    ASSERT_EQ(rows.size(), 1U);
    ASSERT_EQ(rows[0].size(), 11U);
    EXPECT_NEAR(rows[0][1], 50.0, 1e-9);
    EXPECT_NEAR(rows[0][2], 0.0, 1e-9);
    // L2 = 116 · 0.7937005 − 16 = 76.069261; only L differs, so dE*ab = 76.069261 − 50.
    EXPECT_NEAR(rows[0][4], 76.069261, 1e-6);
    EXPECT_NEAR(rows[0][7], 26.069261, 1e-6);  // dE*ab
}

TEST_F(DifferenceTest, BlockReadsBack)
{
    Difference_PlotData item;
    item.referenceId = 4;
    item.sampleId = 9;
    item.oneItem = true;
    item.equations[1].p = {1.5, 1.25, 1.0, 0.045, 0.015};
    item.equations.push_back({ColorDiffKind::AdamsNickerson, false, {1, 2, 3, 4, 5}, true});
    std::string out;
    item.WriteBody(out);
    // rfind at position 0 checks that the written body starts with this text: the two ids, then
    // the first equation line.
    EXPECT_EQ(out.rfind(" 4  9  1  1\n\t\tCIE1976Lab_dEab\t1\n", 0), 0U) << out;
    // Reads the written text back from memory, with no file on disk.
    QoTextFile file(out, QoTextFile::kMemoryText);
    Difference_PlotData read;
    ASSERT_TRUE(read.ReadBody(file));
    EXPECT_EQ(read.referenceId, 4);
    EXPECT_EQ(read.sampleId, 9);
    EXPECT_TRUE(read.oneItem);
    // The equations must match in full, both the changed parameters of equation 1 and the appended
    // Adams-Nickerson entry.
    EXPECT_EQ(read.equations, item.equations);
}

TEST_F(DifferenceTest, SharmaPairsReportedToTheFourthDecimal)
{
    std::ifstream csv(VELKORA_TEST_DATA_DIR "/ciede2000_sharma2005.csv");
    ASSERT_TRUE(csv);
    std::string line;
    // The first line is a header and is skipped.
    std::getline(csv, line);
    std::vector<ColorTriple> references;
    std::vector<ColorTriple> samples;
    std::vector<double> expected;
    while (std::getline(csv, line)) {
        std::vector<double> cells;
        std::istringstream row(line);
        std::string cell;
        while (std::getline(row, cell, ',')) {
            cells.push_back(std::stod(cell));
        }
        ASSERT_EQ(cells.size(), 21U);
        references.push_back({cells[1], cells[2], cells[3]});
        samples.push_back({cells[4], cells[5], cells[6]});
        // Columns 1–3 are the reference L*a*b*, 4–6 the sample, and 20 the expected dE00.
        expected.push_back(cells[20]);
    }
    ASSERT_EQ(expected.size(), 34U);

    SetArea(5);
    // One run of 34 colours each; the outlines keep repeated colours.
    const int reference = AddLab(references).staticId;
    const int sample = AddLab(samples).staticId;
    Difference_PlotData& item = AddDifference(reference, sample);
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true)) << item.errorText;
    const auto rows = PairRows(Summary(item));
    ASSERT_EQ(rows.size(), 34U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 11U);
        // Column 8 is dE00, the second difference in the default order.
        EXPECT_NEAR(rows[i][8], expected[i], 1e-4) << "pair " << i + 1;
    }
}

}  // namespace
}  // namespace Brisol::testing_multipoint
