// The commit rules of the number boxes: limits, beeps, blank and bad text, and boxes that the user
// only passes through.
#include <gtest/gtest.h>

#include "controls/BoundScrollBars.h"
#include "controls/EditBoxLogic.h"
#include "controls/GSizeControl.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

// One committed text: whether the box refuses negatives, the variable's value after the commit,
// and the beeps the commit should cost.
struct FloatCase {
    const char* text;
    bool notNegative;
    double expected;
    int beeps;
};

TEST(FloatEditBoxLogic, CommitsWithinLimitsAndBeepsPerCorrection)
{
    // Every case starts from a bound value of 4.0 with limits 0 to 10 and a default of 7.5, so bad
    // text shows up as 4.0 kept.
    const FloatCase cases[] = {
        {"12", false, 10.0, 1},     // above the maximum
        {"-3", true, 0.0, 1},       // below the minimum, not-negative also on: one beep
        {"", false, 7.5, 0},        // blank: the default, silently
        {"  ", false, 7.5, 0},
        {"1e+5", false, 4.0, 1},    // a plus sign is no number: keep the value
        {"abc", false, 4.0, 1},
        {"2.5", false, 2.5, 0},
    };
    for (const FloatCase& c : cases) {
        // Each case gets its own ports, so beep counts do not add up from one case to the next.
        RecordingPorts ports;
        double bound = 4.0;
        FloatEditBoxLogic box;
        box.bound = &bound;
        box.minimum = 0.0;
        box.maximum = 10.0;
        box.defaultValue = 7.5;
        box.notNegative = c.notNegative;
        box.ShowBoundValue();
        const std::string shown = box.Commit(c.text);
        EXPECT_DOUBLE_EQ(bound, c.expected) << c.text;
        EXPECT_EQ(ports.BeepCount(), c.beeps) << c.text;
        // Commit returns the text the box then shows, the resulting value in "%f", for instance
        // "10.000000" for "12".
        EXPECT_EQ(shown, FormatDouble("%f", c.expected)) << c.text;
    }
}

TEST(FloatEditBoxLogic, EscapeRestoresTheCommittedValue)
{
    double bound = 3.0;
    FloatEditBoxLogic box;
    box.bound = &bound;
    box.ShowBoundValue();
    bound = 6.0;  // the owner changed it meanwhile
    // Escape reads the bound variable again rather than the 3.0 shown before, so an owner's change
    // comes through.
    EXPECT_EQ(box.Escape(), "6.000000");
    EXPECT_DOUBLE_EQ(box.CurrentValue(), 6.0);
}

TEST(FloatEditBoxLogic, UnchangedTextNeverRewritesTheVariable)
{
    double bound = 0.1234567890123456789;
    const double before = bound;
    FloatEditBoxLogic box;
    box.bound = &bound;
    const std::string shown = box.ShowBoundValue();
    // The exact text that ShowBoundValue returned is committed, so the variable must keep every
    // bit of its value.
    box.Commit(shown);
    EXPECT_EQ(bound, before);
}

TEST(FloatEditBoxLogic, WithABarTheVariableIsBaseTimesTheValueAndTheBarFollows)
{
    GSizeControl size;
    VBindScrollBar bar;
    double bound = 2.0;
    // Base 2.0 and ratio 1.05: the box shows the variable divided by the base, so 2.0 appears as
    // 1.000 and "2" commits 2 × 2.0 = 4.0.
    bar.Bind(0, 100, 50, 2.0, 1.05, bound, size);
    FloatEditBoxLogic box;
    box.bound = &bound;
    box.sizeControl = &size;
    box.scrollBar = &bar;
    box.format = "%6.3f";
    EXPECT_EQ(box.ShowBoundValue(), " 1.000");
    box.Commit("2");
    EXPECT_DOUBLE_EQ(bound, 4.0);
    EXPECT_EQ(bar.LogicalPosition(), 50 + 14);  // ln 2 / ln 1.05 = 14.2 steps above the centre
}

