/*
 * Tests how ChromaticityFigure reads and writes its text file: the version character after the
 * header tag, the messages a load shows, round trips of areas, items and names, and the rule that
 * a failed load leaves the diagram as it was. Most tests build text in memory and pass it to
 * LoadFromText, which writes it to a per-test temporary file, loads it and deletes it. Text writes
 * a diagram with a fixed comment, so two diagrams are compared by their written text. A
 * RecordingPorts in a test collects the messages a load shows and answers its questions from a
 * queue, so both can be checked after the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/CharBuffer.h"
#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"
#include "core/StringTable.h"
#include "items/RGBW_Item.h"
#include "items/SglWave_PlotForm.h"
#include "model/ChromaticityFigure.h"
#include "model/ReadDataVersion.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

// A file name of the running test's own: tests run in parallel, in more than one build at a time.
std::string TempPath(const std::string& name)
{
    // The test's name and the process id both go into the name, so two builds running the same
    // test at once never write the same file.
    return testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           std::to_string(::getpid()) + "_" + name;
}

std::string Text(const ChromaticityFigure& diagram)
{
    std::string text;
    // A fixed comment string keeps the texts of different diagrams comparable; SaveText's test
    // shows the comment may also be null.
    diagram.WriteText(text, "Velkora Version 1.000");
    return text;
}

std::string ReadFileText(const std::string& path)
{
    // Binary mode keeps every byte as stored, so a saved file can be compared with WriteText's
    // string exactly.
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

bool LoadFromText(ChromaticityFigure& diagram, const std::string& text, bool quiet = false)
{
    const std::string path = TempPath("load.vkd");
    {
        // The inner block closes the stream, so the text is flushed to disk before LoadText opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    const bool ok = diagram.LoadText(path, quiet);
    // The file is removed whether the load succeeded or not.
    std::remove(path.c_str());
    return ok;
}

// The text of a diagram with the given item section after a minimal property section.
std::string FileWithItems(const std::string& items)
{
    // "VelkoraZ" is the tag with version character Z (35) and no space, and END_PSEC closes an
    // empty property section at once.
    return "VelkoraZ\nEND_PSEC\n" + items;
}

std::string RgbwRecord(int id)
{
    ChromaticityFigure one;
    auto item = std::make_unique<RGBW_PlotData>();
    // The id is set by hand so the records built here carry distinct ids, such as 1, 2 and 3 in
    // the item-count test.
    item->staticId = id;
    one.AppendItem(std::move(item), false);
    const std::string text = Text(one);
    // Keeps everything from the first blank line before PLOT, which is the item record ready to
    // follow COLOR_DATA in another file.
    return text.substr(text.find("\n\nPLOT"));
}

TEST(DataFileVersion, CharactersAndDollarForms)
{
    struct Case {
        const char* text;
        int version;
        int errors;
    };
    // Each case is the text after the tag, the expected version and the expected error count.
    // Single characters give '0' 0, 'Z' 35, 'a' 36 and 'z' 61, and a comment before the character
    // is skipped. "!" gives -1 with no error counted, while an empty text and "$1" give -1 and
    // count one error.
    for (const Case& c : {Case{"Z", 35, 0}, Case{" /* c */ Z", 35, 0}, Case{"0", 0, 0}, Case{"a", 36, 0},
                          Case{"z", 61, 0}, Case{"$0Z", 35, 0}, Case{"$10", 61, 0}, Case{"$@5", -56, 0},
                          Case{"!", -1, 0}, Case{"", -1, 1}, Case{"$1", -1, 1}}) {
        // The "junk " before the tag checks that FindHeaderTag searches forward. The string is
        // parsed as text in memory, so no file is needed.
        QoTextFile file(std::string("junk Velkora") + c.text, QoTextFile::kMemoryText);
        ASSERT_TRUE(file.FindHeaderTag());
        EXPECT_EQ(ReadDataVersion(file), c.version) << c.text;
        EXPECT_EQ(file.ErrorCount(), c.errors) << c.text;
    }
}

