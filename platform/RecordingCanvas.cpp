/*
 * Turns each drawing call into a CanvasRecord appended to a list, together with the canvas's pen,
 * brush, font, colors, background, alignment and clip at the time of the call. Text extents come
 * from a count of code points, not from a font.
 */
#include "platform/RecordingCanvas.h"

#include <cmath>

namespace Brisol {

// The record's fields are values, so later changes to the canvas state leave earlier records as
// they were.
CanvasRecord RecordingCanvas::Record(CanvasRecord::Kind kind) const
{
    CanvasRecord record;
    record.kind = kind;
    record.pen = Pen();
    record.brush = Brush();
    record.font = Font();
    record.textColor = TextColor();
    record.backgroundMode = GetBackgroundMode();
    record.backgroundColor = BackgroundColor();
    record.textAlign = TextAlignment();
    record.clip = ClipRect();
    return record;
}

void RecordingCanvas::Polyline(std::span<const CanvasPoint> points)
{
    CanvasRecord record = Record(CanvasRecord::Kind::Polyline);
    record.points.assign(points.begin(), points.end());
    records_.push_back(std::move(record));
}

void RecordingCanvas::Polygon(std::span<const CanvasPoint> points)
{
    CanvasRecord record = Record(CanvasRecord::Kind::Polygon);
    record.points.assign(points.begin(), points.end());
    records_.push_back(std::move(record));
}

void RecordingCanvas::Ellipse(const CanvasRect& box)
{
    CanvasRecord record = Record(CanvasRecord::Kind::Ellipse);
    // An ellipse keeps only its box: the top-left corner, then the bottom-right corner.
    record.points = {{box.left, box.top}, {box.right, box.bottom}};
    records_.push_back(std::move(record));
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text)
{
    CanvasRecord record = Record(CanvasRecord::Kind::Text);
    record.points = {{x, y}};
    record.text = std::string(text);
    records_.push_back(std::move(record));
}

CanvasSize RecordingCanvas::TextExtent(std::string_view text)
{
    int codePoints = 0;
    for (const char c : text) {
        // This counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each code
        // point counts once. For example, one code point with cellHeight 15 gives lround(7.5) = 8
        // wide and 15 high.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++codePoints;
        }
    }
    const int height = Font().cellHeight;
    return {static_cast<int>(std::lround(0.5 * height * codePoints)), height};
}

}  // namespace Brisol
