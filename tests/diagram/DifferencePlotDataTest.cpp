#include "items/DifferencePlotData.h"

#include <fstream>
#include <sstream>

#include "MultipointTestSupport.h"
#include "model/ChromaDataSummaryConv.h"

namespace Brisol::testing_multipoint {
namespace {

class DifferenceTest : public MultipointFixture {
protected:
    void SetUp() override
    {
        MultipointFixture::SetUp();
        diagram.significantDigits = 10;
    }

    // Appends an item with the next static id and answers it.
    template <typename Item>
    Item& Add(std::unique_ptr<Item> item)
    {
        Item& added = *item;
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

    Difference_PlotData& AddDifference(int reference, int sample)
    {
        auto item = std::make_unique<Difference_PlotData>();
        item->referenceId = reference;
        item->sampleId = sample;
        return Add(std::move(item));
    }

    std::string Summary(Difference_PlotData& item)
    {
        ChromaDataSummaryConv context;
        context.diagram = &diagram;
        context.numberByStaticId = true;
        context.componentNames[0] = "L*";
        context.componentNames[1] = "a*";
        context.componentNames[2] = "b*";
        std::string text;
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
            if (line.size() < 2 || line[0] != '\t' || line[1] < '0' || line[1] > '9') {
                continue;
            }
            std::vector<double> numbers;
            std::istringstream cells(line);
            std::string cell;
            while (std::getline(cells, cell, '\t')) {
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
        return {item.points[static_cast<std::size_t>(3 * k)].s[0], item.points[static_cast<std::size_t>(3 * k + 1)].s[0]};
    }
};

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
    EXPECT_NEAR(rows[0][7], 5.0, 1e-9);
    EXPECT_NEAR(rows[0][9], 5.0, 1e-9);
    EXPECT_NE(summary.find("\t1: dE*ab\t2: dE00\t3: dE94\t4: CMC\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\tbase: as is input L*a*b* vale\ttarget: as is input L*a*b* vale"), std::string::npos);
}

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
    item.equations[2].p[1] = 0.0;  // KC
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    const auto rows = PairRows(Summary(item));
    ASSERT_EQ(rows.size(), 1U);
    ASSERT_EQ(rows[0].size(), 11U);
    EXPECT_EQ(rows[0][9], -1.0);  // the third equation, dE94
    EXPECT_NEAR(rows[0][7], 5.0, 1e-9);
}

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
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item.workingScaleType, 5);
    EXPECT_EQ(item.polylines.size(), 3U);
}

TEST_F(DifferenceTest, OneItemPairsConsecutivePoints)
{
    SetArea(5);
    const int only = AddLab({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}).staticId;
    Difference_PlotData& item = AddDifference(only, -1);
    item.oneItem = true;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true)) << item.errorText;
    ASSERT_EQ(item.StoredCount(), 9);
    EXPECT_EQ(FirstValues(item, 0), (std::pair<double, double>{1, 2}));
    EXPECT_EQ(FirstValues(item, 1), (std::pair<double, double>{3, 4}));
    EXPECT_EQ(FirstValues(item, 2), (std::pair<double, double>{5, 1}));
    EXPECT_NE(Summary(item).find("\t\tColor Data :\tNo."), std::string::npos);
}

TEST_F(DifferenceTest, OneItemTwoOddRunsStoreEveryPair)
{
    SetArea(5);
    auto runs = MakeItem(5, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {-1, -1, -1}, {11, 0, 0}, {12, 0, 0}, {13, 0, 0}});
    runs->relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
    const int only = Add(std::move(runs)).staticId;
    Difference_PlotData& item = AddDifference(only, -1);
    item.oneItem = true;
    item.referenceFirst = false;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true)) << item.errorText;
    ASSERT_EQ(item.StoredCount(), 12);
    EXPECT_EQ(FirstValues(item, 1), (std::pair<double, double>{1, 3}));
    EXPECT_EQ(FirstValues(item, 3), (std::pair<double, double>{11, 13}));
}

TEST_F(DifferenceTest, MissingOrSelfReferenceFails)
{
    SetArea(5);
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

    EXPECT_FALSE(item.Prepare(renderer, diagram, 21, true));
    EXPECT_EQ(item.errorText, "initial item count overflow 21");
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
    EXPECT_EQ(out.rfind(" 4  9  1  1\n\t\tCIE1976Lab_dEab\t1\n", 0), 0U) << out;
    QoTextFile file(out, QoTextFile::kMemoryText);
    Difference_PlotData read;
    ASSERT_TRUE(read.ReadBody(file));
    EXPECT_EQ(read.referenceId, 4);
    EXPECT_EQ(read.sampleId, 9);
    EXPECT_TRUE(read.oneItem);
    EXPECT_EQ(read.equations, item.equations);
}

TEST_F(DifferenceTest, SharmaPairsReportedToTheFourthDecimal)
{
    std::ifstream csv(VELKORA_TEST_DATA_DIR "/ciede2000_sharma2005.csv");
    ASSERT_TRUE(csv);
    std::string line;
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
        EXPECT_NEAR(rows[i][8], expected[i], 1e-4) << "pair " << i + 1;
    }
}

}  // namespace
}  // namespace Brisol::testing_multipoint
