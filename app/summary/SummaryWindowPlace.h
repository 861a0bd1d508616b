#pragma once
// Where the summary window goes: a new window opens over the lower right of the main window, at
// half its size and at least 200 x 200 pixels; the window's last rectangle is kept with the view's
// settings ("SUMMARY" / "VIEWWND_LEFT", "VIEWWND_TOP", "VIEWWND_RIGHT", "VIEWWND_BOTTOM").
namespace Brisol {

class SettingsStore;

struct SummaryWindowRect {
    int left = 50;
    int top = 50;
    int right = 900;
    int bottom = 500;
    friend bool operator==(const SummaryWindowRect&, const SummaryWindowRect&) = default;
};

inline constexpr int kSummaryWindowMinimum = 200;

// The default place for a main window at `frame`: from a third of the way in, half as wide and high,
// widened and heightened to the minimum.
SummaryWindowRect PlaceSummaryWindow(const SummaryWindowRect& frame);
// `rect` widened and heightened to the minimum from its top-left corner.
SummaryWindowRect AtLeastMinimumSize(SummaryWindowRect rect);

SummaryWindowRect LoadSummaryWindowRect(const SettingsStore& store);
void SaveSummaryWindowRect(SettingsStore& store, const SummaryWindowRect& rect);

}  // namespace Brisol
