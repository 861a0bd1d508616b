#pragma once
// The line drawer of every diagram element: turns a line style code and a width into a pen with
// a dash pattern scaled to the picture, clips segments and polylines to the layer itself (so far-off
// coordinates never reach the canvas), draws polylines as connected runs so that the dash pattern
// flows through their vertices, and adds arrow heads for the two arrow styles.
//
// The clip rectangle is [0, width limit] x [0, height limit]. Outcode bits: 1 x < 0,
// 2 x > width limit, 4 y < 0, 8 y > height limit.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/LineStyle.h"
#include "platform/Canvas.h"

namespace Brisol {

class MonoDashLine {
public:
    MonoDashLine(int style, double width, double patternBase);
    virtual ~MonoDashLine() = default;

    // Pattern and arrow geometry for a style and a width in style units; styles 8 and above 10
    // leave them as they were.
    void SetStyle(int style, double width);
    // SetStyle, then the pen: styles 1 to 7 a geometric pen with flat ends and the dash pattern,
    // every other style a solid pen; the arrow geometry follows the pen width.
    CanvasPen CreatePen(int style, double width, int penWidth, ColorRef colour);

    void SetLimits(int widthLimit, int heightLimit);
    int WidthLimit() const { return widthLimit_; }
    int HeightLimit() const { return heightLimit_; }
    int Outcode(CanvasPoint p) const;

    void SetCurrentPoint(CanvasPoint p);
    CanvasPoint CurrentPoint() const { return current_; }
    int CurrentOutcode() const { return currentCode_; }
    void SetSegmentEnd(CanvasPoint p);
    CanvasPoint SegmentEnd() const { return end_; }

    // Clips the segment from the current point to the segment end; false when nothing is left.
    bool ClipSegment();
    CanvasPoint ClippedStart() const { return clippedStart_; }
    CanvasPoint ClippedEnd() const { return clippedEnd_; }
    bool StartClipped() const { return startClipped_; }
    bool EndClipped() const { return endClipped_; }
    // Clips start..end into `clipped`; false when the segment lies outside.
    bool ClipPoints(std::array<CanvasPoint, 2>& clipped, CanvasPoint start, CanvasPoint end) const;
    // Moves the outside end `point` of the segment point..other to its crossing with an edge of
    // its outcode; false when no crossing lies on the rectangle.
    bool IntersectEdge(CanvasPoint& point, int code, CanvasPoint other) const;

    // A segment from `from` to `to`, clipped, with the arrow head of the arrow styles; `to`
    // becomes the current point.
    void DrawLine(Canvas& dc, CanvasPoint from, CanvasPoint to);
    // A polyline from the current point through `points`, clipped; nothing for no points.
    void DrawPolyline(Canvas& dc, std::span<const CanvasPoint> points);
    // Draws `points` as clipped runs.
    void DrawClippedPolyline(Canvas& dc, std::span<const CanvasPoint> points);
    // The two wings of an arrow head at the tip, pointing from the current point; a length of 0
    // or less means the distance from the current point. The tip becomes the current point.
    void DrawArrowHead(Canvas& dc, CanvasPoint tip, double length = 0.0);

    int Style() const { return style_; }
    bool HasArrow() const { return arrow_; }
    std::span<const int> Pattern() const { return {pattern_.data(), static_cast<std::size_t>(patternCount_)}; }
    double ArrowLength() const { return arrowLength_; }
    double ArrowHalfWidth() const { return arrowHalfWidth_; }
    double ArrowReach() const { return arrowReach_; }

private:
    // Wing length 10 k, half width 5 k, reach 15 k.
    void SetArrowGeometry(double k);
    CanvasPoint NextCurrentPointAfterArrowRun(std::span<const CanvasPoint> points) const;

    int widthLimit_ = 0;
    int heightLimit_ = 0;
    CanvasPoint current_;
    int currentCode_ = 0;
    CanvasPoint end_;
    int endCode_ = 0;
    bool arrow_ = false;
    double arrowLength_ = 0.0;
    double arrowHalfWidth_ = 0.0;
    double arrowReach_ = 0.0;
    std::int64_t arrowReachSquared_ = 0;
    CanvasPoint clippedStart_;
    CanvasPoint clippedEnd_;
    int style_ = kLineSolid;
    double width_ = 0.0;
    int patternCount_ = 1;
    std::array<int, 6> pattern_{};
    double patternBase_ = 1.0;
    bool startClipped_ = false;
    bool endClipped_ = false;
};

}  // namespace Brisol
