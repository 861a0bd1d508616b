// The start-up task by run mode: what the window is asked and what the document holds afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/StartupTask.h"
#include "model/ColorPlotData.h"
#include "tests/app/RecordingDocumentPorts.h"

namespace Brisol {
namespace {

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

class RecordingWindow final : public StartupWindow {
public:
    void ShowPlaced(const PlacementChoice& choice) override
    {
        calls.push_back(choice.stored ? "show placed" : "show maximised");
    }
    void ApplyFormLayout() override { calls.push_back("layout"); }
    void ShowStatus(const std::string& text) override { calls.push_back("status " + text); }
    std::vector<std::string> calls;
};

class StartupTask : public ::testing::Test, protected DocumentWithPorts {
protected:
    int Run(const CommandLine& line, int jobCode = 0)
    {
        return RunStartupTask(line, doc, window_, {}, [&](const CommandLine&, std::string& reason) {
            ++jobs_;
            reason = "BMPOUT: it failed";
            return jobCode;
        });
    }

    RecordingWindow window_;
    int jobs_ = 0;
};

TEST_F(StartupTask, EachWindowModeShowsTheWindowThenItsData)
{
    struct Case {
        RunMode mode;
        bool withFile;
        std::vector<std::string> calls;
        std::size_t items;
    };
    const Case cases[] = {
        {RunMode::NewData, false, {"show maximised", "layout"}, 2},
        {RunMode::OpenFile, true, {"show maximised"}, 3},
        {RunMode::OpenOnly, true, {"show maximised", "layout"}, 3},
    };
    for (const Case& c : cases) {
        CommandLine line;
        line.mode = c.mode;
        line.dataPath = c.withFile ? kExample : "";
        window_.calls.clear();
        EXPECT_EQ(Run(line), 0);
        EXPECT_EQ(window_.calls, c.calls) << static_cast<int>(c.mode);
        EXPECT_EQ(doc.Diagram().items.size(), c.items) << static_cast<int>(c.mode);
        EXPECT_FALSE(doc.Diagram().modified);
    }
    EXPECT_EQ(jobs_, 0);
}

TEST_F(StartupTask, ImageModeRunsTheJobThenShowsItsAreaAndKeepsAFailureForTheExit)
{
    CommandLine line;
    line.mode = RunMode::BitmapOutStay;
    line.dataPath = kExample;
    line.areaNumber = 2;
    EXPECT_EQ(Run(line, 0), 0);
    EXPECT_EQ(jobs_, 1);
    EXPECT_EQ(window_.calls, (std::vector<std::string>{"show maximised"}));
    EXPECT_EQ(doc.Diagram().currentArea, doc.Diagram().AreaCount() - 2);
    // The busy state is free afterwards: every BeginBusy was given back.
    EXPECT_EQ(view.calls.front(), "BeginBusy");
    EXPECT_EQ(view.calls.back(), "EndBusy");

    window_.calls.clear();
    EXPECT_EQ(Run(line, 1), 1);
    EXPECT_EQ(window_.calls, (std::vector<std::string>{"show maximised", "status BMPOUT: it failed"}));
}

// A file that cannot be read at start-up: its one message, then New data's diagram and title in
// the window, never the empty diagram the document was built with.
TEST_F(StartupTask, AFileThatCannotBeReadLeavesNewData)
{
    const std::string missing = (folder.Path() / "missing.vkd").string();
    for (const RunMode mode : {RunMode::OpenFile, RunMode::OpenOnly, RunMode::BitmapOutStay}) {
        DocumentWithPorts fresh;
        CommandLine line;
        line.mode = mode;
        line.dataPath = missing;
        RunStartupTask(line, fresh.doc, window_, {}, [](const CommandLine&, std::string&) { return 0; });
        const std::vector<std::string> messages = fresh.ports.MessageTexts();
        ASSERT_EQ(messages.size(), 1U) << static_cast<int>(mode);
        EXPECT_TRUE(messages[0].ends_with("File : " + missing)) << messages[0];
        ASSERT_EQ(fresh.doc.Diagram().items.size(), 2U) << static_cast<int>(mode);
        EXPECT_EQ(fresh.doc.Diagram().items[0]->name, "Blackbody Locus");
        EXPECT_EQ(fresh.doc.dataFilePath, "newDataFile.vkd");
        EXPECT_EQ(fresh.frame.titles.back(), "Velkora  New Data");
        EXPECT_FALSE(fresh.doc.Diagram().modified);
    }
}

// What could not be read of the settings is said once in the window at every start, before the
// data loads (a file that does not load says so after it).
TEST_F(StartupTask, TheSettingsNoticeIsSaidOnceBeforeTheData)
{
    const std::string missing = (folder.Path() / "missing.vkd").string();
    for (const RunMode mode : {RunMode::NewData, RunMode::OpenFile, RunMode::OpenOnly, RunMode::BitmapOutStay}) {
        DocumentWithPorts fresh;
        CommandLine line;
        line.mode = mode;
        line.dataPath = mode == RunMode::NewData ? "" : missing;
        RunStartupTask(line, fresh.doc, window_, {}, [](const CommandLine&, std::string&) { return 0; },
                       "settings notice");
        const std::vector<std::string> messages = fresh.ports.MessageTexts();
        ASSERT_EQ(messages.size(), mode == RunMode::NewData ? 1U : 2U) << static_cast<int>(mode);
        EXPECT_EQ(messages[0], "settings notice") << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace Brisol
