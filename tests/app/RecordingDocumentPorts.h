#pragma once
// The document's view and main window as tests see them: every call recorded, answers set by the
// test.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/document/DocumentPorts.h"
#include "app/document/VelkoraDoc.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {

class RecordingView final : public ViewPort {
public:
    bool BeginBusy() override
    {
        calls.push_back("BeginBusy");
        return !busy;
    }
    void EndBusy() override { calls.push_back("EndBusy"); }
    bool UndoCheckEnabled() const override { return undoCheck; }
    void RemoveSelectionFrame() override { calls.push_back("RemoveSelectionFrame"); }
    void RefreshForNewDiagram() override { calls.push_back("RefreshForNewDiagram"); }
    void ShowLuminanceCaption(std::string_view caption) override { captions.emplace_back(caption); }
    bool BackgroundWorkEnded() override { return !jobRunning; }

    bool busy = false;
    bool jobRunning = false;
    bool undoCheck = false;
    std::vector<std::string> calls;
    std::vector<std::string> captions;
};

class RecordingFrame final : public FramePort {
public:
    void SetWindowTitle(std::string_view title) override { titles.emplace_back(title); }
    std::optional<std::string> AskSavePath() override
    {
        ++savePathQuestions;
        return savePath;
    }
    std::vector<std::string> titles;
    std::optional<std::string> savePath;  // the answer of the Save dialog; nothing is Cancel
    int savePathQuestions = 0;
};

// A document with a recording view and frame attached, its settings in memory and its forms in a
// folder of its own; the interface in English.
struct DocumentWithPorts {
    DocumentWithPorts()
    {
        SetUiLanguageOverride(UiLanguage::English);
        doc.AttachView(&view);
        doc.AttachFrame(&frame);
    }
    ~DocumentWithPorts() { SetUiLanguageOverride(std::nullopt); }

    velkora_test::TempFolder folder;
    MemorySettingsStore store;
    RecordingPorts ports;
    RecordingView view;
    RecordingFrame frame;
    CVelkoraDoc doc{store, folder.Folder()};
};

}  // namespace Brisol