TEST(IntEditBoxLogic, ReadsCIntegersAndKeepsValueAndBarOnBadText)
{
    RecordingPorts ports;
    int bound = 5;
    VBindScrollBar bar;
    bar.SetLinearRange(0, 20);
    IntEditBoxLogic box;
    box.bound = &bound;
    box.scrollBar = &bar;
    box.ShowBoundValue();
    bar.SetLogicalPosition(bound);

    // The text is read as a C integer, so the leading zero makes "010" octal, that is 8, and the
    // bar moves to it without a beep.
    box.Commit("010");
    EXPECT_EQ(bound, 8);
    EXPECT_EQ(box.Text(), "8");
    EXPECT_EQ(bar.LogicalPosition(), 8);
    EXPECT_EQ(ports.BeepCount(), 0);

    // Bad text keeps the variable, the text and the bar, and costs one beep.
    box.Commit("abc");
    EXPECT_EQ(bound, 8);
    EXPECT_EQ(box.Text(), "8");
    EXPECT_EQ(bar.LogicalPosition(), 8);
    EXPECT_EQ(ports.BeepCount(), 1);
}

TEST(IntEditBoxLogic, LimitsAreSwitchedOnSeparately)
{
    RecordingPorts ports;
    int bound = 0;
    IntEditBoxLogic box;
    box.bound = &bound;
    // Only the maximum is switched on: 11 becomes 10 with a beep, while -4 passes because the
    // minimum of 5 is ignored, so there is one beep in all.
    box.maximum = 10;
    box.maximumSet = true;
    box.minimum = 5;  // not switched on
    box.ShowBoundValue();
    box.Commit("11");
    EXPECT_EQ(bound, 10);
    box.Commit("-4");
    EXPECT_EQ(bound, -4);
    EXPECT_EQ(ports.BeepCount(), 1);
}

TEST(ByteEditBoxLogic, LimitsSilentlyAndKeepsTheValueOnBadText)
{
    RecordingPorts ports;
    unsigned char bound = 7;
    ByteEditBoxLogic box;
    box.bound = &bound;
    box.ShowText("  7");
    // The byte box limits 300 to 255 and -5 to 0 without a beep; only the bad text beeps, and the
    // box then shows the kept value "0".
    box.Commit("300");
    EXPECT_EQ(bound, 255);
    EXPECT_EQ(ports.BeepCount(), 0);
    box.Commit("-5");
    EXPECT_EQ(bound, 0);
    box.Commit("abc");
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(box.Text(), "0");
    EXPECT_EQ(ports.BeepCount(), 1);
}

TEST(NumEditBoxLogic, KeepsEveryBitWhenPassedThrough)
{
    RecordingPorts ports;
    double bound = 0.1234567890123456789;
    const double before = bound;
    NumEditBoxLogic box;
    box.bound = &bound;
    box.format = "%f";
    // Passing through the box keeps every bit, 1e300 is taken with no limit, and "x" keeps the
    // value with one beep.
    box.Commit(box.ShowBoundValue());
    EXPECT_EQ(bound, before);
    box.Commit("1e300");
    EXPECT_EQ(bound, 1e300);
    box.Commit("x");
    EXPECT_EQ(bound, 1e300);
    EXPECT_EQ(ports.BeepCount(), 1);
}

TEST(EditMoveFlags, CharactersMoveTheFocusAsTheFlagsSay)
{
    EditMoveFlags flags;
    // The third argument reverses the move: Tab with it set goes backward.
    EXPECT_EQ(MoveForCharacter(flags, '\r', false), FocusMove::Forward);
    EXPECT_EQ(MoveForCharacter(flags, '\t', true), FocusMove::Backward);
    EXPECT_EQ(MoveForCharacter(flags, '\'', false), FocusMove::None);
    // By default neither the apostrophe nor Esc (27) moves the focus; the flags below switch them
    // on and switch Tab off.
    EXPECT_EQ(MoveForCharacter(flags, 27, false), FocusMove::None);
    flags.apostropheMoves = true;
    flags.escMoves = true;
    flags.tabMoves = false;
    EXPECT_EQ(MoveForCharacter(flags, '\'', false), FocusMove::Forward);
    EXPECT_EQ(MoveForCharacter(flags, 27, false), FocusMove::Forward);
    EXPECT_EQ(MoveForCharacter(flags, '\t', false), FocusMove::None);
}

}  // namespace
}  // namespace Brisol
