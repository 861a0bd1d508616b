// The file commands that open dialogs: Open, the recent files, Save As, Import and Import ICC
// Profile, each through fake dialogs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/document/RecentFileList.h"
#include "core/StringTable.h"
#include "items/OverlapPlotData.h"
#include "platform/MemorySettingsStore.h"
#include "tests/app/FakeFilePorts.h"
#include "tests/app/RecordingDocumentPorts.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

const std::string kExample = VELKORA_SOURCE_DIR "/tests/data/rgb-systems-first.vkd";

// Reads the whole file in binary mode into one string, so the tests can compare saved files byte
// for byte, including any line endings.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One row per diagram item: its name and static id. The defaulted == lets whole vectors of rows be
// compared, so a test can check that undo brings back exactly the items it had before.
struct ItemRow {
    std::string name;
    int id;
    bool operator==(const ItemRow&) const = default;
};

// The fixture takes doc, ports, view, frame, folder and store from DocumentWithPorts. It adds the
// three fake dialogs that the file commands open.
class DocFileCommands : public ::testing::Test, protected DocumentWithPorts {
protected:
    DocFileCommands()
    {
        // The busy check is a lambda that reads view.busy each time it is called. A test that sets
        // view.busy to true after construction therefore makes every later command see a busy
        // view.
        doc.AttachFilePorts(&files, &itemSelect, &icc, [this] { return view.busy; });
    }
    // Loads the example file, then clears what the load itself recorded: port messages, view calls
    // and frame titles. The test's expectations then see only what the command under test did.
    void LoadExample()
    {
        ASSERT_TRUE(doc.LoadDataFile(kExample));
        ports.Clear();
        view.calls.clear();
        frame.titles.clear();
    }
    // Reads the items of the undo ring's current state, not a copy kept by the test. A comparison
    // after OnEditUndo therefore shows what the undo restored.
    std::vector<ItemRow> Rows() const
    {
        std::vector<ItemRow> rows;
        for (const auto& item : doc.UndoRing().Current().diagram.items) {
            rows.push_back({item->name, item->staticId});
        }
        return rows;
    }
    // Gives a path inside the fixture's temporary folder, so saved files never land beside the
    // example data.
    std::string PathIn(const std::string& name) const { return (folder.Path() / name).string(); }

    FakeFileDialogs files;
    FakeItemSelect itemSelect;
    FakeIccImport icc;
};

// Opens the four dialogs in order (Open, Save As, Import, Import ICC Profile) with no answers
// queued. Each dialog is cancelled, and files.requests holds the four requests in that same order.
TEST_F(DocFileCommands, EachDialogIsAskedAsItsCommandDescribesIt)
{
    LoadExample();
    doc.iccProfilePath = "/profiles/display.icc";
    doc.OnFileOpen();
    doc.SaveAsWithDialog();
    doc.OnFileImport(true);
    doc.OnImportIccProfile(true);
    ASSERT_EQ(files.requests.size(), 4u);
    struct Expected {
        bool save;
        const char* extension;
        std::string initial;
        bool overwriteQuestion;
        std::string filter;
        std::string title;
    };
    const std::string dataFilter = "Velkora data(*.vkd)|*.vkd||";
    // Each row describes one request, indexed like files.requests. Only Save As asks before
    // overwriting, and only the ICC dialog starts at the profile path instead of the example.
    const Expected expected[] = {
        {false, ".vkd", kExample, false, dataFilter, "Open : Velkora data file"},
        {true, ".vkd", kExample, true, dataFilter, ""},
        {false, ".vkd", kExample, false, dataFilter, "Import the Item/GraphArea from the file."},
        {false, "icc", "/profiles/display.icc", false, "icc profile(*.icc; *.icm)|*.icc; *.icm|All Files (*.*)|*.*||",
         "Import the data from the ICC Profile."},
    };
    // Every one of the four dialogs opens in the example's folder, the ICC one too, even though
    // its initial file lies in another folder.
    for (std::size_t i = 0; i < files.requests.size(); ++i) {
        const FileDialogRequest& request = files.requests[i];
        EXPECT_EQ(request.save, expected[i].save) << i;
        EXPECT_EQ(request.defaultExtension, expected[i].extension) << i;
        EXPECT_EQ(request.initialFile, expected[i].initial) << i;
        EXPECT_EQ(request.askBeforeOverwrite, expected[i].overwriteQuestion) << i;
        EXPECT_EQ(request.filter, expected[i].filter) << i;
        EXPECT_EQ(request.title, expected[i].title) << i;
        EXPECT_EQ(request.folder, fs::path(kExample).parent_path().string()) << i;
    }
    // Every Cancel changes nothing and gives the busy state back; Open never takes it.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"BeginBusy", "EndBusy", "BeginBusy", "EndBusy", "BeginBusy",
                                                     "EndBusy"}));
    // The undo ring still stands at the load's own step, so none of the cancelled commands added a
    // step.
    EXPECT_EQ(doc.UndoRing().Current().label, "Data File Load");
    EXPECT_TRUE(ports.Messages().empty());

    // Save As of a diagram whose path is not current starts empty.
    doc.pathIsCurrent = false;
    // With pathIsCurrent false, Save As offers no file name, even though dataFilePath still holds
    // the example.
    doc.SaveAsWithDialog();
    EXPECT_EQ(files.requests.back().initialFile, "");
}