TEST(DataFile, HeadErrorsShowTheirMessage)
{
    RecordingPorts ports;
    struct Case {
        const char* text;
        std::string message;
    };
    // Three ways the head can fail: no tag at all, a character that is no version, and nothing
    // after the tag. Each shows exactly one message on a normal load and none on a quiet one.
    for (const Case& c : {Case{"no tag here", "This is not a Velkora-data."}, Case{"Velkora!", "Data Version Error "},
                          Case{"Velkora", "Data Version Error "}}) {
        ports.Clear();
        ChromaticityFigure diagram;
        EXPECT_FALSE(LoadFromText(diagram, c.text));
        EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{c.message}) << c.text;
        ports.Clear();
        EXPECT_FALSE(LoadFromText(diagram, c.text, true));
        EXPECT_TRUE(ports.MessageTexts().empty());
    }
    ChromaticityFigure diagram;
    ports.Clear();
    EXPECT_FALSE(diagram.LoadText(TempPath("missing.vkd"), false));
    // A file that cannot be opened reports resource string 102, a colon and the path.
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{LoadResString(102) + ": " + TempPath("missing.vkd")});
    ports.Clear();
    EXPECT_FALSE(diagram.LoadText(TempPath("missing.vkd"), true));
    EXPECT_TRUE(ports.MessageTexts().empty());
}

TEST(DataFile, TextBeforeTheTagIsSkipped)
{
    ChromaticityFigure diagram;
    // Tokens may be separated by spaces as well as by newlines, and everything before the tag is
    // ignored.
    EXPECT_TRUE(LoadFromText(diagram, "anything at all, Velkora Z END_PSEC DATA_NUMBER 0 COLOR_DATA"));
    // The load sets the shared DataVersion from the header, and 'Z' gives 35.
    EXPECT_EQ(DataVersion.Get(), 35);
}

TEST(DataFile, ANewerVersionAsksAndCancelChangesNothing)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    diagram.InsertGraphArea();
    diagram.areas[0].name = "kept";
    diagram.AppendItem(std::make_unique<RGBW_PlotData>(), true);
    const std::string before = Text(diagram);
    // 'a' is version 36, which the first message below reports as "Ver.36".
    const std::string newer = "Velkoraa\nEND_PSEC\nDATA_NUMBER 0\nCOLOR_DATA\n";

    // The queued Cancel answers the OK/Cancel question, so the load stops before anything in the
    // diagram changes.
    ports.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(LoadFromText(diagram, newer));
    EXPECT_EQ(Text(diagram), before);
    const auto messages = ports.Messages();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].text, "Data version error  ： Ver.36");
    EXPECT_EQ(messages[1].text, LoadResString(202));
    EXPECT_EQ(messages[1].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(messages[1].icon, MessageIcon::Question);

    // Without a queued answer the recording port answers as a batch run: Cancel.
    ports.Clear();
    EXPECT_FALSE(LoadFromText(diagram, newer));
    EXPECT_EQ(Text(diagram), before);

    // A quiet load asks nothing and does not read the file.
    ports.Clear();
    EXPECT_FALSE(LoadFromText(diagram, newer, true));
    EXPECT_TRUE(ports.MessageTexts().empty());

    // With Ok the file is read despite its version. Its zero items replace the one item, and the
    // areas fall back to the three defaults, so the inserted "kept" area is gone.
    ports.QueueAnswer(MessageAnswer::Ok);
    EXPECT_TRUE(LoadFromText(diagram, newer));
    EXPECT_TRUE(diagram.items.empty());
    EXPECT_EQ(diagram.AreaCount(), 3);
}

TEST(DataFile, UserAreasKeepTheirOrderAndTheCurrentIndex)
{
    ChromaticityFigure diagram;
    // Each InsertGraphArea puts the new area at the front, so inserting C, B and then A leaves A,
    // B and C ahead of the three default areas.
    for (const char* name : {"C", "B", "A"}) {
        diagram.InsertGraphArea();
        diagram.areas[0].name = name;
    }
    // Index 1 is "B"; the loaded diagram must point at the same position.
    diagram.currentArea = 1;
    ChromaticityFigure loaded;
    ASSERT_TRUE(LoadFromText(loaded, Text(diagram)));
    std::vector<std::string> names;
    for (const PlotScaleAndArea& area : loaded.areas) {
        names.push_back(area.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "CIE1931 XYZ", "CIE1960 UCS", "CIE1976 UCS"}));
    EXPECT_EQ(loaded.currentArea, 1);
}

