/*
 * Turns a style and a width into a dash pattern and an arrow geometry, then draws segments and
 * polylines clipped by outcodes against the limits rectangle. DrawLine and DrawPolyline start from
 * the current point and leave their end as the new current point, so successive calls chain.
 * DrawArrowHead points from the current point to the tip, so DrawPolyline first moves the current
 * point to a direction point taken from the line's tail. The limits start at zero, so until
 * SetLimits is called the rectangle is the single point at the origin. CreatePen reruns SetStyle
 * and then sizes the arrow from the pen width.
 */
#include "render/MonoDashLine.h"

#include <cmath>

#include "core/SaturatedInt.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

int Floor(double v)
{
    return SaturatedInt(std::floor(v));
}

}  // namespace

// The pattern base scales every dash: SetStyle works with the unit s = width x patternBase.
MonoDashLine::MonoDashLine(int style, double width, double patternBase) : patternBase_(patternBase)
{
    SetStyle(style, width);
}

void MonoDashLine::SetArrowGeometry(double k)
{
    // Sizes grow with k: k = 2 gives wings 20 long, a half width of 10, a reach of 30 and a
    // squared reach of 900.
    arrowLength_ = 10.0 * k;
    arrowHalfWidth_ = 5.0 * k;
    arrowReach_ = 15.0 * k;
    const double squared = std::round(arrowReach_ * arrowReach_);
    // The rounded square is capped at INT64_MAX once it nears the int64 range, so the cast cannot
    // overflow.
    arrowReachSquared_ = squared < 9.0e18 ? static_cast<std::int64_t>(squared) : INT64_MAX;
}

void MonoDashLine::SetStyle(int style, double width)
{
    style_ = style;
    width_ = width;
    SetArrowGeometry(width);
    // For these styles only the style, the width and the arrow geometry change; the pattern and
    // the arrow flag keep their earlier values.
    if (style < kLineSolid || style == 8 || style > kLineFigArrow1) {
        return;
    }
    // The dash unit in pixels: width 2 and pattern base 3 give s = 6.
    const double s = width * patternBase_;
    const auto set = [this](std::initializer_list<int> entries) {
        patternCount_ = static_cast<int>(entries.size());
        std::copy(entries.begin(), entries.end(), pattern_.begin());
    };
    arrow_ = false;
    switch (style) {
    case kLineDash:
        // Small units fall back to a fixed pattern: s = 1.5 gives Floor(3) = 3 < 4 and so {4, 2};
        // s = 6 gives {12, 6}.
        if (Floor(2 * s) < 4) {
            set({4, 2});
        } else {
            set({Floor(2 * s), Floor(s)});
        }
        break;
    case kLineDot:
        if (Floor(s) < 2) {
            set({2, 2});
        } else {
            set({Floor(s), Floor(s)});
        }
        break;
    case kLineDashDot:
        if (Floor(3.5 * s) <= 3) {
            set({2, 2, 4, 2});
        } else {
            set({Floor(s), Floor(s), Floor(3.5 * s), Floor(s)});
        }
        break;
    case kLineDashDotDot:
        if (Floor(3.5 * s) <= 3) {
            set({2, 2, 4, 2, 2, 2});
        } else {
            set({Floor(s), Floor(s), Floor(3.5 * s), Floor(s), Floor(s), Floor(s)});
        }
        break;
    case kLineDash2:
        // With s = 4, Floor(12) = 12 > 11, so the pattern is {12, 10}.
        if (Floor(3 * s) <= 11) {
            set({6, 3});
        } else {
            set({Floor(3 * s), Floor(2.5 * s)});
        }
        break;
    case kLineDashDot2:
        if (Floor(7 * s) < 8) {
            set({3, 3, 8, 3});
        } else {
            set({Floor(2 * s), Floor(2 * s), Floor(7 * s), Floor(2 * s)});
        }
        break;
    case kLineDashDotDot2:
        if (Floor(7 * s) < 8) {
            set({3, 3, 8, 3, 3, 3});
        } else {
            set({Floor(2 * s), Floor(2 * s), Floor(7 * s), Floor(2 * s), Floor(2 * s), Floor(2 * s)});
        }
        break;
    // Arrow styles draw a solid line; the flag makes DrawLine and DrawPolyline add heads.
    case kLineArrow:
    case kLineFigArrow1:
        set({0});
        arrow_ = true;
        break;
    default:  // solid
        set({0});
        break;
    }
    // Only patterns of more than one entry are checked, and only their first four entries; a
    // negative entry shows a message, but the pattern stays as it was set.
    if (patternCount_ > 1) {
        for (int i = 0; i < 4 && i < patternCount_; ++i) {
            if (pattern_[static_cast<std::size_t>(i)] < 0) {
                ShowMessageBox(" Bad MonoDashLine setting");
                break;
            }
        }
    }
}