TEST(FileDialogFilters, NameTheFilesInTheInterfaceLanguage)
{
    // The override changes the filter texts at once. It is set back to nullopt at the end so that
    // later tests see the default language again.
    SetUiLanguageOverride(UiLanguage::Japanese);
    EXPECT_EQ(DataFileFilter(), "Velkoraデータ(*.vkd)|*.vkd||");
    EXPECT_EQ(IccFileFilter(), "ICCプロファイル(*.icc; *.icm)|*.icc; *.icm|すべてのファイル (*.*)|*.*||");
    SetUiLanguageOverride(UiLanguage::English);
    EXPECT_EQ(DataFileFilter(), "Velkora data(*.vkd)|*.vkd||");
    SetUiLanguageOverride(std::nullopt);
}

TEST(FileDialogFolder, IsTheDataFilesFolderOrTheNewestRecentFilesOrHome)
{
    const std::string working = fs::current_path().string();
    struct Case {
        const char* dataFile;
        bool hasFile;
        std::vector<std::string> recent;
        std::string folder;
    };
    // Case order: a loaded file wins over the recent list; a new diagram takes the folder of the
    // first (newest) recent entry; with no recent entries, or an empty name, the given home is
    // used.
    const Case cases[] = {
        {"/data/colour/a.vkd", true, {"/recent/b.vkd"}, "/data/colour"},
        {"newDataFile.vkd", false, {"/recent/b.vkd", "/older/c.vkd"}, "/recent"},
        {"newDataFile.vkd", false, {}, "/home/user"},
        {"", false, {}, "/home/user"},
        // A file opened by a relative path lies in the working folder's tree.
        {"sub/a.vkd", true, {}, working + "/sub"},
    };
    // The last argument is the fallback home folder, passed in directly so these cases do not
    // depend on the HOME variable.
    for (const Case& c : cases) {
        EXPECT_EQ(DialogStartFolder(c.dataFile, c.hasFile, c.recent, "/home/user"), c.folder) << c.dataFile;
    }
}

