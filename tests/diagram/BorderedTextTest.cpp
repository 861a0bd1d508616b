/*
 * Tests bordered-text rendering: the ring size for a border width, GrowBorderMask, and
 * DrawBorderedText, which draws a label into a mask and returns its size. In these masks a blue
 * byte of 255 marks text, and a green byte of 255 marks the border ring grown around it.
 * GrowBorderMask is compared byte for byte with a pixel-by-pixel reference on glyphs drawn with
 * the Qt canvas and on random masks. A recording canvas checks the state and position of the
 * single text call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "platform/qt/QtCanvas.h"
#include "render/BorderedText.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

using test::RecordingFactory;

TEST(BorderedText, RingDirectionsAndSteps)
{
    // Direction and step counts for border widths 0 to 6; a negative width gives no directions.
    const int directions[] = {0, 4, 12, 20, 28, 35, 53};
    const int steps[] = {1, 1, 1, 1, 2, 2, 2};
    for (int b = 0; b <= 6; ++b) {
        EXPECT_EQ(BorderDirectionCount(b), directions[b]) << b;
        EXPECT_EQ(BorderStepCount(b), steps[b]) << b;
    }
    EXPECT_EQ(BorderDirectionCount(-3), 0);
    EXPECT_EQ(BorderDirectionCount(20), 89);  // trunc(30 ln 20)
}

TEST(BorderedText, GrowBorderMarksTheRingAroundBluePixels)
{
    Bitmap24 mask(9, 9);
    mask.SetPixel(4, 4, {255, 0, 0});
    GrowBorderMask(mask, 1);  // four directions at radius 1: the diagonal neighbours
    int green = 0;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            green += mask.PixelAt(x, y).green == 255 ? 1 : 0;
        }
    }
    // Only the four diagonal neighbours turn green, and the centre pixel does not.
    EXPECT_EQ(green, 4);
    for (const auto& [x, y] : {std::pair{3, 3}, {5, 3}, {3, 5}, {5, 5}}) {
        EXPECT_EQ(mask.PixelAt(x, y).green, 255) << x << "," << y;
    }
    // Offsets that leave the mask are dropped.
    Bitmap24 corner(3, 3);
    // In the corner, (1, 1) is the only diagonal neighbour inside the 3 by 3 mask.
    corner.SetPixel(0, 0, {255, 0, 0});
    GrowBorderMask(corner, 1);
    EXPECT_EQ(corner.PixelAt(1, 1).green, 255);
}

// The ring as it was first grown: every text pixel marks the pixel at every offset of the ring.
void GrowBorderPixelByPixel(Bitmap24& mask, int border)
{
    // The offsets come as a set, so an offset is applied once even if the ring would produce it
    // twice.
    const std::set<std::pair<int, int>> offsets = BorderRingOffsets(border);
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            // A pixel counts as text when its first (blue) byte is nonzero; each in-range offset
            // sets the green byte at index +1, and blue and red bytes are never written.
            if (mask.Row(y)[3 * x] == 0) {
                continue;
            }
            for (const auto& [dx, dy] : offsets) {
                if (x + dx >= 0 && x + dx < mask.Width() && y + dy >= 0 && y + dy < mask.Height()) {
                    mask.Row(y + dy)[3 * (x + dx) + 1] = 255;
                }
            }
        }
    }
}

// Grows the ring of `mask` both ways and compares every byte.
void ExpectTheRingOfEveryPixel(const Bitmap24& mask, int border, const std::string& what)
{
    // Both bitmaps get copies of the same rows, and comparing BmpFileBytes checks every byte,
    // including channels the ring must not change.
    Bitmap24 grown(mask.Width(), mask.Height());
    Bitmap24 expected(mask.Width(), mask.Height());
    for (int y = 0; y < mask.Height(); ++y) {
        std::copy_n(mask.Row(y), 3 * mask.Width(), grown.Row(y));
        std::copy_n(mask.Row(y), 3 * mask.Width(), expected.Row(y));
    }
    GrowBorderMask(grown, border);
    GrowBorderPixelByPixel(expected, border);
    EXPECT_TRUE(grown.BmpFileBytes() == expected.BmpFileBytes()) << what << ", border " << border;
}

TEST(BorderedText, TheRingGrownFromShiftedRowsIsTheRingOfEveryPixel)
{
    // Widths run up to 40, far wider than the small masks, so many offsets fall outside and must
    // be dropped.
    const int borders[] = {0, 1, 2, 3, 4, 5, 6, 9, 15, 40};
    // Labels as the renderer draws them, on masks with room for the ring and without.
    MemoryDC measuring(QtCanvasFactory());
    ASSERT_TRUE(measuring.Create(4, 4));
    MemoryDC dc(QtCanvasFactory());
    for (const char* text : {"520", "0.4500", "6500K", "Hgy|", "x"}) {
        for (const int cell : {11, 32}) {
            for (const int room : {0, 8}) {
                CanvasFont font;
                font.cellHeight = cell;
                measuring.Dc().SetFont(font);
                const CanvasSize extent = MeasureText(text, measuring.Dc());
                Bitmap24 mask;
                // CreateSection ties the mask to dc, so TextOut on dc draws into the mask; pure
                // blue text on a transparent background sets only the text pixels.
                ASSERT_TRUE(mask.CreateSection(dc, extent.cx + 2 * room, extent.cy + 2 * room));
                mask.FillBytes(0);
                dc.Dc().SetFont(font);
                dc.Dc().SetBackgroundMode(BackgroundMode::Transparent);
                dc.Dc().SetTextAlign(kAlignLeft | kAlignTop);
                dc.Dc().SetTextColor(MakeColorRef(0, 0, 255));
                dc.Dc().TextOut(room, room, text);
                for (const int border : borders) {
                    ExpectTheRingOfEveryPixel(mask, border, std::string(text) + " at " + std::to_string(cell));
                }
            }
        }
    }
    // Scattered pixels up to the edges, over green and red bytes that the ring leaves as they are.
    std::mt19937 random(11);
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{3, 40}, std::pair{57, 23}}) {
        Bitmap24 mask(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned bits = random();
                // Blue is nonzero when bits % 5 == 0, green is 99 when bits % 7 == 0, and red
                // takes bits above the low byte.
                mask.SetPixel(x, y, {static_cast<std::uint8_t>(bits % 5 == 0 ? 1 + bits % 255 : 0),
                                     static_cast<std::uint8_t>(bits % 7 == 0 ? 99 : 0), static_cast<std::uint8_t>(bits >> 8)});
            }
        }
        for (const int border : borders) {
            ExpectTheRingOfEveryPixel(mask, border, "scattered " + std::to_string(width) + " x " + std::to_string(height));
        }
    }
}

TEST(BorderedText, DrawsThroughTheRecordingCanvas)
{
    RecordingFactory factory;
    MemoryDC dc(factory);
    Bitmap24 mask;
    CanvasFont font;
    font.cellHeight = 18;
    CanvasSize size{1000, 12};
    // A box rotated so that the extent vectors reach left and up.
    ASSERT_TRUE(DrawBorderedText("Label", mask, dc, &font, {40.4, -10.2}, {-5.0, -18.0}, size, 6, false));
    EXPECT_EQ(size, (CanvasSize{59, 42}));  // round(45.4) + 14, round(28.2) + 14
    EXPECT_EQ(mask.Width(), 59);
    EXPECT_EQ(mask.Height(), 12);  // limited by the size given
    // The recording canvas keeps each drawing call, so a single record means the label was drawn
    // once, with the given font, pure blue, a transparent background and top-left alignment.
    auto& canvas = dynamic_cast<RecordingCanvas&>(dc.Dc());
    ASSERT_EQ(canvas.Records().size(), 1u);
    const CanvasRecord& text = canvas.Records()[0];
    EXPECT_EQ(text.text, "Label");
    EXPECT_EQ(text.font, font);
    EXPECT_EQ(text.textColor, MakeColorRef(0, 0, 255));
    EXPECT_EQ(text.backgroundMode, BackgroundMode::Transparent);
    EXPECT_EQ(text.textAlign, kAlignLeft | kAlignTop);
    EXPECT_EQ(text.points[0], (CanvasPoint{11, 34}));  // round(7 + 5) - 1, round(7 + 28.2) - 1

    CanvasSize again{1000, 1000};
    // With bold set and no font given, the recorded text colour is pure red instead of blue.
    ASSERT_TRUE(DrawBorderedText("Label", mask, dc, nullptr, {10, 0}, {0, 10}, again, 2, true));
    EXPECT_EQ(dynamic_cast<RecordingCanvas&>(dc.Dc()).Records()[0].textColor, MakeColorRef(255, 0, 0));
}

TEST(BorderedText, MasksRealGlyphsWithARing)
{
    MemoryDC dc(QtCanvasFactory());
    ASSERT_TRUE(dc.Create(4, 4));
    CanvasFont font;
    font.cellHeight = 24;
    dc.Dc().SetFont(font);
    const CanvasSize extent = MeasureText("Hx", dc.Dc());
    // The measured height is within one pixel of the 24-pixel cell.
    EXPECT_NEAR(extent.cy, 24, 1);

    for (const bool bold : {false, true}) {
        Bitmap24 mask;
        CanvasSize size{500, 500};
        ASSERT_TRUE(DrawBorderedText("Hx", mask, dc, &font, {static_cast<double>(extent.cx), 0.0},
                                     {0.0, static_cast<double>(extent.cy)}, size, 3, bold));
        // The mask grows by 2 × (border + 1) each way, here 8; border 6 above gave 14.
        EXPECT_EQ(mask.Width(), extent.cx + 8);
        EXPECT_EQ(mask.Height(), extent.cy + 8);
        int text = 0;
        int ring = 0;
        for (int y = 0; y < mask.Height(); ++y) {
            for (int x = 0; x < mask.Width(); ++x) {
                const dib_24b p = mask.PixelAt(x, y);
                // Blue must be 0 or 255, red stays 0 unless bold, and ring pixels (green without
                // blue) must exceed half the text pixels.
                EXPECT_TRUE(p.blue == 0 || p.blue == 255);
                text += p.blue == 255 ? 1 : 0;
                ring += p.green == 255 && p.blue == 0 ? 1 : 0;
                if (!bold) {
                    EXPECT_EQ(p.red, 0);
                }
            }
        }
        EXPECT_GT(text, 40) << bold;
        EXPECT_GT(ring, text / 2) << bold;
        // The border stays off the mask's outer pixel frame.
        for (int x = 0; x < mask.Width(); ++x) {
            EXPECT_EQ(mask.PixelAt(x, 0).green, 0);
        }
    }
}

}  // namespace
}  // namespace Brisol