CanvasPen MonoDashLine::CreatePen(int style, double width, int penWidth, ColorRef colour)
{
    SetStyle(style, width);
    // The arrow is sized again from the pen width after SetStyle: pen width 6 gives k = 3, so
    // wings 30 long and a reach of 45.
    SetArrowGeometry(penWidth / 2.0);
    CanvasPen pen;
    pen.width = penWidth;
    pen.color = colour;
    if (style >= kLineDash && style <= kLineDashDotDot2) {
        pen.kind = PenKind::Geometric;
        // The dash array holds exactly the first patternCount_ entries.
        pen.dash.assign(pattern_.begin(), pattern_.begin() + patternCount_);
    } else {
        pen.kind = PenKind::Solid;
    }
    return pen;
}

void MonoDashLine::SetLimits(int widthLimit, int heightLimit)
{
    widthLimit_ = widthLimit;
    heightLimit_ = heightLimit;
}

// A point lying on the limits themselves counts as inside, with code 0.
int MonoDashLine::Outcode(CanvasPoint p) const
{
    int code = 0;
    if (p.x < 0) {
        code |= 1;
    } else if (p.x > widthLimit_) {
        code |= 2;
    }
    if (p.y < 0) {
        code |= 4;
    } else if (p.y > heightLimit_) {
        code |= 8;
    }
    return code;
}

void MonoDashLine::SetCurrentPoint(CanvasPoint p)
{
    current_ = p;
    currentCode_ = Outcode(p);
}

void MonoDashLine::SetSegmentEnd(CanvasPoint p)
{
    end_ = p;
    endCode_ = Outcode(p);
}

// Tries the set bits in the order 1, 2, 4, 8 and takes the first edge whose crossing lies within
// the other axis's range. Example: point (-10, 5), other (10, 15), limits 100: bit 1 gives dx 20
// and y = 5 + 10 / 20 x 10 = 10, so the point becomes (0, 10).
bool MonoDashLine::IntersectEdge(CanvasPoint& point, int code, CanvasPoint other) const
{
    const float px = static_cast<float>(point.x);
    const float py = static_cast<float>(point.y);
    const float dx = static_cast<float>(other.x) - px;
    const float dy = static_cast<float>(other.y) - py;
    const float width = static_cast<float>(widthLimit_);
    const float height = static_cast<float>(heightLimit_);
    // Crossings on the rectangle's edges count, corners included.
    const auto onEdge = [](float v, float limit) { return v >= 0.0f && v <= limit; };
    for (const int bit : {1, 2, 4, 8}) {
        if ((code & bit) == 0) {
            continue;
        }
        if (bit <= 2) {
            if (dx == 0.0f) {
                continue;  // parallel to the edge
            }
            const float edge = bit == 1 ? 0.0f : width;
            const float y = py + (edge - px) / dx * dy;
            if (!onEdge(y, height)) {
                continue;
            }
            // On the left edge y is truncated toward zero; on the right edge it is rounded to the
            // nearest integer.
            point = {bit == 1 ? 0 : widthLimit_, bit == 1 ? static_cast<int>(y) : static_cast<int>(std::floor(y + 0.5f))};
            return true;
        }
        if (dy == 0.0f) {
            continue;
        }
        const float edge = bit == 4 ? 0.0f : height;
        const float x = px + (edge - py) / dy * dx;
        if (!onEdge(x, width)) {
            continue;
        }
        point = {static_cast<int>(std::floor(x + 0.5f)), bit == 4 ? 0 : heightLimit_};
        return true;
    }
    return false;
}