TEST_F(DocFileCommands, ANewDiagramsDialogsOpenInTheNewestRecentFilesFolderElseHome)
{
    // HOME is saved here and pointed at the temporary folder. A new diagram with no recent files
    // then opens its dialogs there. HOME is restored at the end of the test.
    const char* home = std::getenv("HOME");
    const std::string savedHome = home != nullptr ? home : "";
    ::setenv("HOME", folder.Path().c_str(), 1);
    doc.NewData(false);
    doc.OnFileOpen();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].initialFile, "newDataFile.vkd");
    EXPECT_EQ(files.requests[0].folder, folder.Path().string());

    // Loading the example and then starting a new diagram makes the example's folder the start
    // folder for the new diagram's later dialogs, as the two checks below show.
    ASSERT_TRUE(doc.LoadDataFile(kExample, 0, true));
    doc.NewData(false);
    doc.SaveAsWithDialog();
    doc.OnFileImport(true);
    ASSERT_EQ(files.requests.size(), 3u);
    EXPECT_EQ(files.requests[1].folder, fs::path(kExample).parent_path().string());
    EXPECT_EQ(files.requests[2].folder, fs::path(kExample).parent_path().string());
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(DocFileCommands, BusyViewRefusesWithTheCommandsMessage)
{
    LoadExample();
    // Every command below asks the busy check first and stops before opening any dialog. That is
    // why files.requests stays empty.
    view.busy = true;
    doc.OnFileOpen();
    doc.OnOpenRecentFile(0);
    EXPECT_FALSE(doc.SaveAsWithDialog());
    doc.OnFileImport(true);
    doc.OnImportIccProfile(true);
    EXPECT_TRUE(files.requests.empty());
    // Five commands run, but only four status texts and one beep are recorded.
    EXPECT_EQ(ports.StatusTexts(),
              (std::vector<std::string>{"For data in use, data file reading has been canceled.",
                                        "For data in use, saveing data has been canceled.",
                                        "For data in use, importing has been canceled.",
                                        "For data in use, importing has been canceled."}));
    EXPECT_EQ(ports.BeepCount(), 1);  // Open's own; the others beep where the busy state is refused
}

TEST_F(DocFileCommands, SaveAsReopenSaveAsWritesTheSameBytes)
{
    LoadExample();
    doc.Diagram().modified = true;
    const std::string a = PathIn("a.vkd");
    const std::string b = PathIn("b.vkd");
    // The answers are used in order: a for the first Save As, a again for Open, and b for the
    // second Save As.
    files.answers = {a, a, b};
    ASSERT_TRUE(doc.SaveAsWithDialog());
    EXPECT_EQ(ports.StatusTexts().back(), "File was Saved");
    EXPECT_FALSE(doc.Diagram().modified);
    EXPECT_EQ(doc.dataFilePath, a);
    EXPECT_EQ(frame.titles.back(), "Velkora  a.vkd");
    // Reopening a keeps dataFilePath on a. The second Save As then writes b from the reloaded
    // data. Equal bytes show that saving and loading lose nothing.
    doc.OnFileOpen();
    EXPECT_EQ(doc.dataFilePath, a);
    ASSERT_TRUE(doc.SaveAsWithDialog());
    EXPECT_TRUE(ReadBytes(a) == ReadBytes(b));
    EXPECT_EQ(doc.recentFiles.Entries(), (std::vector<std::string>{b, a}));
    // Save after Save As writes to the chosen file without a dialog.
    doc.Diagram().items[0]->name = "renamed";
    doc.Diagram().modified = true;
    // The request count stays at 3, so Save used the path from Save As without asking. The
    // differing bytes show that the rename was written to a, not to b.
    doc.OnFileSave();
    EXPECT_EQ(files.requests.size(), 3u);
    EXPECT_TRUE(ReadBytes(a) != ReadBytes(b));
}

TEST_F(DocFileCommands, SaveOfNewDataIsSaveAs)
{
    doc.NewData(false);
    // No answer is queued, so the Save As dialog is cancelled. Nothing is written under the
    // default name in the working folder, and dataFilePath keeps that default name.
    doc.OnFileSave();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_TRUE(files.requests[0].askBeforeOverwrite);
    EXPECT_EQ(files.requests[0].initialFile, "newDataFile.vkd");
    EXPECT_EQ(frame.savePathQuestions, 0);
    EXPECT_FALSE(fs::exists("newDataFile.vkd"));
    EXPECT_EQ(doc.dataFilePath, "newDataFile.vkd");
}

