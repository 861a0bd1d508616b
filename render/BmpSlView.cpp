/*
 * Decides which scroll bars a view of an image needs, places them and the image in the area, and
 * works out which part of the image to paint. The header's setters store the sizes. UpdateLayout
 * acts only once both bars and the window are attached and the image is at least 1 x 1. It then
 * reapplies the stored 0..1 positions and, when a bar is shown, lets PaintVisiblePart turn them
 * into pixel offsets.
 */
#include "render/BmpSlView.h"

#include <algorithm>
#include <cmath>

#include "core/SaturatedInt.h"

namespace Brisol {

namespace {

// 1: the image is larger than the area; -1: it fits even beside the other bar; 0: only without it.
int Need(int area, int bar, int image)
{
    // With area 100 and bar 10, an image of 120 gives 1, 95 gives 0 and 90 gives -1.
    if (area < image) {
        return 1;
    }
    return area - bar >= image ? -1 : 0;
}

}  // namespace

void BmpSlView::SetHorizontalPos(double p)
{
    horizontalPos_ = std::clamp(p, 0.0, 1.0);
    horizontal_.position = SaturatedInt(100.0 * horizontalPos_);
}

void BmpSlView::SetVerticalPos(double p)
{
    verticalPos_ = std::clamp(p, 0.0, 1.0);
    vertical_.position = SaturatedInt(100.0 * verticalPos_);
}

bool BmpSlView::UpdateLayout()
{
    if (!barsAttached_ || !windowAttached_ || imageWidth_ < 1 || imageHeight_ < 1) {
        return false;
    }
    const int w = areaWidth_;
    const int h = areaHeight_;
    const int hb = horizontalHeight_;
    const int wb = verticalWidth_;
    const int horizontalNeed = Need(w, wb, imageWidth_);
    const int verticalNeed = Need(h, hb, imageHeight_);
    bool horizontal = false;
    bool vertical = false;
    // Each bar takes room from the other side. Take area 100 x 80, bars 10 thick and image 95 x
    // 85: the height needs its bar, which leaves only 90 columns, so the width needs a bar too.
    if (horizontalNeed == -1) {
        vertical = verticalNeed == 1;
    } else if (horizontalNeed == 0) {
        horizontal = vertical = verticalNeed == 1;
    } else {
        horizontal = true;
        vertical = verticalNeed != -1;
    }
    horizontal_.shown = horizontal;
    horizontal_.x = areaLeft_;
    horizontal_.y = areaTop_;
    horizontal_.width = vertical ? w - wb : w;
    horizontal_.height = hb;
    vertical_.shown = vertical;
    vertical_.x = areaLeft_ + w - wb;
    vertical_.y = horizontal ? areaTop_ + hb : areaTop_;
    vertical_.width = wb;
    vertical_.height = horizontal ? h - hb : h;
    imageTop_ = horizontal ? areaTop_ + hb : areaTop_;
    imageLeft_ = areaLeft_;
    // A dimension without its bar shows the whole image, so its offset later comes out 0.
    visibleWidth_ = horizontal ? (vertical ? w - wb : w) : imageWidth_;
    visibleHeight_ = vertical ? (horizontal ? h - hb : h) : imageHeight_;
    SetHorizontalPos(horizontalPos_);
    SetVerticalPos(verticalPos_);
    if (horizontal || vertical) {
        PaintVisiblePart();
        return true;
    }
    xOffset_ = yOffset_ = 0;
    paint_ = {true, true, 0, 0, imageWidth_, imageHeight_, imageLeft_, imageTop_};
    paintedWhole_ = true;
    return true;
}

BmpSlView::Paint BmpSlView::PaintVisiblePart()
{
    if (visibleWidth_ < 1 || visibleHeight_ < 1) {
        return {};
    }
    // For an image 300 wide with 90 visible at position 0.5, painting starts at image column 105.
    xOffset_ = SaturatedRound((imageWidth_ - visibleWidth_) * horizontalPos_);
    yOffset_ = SaturatedRound((imageHeight_ - visibleHeight_) * verticalPos_);
    paint_ = {true, false, xOffset_, yOffset_, visibleWidth_, visibleHeight_, imageLeft_, imageTop_};
    paintedWhole_ = false;
    return paint_;
}

}  // namespace Brisol