bool MonoDashLine::ClipPoints(std::array<CanvasPoint, 2>& clipped, CanvasPoint start, CanvasPoint end) const
{
    const int startCode = Outcode(start);
    const int endCode = Outcode(end);
    // When both ends lie beyond the same edge, the segment cannot reach the rectangle, so it is
    // rejected without computing any crossing.
    if ((startCode & endCode) != 0) {
        return false;
    }
    CanvasPoint first = start;
    CanvasPoint last = end;
    // Each outside end is intersected toward the other end's unclipped position; if either end
    // finds no crossing, the segment is rejected.
    if (startCode != 0 && !IntersectEdge(first, startCode, end)) {
        return false;
    }
    if (endCode != 0 && !IntersectEdge(last, endCode, start)) {
        return false;
    }
    clipped = {first, last};
    return true;
}

bool MonoDashLine::ClipSegment()
{
    std::array<CanvasPoint, 2> clipped;
    if (!ClipPoints(clipped, current_, end_)) {
        return false;
    }
    clippedStart_ = clipped[0];
    clippedEnd_ = clipped[1];
    // Records which ends were moved, using the codes stored when the current point and the segment
    // end were set.
    startClipped_ = currentCode_ != 0;
    endClipped_ = endCode_ != 0;
    return true;
}

void MonoDashLine::DrawLine(Canvas& dc, CanvasPoint from, CanvasPoint to)
{
    SetCurrentPoint(from);
    dc.MoveTo(from.x, from.y);
    SetSegmentEnd(to);
    if (ClipSegment()) {
        dc.MoveTo(clippedStart_.x, clippedStart_.y);
        dc.LineTo(clippedEnd_.x, clippedEnd_.y);
    }
    // The head goes at the unclipped `to` and points from `from`, which is still the current
    // point; DrawArrowHead clips each wing itself.
    if (arrow_) {
        DrawArrowHead(dc, to);
    }
    SetCurrentPoint(to);
}

void MonoDashLine::DrawClippedPolyline(Canvas& dc, std::span<const CanvasPoint> points)
{
    // Consecutive segments join into one run while they stay inside, so a single Polyline call
    // carries the dash pattern through the vertices.
    std::vector<CanvasPoint> run;
    const auto flush = [&] {
        if (run.size() >= 2) {
            dc.Polyline(run);
        }
        run.clear();
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        std::array<CanvasPoint, 2> clipped;
        if (!ClipPoints(clipped, points[i], points[i + 1])) {
            flush();
            continue;
        }
        // A segment entering from outside starts a new run at its clipped start. Example: A, B
        // inside, C outside, D inside gives the runs [A, B, clip(B-C)] and [clip(C-D), D].
        if (Outcode(points[i]) != 0 || run.empty()) {
            flush();
            run.push_back(clipped[0]);
        }
        run.push_back(clipped[1]);
        if (Outcode(points[i + 1]) != 0) {
            flush();
        }
    }
    // flush draws a run only when it holds two points or more; a shorter run is cleared without
    // drawing.
    flush();
}

void MonoDashLine::DrawPolyline(Canvas& dc, std::span<const CanvasPoint> points)
{
    if (points.empty()) {
        return;
    }
    std::vector<CanvasPoint> list;
    list.reserve(points.size() + 1);
    // The current point is put first, so the first segment joins the end of the previous draw.
    list.push_back(current_);
    list.insert(list.end(), points.begin(), points.end());
    DrawClippedPolyline(dc, list);
    if (!arrow_) {
        SetCurrentPoint(list.back());
        return;
    }
    // The arrow then aims along the tail of the line rather than along a possibly very short last
    // segment.
    SetCurrentPoint(NextCurrentPointAfterArrowRun(list));
    DrawArrowHead(dc, list.back());
}