TEST_F(DocFileCommands, SaveAsIntoAReadOnlyFolderLosesNothing)
{
    LoadExample();
    // Both files exist before the save, so the checks after it can prove that neither the file nor
    // its backup was touched.
    const fs::path a = folder.Path() / "a.vkd";
    const fs::path bak = folder.Path() / "a.bak";
    std::ofstream(a) << "first";
    std::ofstream(bak) << "older";
    // These permissions take away every write permission on the folder. Creating the file or its
    // backup there must then fail.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    doc.createBackup = true;
    doc.Diagram().modified = true;
    // This puts a known recent list in place, so the child can check that the failed save did not
    // add the chosen path to it.
    doc.recentFiles.Add(kExample);
    files.answers = {a.string()};
    // Root ignores folder permissions: the save runs in a child process as an ordinary user, which
    // answers by its exit code which check failed.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0) {
                // Exit code 9 marks a failed setuid. It cannot be confused with the check bits 1
                // to 16 that are combined below.
                std::_Exit(9);
            }
            int failed = 0;
            failed |= doc.SaveAsWithDialog() ? 1 : 0;
            // The message names the file and the system's reason.
            failed |= ports.MessageTexts() == std::vector<std::string>{"Couldn't create the file!\n  " + a.string() +
                                                                       ": " + std::strerror(EACCES)}
                          ? 0
                          : 2;
            failed |= ports.StatusTexts().back() == "File was not saved" ? 0 : 4;
            failed |= doc.Diagram().modified && doc.dataFilePath == kExample && frame.titles.empty() ? 0 : 8;
            failed |= doc.recentFiles.Entries() == std::vector<std::string>{kExample} ? 0 : 16;
            std::_Exit(failed);
        },
        ::testing::ExitedWithCode(0), "");
    // The owner's write permission comes back, so the folder can be read and removed later. The
    // two files still hold the bytes written before the save.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(a), "first");
    EXPECT_EQ(ReadBytes(bak), "older");
}

TEST_F(DocFileCommands, BackupsAndTheUnchangedDataQuestion)
{
    LoadExample();
    doc.createBackup = true;
    // With forceOverwrite off, saving unchanged data over an existing file asks a question first.
    // This is the case tested at the end.
    doc.forceOverwrite = false;
    const std::string a = PathIn("a.vkd");
    files.answers = {a};
    doc.Diagram().modified = true;
    ASSERT_TRUE(doc.SaveAsWithDialog());
    const std::string first = ReadBytes(a);
    doc.Diagram().items[0]->name = "renamed";
    doc.Diagram().modified = true;
    doc.OnFileSave();
    // The second save copied the first save's bytes into a.bak before it wrote the new data.
    EXPECT_TRUE(ReadBytes(PathIn("a.bak")) == first);
    const std::string second = ReadBytes(a);
    EXPECT_TRUE(second != first);

    // Unchanged data over the existing file: string 140; Cancel writes nothing.
    ports.Clear();
    // The queued Cancel answers the unchanged-data question. Both the file and its backup keep
    // their bytes.
    ports.QueueAnswer(MessageAnswer::Cancel);
    doc.OnFileSave();
    EXPECT_EQ(ports.MessageTexts(), (std::vector<std::string>{LoadResString(140)}));
    EXPECT_EQ(ports.StatusTexts().back(), "File was not saved");
    EXPECT_TRUE(ReadBytes(a) == second);
    EXPECT_TRUE(ReadBytes(PathIn("a.bak")) == first);
}

