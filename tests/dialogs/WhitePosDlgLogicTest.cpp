// The white position dialog: a standard illuminant set as x, y or as XYZ at Y = 1, its caption, and
// the delimiter use with its rewrite check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CFormat.h"
#include "core/StringTable.h"
#include "dialogs/item/WhitePosDlgLogic.h"

namespace Brisol {
namespace {

using W = WhitePosDlgLogic;

// Returns the position of the name in the illuminant list, or the list's size when the name is
// absent, since std::find then returns the end.
int IndexOf(const std::string& name)
{
    const std::vector<std::string> names = W::IlluminantNames();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The request's value count picks the form. Two values take x, y, as with D65 at 0.3127 and
// 0.3290. Three values take XYZ scaled to Y = 1. A row of -1 leaves the values already set.
TEST(WhitePosDlg, AnIlluminantSetsTheWhiteAsXyOrXyz)
{
    W two(WhitePointRequest(0.0, 0.0));
    ASSERT_EQ(W::IlluminantNames().size(), 16U);
    EXPECT_EQ(W::IlluminantNames()[0], "A");
    two.OnSet(IndexOf("D65"));
    EXPECT_EQ(CFormat("%6.4f", two.Value(0)), "0.3127");
    EXPECT_EQ(CFormat("%6.4f", two.Value(1)), "0.3290");
    two.OnSet(IndexOf("A(10)"));
    EXPECT_EQ(two.Answer().values[0], 0.45117);
    EXPECT_EQ(two.Answer().values[1], 0.40594);
    two.OnSet(-1);  // nothing selected
    EXPECT_EQ(two.Answer().values[0], 0.45117);

    // Raising the count to 3 turns the same request into an XYZ one.
    WhitePositionRequest xyz = WhitePointRequest(0.0, 0.0);
    xyz.count = 3;
    W three(xyz);
    three.OnSet(IndexOf("D65"));
    EXPECT_EQ(CFormat("%6.4f", three.Value(0)), "0.9504");
    EXPECT_EQ(CFormat("%6.4f", three.Value(1)), "1.0000");
    EXPECT_EQ(CFormat("%6.4f", three.Value(2)), "1.0889");
}

// An empty-captioned point request falls back to "White Position". The delimiter request keeps its
// own caption and shows no illuminant list.
TEST(WhitePosDlg, CaptionAndTheDelimiterUse)
{
    EXPECT_EQ(W(WhitePointRequest(0.3, 0.3)).Caption(), "White Position");
    WhitePositionRequest delimiter;
    delimiter.caption = "Delimiter";
    delimiter.count = 3;
    delimiter.values = {-1.0, -1.0, -1.0};
    W dialog(delimiter);
    EXPECT_EQ(dialog.Caption(), "Delimiter");
    EXPECT_FALSE(dialog.IlluminantList());
    EXPECT_EQ(W::ControlText(W::kRewrite), LoadResString(346));
    dialog.OnRewrite(true);
    // Value returns a writable reference, so a typed value reaches the answer directly. Values not
    // typed keep their -1.
    dialog.Value(0) = 0.5;  // typed
    EXPECT_TRUE(dialog.Answer().rewrite);
    EXPECT_EQ(dialog.Answer().values[0], 0.5);
    EXPECT_EQ(dialog.Answer().values[2], -1.0);
    // The boxes stand 120 apart with their captions above them.
    EXPECT_EQ(dialog.ValueRect(1), (ControlRect{140, 50, 220, 70}));
    // Each caption sits 2 pixels above its box.
    EXPECT_EQ(dialog.ValueCaptionRect(1), (ControlRect{140, 30, 220, 48}));
}

}  // namespace
}  // namespace Brisol
