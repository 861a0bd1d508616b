#pragma once
// The one summary window of the view: made on first use at the default place beside the main
// window, brought back with its own rectangle afterwards, and given titles and texts. At the view's
// close its rectangle and standard column width go into the settings.
#include <memory>
#include <string_view>

#include "app/summary/SummaryWindowPlace.h"

namespace Brisol {

class SettingsStore;
class SummaryViewDlg;

class SummaryWindowHost {
public:
    // The rectangle and column width of the window last closed, from the settings.
    explicit SummaryWindowHost(const SettingsStore& store);
    ~SummaryWindowHost();
    SummaryWindowHost(const SummaryWindowHost&) = delete;
    SummaryWindowHost& operator=(const SummaryWindowHost&) = delete;

    // Shows the window in front: a new one at the default place for a main window at `frame`, a
    // hidden or minimised one restored where it was.
    void ShowSummaryWindow(const SummaryWindowRect& frame);
    // The title and the text (TAB-separated lines) of the window; nothing without a window.
    void SendSummaryToWindow(std::string_view title, std::string_view text);
    // Closes the window, its rectangle and column width taken into `store`.
    void Close(SettingsStore& store);

    // The window, or null before the first show.
    SummaryViewDlg* Window() const { return window_.get(); }

private:
    std::unique_ptr<SummaryViewDlg> window_;
    SummaryWindowRect rect_;
    int columnWidth_;
};

}  // namespace Brisol