TEST_F(DocFileCommands, OpenAndRecentFiles)
{
    LoadExample();
    const std::string copy = PathIn("copy.vkd");
    fs::copy_file(kExample, copy);
    doc.recentFiles.Add(copy);
    // Each Add puts its path at the top, so the list now reads kExample, then copy.
    doc.recentFiles.Add(kExample);
    doc.Diagram().modified = true;
    // Cancel at the overwrite question: nothing changes, the list neither.
    files.answers = {copy};
    // The diagram is modified, so Open asks about it before loading. Cancel leaves the data, the
    // path and the recent list as they were.
    ports.QueueAnswer(MessageAnswer::Cancel);
    doc.OnFileOpen();
    EXPECT_EQ(doc.dataFilePath, kExample);
    EXPECT_EQ(doc.recentFiles.Entries(), (std::vector<std::string>{kExample, copy}));
    // Recent entry 1 loads and moves to the top.
    doc.Diagram().modified = false;
    // Index 1 is copy. Loading it moves copy to the top of the list and sets the window title to
    // its file name.
    doc.OnOpenRecentFile(1);
    EXPECT_EQ(doc.dataFilePath, copy);
    EXPECT_EQ(doc.recentFiles.Entries(), (std::vector<std::string>{copy, kExample}));
    EXPECT_EQ(frame.titles.back(), "Velkora  copy.vkd");
    // An index past the end of the list loads nothing and leaves the path on copy.
    doc.OnOpenRecentFile(7);  // no such entry
    EXPECT_EQ(doc.dataFilePath, copy);
}

TEST(RecentFileList, KeepsFifteenNewestFirstEachOnce)
{
    RecentFileList list;
    // Seventeen adds with a limit of fifteen drop the two oldest entries, 1 and 2. The list then
    // runs from 17 down to 3.
    for (int i = 1; i <= 17; ++i) {
        list.Add("/d/" + std::to_string(i) + ".vkd");
    }
    ASSERT_EQ(list.Entries().size(), 15u);
    EXPECT_EQ(list.Entries().front(), "/d/17.vkd");
    EXPECT_EQ(list.Entries().back(), "/d/3.vkd");
    // Adding a path that is already listed moves it to the top. It is not added twice, so the size
    // stays at 15.
    list.Add("/d/10.vkd");
    EXPECT_EQ(list.Entries()[0], "/d/10.vkd");
    EXPECT_EQ(list.Entries()[1], "/d/17.vkd");
    EXPECT_EQ(list.Entries().size(), 15u);
    // An empty path is ignored and the top entry stays 10.
    list.Add("");
    EXPECT_EQ(list.Entries()[0], "/d/10.vkd");

    // Through the settings store and back; a shorter list blanks the keys behind it.
    MemorySettingsStore store;
    list.Write(store);
    RecentFileList reread;
    reread.Read(store);
    EXPECT_EQ(reread.Entries(), list.Entries());
    RecentFileList shorter;
    shorter.Add("/d/only.vkd");
    // Writing a one-entry list blanks the keys the earlier fifteen entries used. Reading therefore
    // gives one entry, not the old tail.
    shorter.Write(store);
    reread.Read(store);
    EXPECT_EQ(reread.Entries(), (std::vector<std::string>{"/d/only.vkd"}));
    // A repeated or blank stored entry is passed over.
    store.SetText("Recent File List", "File2", "/d/only.vkd");
    store.SetText("Recent File List", "File4", "/d/four.vkd");
    // File2 repeats File1, and File3 is blank, so both are skipped and the list goes on with
    // File4.
    reread.Read(store);
    EXPECT_EQ(reread.Entries(), (std::vector<std::string>{"/d/only.vkd", "/d/four.vkd"}));
}

TEST_F(DocFileCommands, TheRecentListLivesInTheDocumentsSettings)
{
    doc.recentFiles.Add("/d/a.vkd");
    doc.SaveSettings(store);
    // A second document built from the same store reads the recent list that SaveSettings wrote.
    CVelkoraDoc again(store, folder.Folder());
    EXPECT_EQ(again.recentFiles.Entries(), (std::vector<std::string>{"/d/a.vkd"}));
}

// A data file holding the example's items and an Overlap of sRGB and DCI-P3 at the front.
std::string WriteOverlapSource(const std::string& path)
{
    ChromaticityFigure source;
    EXPECT_TRUE(source.LoadText(kExample, true));
    auto overlap = std::make_unique<Overlap_PlotData>();
    overlap->name = "sRGB & DCI-P3";
    // The Overlap refers to the example's first two items by their static ids. An import must keep
    // these links when it renumbers the items.
    overlap->baseId = source.items[0]->staticId;
    overlap->targetId = source.items[1]->staticId;
    // Inserting at index 0 puts the Overlap first, so it is entry 0 of the four that the selection
    // dialog shows.
    EXPECT_TRUE(source.InsertItem(std::move(overlap), 0));
    EXPECT_TRUE(source.SaveText(path, "test", false));
    return path;
}

