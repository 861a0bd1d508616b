/*
 * Turns the arguments after the program name into a CommandLine, dispatching on the word in the
 * second argument. The helpers set the mode only once every required argument is present, so a
 * short line stays at the default OpenOnly with whatever it did read. Number arguments that fail
 * to convert leave their reason in `invalid` instead of stopping the parse.
 */
#include "app/state/RunMode.h"

#include "core/MessageQuote.h"
#include "core/QoTextFile.h"

namespace {

// The number argument `text`, named `what` in the reason when it does not convert whole.
int ReadNumberArgument(CommandLine& line, std::string_view text, const char* what)
{
    int value = 0;
    // Only the first failure is kept, so with both a bad area number and a bad item id the area
    // number is reported.
    if (!Brisol::QoTextFile::ParseInt(text, value) && line.invalid.empty()) {
        line.invalid = std::string("the ") + what + " " + Brisol::QuoteForMessage(text) + " is not a whole number";
    }
    return value;
}

// BMPOUT and BMPOUT_ST: area number and image path.
void ReadBitmapArguments(CommandLine& line, std::span<const std::string_view> arguments, RunMode mode)
{
    // Without an area number, areaNumber is -1 and the mode stays OpenOnly. "FILE BMPOUT 2" reads
    // area 2 but, lacking a path, still stays OpenOnly.
    if (arguments.size() < 3) {
        line.areaNumber = -1;
        return;
    }
    line.areaNumber = ReadNumberArgument(line, arguments[2], "graph area number");
    if (arguments.size() < 4) {
        return;
    }
    line.bitmapPath = arguments[3];
    line.mode = mode;
}

// DT_TEXT_ST: area number, text path and optional item id.
void ReadSummaryArguments(CommandLine& line, std::span<const std::string_view> arguments)
{
    // itemId is -1 unless a fifth argument gives it. A missing area number becomes 1, the last
    // area.
    line.itemId = -1;
    if (arguments.size() < 3) {
        line.areaNumber = 1;
        return;
    }
    line.areaNumber = ReadNumberArgument(line, arguments[2], "graph area number");
    if (arguments.size() < 4) {
        return;
    }
    line.textPath = arguments[3];
    // The item id is optional: with four arguments the mode is still set, with itemId -1.
    if (arguments.size() >= 5) {
        line.itemId = ReadNumberArgument(line, arguments[4], "item id");
    }
    line.mode = RunMode::ItemSummaryText;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments)
{
    CommandLine line;
    // No arguments at all means new data, and dataPath stays empty.
    if (arguments.empty()) {
        line.mode = RunMode::NewData;
        return line;
    }
    line.dataPath = arguments[0];
    if (arguments.size() == 1) {
        line.mode = RunMode::OpenFile;
        return line;
    }
    const std::string_view word = arguments[1];
    // An unknown word, or LOAD_TEST without its output path, leaves the mode at OpenOnly.
    if (word == "LOAD_TEST") {
        if (arguments.size() >= 3) {
            line.textPath = arguments[2];
            line.mode = RunMode::LoadTest;
        }
    } else if (word == "BMPOUT") {
        ReadBitmapArguments(line, arguments, RunMode::BitmapOut);
    } else if (word == "BMPOUT_ST") {
        ReadBitmapArguments(line, arguments, RunMode::BitmapOutStay);
    } else if (word == "DT_TEXT_ST") {
        ReadSummaryArguments(line, arguments);
    }
    return line;
}

bool IsBatchMode(RunMode mode)
{
    return mode == RunMode::BitmapOut || mode == RunMode::BitmapOutStay || mode == RunMode::LoadTest ||
           mode == RunMode::ItemSummaryText;
}
