// The program run on hostile or careless paths: outputs that are its input, planted links, special
// files and read-only files; inputs that are not data files.
#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

#include "tests/app/VelkoraRun.h"

namespace {

using namespace velkora_test;

// Used as both user and group id whenever a process must run as someone other than root.
constexpr uid_t kOtherUser = 65534;  // "nobody"

// Each test starts with its own copy of the sample data at data_, and original_ holds that copy's
// bytes. A test can then show the input was left untouched, or build altered inputs from that
// text.
class HostileFiles : public VelkoraRun {
protected:
    void SetUp() override
    {
        VelkoraRun::SetUp();
        data_ = dir_ / "d.vkd";
        fs::copy_file(TestData("rgb-systems-first.vkd"), data_);
        original_ = ReadFile(data_);
    }

    // The summary job of item 1 in area 1, from `input` to `output`.
    RunResult Summary(const fs::path& input, const fs::path& output) const
    {
        return Run({input.string(), "DT_TEXT_ST", "1", output.string(), "1"});
    }
    // The load test of `input`, noting a failure in `output`.
    RunResult LoadTest(const fs::path& input, const fs::path& output) const
    {
        return Run({input.string(), "LOAD_TEST", output.string()});
    }

    // Expects a failed run whose last stderr line holds `reason`, every line printable.
    static void ExpectFailure(const RunResult& result, const std::string& reason)
    {
        EXPECT_NE(result.exitCode, 0);
        // 137 is 128 + 9, the status of a process ended by SIGKILL, which this check reads as a
        // run that was stopped because it hung.
        EXPECT_NE(result.exitCode, 137) << "the run hung";
        ASSERT_FALSE(result.errors.empty());
        EXPECT_EQ(result.errors.back(), '\n');
        // The search starts two bytes before the end, which skips the final newline and finds the
        // break before the last line: for errors "a\nb\n" it stops at index 1, and the last line
        // is "b\n". With a single line it finds no break, and the whole text is taken.
        const std::size_t lastLine = result.errors.rfind('\n', result.errors.size() - 2);
        const std::string last = result.errors.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
        EXPECT_NE(last.find(reason), std::string::npos) << result.errors;
    }

    fs::path data_;
    std::string original_;
};

TEST_F(HostileFiles, OutputOntoTheInputIsRefusedWhateverItsSpelling)
{
    fs::create_directory(dir_ / "x");
    fs::create_symlink(data_, dir_ / "link.vkd");
    // The first spelling is the input itself, the second reaches it through x/.., and the third
    // goes through a symlink; each must be recognised as the input.
    for (const fs::path& out : {data_, dir_ / "x" / ".." / "d.vkd", dir_ / "link.vkd"}) {
        SCOPED_TRACE(out);
        ExpectFailure(Summary(data_, out), "it is a file this job reads");
        // The input must keep its exact bytes after every refused run.
        EXPECT_EQ(ReadFile(data_), original_);
    }
}

TEST_F(HostileFiles, SpecialAndReadOnlyOutputsAreRefused)
{
    const fs::path fifo = dir_ / "fifo.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ExpectFailure(Summary(data_, fifo), "not a regular file");
    // The FIFO must still be a FIFO, not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(fifo));

    const fs::path readOnly = dir_ / "ro.csv";
    std::ofstream(readOnly) << "kept";
    // Only read bits are left, so opening the file for writing is refused.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ExpectFailure(Summary(data_, readOnly), "Permission denied");
    EXPECT_EQ(ReadFile(readOnly), "kept");
}

TEST_F(HostileFiles, ADeviceOutputIsNeverReplaced)
{
    // A device of our own in the private folder, never one of the real /dev.
    const fs::path device = dir_ / "null";
    // mknod needs privilege; without it the call fails, and the test is skipped rather than
    // failed.
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        GTEST_SKIP() << "making a device needs root";
    }
    ExpectFailure(Summary(data_, device), "not a regular file");
    EXPECT_TRUE(fs::is_character_file(device));
}