TEST_F(DocFileCommands, ImportOfAnOverlapBringsItsSources)
{
    LoadExample();
    const std::vector<ItemRow> before = Rows();
    files.answers = {WriteOverlapSource(PathIn("source.vkd"))};
    // Only the Overlap is chosen. autoImportOverlapSources then brings in its two source items,
    // which gives three new items, not one.
    itemSelect.answer.items = {true, false, false, false};
    itemSelect.answer.areas.assign(doc.Diagram().AreaCount(), false);
    itemSelect.answer.autoImportOverlapSources = true;
    doc.OnFileImport(true);
    ASSERT_EQ(itemSelect.requests.size(), 1u);
    EXPECT_TRUE(itemSelect.requests[0].importMode);
    EXPECT_EQ(itemSelect.requests[0].title, "Import Item Selection");
    EXPECT_TRUE(itemSelect.requests[0].idealNumbers);
    // itemCounts[0] records that the dialog was offered the source file's four items.
    EXPECT_EQ(itemSelect.itemCounts[0], 4u);

    const auto& items = doc.Diagram().items;
    ASSERT_EQ(items.size(), before.size() + 3);
    const auto* overlap = dynamic_cast<const Overlap_PlotData*>(items[0].get());
    ASSERT_NE(overlap, nullptr);
    EXPECT_EQ(items[1]->name, "sRGB");
    EXPECT_EQ(items[2]->name, "DCI-P3");
    EXPECT_EQ(overlap->baseId, items[1]->staticId);
    EXPECT_EQ(overlap->targetId, items[2]->staticId);
    // The imported sources got new static ids that clash with none of the example's ids. The
    // Overlap's base and target ids were changed to match them.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NE(overlap->baseId, before[i].id);
        EXPECT_NE(overlap->targetId, before[i].id);
    }
    EXPECT_EQ(doc.UndoRing().Current().label, "File Import");
    EXPECT_EQ(doc.dataFilePath, kExample);
    EXPECT_EQ(view.calls.back(), "RefreshForNewDiagram");  // the busy state went back before the refresh
    doc.OnEditUndo();
    EXPECT_EQ(Rows(), before);
}

TEST_F(DocFileCommands, ImportThatEndsEarlyTakesNoStep)
{
    LoadExample();
    const std::string source = WriteOverlapSource(PathIn("source.vkd"));
    const std::string broken = PathIn("broken.vkd");
    std::ofstream(broken) << "not a data file\n";
    const std::vector<ItemRow> before = Rows();
    // Cancel in the selection; an unreadable file (string 101); a choice the model refuses.
    itemSelect.cancel = true;
    // The first import uses source and ends at the cancelled selection. The second reads broken
    // and ends at the read error before any selection is made.
    files.answers = {source, broken};
    doc.OnFileImport(false);
    doc.OnFileImport(false);
    EXPECT_EQ(ports.MessageTexts().back(),
              "Reading of a data file went wrong\nThis is not a Velkora-data.\n  \n  File : " + broken);
    itemSelect.cancel = false;
    // With every item and area unchecked, the selection is refused, so the third import adds
    // nothing.
    itemSelect.answer.items = {false, false, false, false};
    itemSelect.answer.areas.assign(3, false);
    files.answers = {source};
    doc.OnFileImport(false);
    // Two selection requests were made: the cancelled one and this refused one. The unreadable
    // file never reached the dialog.
    EXPECT_EQ(itemSelect.requests.size(), 2u);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(doc.UndoRing().Current().label, "Data File Load");
    EXPECT_EQ(view.calls.back(), "EndBusy");
}