TEST(DataFile, DefaultAreasAreRebuiltWithTheLastBackground)
{
    ChromaticityFigure diagram;
    diagram.areas[0].xMax = 0.5;
    diagram.areas[0].name = "renamed";
    diagram.areas[2].background.gridVisibility = 77;
    diagram.currentArea = 2;
    const std::string text = Text(diagram);
    // With only the default areas, no GSCALE record is written, so the edits to area 0's xMax and
    // name do not survive the load.
    EXPECT_EQ(text.find("GSCALE"), std::string::npos);
    ChromaticityFigure loaded;
    ASSERT_TRUE(LoadFromText(loaded, text));
    ASSERT_EQ(loaded.AreaCount(), 3);
    EXPECT_EQ(loaded.areas[0].name, "CIE1931 XYZ");
    EXPECT_EQ(loaded.areas[0].xMax, 0.75);
    EXPECT_EQ(loaded.currentArea, 2);
    for (const PlotScaleAndArea& area : loaded.areas) {
        // Area 2's background, set above, appears on every rebuilt area. Area 2 is both the
        // current area and the last one.
        EXPECT_EQ(area.background.gridVisibility, 77);
    }
}

TEST(DataFile, TheItemCountMustMatchThePlotRecords)
{
    ChromaticityFigure diagram;
    diagram.AppendItem(std::make_unique<RGBW_PlotData>(), true);
    diagram.items[0]->name = "before";
    const std::string before = Text(diagram);
    const std::string records = RgbwRecord(1) + RgbwRecord(2) + RgbwRecord(3);
    // Skipping the match at offset 0, `first` is where the second record starts and `second` is
    // where the third starts. So records.substr(0, first) holds one record, records.substr(0,
    // second) holds two, and records holds three.
    const std::size_t first = records.find("\n\nPLOT", 1);
    const std::size_t second = records.find("\n\nPLOT", first + 1);
    struct Case {
        std::string items;
        bool ok;
    };
    // Only the third case, which declares two items and holds exactly two records, succeeds. The
    // other cases have one record, three records, no records, no count, or no COLOR_DATA.
    for (const Case& c : {Case{"DATA_NUMBER 2\nCOLOR_DATA" + records.substr(0, first), false},
                          Case{"DATA_NUMBER 2\nCOLOR_DATA" + records, false},
                          Case{"DATA_NUMBER 2\nCOLOR_DATA" + records.substr(0, second), true},
                          Case{"DATA_NUMBER 2\nCOLOR_DATA", false}, Case{"DATA_NUMBER\nCOLOR_DATA", false},
                          Case{"DATA_NUMBER 0\n", false}}) {
        // The read error text is shared between loads, so it is cleared before each case to make
        // the prefix check below see this case's error.
        ClearReadError();
        ChromaticityFigure target;
        // Each target starts as a copy holding the item "before", so a failed load can be shown to
        // have replaced nothing.
        target.CopyFrom(diagram);
        EXPECT_EQ(LoadFromText(target, FileWithItems(c.items)), c.ok) << c.items;
        if (c.ok) {
            EXPECT_EQ(target.items.size(), 2U);
        } else {
            EXPECT_EQ(Text(target), before) << c.items;
            EXPECT_EQ(ReadErrorText().Text().substr(0, 16), "ChromaticityFig(");
        }
    }
}

