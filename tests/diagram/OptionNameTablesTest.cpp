// The combo-box texts of the option dialogs, text for text: the dialogs store a text's position as
// the option's value, so a lost or moved entry changes what is stored.
#include <gtest/gtest.h>

#include <vector>

#include "model/OptionNameTables.h"

namespace Brisol {
namespace {

// Copies a fixed-size table into a vector, so that `EXPECT_EQ` can compare it with a braced list
// and print both on failure. A table with a different length then fails on its length instead of
// failing to compile.
template <std::size_t N>
std::vector<std::string_view> AsVector(const std::array<std::string_view, N>& table)
{
    return {table.begin(), table.end()};
}

using Texts = std::vector<std::string_view>;

// Spacing, punctuation and spelling are matched exactly, entry by entry. The numbers inside the
// texts are only text: each stored value is the entry's position counted from 0, whether the label
// begins at "0:" or at "1:".
TEST(OptionNameTables, HoldTheDialogTextsInValueOrder)
{
    EXPECT_EQ(AsVector(kAccuracyModeNames), (Texts{"1: DirectValue", "2: AutoModify", "3:FixedStep"}));
    EXPECT_EQ(AsVector(kLabBaseTransformNames),
              (Texts{"0:  No Transformation( 2D data have no image)", "1: Transformation by Fixed Lightness",
                     "2: Transforms by R^2+G^2+B^2 = 1", "3: Transforms by maximum R,G,B=1 ( Gamut )",
                     "4: L = f(a,b). <-- does not yet support."}));
    EXPECT_EQ(AsVector(kMarkerShapeNames), (Texts{" 1: Circle", " 2: Square", " 3: Triangle", " 4: X", " 5:asterisk",
                                                  " 6: Star3", " 7: Star5", " 8: Star6", " 9: Hexagon",
                                                  "10: Pentagon"}));
    EXPECT_EQ(AsVector(kDrawingFormNames), (Texts{"1: Line&ColorFill", "2: Line", "3: ColorFill"}));
    EXPECT_EQ(AsVector(kFillKindNames), (Texts{"1: SOLID", "2:Background", "3:Triangle Shade", "4:IntraSpace"}));
    EXPECT_EQ(AsVector(kLabelTextSourceNames),
              (Texts{"1: Graph Chroma-Axis", "2: Name Label", "3: Option Value", "4: Original Chroma-Axis",
                     "5: No. of chromaticity point", "6: ---  No String ---"}));
    EXPECT_EQ(AsVector(kLabelNumberFormNames), (Texts{"1: (0.XXX , 0.XXX)", "2: 0.XXX , 0.XXX", "3: 0.XXX  0.XXX"}));
    EXPECT_EQ(AsVector(kLabelDirectionNames),
              (Texts{"1: Horizontal", "2: Radius", "3: Horizontal Fit", "4: Cetnter of All"}));
    // This is the only table whose labels start at "0:", yet its entries are stored by position
    // just like the others.
    EXPECT_EQ(AsVector(kWavelengthMarkStyleNames), (Texts{"0: non", "1: Dot", "2: Bar"}));
}

}  // namespace
}  // namespace Brisol
