#pragma once
// A diagram view on the offscreen platform with a document, a settings store and a status bar that
// records what the view reports.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>
#include <string>
#include <vector>

#include "app/document/VelkoraDoc.h"
#include "app/view/StatusSink.h"
#include "app/view/qt/VelkoraView.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {

class RecordingStatus final : public StatusSink {
public:
    void SetStatusText(std::string_view text) override { texts.emplace_back(text); }
    void SetStatusReady() override { texts.emplace_back("Ready"); }
    void SetReadoutText(std::string_view text) override { readout = text; }
    void SetProgress(int percent) override { progress.push_back(percent); }
    void SetObserverField(int degrees) override { observer = degrees; }
    void CommandStateChanged() override { ++commandChanges; }

    std::vector<std::string> texts;
    std::string readout;
    std::vector<int> progress;
    int observer = 0;
    int commandChanges = 0;
};

class ViewTest : public ::testing::Test {
protected:
    ViewTest() { SetUiLanguageOverride(UiLanguage::English); }
    ~ViewTest() override
    {
        view_.reset();
        SetUiLanguageOverride(std::nullopt);
    }

    // The view on the document, set up and laid out at `size`; no render yet.
    CVelkoraView& MakeView(QSize size = QSize(1280, 900))
    {
        view_ = std::make_unique<CVelkoraView>(document_, status_);
        view_->ReadSettings(store_);
        view_->resize(size);
        view_->InitialUpdate();
        view_->show();
        return *view_;
    }

    // Waits for the render under way to hand its picture over.
    bool WaitForRender()
    {
        QSignalSpy finished(view_.get(), &CVelkoraView::renderFinished);
        return view_->IsRendering() ? finished.wait(20000) : true;
    }

    static std::string ExamplePath() { return VELKORA_SOURCE_DIR "/tests/data/rgb-systems-first.vkd"; }

    RecordingPorts ports_;
    MemorySettingsStore store_;
    velkora_test::TempFolder folder_;
    CVelkoraDoc document_{store_, folder_.Folder()};
    RecordingStatus status_;
    std::unique_ptr<CVelkoraView> view_;
};

}  // namespace Brisol