TEST_F(HostileFiles, ALinkPlantedByAnotherUserIsNotFollowed)
{
    // Two distinct users are needed, and only root can act as the second one.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "planting a link as a second user needs root";
    }
    // The folder is made world-writable with the sticky bit, as a shared temporary folder is, so
    // the second user may create a link inside it.
    fs::permissions(dir_, fs::perms::all | fs::perms::sticky_bit);
    const fs::path secret = dir_ / "secret";
    std::ofstream(secret) << "root only";
    // Only its owner may read or write it, so any change to its text through the link could only
    // come from the program.
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path planted = dir_ / "out.csv";
    // setpriv takes on the second user's ids and drops all groups before running ln -s, so the
    // link is owned by that user and points at the secret.
    const std::string plant = "setpriv --reuid=" + std::to_string(kOtherUser) + " --regid=" + std::to_string(kOtherUser) +
                              " --clear-groups ln -s " + ShellQuoted(secret.string()) + " " +
                              ShellQuoted(planted.string());
    if (std::system(plant.c_str()) != 0) {
        GTEST_SKIP() << "no second user to plant the link";
    }
    ExpectFailure(Summary(data_, planted), "symbolic link owned by another user");
    EXPECT_EQ(ReadFile(secret), "root only");
    // Content that is not data makes the load test fail, so it then tries to write its note
    // through the planted link.
    std::ofstream(dir_ / "bad.vkd") << "not a data file";
    ExpectFailure(LoadTest(dir_ / "bad.vkd", planted), "symbolic link owned by another user");
    EXPECT_EQ(ReadFile(secret), "root only");
}