CanvasPoint MonoDashLine::NextCurrentPointAfterArrowRun(std::span<const CanvasPoint> list) const
{
    // The arrow's direction comes from the tail of the line: the points within the reach of the
    // tip, weighted by their squared distance and less per step back.
    const std::size_t last = list.size() - 1;
    const CanvasPoint tip = list[last];
    const auto offset = [&](std::size_t k) {
        return std::array<double, 2>{static_cast<double>(list[k].x) - tip.x, static_cast<double>(list[k].y) - tip.y};
    };
    double sum = 0.0;
    std::size_t reached = 0;
    // Walks back from the point before the tip and sums the squared distances to the tip until the
    // sum passes the squared reach; list[0] is never taken. Example: reach 15 (225), tip (0,0),
    // then (-10,0) adds 100 and (-20,0) adds 400, a sum of 500, so reached = last - 2.
    for (std::size_t k = last - 1; k >= 1 && k < last; --k) {
        const auto [dx, dy] = offset(k);
        sum += dx * dx + dy * dy;
        if (sum > static_cast<double>(arrowReachSquared_)) {
            reached = k;
            break;
        }
    }
    // When the reach is never passed (a short tail, or only two points), the point just before the
    // tip is used.
    if (reached == 0) {
        return list[last - 1];
    }
    double weightSum = 0.0;
    double mx = 0.0;
    double my = 0.0;
    double fade = 1.0;
    // In the example the weights are 100 and 400 / 1.1 = 363.6, so mx = -17.85 and my = 0.
    for (std::size_t k = last - 1; k >= reached; --k) {
        const auto [dx, dy] = offset(k);
        const double weight = (dx * dx + dy * dy) * fade;
        mx += weight * dx;
        my += weight * dy;
        weightSum += weight;
        fade /= 1.1;
    }
    mx /= weightSum;
    my /= weightSum;
    const double length2 = mx * mx + my * my;
    // A zero mean offset gives no direction, so the current point is returned as it is.
    if (length2 == 0.0) {
        return current_;
    }
    const double ratio = sum / length2;
    // In the example the ratio is 500 / 318.5 = 1.57, so mx becomes -28 and the result is (-28,
    // 0).
    if (ratio > 1.0) {
        mx *= ratio;
        my *= ratio;
    }
    return {SaturatedRound(tip.x + mx), SaturatedRound(tip.y + my)};
}

void MonoDashLine::DrawArrowHead(Canvas& dc, CanvasPoint tip, double length)
{
    const double dx = static_cast<double>(tip.x) - current_.x;
    const double dy = static_cast<double>(tip.y) - current_.y;
    const double distance = std::hypot(dx, dy);
    // With no distance there is no direction: nothing is drawn and the current point is unchanged.
    if (distance == 0.0) {
        return;
    }
    double ux = dx / distance;
    double uy = dy / distance;
    if (length <= 0.0) {
        length = distance;
    }
    // A line shorter than the reach shrinks the head in proportion: a distance of 7.5 with a reach
    // of 15 halves the wings.
    if (length < arrowReach_) {
        ux *= length / arrowReach_;
        uy *= length / arrowReach_;
    }
    const double a = arrowLength_;
    const double h = arrowHalfWidth_;
    const auto back = [](int from, double offset) {
        return SaturatedInt(static_cast<double>(from) - SaturatedRound(offset));
    };
    // Each wing is the tip minus a offset back along the line and h across it, one wing on each
    // side.
    const CanvasPoint wings[2] = {
        {back(tip.x, a * ux - h * uy), back(tip.y, a * uy + h * ux)},
        {back(tip.x, a * ux + h * uy), back(tip.y, a * uy - h * ux)},
    };
    // Wings are clipped like lines, so a head at the edge is drawn only in part.
    for (const CanvasPoint& wing : wings) {
        std::array<CanvasPoint, 2> clipped;
        if (ClipPoints(clipped, tip, wing)) {
            dc.MoveTo(clipped[0].x, clipped[0].y);
            dc.LineTo(clipped[1].x, clipped[1].y);
        }
    }
    SetCurrentPoint(tip);
}

}  // namespace Brisol
