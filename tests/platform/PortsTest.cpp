/*
 * Checks the user-facing ports reached through free functions. While a RecordingPorts lives,
 * messages, beeps, status texts and the clipboard go to it, and questions take queued answers
 * first, then the batch default. Destroying it restores the batch ports.
 */
#include <gtest/gtest.h>

#include "platform/BatchPorts.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

TEST(RecordingPorts, KeepsEveryMessageAndAnswersFromTheQueue)
{
    RecordingPorts ports;
    ports.QueueAnswer(MessageAnswer::Ok);
    ShowMessageBox("Function have not prepared was called.");
    EXPECT_EQ(AskOkCancel("Read anyway?", "Velkora"), MessageAnswer::Ok);
    // The one queued answer was used by AskOkCancel.
    EXPECT_EQ(AskYesNoCancel("Save?"), MessageAnswer::Cancel);  // queue empty: the batch default
    Beep();
    SetStatusMessage("Drawing");
    SetStatusMessage("Drawing", true);
    SetStatusMessage("Ready");

    const auto messages = ports.Messages();
    // Three messages: the box and both questions; beeps and status texts are kept apart, and the
    // repeated "Drawing" is kept once.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, "Function have not prepared was called.");
    EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages[1].caption, "Velkora");
    EXPECT_EQ(messages[1].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(ports.BeepCount(), 1);
    EXPECT_EQ(ports.StatusTexts(), (std::vector<std::string>{"Drawing", "Ready"}));
}

TEST(RecordingPorts, RestoresTheBatchPortsWhenDestroyed)
{
    {
        RecordingPorts ports;
        ports.SetClipboard("1\t2");
        EXPECT_EQ(CurrentClipboardPort().GetText(), "1\t2");
    }
    // Back on the batch port, the clipboard holds no text.
    EXPECT_FALSE(CurrentClipboardPort().GetText().has_value());
}

TEST(BatchPorts, QuestionsTakeTheAnswerThatDoesNothing)
{
    EXPECT_EQ(DefaultAnswer(MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(DefaultAnswer(MessageButtons::OkCancel), MessageAnswer::Cancel);
    EXPECT_EQ(DefaultAnswer(MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(DefaultAnswer(MessageButtons::YesNoCancel), MessageAnswer::Cancel);
}

}  // namespace
}  // namespace Brisol