TEST_F(HostileFiles, LoadTestNotesOnlyWhereTheSummaryJobMayWrite)
{
    const fs::path bad = dir_ / "bad.vkd";
    const std::string badText = "Velkora\nnot a data file\n";
    std::ofstream(bad, std::ios::binary) << badText;
    fs::create_symlink(bad, dir_ / "link-to-bad.txt");
    const fs::path fifo = dir_ / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path readOnly = dir_ / "ro.txt";
    std::ofstream(readOnly) << "kept";
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Each output the summary job refuses must also be refused for the load test's failure note,
    // with the same reason.
    struct Case {
        fs::path out;
        const char* reason;
    } cases[] = {
        {bad, "it is a file this job reads"},
        {dir_ / "link-to-bad.txt", "it is a file this job reads"},
        {fifo, "not a regular file"},
        {readOnly, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const RunResult result = LoadTest(bad, c.out);
        ExpectFailure(result, c.reason);
        // Exactly one newline: stderr holds one reason line and nothing more.
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    }
    // The input, the read-only file and the FIFO all come out as they went in.
    EXPECT_EQ(ReadFile(bad), badText);
    EXPECT_EQ(ReadFile(readOnly), "kept");
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(HostileFiles, ANameWithLineBreaksIsOneEscapedLineInTheNoteAndTheReason)
{
    // The name holds a line feed, an ESC byte, a carriage return and a backslash.
    const std::string name = "x\n\x1b[31mforged line\r\\.vkd";
    // Line feed becomes \n, ESC becomes \x1B in upper-case hex, carriage return becomes \r and the
    // backslash is doubled, so the name stays on one line.
    const std::string escaped = "x\\n\\x1B[31mforged line\\r\\\\.vkd";
    const fs::path bad = dir_ / name;
    std::ofstream(bad) << "not a data file";
    const fs::path out = dir_ / "failed.txt";
    const RunResult result = LoadTest(bad, out);
    EXPECT_EQ(result.exitCode, 1);
    // The note is the escaped full path of the input, ending in CRLF.
    EXPECT_EQ(ReadFile(out), dir_.string() + "/" + escaped + "\r\n");
    EXPECT_EQ(result.errors,
              "velkora: LOAD_TEST: " + dir_.string() + "/" + escaped + ": This is not a Velkora-data.\n");
    // The summary job's reasons escape its names in the same way.
    const RunResult summary = Summary(bad, dir_ / ("out\n" + name));
    // The output's name also holds a line break, but only the failing input is named in this
    // reason.
    EXPECT_EQ(summary.errors,
              "velkora: DT_TEXT_ST: " + dir_.string() + "/" + escaped + ": This is not a Velkora-data.\n");
    // No folder named missing exists, so opening the output fails, and this reason escapes the
    // output's name.
    const RunResult unwritable = Summary(data_, dir_ / "missing" / name);
    EXPECT_EQ(unwritable.errors, "velkora: DT_TEXT_ST: the summary could not be written to " + dir_.string() +
                                     "/missing/" + escaped + ": No such file or directory\n");
}

TEST_F(HostileFiles, ALoadTestNoteThatCannotBeWrittenLeavesItsFileAsItWas)
{
    const fs::path bad = dir_ / "bad.vkd";
    std::ofstream(bad) << "not a data file";
    const fs::path newer = dir_ / "newer.vkd";
    std::ofstream(newer) << "Velkora!";
    // The same file, named by a path longer than the one block that the limit of 1 lets be written.
    std::string longName = dir_.string() + "/";
    // 600 copies of "./" add 1200 bytes, so the path, and any note holding it, runs past the 1024
    // bytes that a limit of 1 allows.
    for (int i = 0; i < 600; ++i) {
        longName += "./";
    }
    longName += "bad.vkd";
    const fs::path fresh = dir_ / "fresh.txt";
    const fs::path older = dir_ / "older.txt";
    // 1002 bytes, under one 1024-byte block; these bytes must survive a note that fails.
    const std::string olderText = std::string(1000, 'x') + "\r\n";
    std::ofstream(older, std::ios::binary) << olderText;
    struct Case {
        const char* blocks;  // the file-size limit, in bash's blocks of 1024 bytes
        std::string input;
        fs::path out;
        const char* reason;
    } cases[] = {
        {"0", bad.string(), fresh, ": This is not a Velkora-data. It could not be noted in "},
        {"0", newer.string(), fresh, ": Data Version Error; it could not be noted in "},
        {"1", longName, fresh, ": This is not a Velkora-data. It could not be noted in "},
        {"1", bad.string(), older, ": This is not a Velkora-data. It could not be noted in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 80) + " into " + c.out.string());
        // The limit holds for the program alone: its reason goes through a pipe, which no limit cuts.
        const std::string command = std::string("set -o pipefail; (ulimit -f ") + c.blocks + "; exec " +
                                    ShellQuoted(BuiltProgram().string()) + " " + ShellQuoted(c.input) +
                                    " LOAD_TEST " + ShellQuoted(c.out.string()) + ") 2>&1 | cat >&2";
        const RunResult result = RunProgram("/bin/bash", {"-c", command}, dir_ / "scratch");
        EXPECT_EQ(result.exitCode, 1);
        // Nothing of the line fits under a limit of 0; the line is longer than the room under 1.
        const std::string why = *c.blocks == '0' ? "File too large" : "the line was written only in part";
        EXPECT_EQ(result.errors, "velkora: LOAD_TEST: " + c.input + c.reason + c.out.string() + ": " + why + "\n");
        // No case may leave a new file behind or change an existing one.
        EXPECT_FALSE(fs::exists(fresh));
        EXPECT_EQ(ReadFile(older), olderText);
    }
}

TEST_F(HostileFiles, ALoadTestNoteOnAFullDiskLeavesNoFile)
{
    const fs::path bad = dir_ / "bad.vkd";
    std::ofstream(bad) << "not a data file";
    // A disk of 16 KiB, filled up and mounted for this run alone (in a mount namespace of its own):
    // the files left in it are listed on stdout before it goes.
    const fs::path disk = dir_ / "disk";
    fs::create_directories(disk);
    const fs::path out = disk / "failed.txt";
    const std::string quotedDisk = ShellQuoted(disk.string());
    // Exit 99 marks a failed mount. head writes 64 KiB into the 16 KiB disk so that it ends full,
    // with head's complaint discarded. The program's status is saved so that ls -A can list the
    // disk before the shell exits with that status.
    const std::string inner = "mount -t tmpfs -o size=16k tmpfs " + quotedDisk + " || exit 99; " +
                              "head -c 65536 /dev/zero >" + ShellQuoted((disk / "filler").string()) + " 2>/dev/null; " +
                              ShellQuoted(BuiltProgram().string()) + " " + ShellQuoted(bad.string()) +
                              " LOAD_TEST " + ShellQuoted(out.string()) + "; code=$?; ls -A " + quotedDisk +
                              "; exit $code";
    // unshare -m gives the shell a mount namespace of its own, so the tmpfs exists for this run
    // only.
    const RunResult result = RunProgram("/usr/bin/unshare", {"-m", "/bin/sh", "-c", inner}, dir_ / "scratch");
    // A status of 99, or an error from unshare itself, means the disk could not be mounted; only
    // then is the test skipped.
    if (result.exitCode == 99 || result.errors.rfind("unshare:", 0) == 0) {
        GTEST_SKIP() << "mounting a small disk needs root: " << result.errors;
    }
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors, "velkora: LOAD_TEST: " + bad.string() +
                                 ": This is not a Velkora-data. It could not be noted in " + out.string() +
                                 ": No space left on device\n");
    // Only the filler is listed, so no note file was left on the full disk.
    EXPECT_EQ(result.output, "filler\n");
}

// Expects `text` to hold no byte that could steer a terminal: only printable ASCII, line ends and
// bytes of UTF-8 characters.
void ExpectNoControlBytes(const std::string& text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Line feed and every byte from 0x20 up pass, except 0x7F; a carriage return, an ESC or a
        // BEL fails.
        EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F)) << "byte " << static_cast<int>(byte);
    }
}

