#pragma once
// The rubber-band rectangle of a selection on a window: where its edges lie, the colour of every
// edge pixel, and the cross that marks its start. Its owner paints them over its own image (no
// screen pixels are saved). Every operation takes the frame's lock.
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Brisol {

struct FramePixel {
    int x = 0;
    int y = 0;
    std::uint32_t colour = 0;  // 0x00BBGGRR
};

class AreaSelectFrame {
public:
    virtual ~AreaSelectFrame() = default;

    // Starts a frame at (x, y), moved onto the allowed minimum corner when it lies left or above.
    void Begin(int x, int y);
    // Moves the free corner; true when the frame is more than a single point (it is then shown).
    bool MoveTo(int x, int y);
    // Hides the frame (the owner repaints what lay under it).
    void Hide();

    // The edge pixels in drawing order (top left to right, right edge downwards, bottom right to
    // left, left edge upwards), dashed or, while pressed, in the pattern style; none while hidden.
    std::vector<FramePixel> EdgePixels() const;
    bool Shown() const;
    // Left, top, right, bottom, inclusive.
    std::array<int, 4> Rect() const;

    // The 13 x 13 start marker: 1 white, 2 black, 0 transparent; centred on the start point.
    static const std::array<std::array<std::uint8_t, 13>, 13>& StartMarker();
    std::array<int, 2> StartPoint() const;

    void SetMinimumCorner(int x, int y);
    void SetPressed(bool pressed);
    bool Pressed() const;

private:
    mutable std::mutex mutex_;
    int startX_ = 0;
    int startY_ = 0;
    int minX_ = 0;
    int minY_ = 0;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    bool pressed_ = false;
    bool shown_ = false;
};

}  // namespace Brisol
