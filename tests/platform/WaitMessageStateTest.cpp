/*
 * Checks WaitMessageState, which tracks a job's caption slots and its progress through stages, and
 * TerminalProgressPort, which writes that progress to a stream as one line rewritten in place. A
 * state made without a count has 8 stages. The overall percent counts each finished stage as a
 * full share and the current stage by its percent, and never exceeds 100.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/TerminalProgressPort.h"
#include "platform/WaitMessageState.h"

namespace Brisol {
namespace {

TEST(WaitMessageState, StagesFillTheOverallBar)
{
    WaitMessageState state;
    EXPECT_EQ(state.Title(), "");
    state.NextStage();
    state.NextStage();
    state.NextStage();
    state.SetPercent(40);
    EXPECT_EQ(state.StagePercent(), 40);
    // (3 * 100 + 40) / 8 = 340 / 8 = 42 in integer division: three finished stages plus 40 % of
    // the fourth.
    EXPECT_EQ(state.OverallPercent(), (3 * 100 + 40) / 8);
    for (int i = 0; i < 5; ++i) {
        state.NextStage();
    }
    // Eight NextStage calls in all finish the eight stages.
    EXPECT_EQ(state.OverallPercent(), 100);
    state.NextStage();
    EXPECT_EQ(state.OverallPercent(), 100) << "a ninth stage stays within the bar";
    state.SetPercent(90);
    EXPECT_EQ(state.OverallPercent(), 100);
}

TEST(WaitMessageState, AJobOfOneStageFillsTheOverallBarWithItsPercent)
{
    // With one stage, the overall percent equals the stage percent.
    WaitMessageState state(1);
    EXPECT_EQ(state.Stages(), 1);
    state.SetPercent(40);
    EXPECT_EQ(state.OverallPercent(), 40);
    state.SetPercent(100);
    EXPECT_EQ(state.OverallPercent(), 100);
    EXPECT_EQ(WaitMessageState(0).Stages(), 1) << "a job has at least one stage";
}

TEST(WaitMessageState, CaptionSlots)
{
    WaitMessageState state;
    state.SetCaption(0, "chart.png");
    state.SetCaption(1, "Rendering");
    state.SetCaption(2, "item 3");
    // Slot 3 lies past the title and the two labels, so it is dropped.
    state.SetCaption(3, "ignored");
    EXPECT_EQ(state.Title(), "chart.png");
    EXPECT_EQ(state.FirstLabel(), "Rendering");
    EXPECT_EQ(state.SecondLabel(), "item 3");
}

TEST(TerminalProgressPort, RewritesOneLineAndClearsIt)
{
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    {
        TerminalProgressPort port(stream);
        port.SetCaption(0, "chart.png");
        port.SetCaption(1, "Render\x1b[2Jing");
        // Title and label are joined by two spaces, the escape character is shown as '?', and the
        // unset second label adds nothing.
        EXPECT_EQ(port.Line(), "chart.png  Render?[2Jing  0%");
        port.NextStage();
        // One of eight stages done gives 100 / 8 = 12.
        EXPECT_EQ(port.Line(), "chart.png  Render?[2Jing  12%");
    }
    // The port was destroyed at the brace above; each line is written with a carriage return
    // rather than a newline, and the stream ends on one.
    std::rewind(stream);
    std::string written;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        written.push_back(static_cast<char>(c));
    }
    std::fclose(stream);
    EXPECT_EQ(written.find('\n'), std::string::npos);
    EXPECT_EQ(written.find('\x1b'), std::string::npos);
    EXPECT_EQ(written.back(), '\r');
    // A null stream counts as no terminal.
    EXPECT_FALSE(TerminalProgressPort::IsTerminal(nullptr));
}

}  // namespace
}  // namespace Brisol