TEST(DataFile, ItemFrameFailuresLeaveTheDiagramUnchanged)
{
    RecordingPorts ports;
    const std::string good = RgbwRecord(4);
    const std::string head = FileWithItems("DATA_NUMBER 1\nCOLOR_DATA");
    // Four broken frames: an unknown kind, a word where a number should be, a misspelled
    // STATIC_ID, and a name of 1014 characters, one more than the 1013 that round-trips in
    // ItemNamesReadBackAsWritten.
    for (const std::string& bad : {std::string("\n\nPLOT\nNO_SUCH_KIND\n\t1\n"), std::string("\n\nPLOT\nRGBW\nx\n"),
                                   std::string("\n\nPLOT\nRGBW\n1\nSTATIC 4\n"),
                                   std::string("\n\nPLOT\nRGBW\n1\nSTATIC_ID  4\nNAME " + std::string(1014, 'n'))}) {
        ChromaticityFigure diagram;
        const std::string before = Text(diagram);
        // The good record from NAME onward follows, so only the start of the frame differs from a
        // valid file.
        EXPECT_FALSE(LoadFromText(diagram, head + bad + good.substr(good.find("NAME"))));
        EXPECT_EQ(Text(diagram), before);
        // One line says where reading stopped.
        ASSERT_EQ(ports.MessageTexts().size(), 1U);
        EXPECT_TRUE(ports.MessageTexts()[0].starts_with("Bad value ")) << ports.MessageTexts()[0];
        EXPECT_EQ(ports.MessageTexts()[0].find('\n'), std::string::npos);
        ports.Clear();
    }
}

// The line (from 1) where `what` first stands in `text`.
int LineOf(const std::string& text, const std::string& what)
{
    const std::size_t at = text.find(what);
    // Counts the newlines before the match, so a match on the first line gives 1.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// `text` with the first `from` after `after` replaced by `to`.
std::string Replaced(std::string text, const std::string& after, const std::string& from, const std::string& to)
{
    // Searching for `from` only after `after` aims the change at one spot; an empty `after` starts
    // the search at 0.
    const std::size_t at = text.find(from, text.find(after));
    return text.replace(at, from.size(), to);
}

// The reason of a failed load, which the window shows as its message too.
std::string LoadFailure(const std::string& text)
{
    RecordingPorts ports;
    const std::string path = TempPath("rows.vkd");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // LoadText runs.
    std::ofstream(path, std::ios::binary) << text;
    ChromaticityFigure diagram;
    std::string failure;
    // The third argument receives the reason, and the next check requires that same text to be the
    // one message shown.
    EXPECT_FALSE(diagram.LoadText(path, false, &failure));
    std::remove(path.c_str());
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{failure});
    return failure;
}