// The dialog's OK as the ICC import dialog makes it: the items it was asked for.
void CreateIccItems(IccImportOptions& options, bool rgbw, bool transformation, bool gamut)
{
    // Each item is created only if its flag asks for it and is named after the profile. The tests
    // below can then find each item by its prefix.
    if (rgbw) {
        options.rgbwItem = std::make_unique<RGBW_PlotData>();
        options.rgbwItem->name = "Real: " + options.name;
    }
    if (transformation) {
        options.transformationItem = std::make_unique<RGBW_ExtendData>();
        options.transformationItem->name = "BPC: " + options.name;
        // areaPainted is set here so that the later check, which finds it false on the inserted
        // item, shows that the import itself turned it off.
        options.transformationItem->areaPainted = true;
    }
    if (gamut) {
        options.multipointItem = std::make_unique<Multipoint_PlotData>();
        options.multipointItem->name = "Gamut: " + options.name;
    }
}

TEST_F(DocFileCommands, IccImportInsertsGamutTransformationAndRgbwInOneStep)
{
    LoadExample();
    const std::vector<ItemRow> before = Rows();
    files.answers = {"/profiles/panel.icm"};
    // The checks inside onOk test the options the import passes to the dialog before the dialog's
    // OK creates the items.
    icc.onOk = [](IccImportOptions& options) {
        EXPECT_EQ(options.searchSystem, 5);
        EXPECT_EQ(options.outputSystem, 5);
        EXPECT_EQ(options.trialLevel, 2);
        EXPECT_EQ(options.samplingCount, 0);
        EXPECT_EQ(options.luminance, 1.0);
        CreateIccItems(options, true, true, true);
    };
    doc.OnImportIccProfile(true);
    // The dialog was given only the file name, while iccProfilePath keeps the full path for the
    // next dialog.
    EXPECT_EQ(icc.names, (std::vector<std::string>{"panel.icm"}));
    EXPECT_EQ(doc.iccProfilePath, "/profiles/panel.icm");
    const auto& items = doc.Diagram().items;
    ASSERT_EQ(items.size(), before.size() + 3);
    EXPECT_EQ(items[0]->name, "Gamut: panel.icm");
    EXPECT_EQ(items[1]->name, "BPC: panel.icm");
    EXPECT_EQ(items[2]->name, "Real: panel.icm");
    const auto& gamut = dynamic_cast<const Multipoint_PlotData&>(*items[0]);
    const auto& transformation = dynamic_cast<const RGBW_ExtendData&>(*items[1]);
    const auto& rgbw = dynamic_cast<const RGBW_PlotData&>(*items[2]);
    // The transformation refers to the RGBW item by its static id. Only the transformation is
    // plotted, while the RGBW item is not.
    EXPECT_EQ(transformation.sourceId, rgbw.staticId);
    EXPECT_FALSE(rgbw.plot);
    EXPECT_TRUE(transformation.plot);
    EXPECT_TRUE(transformation.lineShown);
    EXPECT_FALSE(transformation.areaPainted);
    EXPECT_TRUE(transformation.marker->visible);
    EXPECT_EQ(transformation.lineColour, transformation.marker->outlineColour);
    // With random markers the gamut wears the RGBW item's marker, undrawn, and its colour.
    EXPECT_EQ(gamut.marker->GetShapeId(), rgbw.marker->GetShapeId());
    EXPECT_EQ(gamut.marker->outlineColour, rgbw.marker->outlineColour);
    EXPECT_EQ(gamut.lineColour, gamut.marker->outlineColour);
    EXPECT_FALSE(gamut.marker->visible);
    EXPECT_EQ(doc.UndoRing().Current().label, "Data Import from ICC Profile");
    doc.OnEditUndo();
    EXPECT_EQ(Rows(), before);
}

