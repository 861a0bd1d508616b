// The CIEDE2000 test pairs through the whole program: a data file holding a Color Difference item
// that pairs two L*a*b* Multipoint items is summarised by "DT_TEXT_ST" and every dE2000 of the
// published table comes back in the CSV.
#include <gtest/gtest.h>


#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>


#include "app/batch/CommandLineRun.h"
#include "core/ScaleType.h"
#include "items/DifferencePlotData.h"
#include "items/Multipoint_PlotData.h"
#include "model/ChromaticityFigure.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

// A number cell read in the "C" notation; NaN when the cell is not a whole number.
double Number(const std::string& cell)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return error == std::errc() && end == cell.data() + cell.size() ? value : std::nan("");
}

struct SharmaTable {
    std::vector<ColorTriple> references;
    std::vector<ColorTriple> samples;
    std::vector<double> dE2000;
};

SharmaTable ReadSharmaTable()
{
    SharmaTable table;
    std::ifstream csv(VELKORA_TEST_DATA_DIR "/ciede2000_sharma2005.csv");
    std::string line;
    std::getline(csv, line);  // the header
    while (std::getline(csv, line)) {
        std::vector<double> cells;
        std::istringstream row(line);
        std::string cell;
        while (std::getline(row, cell, ',')) {
            cells.push_back(Number(cell));
        }
        if (cells.size() != 21U) {
            ADD_FAILURE() << "malformed row: " << line;
            continue;
        }
        table.references.push_back({cells[1], cells[2], cells[3]});
        table.samples.push_back({cells[4], cells[5], cells[6]});
        table.dE2000.push_back(cells[20]);
    }
    return table;
}

// A Multipoint item of L*a*b* input whose values stay as they are in an L*a*b* area.
std::unique_ptr<Multipoint_PlotData> LabItem(const std::string& name, const std::vector<ColorTriple>& values)
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->name = name;
    item->scaleType = kScaleLab;
    item->ResetNullValues();
    item->dataForm = MultipointDataForm::Point3D;
    item->relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
    for (const ColorTriple& v : values) {
        MultipointPoint p;
        p.s[0] = v.first;
        p.s[1] = v.second;
        p.s[2] = v.third;
        item->InsertPoint(item->StoredCount(), p);
    }
    return item;
}

// The cells of the CSV rows that hold a pair: an empty first cell, then the pair number.
std::vector<std::vector<std::string>> PairRows(const std::string& csv)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::vector<std::string> cells;
        std::istringstream row(line);
        std::string cell;
        while (std::getline(row, cell, ',')) {
            cells.push_back(cell);
        }
        if (cells.size() > 1 && cells[0].empty() && !cells[1].empty() &&
            cells[1].find_first_not_of("0123456789") == std::string::npos) {
            rows.push_back(cells);
        }
    }
    return rows;
}

// A diagram with an L*a*b* area in front and two L*a*b* items of the table's pairs; answers a
// Color Difference item that pairs them, for the caller to set up and append.
std::unique_ptr<Difference_PlotData> PairsDiagram(ChromaticityFigure& diagram, const SharmaTable& table)
{
    diagram.InsertGraphArea();
    diagram.areas.front().scaleType = kScaleLab;
    diagram.AppendItem(LabItem("reference", table.references), true);
    diagram.AppendItem(LabItem("sample", table.samples), true);
    auto difference = std::make_unique<Difference_PlotData>();
    difference->referenceId = diagram.items[0]->staticId;
    difference->sampleId = diagram.items[1]->staticId;
    return difference;
}

struct JobResult {
    int exitCode = -1;
    std::string csv;
    std::string errors;
};

