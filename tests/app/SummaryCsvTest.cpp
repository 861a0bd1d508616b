/*
 * Checks the conversion of tab-separated summary text to CSV, and the writing of that CSV to a
 * file. Tabs become commas, and each line end (CRLF, a lone LF, a lone CR, or a bell character)
 * becomes CRLF. A cell holding a comma or quote is wrapped in quotes with its inner quotes
 * doubled. Writing reports failure through a reason string and posts no message itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/summary/SummaryCsv.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

TEST(SummaryCsv, TabsBecomeCommasAndEveryLineEndCrLf)
{
    struct Case {
        std::string_view text;
        std::string_view csv;
    };
    // "\r\n" counts as one line end, but "\n\r" counts as two. No line end is added when the text
    // has none, and empty text stays empty.
    const Case cases[] = {
        {"a\tb\r\nc\nd", "a,b\r\nc\r\nd"},
        {"a\rb", "a\r\nb"},
        {"a\ab\n", "a\r\nb\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},
        {"\n\r", "\r\n\r\n"},
        {"\t\t", ",,"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertSummaryToCsv(c.text), c.csv) << c.text;
    }
}

TEST(SummaryCsv, CellsWithCommasOrQuotesAreQuoted)
{
    EXPECT_EQ(ConvertSummaryToCsv("Data_No.1\tRGBW\tsRGB, D65\n"), "Data_No.1,RGBW,\"sRGB, D65\"\r\n");
    // Each inner quote is doubled and the whole cell is quoted: say "hi" becomes "say ""hi""".
    EXPECT_EQ(ConvertSummaryToCsv("say \"hi\"\tx"), "\"say \"\"hi\"\"\",x");
}

class SummaryCsvFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed and the test name give each test its own folder. Anything left over from
        // a previous run is removed before the folder is created.
        dir_ = std::filesystem::temp_directory_path() /
               ("velkora_summary_csv_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    RecordingPorts ports_;
};

TEST_F(SummaryCsvFile, WritesTheConvertedText)
{
    const std::filesystem::path path = dir_ / "out.csv";
    std::string reason;
    ASSERT_TRUE(WriteSummaryFile(path.string(), "a\tb\nc", {}, reason));
    // Opened in binary so the CRLF pairs are read back unchanged.
    std::ifstream in(path, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(content, "a,b\r\nc");
    EXPECT_TRUE(ports_.MessageTexts().empty());
}

TEST_F(SummaryCsvFile, UnwritablePathFailsWithItsReasonAlone)
{
    const std::filesystem::path path = dir_ / "missing" / "out.csv";
    std::string reason;
    EXPECT_FALSE(WriteSummaryFile(path.string(), "a", {}, reason));
    // The caller says it: a window with its message box, a batch job with the reason alone.
    EXPECT_TRUE(ports_.MessageTexts().empty());
    // The parent folder "missing" is never created, so the write fails with the system's text for
    // that case and leaves no file behind.
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace Brisol
