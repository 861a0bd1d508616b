// The direction of includes in the source tree: app/'s rooms include only rooms below them, their
// Qt-free parts no header of a qt/ folder, dialogs/ nothing of app/, and nothing outside a qt/
// folder a header of Qt GUI or Qt Widgets (the batch jobs start without them).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/SourceTree.h"

namespace {

namespace fs = std::filesystem;
using velkora_test::Joined;
using velkora_test::SourceFile;

// app/'s rooms from the bottom up: a room may include its own headers and those of the rooms
// before it. main.cpp and module/ stand above them all.
const std::vector<std::string> kRoomOrder = {"state", "jobs",    "dialogports", "image", "document",
                                             "view",  "summary", "batch",       "window"};
// The program's folders: their files outside a qt/ folder go into the program and so use no Qt
// GUI or Qt Widgets header.
const std::vector<std::string>& kQtFreeFolders = velkora_test::kProgramFolders;

struct Include {
    int line = 0;
    std::string name;
    bool angled = false;
};

// The include of one line ("#include <name>" or "#include \"name\"", spaces allowed), if any.
std::optional<Include> IncludeOn(std::string_view row)
{
    const auto skipSpaces = [&row] {
        while (!row.empty() && (row.front() == ' ' || row.front() == '\t')) {
            row.remove_prefix(1);
        }
    };
    skipSpaces();
    if (!row.starts_with('#')) {
        return std::nullopt;
    }
    row.remove_prefix(1);
    skipSpaces();
    if (!row.starts_with("include")) {
        return std::nullopt;
    }
    row.remove_prefix(7);
    skipSpaces();
    if (row.empty() || (row.front() != '<' && row.front() != '"')) {
        return std::nullopt;
    }
    const bool angled = row.front() == '<';
    row.remove_prefix(1);
    const std::size_t end = row.find(angled ? '>' : '"');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return Include{0, std::string(row.substr(0, end)), angled};
}

std::vector<Include> IncludesOf(const std::string& text)
{
    std::vector<Include> found;
    std::size_t start = 0;
    for (int line = 1; start <= text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (std::optional<Include> include = IncludeOn(std::string_view(text).substr(start, end - start))) {
            include->line = line;
            found.push_back(*include);
        }
        start = end + 1;
    }
    return found;
}

bool InQtFolder(const std::string& path)
{
    return path.find("/qt/") != std::string::npos;
}

// The desktop module's files: the qt/ folders and the module's entry.
bool InDesktopModule(const std::string& path)
{
    return InQtFolder(path) || path.starts_with("app/module/");
}

// The room of a path under app/ ("app/view/qt/X.h" -> "view"); nothing for main.cpp and module/.
std::optional<std::string> RoomOf(const std::string& path)
{
    const std::string rest = path.substr(4);
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos || rest.starts_with("module/")) {
        return std::nullopt;
    }
    return rest.substr(0, slash);
}

int RoomRank(const std::string& room)
{
    const auto found = std::find(kRoomOrder.begin(), kRoomOrder.end(), room);
    return found == kRoomOrder.end() ? -1 : static_cast<int>(found - kRoomOrder.begin());
}

// One line per include of app/ that runs against the rooms' order, or that brings a qt/ header into
// a file of the program (outside the desktop module), and per file in a room the order does not
// know.
std::vector<std::string> RoomViolations(const std::vector<SourceFile>& files)
{
    std::vector<std::string> violations;
    for (const SourceFile& file : files) {
        if (!file.path.starts_with("app/")) {
            continue;
        }
        const std::optional<std::string> room = RoomOf(file.path);
        if (room && RoomRank(*room) < 0) {
            violations.push_back(file.path + ": app/" + *room + " is in no place of the rooms' order");
            continue;
        }
        for (const Include& include : IncludesOf(file.text)) {
            if (include.angled || !include.name.starts_with("app/")) {
                continue;
            }
            const std::string where = file.path + ":" + std::to_string(include.line) + " includes " + include.name;
            if (!InDesktopModule(file.path) && InQtFolder(include.name)) {
                violations.push_back(where + " (a widget header in a Qt-free file)");
            }
            const std::optional<std::string> target = RoomOf(include.name);
            if (room && target && RoomRank(*target) > RoomRank(*room)) {
                violations.push_back(where + " (app/" + *target + " stands above app/" + *room + ")");
            }
        }
    }
    return violations;
}

// One line per include of a Qt GUI or Qt Widgets header in a file of the Qt-free folders outside
// their qt/ folders. `guiHeaders` are the names of the headers of both modules.
std::vector<std::string> QtHeaderViolations(const std::vector<SourceFile>& files, const std::set<std::string>& guiHeaders)
{
    std::vector<std::string> violations;
    for (const SourceFile& file : files) {
        const std::string top = file.path.substr(0, file.path.find('/'));
        if (InQtFolder(file.path) ||
            std::find(kQtFreeFolders.begin(), kQtFreeFolders.end(), top) == kQtFreeFolders.end()) {
            continue;
        }
        for (const Include& include : IncludesOf(file.text)) {
            const std::string& name = include.name;
            const bool moduleHeader = name == "QtGui" || name == "QtWidgets" || name.starts_with("QtGui/") ||
                                      name.starts_with("QtWidgets/");
            if (include.angled && (moduleHeader || guiHeaders.contains(name))) {
                violations.push_back(file.path + ":" + std::to_string(include.line) + " includes <" + name + ">");
            }
        }
    }
    return violations;
}