TEST_F(HostileFiles, InputsThatAreNoDataFileFailAtOnceEachWithItsReason)
{
    const fs::path out = dir_ / "out.csv";
    const fs::path fifo = dir_ / "fifo.vkd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        fs::path input;
        const char* reason;
    } cases[] = {
        {fifo, "Not a regular file (a FIFO)"},
        {dir_, "Is a directory"},
        {"/dev/zero", "Not a regular file (a device)"},
        {dir_ / "missing.vkd", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const RunResult result = Summary(c.input, out);
        EXPECT_EQ(result.exitCode, 1);
        // The reason alone, naming the cause.
        EXPECT_EQ(result.errors, "velkora: DT_TEXT_ST: " + c.input.string() + ": " + c.reason + "\n");
        // The input fails before any output file is created.
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(HostileFiles, AnUnreadableInputSaysPermissionDenied)
{
    const fs::path secret = dir_ / "secret.vkd";
    fs::copy_file(data_, secret);
    // No permission bits remain, for anyone.
    fs::permissions(secret, fs::perms::none);
    const fs::path out = dir_ / "out.csv";
    RunResult result;
    if (::geteuid() == 0) {
        // Root reads every file: the run is made as another user.
        fs::permissions(dir_, fs::perms::all);
        result = RunProgram("/usr/bin/setpriv",
                            {"--reuid=" + std::to_string(kOtherUser), "--regid=" + std::to_string(kOtherUser),
                             "--clear-groups", BuiltProgram().string(), secret.string(), "DT_TEXT_ST", "1",
                             out.string(), "1"},
                            dir_ / "scratch");
        // Statuses 126 and 127 are taken to mean the program could not be run as that user, not as
        // a result of the run.
        if (result.exitCode == 126 || result.exitCode == 127) {
            GTEST_SKIP() << "the program cannot be run as another user here";
        }
    } else {
        result = Summary(secret, out);
    }
    // Either way, the reason names the input followed by the system's error text.
    ExpectFailure(result, secret.string() + ": Permission denied");
}

// The example with its text from `from` up to the end of that line replaced by `line`.
std::string ReplaceLine(std::string text, const std::string& from, const std::string& line)
{
    // `from` must occur in `text`; otherwise at is npos and replace throws std::out_of_range. The
    // line break after it is kept: with text "A 1\nB 2\n", from "A" and line "A 9", the result is
    // "A 9\nB 2\n".
    const std::size_t at = text.find(from);
    const std::size_t end = text.find('\n', at);
    return text.replace(at, end - at, line);
}

// Returns the 1-based number of the line where `what` first occurs, found by counting the line
// breaks before it: for "c" in "a\nb\nc", two breaks give 3. `what` must occur in the text.
int LineOf(const std::string& text, const std::string& what)
{
    const std::size_t at = text.find(what);
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

TEST_F(HostileFiles, AWritePastTheFileSizeLimitFailsNamingItsCause)
{
    // The measured colours as 600 points make a summary larger than the limit of one 512-byte block.
    const std::size_t rows = original_.find("DATA\n", original_.find("POINT3D 6")) + 5;
    const std::size_t end = original_.find("SCALE", rows);
    std::string points;
    for (int i = 0; i < 100; ++i) {
        points += original_.substr(rows, end - rows);
    }
    // The count line is rewritten to match the 600 rows.
    const std::string text = ReplaceLine(original_.substr(0, rows) + points + original_.substr(end), "POINT3D 6",
                                         "POINT3D 600 0 0 0");
    const fs::path data = dir_ / "many.vkd";
    std::ofstream(data, std::ios::binary) << text;
    const fs::path out = dir_ / "out.csv";
    // An older output whose bytes must survive the failed write.
    std::ofstream(out) << "older";
    const std::string command = "ulimit -f 1; exec " + ShellQuoted(BuiltProgram().string()) + " " +
                                ShellQuoted(data.string()) + " DT_TEXT_ST 1 " + ShellQuoted(out.string()) + " 3";
    const RunResult result = RunProgram("/bin/sh", {"-c", command}, dir_ / "scratch");
    EXPECT_EQ(result.exitCode, 1) << result.errors;
    EXPECT_EQ(result.errors,
              "velkora: DT_TEXT_ST: the summary could not be written to " + out.string() + ": File too large\n");
    EXPECT_EQ(ReadFile(out), "older");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) {
        ++files;
    }
    // A temporary file left in the folder would push the count above four.
    EXPECT_EQ(files, 4) << "no temporary file is left beside the data, its copy and the output";
}

TEST_F(HostileFiles, ABadValueIsQuotedShortAndWithoutControlBytes)
{
    std::string hostile;
    // The chunk of escape sequences repeats until the value holds at least 1000 bytes.
    while (hostile.size() < 1000) {
        // The literal is split after \x9b so that the hex escape ends there; joined, the 3 and 1
        // that follow would be read as further hex digits.
        hostile += "\x1b[2J\x1b]0;owned\x07\x9b" "31m";
    }
    // The sequences become the value on the AXIS_SIZE line.
    const std::string text = ReplaceLine(original_, "AXIS_SIZE", "AXIS_SIZE\t" + hostile);
    std::ofstream(dir_ / "bad.vkd", std::ios::binary) << text;
    const RunResult result = Summary(dir_ / "bad.vkd", dir_ / "out.csv");
    ExpectFailure(result, "bad.vkd: Bad value");
    ExpectNoControlBytes(result.errors);
    // The quote begins with the first chunk, each control byte written as \x and two upper-case
    // hex digits.
    const std::string expected = "Bad value \"\\x1B[2J\\x1B]0;owned\\x07\\x9B31m";
    EXPECT_NE(result.errors.find(expected), std::string::npos) << result.errors;
    // The quote is cut off and ends with ... before the line number.
    EXPECT_NE(result.errors.find("\"... at line " + std::to_string(LineOf(text, "AXIS_SIZE"))), std::string::npos)
        << result.errors;
    // The value alone is at least 1000 bytes, yet the whole of stderr stays under 600.
    EXPECT_LT(result.errors.size(), 600U);
}

TEST_F(HostileFiles, ARowBeyondItsCountFailsTheLoadNamingItsLine)
{
    // The measured-colours item declares six rows: declaring five leaves the sixth over.
    const std::string text = ReplaceLine(original_, "POINT3D 6", "POINT3D 5 0 0 0");
    std::ofstream(dir_ / "rows.vkd", std::ios::binary) << text;
    const RunResult result = Run({(dir_ / "rows.vkd").string(), "DT_TEXT_ST", "1", (dir_ / "out.csv").string(), "3"});
    // The sixth row is found by its own text, so its line number stays right even if the file
    // shifts.
    const int sixthRow = LineOf(text, "0 0 0 0 32.77");
    ExpectFailure(result, "rows.vkd: Bad value \"0\" at line " + std::to_string(sixthRow));
    EXPECT_EQ(ReadFile(dir_ / "rows.vkd"), text);
}

TEST_F(HostileFiles, ADecimalCommaIsNamedWithItsLineInEveryJob)
{
    // The comma splits one number into two, which gives the row eight numbers.
    const std::string text = ReplaceLine(original_, "0 0 0 0 11.539999999999999",
                                         "0 0 0 0 11,54 10.1 7.1900000000000004");
    const fs::path data = dir_ / "comma.vkd";
    std::ofstream(data, std::ios::binary) << text;
    const int row = LineOf(text, "0 0 0 0 11,54");
    // The bad value is reported five lines after the row with the comma, followed by a hint that
    // names that row, the count of numbers and the split value.
    const std::string reason = data.string() + ": Bad value \"49.780000000000001\" at line " + std::to_string(row + 5) +
                               "; line " + std::to_string(row) +
                               " holds 8 numbers where a row has 7 (\"11,54\" reads as two numbers)\n";
    // The summary, the load test and the image job all give the same reason, each prefixed with
    // its own job name.
    EXPECT_EQ(Summary(data, dir_ / "out.csv").errors, "velkora: DT_TEXT_ST: " + reason);
    EXPECT_EQ(LoadTest(data, dir_ / "failed.txt").errors, "velkora: LOAD_TEST: " + reason);
    EXPECT_EQ(Run({data.string(), "BMPOUT", "1", (dir_ / "chart.png").string()}).errors, "velkora: BMPOUT: " + reason);
}

TEST_F(HostileFiles, ItemIdsThatAreNoNumbersAreRefused)
{
    const RunResult result = Run({data_.string(), "DT_TEXT_ST", "1", (dir_ / "out.csv").string(), "abc"});
    // Status 2 for a malformed command line, together with the usage line; the load failures above
    // give 1.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.errors.find("the item id \"abc\" is not a whole number"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("usage: velkora FILE DT_TEXT_ST n PATH ID"), std::string::npos) << result.errors;
    EXPECT_FALSE(fs::exists(dir_ / "out.csv"));
}

TEST_F(HostileFiles, AnItemThatCannotBeSummarisedWritesItsCsvAndFails)
{
    // The measured colours become an Overlap item that names itself twice: a cycle.
    std::string text = original_;
    // tag + 11 skips the 11 characters of "MULTIPOINT\n". The text from there up to the count line
    // is kept, the rows are replaced by a short body, and the rest follows from the SCALE line on.
    const std::size_t tag = text.find("MULTIPOINT\n");
    const std::size_t rows = text.find("POINT3D 6");
    const std::size_t body = text.find("SCALE TristimulusValueXYZ", rows);
    text = text.substr(0, tag) + "OVERLAP_AREA\n" + text.substr(tag + 11, rows - tag - 11) + " 3  3\n 0\n" +
           text.substr(body);
    std::ofstream(dir_ / "cycle.vkd", std::ios::binary) << text;
    const fs::path out = dir_ / "out.csv";
    const RunResult result = Run({(dir_ / "cycle.vkd").string(), "DT_TEXT_ST", "1", out.string(), "3"});
    // Status 3 sets a summary that fails for one item apart from the load failures, which give 1.
    EXPECT_EQ(result.exitCode, 3) << result.errors;
    ExpectFailure(result, "the item with the static id 3 could not be summarised: ");
    // The CSV is still written, and it holds the marker "!! ".
    EXPECT_NE(ReadFile(out).find("!! "), std::string::npos) << ReadFile(out);
}

}  // namespace
