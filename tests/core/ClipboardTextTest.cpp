#include <gtest/gtest.h>

#include <vector>

#include "core/ClipboardText.h"
#include "core/S2d_fmap.h"
#include "core/SelectNumberList.h"
#include "core/commDataContainerList.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

std::vector<std::vector<double>> Rows(const S2d_fmap& table)
{
    std::vector<std::vector<double>> rows;
    for (int r = 0; r < table.Rows(); ++r) {
        const auto row = table.Row(r);
        rows.emplace_back(row.begin(), row.end());
    }
    return rows;
}

using Table = std::vector<std::vector<double>>;

TEST(ClipboardText, TablesFromText)
{
    struct Case {
        const char* text;
        int columns;
        Table rows;
    };
    const Case cases[] = {
        {"1.5\t2\n3,4", 3, {{1.5, 2, -1}, {3, 4, -1}}},
        {"a\t1", 2, {{0, 1}}},
        {"1,,3", 3, {{1, -1, 3}}},                       // an empty field is an empty cell
        {"1 , 2 ,, 4\r\n", 4, {{1, 2, -1, 4}}},          // blanks around a comma are one separator
        {"1\n\n2\n", 1, {{1}, {-1}, {2}}},               // an empty line in the middle: fill values
        {"1 2 3 4", 2, {{1, 2}}},                        // fields beyond the columns are ignored
        {"1.2.3\t--\t1D2", 3, {{0, 0, 100}}},            // not whole numbers read as 0
        {"\xef\xbc\x91\t2", 2, {{0, 2}}},                // full-width digits are not folded here
        {"", 2, {}},
    };
    for (const Case& c : cases) {
        const auto table = ReadTableFromText(c.text, c.columns, -1.0);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->Columns(), c.columns) << c.text;
        EXPECT_EQ(Rows(*table), c.rows) << c.text;
    }
}

TEST(ClipboardText, NumberListsFromText)
{
    EXPECT_EQ(ReadNumbersFromText("1.5\t2\n3,4"), (std::vector<double>{1.5, 2, 3, 4}));
    EXPECT_EQ(ReadNumbersFromText("a\t1"), std::vector<double>{});
    EXPECT_EQ(ReadNumbersFromText("1 -- 2"), std::vector<double>{1});
    // Full-width one, two, full stop, five, then an ideographic space and comma.
    EXPECT_EQ(ReadNumbersFromText("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x8e\xef\xbc\x95\xe3\x80\x80" "3\xe3\x80\x81" "4"),
              (std::vector<double>{12.5, 3, 4}));
    EXPECT_EQ(ReadNumbersFromText("1 # comment 2\n3"), (std::vector<double>{1, 3}));
}

TEST(ClipboardText, ThroughTheClipboardPort)
{
    RecordingPorts ports;
    EXPECT_EQ(ReadClipboardTable(2, 0.0), nullptr);
    EXPECT_TRUE(ReadClipboardNumbers().empty());
    EXPECT_FALSE(SelectNumberList().ReadClipboardLines(false, [](commDataContainerList&) { return true; }));

    S2d_fmap table(2, 2);
    table.Cell(0, 0) = 1;
    table.Cell(0, 1) = 2;
    table.Cell(1, 0) = 3;
    table.Cell(1, 1) = 4.5;
    ASSERT_TRUE(table.CopyToClipboard());
    EXPECT_EQ(ports.Clipboard(), "1\t2\n3\t4.5");
    table.Cell(1, 1) = 0.1 + 0.2;
    table.CopyToClipboard();
    EXPECT_EQ(ports.Clipboard(), "1\t2\n3\t0.3");
    table.Cell(1, 1) = 1.0 / 3.0;
    table.CopyToClipboard();
    EXPECT_EQ(ports.Clipboard(), "1\t2\n3\t0.333333333333333");  // 15 significant digits

    const auto pasted = ReadClipboardTable(2, 0.0);
    ASSERT_NE(pasted, nullptr);
    EXPECT_NEAR(pasted->Cell(1, 1), 1.0 / 3.0, 1e-15);
    EXPECT_FALSE(S2d_fmap().CopyToClipboard());

    EXPECT_FALSE(SetClipboardText(""));
    EXPECT_EQ(ports.Clipboard(), "1\t2\n3\t0.333333333333333");
}

TEST(ClipboardText, LinesInColumnAndLineMode)
{
    const char* text = "1\tname\t2\nred\t3";
    SelectNumberList columns(2);
    columns.SetFlag(0, 1);  // column 0 numbers, column 1 text, beyond the list text
    std::vector<std::vector<int>> kinds;
    columns.ReadLines(text, false, [&](commDataContainerList& line) {
        std::vector<int>& row = kinds.emplace_back();
        for (int i = 0; i < line.Count(); ++i) {
            row.push_back(line[i].kind);
        }
        return true;
    });
    using K = commDataContainer;
    // "red" in a number column is no number: a text cell.
    EXPECT_EQ(kinds, (std::vector<std::vector<int>>{{K::kNumber, K::kText, K::kText}, {K::kText, K::kText}}));

    SelectNumberList lines(1);
    lines.SetFlag(0, 1);  // line 0 all numbers, the others all text
    kinds.clear();
    lines.ReadLines("1\t2\n3\t4\n5", true, [&](commDataContainerList& line) {
        kinds.emplace_back();
        for (int i = 0; i < line.Count(); ++i) {
            kinds.back().push_back(line[i].kind);
        }
        return kinds.size() < 2;  // stops after the second line
    });
    EXPECT_EQ(kinds, (std::vector<std::vector<int>>{{K::kNumber, K::kNumber}, {K::kText, K::kText}}));
}

}  // namespace
}  // namespace Brisol