TEST(DataFile, AFailedLoadNamesTheLineThatHoldsMoreOrFewerNumbersThanARow)
{
    const std::string example = ReadFileText(std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd");
    // The six rows of the measured colours, seven numbers each.
    const std::string firstRow = "0 0 0 0 11.539999999999999";
    // The six measured rows are on lines row through row + 5.
    const int row = LineOf(example, firstRow);
    // Builds the " at line N" part that every reason below shares.
    const auto at = [](int line) { return " at line " + std::to_string(line); };
    const struct {
        std::string from;
        std::string to;
        std::string reason;
    } cases[] = {
        // A decimal comma: the first row has a number more, and the last one is left over.
        {"11.539999999999999", "11,54",
         "Bad value \"49.780000000000001\"" + at(row + 5) + "; line " + std::to_string(row) +
             " holds 8 numbers where a row has 7 (\"11,54\" reads as two numbers)"},
        // A number missing: the rows reach into the words after them.
        {" 38.509999999999998", "",
         "Bad value \"SCALE\"" + at(row + 6) + "; line " + std::to_string(row + 2) + " holds 6 numbers where a row has 7"},
        // A comma in the last row, whose line is read only up to the number left over.
        {"32.770000000000003", "32,77",
         "Bad value \"49.780000000000001\"" + at(row + 5) + "; line " + std::to_string(row + 5) +
             " holds more than the 7 numbers of a row (\"32,77\" reads as two numbers)"},
        // A word in a row of seven: the message names it alone.
        {"10.1 ", "abc ", "Bad value \"abc\"" + at(row)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        EXPECT_EQ(LoadFailure(Replaced(example, firstRow, c.from, c.to)), c.reason);
    }
    // Commas between the numbers of a row of seven separate them as spaces do.
    ChromaticityFigure diagram;
    // The first row becomes "0,0,0,0,11.54,10.1," and still loads: commas only separate numbers,
    // and each number keeps its decimal point.
    ASSERT_TRUE(LoadFromText(diagram, Replaced(example, "", firstRow + " 10.1 ", "0,0,0,0,11.54,10.1,")));

    // The wavelengths of a spectrum locus are rows of two.
    ChromaticityFigure locus;
    locus.AppendItem(std::make_unique<SglWave_PlotForm>(), true);
    const std::string text = Text(locus);
    const std::string second = " 450.000000  0.000000";
    // One extra number on the 450 row shifts every later number by one, so the leftover "0.000000"
    // is met on the line of the 630 row.
    EXPECT_EQ(LoadFailure(Replaced(text, "WAVELENGTH_FORM", second, second + " 0")),
              "Bad value \"0.000000\"" + at(LineOf(text, " 630.000000")) + "; line " +
                  std::to_string(LineOf(text, second)) + " holds 3 numbers where a row has 2");
}

TEST(DataFile, ItemNamesReadBackAsWritten)
{
    ChromaticityFigure diagram;
    // The names are empty, padded with spaces, full of quotes, comment marks and keywords, and the
    // 1013-character longest that loads back.
    for (const std::string& name : {std::string(), std::string("  leading and trailing  "),
                                    std::string("\"q\" #c /* x */ NAME STATIC_ID 9"), std::string(1013, 'x')}) {
        auto item = std::make_unique<RGBW_PlotData>();
        item->name = name;
        diagram.AppendItem(std::move(item), true);
    }
    ChromaticityFigure loaded;
    ASSERT_TRUE(LoadFromText(loaded, Text(diagram)));
    ASSERT_EQ(loaded.items.size(), diagram.items.size());
    for (std::size_t i = 0; i < loaded.items.size(); ++i) {
        EXPECT_EQ(loaded.items[i]->name, diagram.items[i]->name);
        EXPECT_EQ(loaded.items[i]->staticId, diagram.items[i]->staticId);
    }
}

TEST(DataFile, PropertySectionRules)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    const std::string tail = "\nEND_PSEC\nDATA_NUMBER 0 COLOR_DATA";
    // FONT_STYLE reads its face name from the next line ("_") and then its numbers (bold 1 and
    // size ratio 1.5). Unknown words after GRIDWMAG's value are reported, and the load still
    // succeeds.
    ASSERT_TRUE(LoadFromText(diagram, "Velkora Z FONT_STYLE\n_\n1 0 1.5\nGRIDWMAG 4 \x1b[31modd1 odd2 odd3" + tail));
    EXPECT_EQ(diagram.elementSize, 1);  // no AXIS_SIZE
    EXPECT_EQ(diagram.gridWidthFactor, 1);
    EXPECT_EQ(diagram.fontStyle.faceName, "_");
    EXPECT_TRUE(diagram.fontStyle.bold);
    EXPECT_EQ(diagram.fontStyle.sizeRatio, 1.5);
    // An unknown word is shown quoted, a byte that would steer a terminal escaped.
    EXPECT_EQ(ports.MessageTexts(), (std::vector<std::string>{"FORM Error \"\\x1B[31modd1\"", "FORM Error \"odd2\""}));

    // Before version 16 the font has no size ratio.
    ASSERT_TRUE(LoadFromText(diagram, "Velkora F FONT_STYLE\nFace Name\n0 1 AXIS_SIZE 3" + tail));
    // 'F' is version 15, counting from 'A' as 10, which is before 16, so the font has no
    // size-ratio number and its ratio stays 1.0.
    EXPECT_EQ(diagram.fontStyle.faceName, "Face Name");
    EXPECT_EQ(diagram.fontStyle.sizeRatio, 1.0);
    EXPECT_EQ(diagram.elementSize, 3);

    // A missing number fails with the token read and its line.
    ports.Clear();
    EXPECT_FALSE(LoadFromText(diagram, "Velkora Z\n\nGRID1 yes" + tail));
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Bad value \"yes\" at line 3"});

    // A section that ends with the data is accepted; the load then fails at DATA_NUMBER.
    EXPECT_FALSE(LoadFromText(diagram, "Velkora Z GRID1 1", true));
}

