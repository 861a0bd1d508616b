#pragma once
// The one summary window of the view: made on first use at the default place beside the main
// window, with the standard column width the settings hold then, brought back with its own
// rectangle afterwards, and given titles and texts. At the view's close its rectangle goes into
// the settings, and its column width when it was changed in the window (otherwise the settings keep
// what Option > Summary set).
#include <memory>
#include <string_view>

#include "app/summary/SummaryWindowPlace.h"

namespace Brisol {

class SettingsStore;
class SummaryViewDlg;

class SummaryWindowHost {
public:
    // The rectangle of the window last closed, from `store`, which the host reads again for the
    // column width when it makes the window.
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
    const SettingsStore& store_;
    std::unique_ptr<SummaryViewDlg> window_;
    SummaryWindowRect rect_;
    int givenColumnWidth_ = 0;  // the stored width the window was made with
};

}  // namespace Brisol
