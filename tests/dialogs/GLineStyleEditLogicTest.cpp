// The line style dialog and the style lists: what a list shows and selects, the width row of a
// record, and what OK and Cancel give back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "controls/RatioRows.h"
#include "dialogs/option/GLineStyleEditLogic.h"
#include "dialogs/option/LineStyleList.h"

namespace Brisol {
namespace {

TEST(LineStyleList, ShowsNineWordsAndSelectsTheEntryOfTheCode)
{
    // With kLineSolid the list shows the nine words in exactly this order.
    const LineStyleListContent list = LineStyleListOf(kLineSolid);
    const std::vector<std::string> words = {"SOLID",  "DASH",     "DOT",         "DASHDOT",   "DASHDOTDOT",
                                            "DASH2",  "DASHDOT2", "DASHDOTDOT2", "LINE_ARROW"};
    EXPECT_EQ(list.entries, words);
    // Each pair is a code and its list position: codes 0 and 7 keep their own place, code 9 shows
    // at position 8 (LINE_ARROW), and code 8 maps back to 0.
    const std::pair<LineStyleCode, int> selected[] = {{0, 0}, {7, 7}, {9, 8}, {8, 0}};
    for (const auto& [code, position] : selected) {
        EXPECT_EQ(LineStyleListOf(code).selected, position) << code;
    }
    // kLineFigArrow1 has no entry in the list, so nothing is selected.
    EXPECT_FALSE(LineStyleListOf(kLineFigArrow1).selected.has_value());
}

TEST(GLineStyleEdit, AWidthOfTwoShowsItselfAndStandsSixtyFourStepsUp)
{
    LineStyleRequest request;
    request.line.width = 2.0;
    GLineStyleEditLogic logic(request);
    EXPECT_EQ(logic.Caption(), "Line Style");
    RatioEditRows rows;
    // One row is built from the caption, the logic's width and its base, the same way the dialog
    // builds it.
    rows.Create({GLineStyleEditLogic::WidthCaption()}, {logic.Width()}, {logic.WidthBase()}, {});
    EXPECT_EQ(rows.rows[0].box.Text(), " 2.000");
    // A width of 2.0 puts the bar at logical position 64 of a range ending at 100.
    EXPECT_EQ(rows.rows[0].bar.LogicalPosition(), 64);
    EXPECT_EQ(rows.rows[0].bar.RangeEnd(), 100);
}

TEST(GLineStyleEdit, OkGivesEveryFieldWithTheEditsAndPassesTheOthers)
{
    LineStyleRequest request;
    request.line = {};
    request.line.visible = false;
    request.line.width = 2.0;
    request.line.colour = 0x123456;
    request.line.style = kLineFigArrow1;
    request.line.spare = 7.5;
    request.caption = "Duv line";
    GLineStyleEditLogic logic(request);
    EXPECT_EQ(logic.Caption(), "Duv line");
    EXPECT_EQ(logic.Answer().style, kLineFigArrow1);  // no entry selected: the code stays

    RatioEditRows rows;
    rows.Create({GLineStyleEditLogic::WidthCaption()}, {logic.Width()}, {logic.WidthBase()}, {});
    // The rows work on logic.Width(), so a single LineUp step on row 0 raises the width the answer
    // reports above 2.0.
    rows.OnScroll(0, ScrollCode::LineUp, 0);
    // Entry 8 is LINE_ARROW, which the answer gives back as kLineArrow.
    logic.OnStyleSelected(8);
    logic.colour = 0xFF0000;
    const gLineProp answer = logic.Answer();
    // The dialog does not edit visible or spare, so they come back exactly as requested.
    EXPECT_FALSE(answer.visible);
    EXPECT_EQ(answer.spare, 7.5);
    EXPECT_GT(answer.width, 2.0);
    EXPECT_EQ(answer.style, kLineArrow);
    EXPECT_EQ(answer.colour, 0xFF0000);
    EXPECT_EQ(request.line.width, 2.0);  // the opener's record until it takes the answer
}

}  // namespace
}  // namespace Brisol
