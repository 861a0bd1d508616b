#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/ChromaticityFigure.h"

namespace Brisol {
namespace {

TEST(ChromaticityFigSummary, AppendKeepsOrDropsMarkedPassagesByMode)
{
    struct Case {
        int mode;
        std::string_view piece;
        std::string_view appended;
    };
    const Case cases[] = {
        {1, "a\t{b\tc", "a\tc"},
        {1, "a\t[b\tc", "a\t\tc"},
        {0, "a\t{b\tc", "a\tb\tc"},
        {0, "a\t[b\tc", "a\tb\tc"},
        // A passage stops before a line end and runs to the end of the text.
        {1, "a{b\nc[d\re[f\ag{h", "a\nc\re\ag"},
        {1, "[", ""},
        {2, "a\tb", ""},
    };
    ChromaticityFigure diagram;
    for (const Case& c : cases) {
        diagram.summaryMode = c.mode;
        std::string text = ">";
        diagram.AppendSummaryText(text, c.piece);
        EXPECT_EQ(text, ">" + std::string(c.appended)) << c.mode << " " << c.piece;
    }
}

}  // namespace
}  // namespace Brisol