TEST(DataFile, ADefaultLuminanceIsTakenOnlyFromAFileThatNamesOne)
{
    const std::string tail = "\nEND_PSEC\nDATA_NUMBER 0 COLOR_DATA";
    struct Case {
        const char* text;
        double before;
        double after;
    };
    // A diagram with no DEFAULT_LUMINANCE in its file keeps its own value, whether -1 or 100. A
    // file that names a value replaces whatever the diagram held.
    for (const Case& c : {Case{"Velkora Z", -1.0, -1.0}, Case{"Velkora Z", 100.0, 100.0},
                          Case{"Velkora Z DEFAULT_LUMINANCE 4.99", -1.0, 4.99},
                          Case{"Velkora Z DEFAULT_LUMINANCE 100", 1.0, 100.0}}) {
        ChromaticityFigure diagram;
        diagram.defaultLuminance = c.before;
        ASSERT_TRUE(LoadFromText(diagram, c.text + tail)) << c.text;
        EXPECT_EQ(diagram.defaultLuminance, c.after) << c.text << " over " << c.before;
    }
}

TEST(DataFile, ToleratedErrorsAreReportedUnlessQuiet)
{
    RecordingPorts ports;
    // The GSCALE record holds one tolerated error. The load succeeds and reports only how many
    // errors it met.
    const std::string text = "VelkoraZ GSCALE \"a\" COMMPLOT 9 END_AREA END_PSEC DATA_NUMBER 0 COLOR_DATA";
    ChromaticityFigure diagram;
    ASSERT_TRUE(LoadFromText(diagram, text));
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Load OK. but Get Error ：1"});
    ports.Clear();
    ASSERT_TRUE(LoadFromText(diagram, text, true));
    EXPECT_TRUE(ports.MessageTexts().empty());
    EXPECT_EQ(diagram.areas[0].commentMode, 2);
}

TEST(DataFile, CrLfFilesReadLikeLfFiles)
{
    ChromaticityFigure diagram;
    diagram.InsertGraphArea();
    // The area and font names contain spaces, so a stray CR would show up in the text written
    // back.
    diagram.areas[0].RenderSpace().name = "space name";
    diagram.fontStyle.faceName = "Liberation Sans";
    auto item = std::make_unique<RGBW_PlotData>();
    item->name = "item name";
    diagram.AppendItem(std::move(item), true);
    const std::string lf = Text(diagram);
    std::string crlf;
    for (const char c : lf) {
        // Each LF becomes CR LF. The loaded diagram must write back the LF text exactly, so no CR
        // may stay inside a name or value.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    ChromaticityFigure loaded;
    ASSERT_TRUE(LoadFromText(loaded, crlf));
    EXPECT_EQ(Text(loaded), lf);
}

TEST(DataFile, SaveWritesThroughATemporaryFileAndReportsFailure)
{
    ChromaticityFigure diagram;
    const std::string path = TempPath("saved.vkd");
    ASSERT_TRUE(diagram.SaveText(path, nullptr, false));
    std::string expected;
    diagram.WriteText(expected, nullptr);
    // The saved file holds the same bytes as WriteText with a null comment.
    EXPECT_EQ(ReadFileText(path), expected);
    std::remove(path.c_str());
    // Saving into a folder that does not exist returns false.
    EXPECT_FALSE(diagram.SaveText(TempPath("no_such_folder/saved.vkd"), nullptr, false));
}

TEST(DataFile, CommentCannotCloseItself)
{
    // The comment holds a whole graph-area record: were the comment to end early, the record would
    // be read as one more area of the loaded diagram.
    ChromaticityFigure withArea;
    withArea.InsertGraphArea();
    withArea.areas[0].name = "from the comment";
    std::string record;
    withArea.areas[0].WriteText(record);
    const std::string comment = "a */ " + record + " /* b";

    ChromaticityFigure diagram;
    std::string text;
    diagram.WriteText(text, comment.c_str());
    ChromaticityFigure loaded;
    ASSERT_TRUE(LoadFromText(loaded, text));
    EXPECT_EQ(loaded.AreaCount(), diagram.AreaCount());
    // The loaded diagram writes the same text as the one without the extra comment, so nothing of
    // the record reached the data.
    EXPECT_EQ(Text(loaded), Text(diagram));
}

}  // namespace
}  // namespace Brisol
