#pragma once
// What a scrollable view of an image decides: which of its two scroll bars it needs (the
// horizontal bar along the top of the area, the vertical bar along its right edge), where they go,
// how much of the image is visible and which part of the image is painted where. The widget that
// owns the bars only carries out the answer.
namespace Brisol {

class BmpSlView {
public:
    struct Bar {
        bool shown = false;  // enabled and placed (visible unless the show-bars switch is off)
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int position = 0;  // 0 to 100
    };
    // The part of the image to paint: from image pixel (sourceX, sourceY), width x height pixels,
    // at window point (targetX, targetY).
    struct Paint {
        bool any = false;
        bool whole = false;
        int sourceX = 0;
        int sourceY = 0;
        int width = 0;
        int height = 0;
        int targetX = 0;
        int targetY = 0;
    };

    BmpSlView() = default;
    virtual ~BmpSlView() = default;

    // The owner attaches the bars and the window, and gives the bars' thickness.
    void SetAttached(bool bars, bool window)
    {
        barsAttached_ = bars;
        windowAttached_ = window;
    }
    void SetBarThickness(int horizontalHeight, int verticalWidth)
    {
        horizontalHeight_ = horizontalHeight;
        verticalWidth_ = verticalWidth;
    }
    void SetShowBars(bool on) { showBars_ = on; }
    bool ShowBars() const { return showBars_; }
    // The image (0 x 0: none) and the area of the window given to the view.
    void SetImageSize(int width, int height)
    {
        imageWidth_ = width;
        imageHeight_ = height;
    }
    void SetArea(int left, int top, int width, int height)
    {
        areaLeft_ = left;
        areaTop_ = top;
        areaWidth_ = width;
        areaHeight_ = height;
    }

    // The share of the hidden part scrolled past, clamped to 0..1; the bar shows trunc(100 p).
    void SetHorizontalPos(double p);
    void SetVerticalPos(double p);
    double HorizontalPos() const { return horizontalPos_; }
    double VerticalPos() const { return verticalPos_; }

    // Decides the bars, places them and the image and answers what to paint; false, nothing
    // changed, when the bars, the image or the window are missing.
    bool UpdateLayout();
    // The visible rectangle at the current positions (nothing below one pixel).
    Paint PaintVisiblePart();

    const Bar& HorizontalBar() const { return horizontal_; }
    const Bar& VerticalBar() const { return vertical_; }
    const Paint& LastPaint() const { return paint_; }
    bool PaintedWhole() const { return paintedWhole_; }
    int VisibleWidth() const { return visibleWidth_; }
    int VisibleHeight() const { return visibleHeight_; }
    int XOffset() const { return xOffset_; }
    int YOffset() const { return yOffset_; }
    int ImageLeft() const { return imageLeft_; }
    int ImageTop() const { return imageTop_; }

private:
    bool barsAttached_ = false;
    bool windowAttached_ = false;
    int horizontalHeight_ = 0;
    int verticalWidth_ = 0;
    bool showBars_ = true;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    int areaLeft_ = 0;
    int areaTop_ = 0;
    int areaWidth_ = 0;
    int areaHeight_ = 0;
    double horizontalPos_ = 0.0;
    double verticalPos_ = 0.0;
    Bar horizontal_;
    Bar vertical_;
    Paint paint_;
    bool paintedWhole_ = true;
    int xOffset_ = 0;
    int yOffset_ = 0;
    int visibleWidth_ = -1;
    int visibleHeight_ = -1;
    int imageLeft_ = -1;
    int imageTop_ = -1;
};

}  // namespace Brisol
