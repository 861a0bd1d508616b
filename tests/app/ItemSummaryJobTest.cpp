// The command-line job "DT_TEXT_ST", run as the user runs it: the built program without a display.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/VelkoraRun.h"

namespace {

using namespace velkora_test;

class ItemSummaryJob : public VelkoraRun {
protected:
    static fs::path Golden(const char* file) { return fs::path(VELKORA_SOURCE_DIR) / "tests" / "app" / "golden" / file; }
};

// The summaries must not change with the user's locale: each job runs in the C locale and in one
// with a decimal comma.
const char* const kLocales[] = {"C", "de_DE.UTF-8"};

std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\r\n", start);
        end = end == std::string::npos ? text.size() : end;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST_F(ItemSummaryJob, WritesTheItemSummaryAsCsv)
{
    struct Case {
        const char* example;
        const char* area;
        const char* id;
        const char* golden;
    };
    const Case cases[] = {
        {"rgb-systems-first.vkd", "1", "1", "rgb-systems_area1_id1.csv"},
        {"rgb-systems-first.vkd", "3", "2", "rgb-systems_area3_id2.csv"},
        // The sRGB gamut in the HS plane of the sRGB HSV cylinder: its edges have one channel at 0,
        // so saturation 1, and the outline runs round the unit circle (area just below pi).
        {"rgb-systems-first.vkd", "5", "1", "rgb-systems_area5_id1.csv"},
    };
    for (const Case& c : cases) {
        for (const char* locale : kLocales) {
            const fs::path out = dir_ / "out.csv";
            const RunResult result = Run({TestData(c.example), "DT_TEXT_ST", c.area, out.string(), c.id}, locale);
            EXPECT_EQ(result.exitCode, 0) << c.golden << " " << locale << ": " << result.errors;
            EXPECT_EQ(result.errors, "") << c.golden << " " << locale;
            EXPECT_EQ(ReadFile(out), ReadFile(Golden(c.golden))) << c.golden << " " << locale;
            fs::remove(out);
        }
    }
}

TEST_F(ItemSummaryJob, MeasuredColoursItemWritesItsPointsInEveryArea)
{
    // u',v'; x,y; CIELAB; HSV cylinder.
    for (const char* area : {"1", "3", "4", "5"}) {
        std::string inC;
        for (const char* locale : kLocales) {
            const fs::path out = dir_ / "out.csv";
            const RunResult result = Run({TestData("rgb-systems-first.vkd"), "DT_TEXT_ST", area, out.string(), "3"}, locale);
            EXPECT_EQ(result.exitCode, 0) << area << " " << locale << ": " << result.errors;
            EXPECT_EQ(result.errors, "") << area << " " << locale;
            const std::string csv = ReadFile(out);
            // The header of the input and CCT columns, then one line per patch in file order (the
            // input X, Y, Z of the first and the last measured patch), then the run's area line.
            const std::vector<std::string> lines = SplitCrLf(csv);
            ASSERT_GE(lines.size(), 8U) << area << ": " << csv;
            EXPECT_EQ(lines[0], ",,X,Y,Z,,Tcp,duv") << area;
            EXPECT_TRUE(lines[1].starts_with(",,11.54,10.1,7.19,,")) << area << ": " << lines[1];
            EXPECT_TRUE(lines[6].starts_with(",,32.77,43.1,49.78,,")) << area << ": " << lines[6];
            for (std::size_t i = 1; i <= 6; ++i) {
                EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','), 7) << area << ": " << lines[i];
            }
            // The area, and in the areas with a reference triangle its ratio.
            EXPECT_TRUE(lines[7].starts_with(",,")) << area << ": " << lines[7];
            EXPECT_LE(std::count(lines[7].begin(), lines[7].end(), ','), 4) << area << ": " << lines[7];
            EXPECT_EQ(csv.find("error"), std::string::npos) << area << ": " << csv;
            if (inC.empty()) {
                inC = csv;
            } else {
                EXPECT_EQ(csv, inC) << area << " " << locale;
            }
            fs::remove(out);
        }
    }
}

TEST_F(ItemSummaryJob, FailuresWriteNothingAndSayWhy)
{
    const fs::path out = dir_ / "out.csv";
    const std::string missing = (dir_ / "no such file.vkd").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string reason;
    };
    const Case cases[] = {
        {{TestData("rgb-systems-first.vkd"), "DT_TEXT_ST", "1", out.string(), "99"},
         "no item with the static id 99"},
        {{TestData("rgb-systems-first.vkd"), "DT_TEXT_ST", "1", out.string()}, "no item id was given"},
        {{TestData("rgb-systems-first.vkd"), "DT_TEXT_ST", "1", out.string(), "-1"}, "no item id was given"},
        {{TestData("rgb-systems-first.vkd"), "DT_TEXT_ST", "1", out.string(), "-3"},
         "DT_TEXT_ST: -3 is no item's id: item ids are not negative\n"},
        {{TestData("rgb-systems-first.vkd"), "DT_TEXT_ST", "0", out.string(), "1"}, "is not between 1 and 5"},
        {{TestData("rgb-systems-first.vkd"), "DT_TEXT_ST", "6", out.string(), "1"}, "is not between 1 and 5"},
        {{missing, "DT_TEXT_ST", "1", out.string(), "1"}, missing + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        const RunResult result = Run(c.arguments);
        EXPECT_NE(result.exitCode, 0) << c.reason;
        EXPECT_NE(result.errors.find(c.reason), std::string::npos) << result.errors;
        EXPECT_FALSE(fs::exists(out)) << c.reason;
    }
}

TEST_F(ItemSummaryJob, UnwritableOutputFails)
{
    const fs::path out = dir_ / "missing folder" / "out.csv";
    const RunResult result = Run({TestData("rgb-systems-first.vkd"), "DT_TEXT_ST", "1", out.string(), "1"});
    EXPECT_EQ(result.exitCode, 1);
    // The reason alone: no window's message before it.
    EXPECT_EQ(result.errors,
              "velkora: DT_TEXT_ST: the summary could not be written to " + out.string() + ": No such file or directory\n");
}

TEST_F(ItemSummaryJob, CommandLinesThatAreNoKnownJobPrintUsage)
{
    // Without a job word (or with one missing its arguments) the program opens its window; a number
    // that does not convert whole makes the line unknown.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {TestData("rgb-systems-first.vkd"), "DT_TEXT_ST", "1x", "out.csv", "1"}}) {
        const RunResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.errors.find("usage: velkora FILE DT_TEXT_ST n PATH ID"), std::string::npos) << result.errors;
    }
}

}  // namespace
