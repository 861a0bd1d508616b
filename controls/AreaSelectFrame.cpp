/*
 * Keeps a selection rectangle anchored at a start point and stretched to a moving corner, and
 * lists its outline as coloured pixels for the owner to paint. Begin sets the anchor and collapses
 * the rectangle to it; MoveTo recomputes the edges and decides whether the frame is shown;
 * EdgePixels walks the outline once around. Every method holds the mutex, so painting can read
 * Rect or EdgePixels while input moves the frame. The pressed flag switches the colours from a
 * dash count along the outline to stripes fixed by screen coordinate.
 */
#include "controls/AreaSelectFrame.h"

#include <algorithm>

namespace Brisol {
namespace {

constexpr std::uint32_t kDashLight = 0x00FFFF;
constexpr std::uint32_t kDashDark = 0x004040;
constexpr std::uint32_t kPatternLight = 0xFFBABA;
constexpr std::uint32_t kPatternDark = 0x800000;

std::uint32_t PatternColour(int coordinate)
{
    // The second modulo keeps the phase in 0..7 for negative coordinates: -1 % 8 is -1, plus 8
    // gives 7. Phases 0..3 take the first colour and 4..7 the second, so stripes repeat every 8
    // pixels.
    return ((coordinate % 8) + 8) % 8 < 4 ? kPatternLight : kPatternDark;
}

}  // namespace

void AreaSelectFrame::Begin(int x, int y)
{
    std::lock_guard lock(mutex_);
    // A new frame starts hidden and unpressed, so the last drag's style and visibility do not
    // carry over until MoveTo runs.
    shown_ = false;
    pressed_ = false;
    // The minimum corner limits only from below; a start left of or above it is moved onto it.
    startX_ = std::max(x, minX_);
    startY_ = std::max(y, minY_);
    left_ = right_ = startX_;
    top_ = bottom_ = startY_;
}

bool AreaSelectFrame::MoveTo(int x, int y)
{
    std::lock_guard lock(mutex_);
    x = std::max(x, minX_);
    y = std::max(y, minY_);
    // Edges are ordered whichever way the drag goes: start (10,10) moved to (4,20) gives left 4,
    // right 10, top 10, bottom 20.
    left_ = std::min(startX_, x);
    right_ = std::max(startX_, x);
    top_ = std::min(startY_, y);
    bottom_ = std::max(startY_, y);
    // A drag back onto the start point collapses the frame to one pixel and hides it.
    shown_ = left_ != right_ || top_ != bottom_;
    return shown_;
}

void AreaSelectFrame::Hide()
{
    std::lock_guard lock(mutex_);
    shown_ = false;
}

std::vector<FramePixel> AreaSelectFrame::EdgePixels() const
{
    std::lock_guard lock(mutex_);
    std::vector<FramePixel> pixels;
    if (!shown_) {
        return pixels;
    }
    const bool vertical = right_ > left_;
    // A single-row frame lists its row once; the bottom loop is skipped so the top pixels are not
    // repeated.
    const bool twoRows = bottom_ > top_;
    const int width = right_ - left_ + 1;
    const int inner = vertical ? std::max(bottom_ - top_ - 1, 0) : 0;
    auto dash = [](int count) { return count % 8 < 4 ? kDashLight : kDashDark; };
    // The dash counter runs along the top and bottom edges together, then down the sides together.
    auto horizontal = [&](int x) { return pressed_ ? PatternColour(x) : dash(x - left_); };
    // The side count starts at the width so the dashes continue from the top edge: with width 10
    // the pixel just below the top gets count 10, phase 2. Both sides get the same count at the
    // same y.
    auto side = [&](int y) { return pressed_ ? PatternColour(y) : dash(width + (y - top_ - 1)); };
    for (int x = left_; x <= right_; ++x) {
        pixels.push_back({x, top_, horizontal(x)});
    }
    for (int i = 0; i < inner; ++i) {
        pixels.push_back({right_, top_ + 1 + i, side(top_ + 1 + i)});
    }
    if (twoRows) {
        for (int x = right_; x >= left_; --x) {
            pixels.push_back({x, bottom_, horizontal(x)});
        }
    }
    // The left side runs upwards so the list goes round the frame as one loop.
    for (int i = inner - 1; i >= 0; --i) {
        pixels.push_back({left_, top_ + 1 + i, side(top_ + 1 + i)});
    }
    return pixels;
}

bool AreaSelectFrame::Shown() const
{
    std::lock_guard lock(mutex_);
    return shown_;
}

std::array<int, 4> AreaSelectFrame::Rect() const
{
    std::lock_guard lock(mutex_);
    return {left_, top_, right_, bottom_};
}

const std::array<std::array<std::uint8_t, 13>, 13>& AreaSelectFrame::StartMarker()
{
    static const auto marker = [] {
        std::array<std::array<std::uint8_t, 13>, 13> cells{};
        for (int i = 0; i < 13; ++i) {
            for (const int edge : {5, 7}) {
                // Rows and columns 5 and 7 get 2 first; the centre pass below then overwrites
                // their crossings with row and column 6, so the centre lines of the cross run
                // unbroken.
                cells[static_cast<std::size_t>(edge)][static_cast<std::size_t>(i)] = 2;
                cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(edge)] = 2;
            }
        }
        for (int i = 0; i < 13; ++i) {
            cells[6][static_cast<std::size_t>(i)] = 1;
            cells[static_cast<std::size_t>(i)][6] = 1;
        }
        return cells;
    }();
    return marker;
}

std::array<int, 2> AreaSelectFrame::StartPoint() const
{
    std::lock_guard lock(mutex_);
    return {startX_, startY_};
}

// Only later Begin and MoveTo calls use the new corner; the current frame keeps its edges.
void AreaSelectFrame::SetMinimumCorner(int x, int y)
{
    std::lock_guard lock(mutex_);
    minX_ = x;
    minY_ = y;
}

void AreaSelectFrame::SetPressed(bool pressed)
{
    std::lock_guard lock(mutex_);
    pressed_ = pressed;
}

bool AreaSelectFrame::Pressed() const
{
    std::lock_guard lock(mutex_);
    return pressed_;
}

}  // namespace Brisol
