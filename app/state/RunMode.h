#pragma once
// How the program was started: the command line read into a run mode and its arguments.
//
//   velkora                                   0: start with new data
//   velkora FILE                              1: open FILE
//   velkora FILE BMPOUT n PATH                2: write the image of graph area n to PATH, close
//   velkora FILE BMPOUT_ST n PATH             3: the same, stay open
//   velkora FILE LOAD_TEST OUT                4: redraw every area, summary to the clipboard, close;
//                                                a file that does not load is logged to OUT
//   velkora FILE DT_TEXT_ST n PATH [ID]       5: write the summary of the item with static id ID
//                                                in graph area n to PATH, close
//   anything else                             7: open FILE only
//
// n counts graph areas from the end of the list (1 = the last area). The words are compared whole
// and case-sensitively; further arguments are ignored. A number argument must convert whole
// (automatic base: 0x hexadecimal, a leading 0 octal): "abc" or "3x" make the line invalid.
#include <span>
#include <string>
#include <string_view>

enum class RunMode : int {
    NewData = 0,
    OpenFile = 1,
    BitmapOut = 2,
    BitmapOutStay = 3,
    LoadTest = 4,
    ItemSummaryText = 5,
    OpenOnly = 7,
};

struct CommandLine {
    RunMode mode = RunMode::OpenOnly;
    std::string dataPath;
    int areaNumber = 0;     // counted from the end of the area list
    std::string bitmapPath; // BMPOUT, BMPOUT_ST
    std::string textPath;   // LOAD_TEST, DT_TEXT_ST
    int itemId = 0;         // DT_TEXT_ST; -1 when not given
    std::string invalid;    // why an argument is not valid, one line; empty for a valid line
};

// The modes that do one job without a user (2 to 5): they never hand over to a running instance,
// never become the one instance, and leave the settings as they are.
bool IsBatchMode(RunMode mode);

// Reads the arguments after the program name.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);