TEST_F(DocFileCommands, IccImportThatCreatesNothingOrCannotReadTakesNoStep)
{
    LoadExample();
    const std::vector<ItemRow> before = Rows();
    struct Case {
        const char* name;
        bool unreadable;
        bool ok;
        const char* message;
    };
    // A profile that cannot be read is said with the reader's own reason.
    for (const Case& c : {Case{"unreadable", true, true, "I did not read correctly file\nThe reader's reason."},
                          Case{"cancel", false, false, nullptr}, Case{"nothing created", false, true, nullptr}}) {
        ports.Clear();
        view.calls.clear();
        icc.unreadable = c.unreadable;
        // A null onOk stands for Cancel in the dialog. An empty onOk stands for OK with nothing
        // created.
        icc.onOk = c.ok ? std::function<void(IccImportOptions&)>([](IccImportOptions&) {}) : nullptr;
        files.answers = {"/profiles/p.icc"};
        doc.OnImportIccProfile(false);
        EXPECT_EQ(Rows(), before) << c.name;
        EXPECT_EQ(doc.UndoRing().Current().label, "Data File Load") << c.name;
        EXPECT_EQ(ports.MessageTexts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.name;
        // Each of the three early ends still gives back the busy state it took.
        EXPECT_EQ(view.calls, (std::vector<std::string>{"BeginBusy", "EndBusy"})) << c.name;
    }
}

TEST_F(DocFileCommands, IccImportChecksRoomForEveryItemFirst)
{
    // 9,998 ids taken: room for one item, not for the two the dialog creates.
    for (int i = 0; i < ChromaticityFigure::kMaxStaticId - 1; ++i) {
        // The ids run from 1 to kMaxStaticId - 1, so exactly one id, kMaxStaticId, is still free.
        auto item = std::make_unique<Multipoint_PlotData>();
        item->staticId = i + 1;
        doc.Diagram().items.push_back(std::move(item));
    }
    doc.Diagram().modified = false;
    // RGBW plus gamut needs two ids while one is free. The check fails before anything is
    // inserted, so no undo step is taken.
    icc.onOk = [](IccImportOptions& options) { CreateIccItems(options, true, false, true); };
    files.answers = {"/profiles/p.icc"};
    doc.OnImportIccProfile(false);
    EXPECT_EQ(doc.Diagram().items.size(), static_cast<std::size_t>(ChromaticityFigure::kMaxStaticId - 1));
    EXPECT_FALSE(doc.UndoRing().CanUndo());
    EXPECT_EQ(ports.MessageTexts().front(), "Data Number overflow !! : SetColorDataID:ChromaticityFigure ");

    // Without random markers the items keep their own; the gamut alone fits.
    icc.onOk = [](IccImportOptions& options) { CreateIccItems(options, false, true, true); };
    files.answers = {"/profiles/p.icc"};
    doc.OnImportIccProfile(false);
    // This time exactly one item is added: the gamut, which takes the last free id, kMaxStaticId.
    ASSERT_EQ(doc.Diagram().items.size(), static_cast<std::size_t>(ChromaticityFigure::kMaxStaticId));
    EXPECT_EQ(doc.Diagram().items[0]->name, "Gamut: p.icc");
    EXPECT_EQ(doc.Diagram().items[0]->staticId, ChromaticityFigure::kMaxStaticId);
}

TEST(IccProfileReader, OpensAProfileAndRefusesWhatIsNone)
{
    const char* const installed = "/usr/share/color/icc/sRGB.icc";
    // The test depends on a profile installed on the system, so it is skipped when that file is
    // absent.
    if (!fs::exists(installed)) {
        GTEST_SKIP() << "no installed sRGB profile";
    }
    std::string reason;
    const std::unique_ptr<GetGamutDataOfIccProfile> reader = OpenIccProfileReader(installed, reason);
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->IsOpen());
    // A data file that is not a profile, and a path that does not exist, each give a null reader
    // and fill reason with an explanation.
    EXPECT_EQ(OpenIccProfileReader(kExample, reason), nullptr);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(OpenIccProfileReader("/no/such/profile.icc", reason), nullptr);
    EXPECT_FALSE(reason.empty());
}

}  // namespace
}  // namespace Brisol