// Saves the diagram and summarises one item of one area by "DT_TEXT_ST" with the built program, in
// the given locale.
JobResult RunSummaryJob(const ChromaticityFigure& diagram, int areaNumber, int itemId, const char* locale)
{
    const velkora_test::TempFolder dir;
    const fs::path data = dir.Path() / "pairs.vkd";
    const fs::path out = dir.Path() / "out.csv";
    JobResult result;
    if (!diagram.SaveText(data.string(), nullptr, false)) {
        ADD_FAILURE() << "the diagram could not be saved";
        return result;
    }
    const velkora_test::RunResult run = velkora_test::RunProgram(
        velkora_test::BuiltProgram(),
        {data.string(), "DT_TEXT_ST", std::to_string(areaNumber), out.string(), std::to_string(itemId)}, dir.Path(),
        {}, locale);
    result.exitCode = run.exitCode;
    result.errors = run.errors;
    result.csv = velkora_test::ReadFileBytes(out);
    return result;
}

TEST(ColorDifferenceJob, ReportsEverySharmaDe2000)
{
    const SharmaTable table = ReadSharmaTable();
    ASSERT_EQ(table.dE2000.size(), 34U);

    ChromaticityFigure diagram;
    auto difference = PairsDiagram(diagram, table);
    // The dE2000 column follows the columns of the enabled equations listed before it.
    std::size_t column = 8;  // empty cell, pair number, L*a*b* of both colours
    bool found = false;
    for (ColorDiffEquation& equation : difference->equations) {
        if (equation.kind == ColorDiffKind::CIE1976Lab_dE2000) {
            equation.enabled = true;
            found = true;
            break;
        }
        if (equation.enabled && equation.kind != ColorDiffKind::AdamsNickerson) {
            ++column;
        }
    }
    ASSERT_TRUE(found);
    ASSERT_TRUE(diagram.AppendItem(std::move(difference), true));
    const int differenceId = diagram.items[2]->staticId;

    // The L*a*b* area is the first one, numbered from the last: area number = area count. The job
    // runs in the C locale and once more in one with a decimal comma; the two summaries are equal.
    const JobResult comma = RunSummaryJob(diagram, diagram.AreaCount(), differenceId, "de_DE.UTF-8");
    const JobResult plain = RunSummaryJob(diagram, diagram.AreaCount(), differenceId, "C");
    ASSERT_EQ(plain.exitCode, 0) << plain.errors;
    ASSERT_EQ(comma.exitCode, 0) << comma.errors;
    EXPECT_EQ(comma.csv, plain.csv);
    const std::string& csv = plain.csv;
    const auto rows = PairRows(csv);
    ASSERT_EQ(rows.size(), 34U) << csv;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][1], std::to_string(i + 1));
        ASSERT_GT(rows[i].size(), column) << csv;
        EXPECT_NEAR(Number(rows[i][column]), table.dE2000[i], 1e-4) << "pair " << i + 1;
    }
}

// Summarised in an area where it cannot be prepared, the item's failure line still names a reason.
TEST(ColorDifferenceJob, AFailureInAnotherAreaNamesItsReason)
{
    const SharmaTable table = ReadSharmaTable();
    ChromaticityFigure diagram;
    auto difference = PairsDiagram(diagram, table);
    ASSERT_TRUE(diagram.AppendItem(std::move(difference), true));
    const int differenceId = diagram.items[2]->staticId;

    // Areas are numbered from the last: the CIE 1931 x,y area is the last but two.
    const int xyArea = 3;
    ASSERT_EQ(diagram.areas[static_cast<std::size_t>(diagram.AreaCount() - xyArea)].scaleType, 0);
    const JobResult result = RunSummaryJob(diagram, xyArea, differenceId, "C");
    EXPECT_EQ(result.exitCode, kExitItemNotSummed) << result.errors;
    const std::size_t error = result.csv.find("error of item");
    ASSERT_NE(error, std::string::npos) << result.csv;
    const std::size_t message = result.csv.find("message:", error);
    ASSERT_NE(message, std::string::npos) << result.csv;
    const std::size_t end = result.csv.find_first_of("\r\n", message);
    const std::string reason = result.csv.substr(message + 8, end - message - 8);
    EXPECT_NE(reason.find_first_not_of(" ,\t"), std::string::npos) << result.csv;
    EXPECT_NE(result.errors.find(reason.substr(reason.find_first_not_of(" ,\t"))), std::string::npos) << result.errors;
}

}  // namespace
}  // namespace Brisol