// One line per include of app/ in a file of dialogs/, which app/ plugs in from above.
std::vector<std::string> DialogsViolations(const std::vector<SourceFile>& files)
{
    std::vector<std::string> violations;
    for (const SourceFile& file : files) {
        if (!file.path.starts_with("dialogs/")) {
            continue;
        }
        for (const Include& include : IncludesOf(file.text)) {
            if (include.name.starts_with("app/")) {
                violations.push_back(file.path + ":" + std::to_string(include.line) + " includes " + include.name);
            }
        }
    }
    return violations;
}

std::set<std::string> HeaderNames(const std::vector<std::string>& folders)
{
    std::set<std::string> names;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

TEST(SourceLayering, FindsIncludesAgainstTheRooms)
{
    const std::vector<SourceFile> files = {
        {"app/document/Doc.cpp", "#include \"app/document/Doc.h\"\n\n  #  include \"app/view/View.h\"\n"},
        {"app/view/View.cpp", "#include \"app/document/Doc.h\"\n#include \"app/state/Ids.h\"\n"},
        {"app/state/Ids.h", "// #include \"app/window/Frame.h\"\n#define X \"app/window/Frame.h\"\n"},
        {"app/image/Maker.cpp", "#include \"app/image/qt/Window.h\"\n"},
        {"app/view/qt/Widget.cpp", "#include \"app/image/qt/Window.h\"\n#include \"app/window/qt/Frame.h\"\n"},
        {"app/main.cpp", "#include \"app/batch/Jobs.h\"\n#include \"app/window/qt/Frame.h\"\n"},
        {"app/module/Entry.cpp", "#include \"app/window/qt/Frame.h\"\n"},
        {"app/attic/Old.cpp", "#include \"app/state/Ids.h\"\n"},
    };
    const std::vector<std::string> expected = {
        "app/document/Doc.cpp:3 includes app/view/View.h (app/view stands above app/document)",
        "app/image/Maker.cpp:1 includes app/image/qt/Window.h (a widget header in a Qt-free file)",
        "app/view/qt/Widget.cpp:2 includes app/window/qt/Frame.h (app/window stands above app/view)",
        "app/main.cpp:2 includes app/window/qt/Frame.h (a widget header in a Qt-free file)",
        "app/attic/Old.cpp: app/attic is in no place of the rooms' order",
    };
    EXPECT_EQ(RoomViolations(files), expected);
}

TEST(SourceLayering, FindsQtGuiHeadersOutsideQtFolders)
{
    const std::set<std::string> gui = {"QImage", "QWidget"};
    const std::vector<SourceFile> files = {
        {"app/batch/Jobs.cpp", "#include <QObject>\n#include <QImage>\n"},
        {"core/Table.h", "#include <QtGui/qimage.h>\n#include <vector>\n"},
        {"render/Bits.h", "#include \"QImage\"\n"},
        {"platform/qt/Canvas.cpp", "#include <QImage>\n"},
        {"dialogs/item/Page.cpp", "#include <QtWidgets>\n"},
        {"tests/app/X.cpp", "#include <QWidget>\n"},
        {"tools/Shot.cpp", "#include <QWidget>\n"},
    };
    const std::vector<std::string> expected = {
        "app/batch/Jobs.cpp:2 includes <QImage>",
        "core/Table.h:1 includes <QtGui/qimage.h>",
        "dialogs/item/Page.cpp:1 includes <QtWidgets>",
    };
    EXPECT_EQ(QtHeaderViolations(files, gui), expected);
}

TEST(SourceLayering, FindsDialogsIncludingApp)
{
    const std::vector<SourceFile> files = {
        {"dialogs/item/Page.cpp", "#include \"dialogs/item/Page.h\"\n#include \"app/document/VelkoraDoc.h\"\n"},
        {"dialogs/item/qt/Widget.cpp", "#include \"model/ChromaticityFigure.h\"\n"},
        {"app/window/qt/Dialogs.cpp", "#include \"dialogs/item/Page.h\"\n"},
    };
    EXPECT_EQ(DialogsViolations(files),
              std::vector<std::string>{"dialogs/item/Page.cpp:2 includes app/document/VelkoraDoc.h"});
}

TEST(SourceLayering, TreeKeepsTheRoomsOrder)
{
    const std::vector<SourceFile> tree = velkora_test::ReadProgramSources(VELKORA_SOURCE_DIR);
    const std::vector<std::string> violations = RoomViolations(tree);
    EXPECT_TRUE(violations.empty()) << Joined(violations);
    const std::vector<std::string> dialogs = DialogsViolations(tree);
    EXPECT_TRUE(dialogs.empty()) << Joined(dialogs);
}

TEST(SourceLayering, TreeUsesNoQtGuiHeaderOutsideQtFolders)
{
    const std::set<std::string> gui = HeaderNames({VELKORA_QT_GUI_HEADERS, VELKORA_QT_WIDGETS_HEADERS});
    ASSERT_TRUE(gui.contains("QImage"));
    ASSERT_TRUE(gui.contains("QWidget"));
    ASSERT_FALSE(gui.contains("QObject"));
    const std::vector<std::string> violations =
        QtHeaderViolations(velkora_test::ReadProgramSources(VELKORA_SOURCE_DIR), gui);
    EXPECT_TRUE(violations.empty()) << Joined(violations);
}

}  // namespace
