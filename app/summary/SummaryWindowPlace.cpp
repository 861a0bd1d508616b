/*
 * Computes the summary window's default place from the main window, and keeps its last rectangle
 * in the settings. All sums are taken in 64 bits and clamped back to int, so coordinates of any
 * size cannot overflow. Loading and saving walk the same key table, so both use the same four keys
 * in one section.
 */
#include "app/summary/SummaryWindowPlace.h"

#include <algorithm>
#include <limits>

#include "platform/SettingsStore.h"

namespace Brisol {

namespace {

constexpr const char* kSection = "SUMMARY";

struct Side {
    const char* key;
    int SummaryWindowRect::*member;
};

constexpr Side kSides[] = {
    {"VIEWWND_LEFT", &SummaryWindowRect::left},
    {"VIEWWND_TOP", &SummaryWindowRect::top},
    {"VIEWWND_RIGHT", &SummaryWindowRect::right},
    {"VIEWWND_BOTTOM", &SummaryWindowRect::bottom},
};

// Stored coordinates are anything: sums are taken in 64 bits and brought back into range.
int ToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

SummaryWindowRect PlaceSummaryWindow(const SummaryWindowRect& frame)
{
    const long long l = frame.left;
    const long long t = frame.top;
    const long long r = frame.right;
    const long long b = frame.bottom;
    SummaryWindowRect place;
    // E.g. a frame 0,0,900,600 gives left 300, top 200, right 750 and bottom 500: a third of the
    // way in, at half the frame's width and height.
    place.left = ToInt((r + 2 * l) / 3);
    place.top = ToInt((b + 2 * t) / 3);
    place.right = ToInt(place.left + (r - l) / 2);
    place.bottom = ToInt(place.top + (b - t) / 2);
    return AtLeastMinimumSize(place);
}

SummaryWindowRect AtLeastMinimumSize(SummaryWindowRect rect)
{
    // Only the right and bottom edges move, so the top-left corner stays; a width of 150 becomes
    // 200.
    if (static_cast<long long>(rect.right) - rect.left < kSummaryWindowMinimum) {
        rect.right = ToInt(static_cast<long long>(rect.left) + kSummaryWindowMinimum);
    }
    if (static_cast<long long>(rect.bottom) - rect.top < kSummaryWindowMinimum) {
        rect.bottom = ToInt(static_cast<long long>(rect.top) + kSummaryWindowMinimum);
    }
    return rect;
}

SummaryWindowRect LoadSummaryWindowRect(const SettingsStore& store)
{
    SummaryWindowRect rect;
    for (const Side& side : kSides) {
        // Each read gets the struct's default for that side as its default value.
        rect.*side.member = store.GetInt(kSection, side.key, rect.*side.member);
    }
    return rect;
}

void SaveSummaryWindowRect(SettingsStore& store, const SummaryWindowRect& rect)
{
    for (const Side& side : kSides) {
        store.SetInt(kSection, side.key, rect.*side.member);
    }
}

}  // namespace Brisol
