/*
 * Builds three items in SetUp and checks the rows FillItemSelectList returns for kind and
 * scale-type filters and an excluded static id. It also checks numbering by static id or by order
 * index, an optional kind column and plotted marks. Column setup is checked for headers and widths
 * scaled by the DPI factor.
 */
#include "model/ItemSelectTable.h"

#include <gtest/gtest.h>

#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {
namespace {

using Cells = std::vector<std::string>;

class ItemSelectTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto rgbw = std::make_unique<RGBW_PlotData>();
        rgbw->name = "display";
        rgbw->scaleType = kScaleXy;
        diagram.AppendItem(std::move(rgbw), true);  // id 1
        auto points = std::make_unique<Multipoint_PlotData>();
        points->name = "samples";
        points->scaleType = kScaleCct1960;
        points->plot = false;
        diagram.AppendItem(std::move(points), true);  // id 2
        auto overlap = std::make_unique<Overlap_PlotData>();
        overlap->name = "common";
        overlap->scaleType = kScaleXyz;
        diagram.AppendItem(std::move(overlap), true);  // id 3
        // Changing the first static id to 5 after appending makes static-id numbering differ from
        // order-index numbering, so the tests can tell which one a row uses.
        diagram.items[0]->staticId = 5;
    }

    // Keeps only each row's cells so whole tables can be compared in one expectation.
    std::vector<Cells> Fill(const ItemSelectFilter& filter, bool byStaticId = true)
    {
        std::vector<Cells> cells;
        for (const ItemSelectRow& row : FillItemSelectList(diagram.items, byStaticId, filter)) {
            cells.push_back(row.cells);
        }
        return cells;
    }

    ChromaticityFigure diagram;
};

TEST(ItemSelectColumns, HeadersAndWidths)
{
    const auto headers = [](const std::vector<ListColumn>& columns) {
        Cells texts;
        for (const ListColumn& c : columns) {
            texts.push_back(c.header + ":" + std::to_string(c.width));
        }
        return texts;
    };
    EXPECT_EQ(headers(SetupItemSelectColumns(1.0, false, false)), (Cells{"No:50", "Name:160", "Scale:70"}));
    // Widths double at scale 2.0 (50 to 100, 70 to 140); with both flags on, an "item" column is
    // added and the name header gains the "O/X: " prefix.
    EXPECT_EQ(headers(SetupItemSelectColumns(2.0, true, true)),
              (Cells{"No:100", "item:200", "O/X: Name:320", "Scale:140"}));
}

TEST_F(ItemSelectTableTest, NoAcceptedKindsGiveNoRows)
{
    // An empty kind list matches nothing rather than everything.
    EXPECT_TRUE(FillItemSelectList(diagram.items, true, ItemSelectFilter{}).empty());
}

TEST_F(ItemSelectTableTest, KindsScaleTypesAndTheExcludedItemFilter)
{
    ItemSelectFilter filter;
    filter.kinds = {ItemKind::Rgbw, ItemKind::Multipoint, ItemKind::Overlap};
    EXPECT_EQ(Fill(filter), (std::vector<Cells>{{"5", "display", "1931/1964"},
                                                {"2", "samples", "CCT+duv"},
                                                {"3", "common", " XYZ "}}));
    // Excluding id 5 drops "display", and the scale-type list drops "samples" because it uses CCT,
    // leaving "common" at order index 2.
    filter.excludedId = 5;
    filter.scaleTypes = std::vector<int>{kScaleXy, kScaleXyz};
    const std::vector<ItemSelectRow> rows = FillItemSelectList(diagram.items, false, filter);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].itemIndex, 2);
    EXPECT_EQ(rows[0].cells, (Cells{"2", "common", " XYZ "}));  // numbered by order index
}

TEST_F(ItemSelectTableTest, KindColumnAndPlotMarks)
{
    ItemSelectFilter filter;
    filter.kinds = {ItemKind::Rgbw, ItemKind::Multipoint};
    filter.kindColumn = true;
    filter.marks = true;
    // " O : " marks a plotted item and " X : " one whose plot flag is off; the kind column names
    // the kind in words.
    EXPECT_EQ(Fill(filter), (std::vector<Cells>{{"5", "RGBW", " O : display", "1931/1964"},
                                                {"2", "Multipoint", " X : samples", "CCT+duv"}}));
}

}  // namespace
}  // namespace Brisol
