/*
 * Checks RecordingCanvas, which keeps each drawing call as a record carrying the pen, brush, clip,
 * font, colour and alignment in force when it was made, and which CreateCanvas returns when no
 * factory is installed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/RecordingCanvas.h"

namespace Brisol {
namespace {

TEST(RecordingCanvas, KeepsEachCallWithItsPenAndClip)
{
    RecordingCanvas canvas;
    const CanvasPen dashed{PenKind::Geometric, 3, MakeColorRef(10, 20, 30), {12, 6}};
    canvas.SetPen(dashed);
    canvas.SetClipRect(CanvasRect{1, 2, 30, 40});
    // MoveTo leaves no record; LineTo then records the segment from (5, 6) to (7, 8) as a
    // two-point polyline and moves the current position to its end.
    canvas.MoveTo(5, 6);
    canvas.LineTo(7, 8);
    EXPECT_EQ(canvas.CurrentPosition(), (CanvasPoint{7, 8}));
    // Clearing the clip affects only later records, so record 0 keeps the rectangle.
    canvas.SetClipRect(std::nullopt);
    const std::vector<CanvasPoint> triangle = {{0, 0}, {9, 0}, {0, 9}};
    canvas.SetBrush({BrushKind::Solid, 0x123456});
    canvas.Polygon(triangle);
    canvas.Polyline(triangle);
    EXPECT_EQ(canvas.CurrentPosition(), (CanvasPoint{7, 8}));  // Polyline leaves it alone
    canvas.Ellipse({1, 2, 3, 4});

    const auto& records = canvas.Records();
    // Four records result: the line, polygon, polyline and ellipse; setting the pen, brush, clip
    // or position records nothing.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].kind, CanvasRecord::Kind::Polyline);
    EXPECT_EQ(records[0].points, (std::vector<CanvasPoint>{{5, 6}, {7, 8}}));
    EXPECT_EQ(records[0].pen, dashed);
    EXPECT_EQ(records[0].clip, (CanvasRect{1, 2, 30, 40}));
    EXPECT_EQ(records[1].kind, CanvasRecord::Kind::Polygon);
    EXPECT_EQ(records[1].brush.color, 0x123456u);
    EXPECT_FALSE(records[1].clip.has_value());
    EXPECT_EQ(records[2].points, triangle);
    EXPECT_EQ(records[3].kind, CanvasRecord::Kind::Ellipse);
    // The ellipse is kept as its two corner points.
    EXPECT_EQ(records[3].points, (std::vector<CanvasPoint>{{1, 2}, {3, 4}}));
}

TEST(RecordingCanvas, TextKeepsFontColourAndAlignment)
{
    RecordingCanvas canvas;
    CanvasFont font;
    font.face = "Liberation Serif";
    font.cellHeight = 20;
    font.escapement = 900;
    canvas.SetFont(font);
    canvas.SetTextColor(0xFF);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    canvas.SetTextAlign(kAlignCenter | kAlignBaseline);
    canvas.TextOut(3, 4, "x\xC2\xB0y");
    ASSERT_EQ(canvas.Records().size(), 1u);
    const CanvasRecord& text = canvas.Records()[0];
    EXPECT_EQ(text.kind, CanvasRecord::Kind::Text);
    EXPECT_EQ(text.text, "x\xC2\xB0y");
    EXPECT_EQ(text.font, font);
    EXPECT_EQ(text.textColor, 0xFFu);
    EXPECT_EQ(text.backgroundMode, BackgroundMode::Transparent);
    EXPECT_EQ(text.textAlign, kAlignCenter | kAlignBaseline);
    // Three code points, each half the cell height wide.
    EXPECT_EQ(canvas.TextExtent("x\xC2\xB0y"), (CanvasSize{30, 20}));
}

TEST(RecordingCanvas, IsTheCanvasWhenNoneIsInstalled)
{
    // Any installed factory is cleared, so the result does not depend on tests run before this
    // one.
    InstallCanvasFactory(nullptr);
    const auto canvas = CreateCanvas({});
    EXPECT_NE(dynamic_cast<RecordingCanvas*>(canvas.get()), nullptr);
}

}  // namespace
}  // namespace Brisol
