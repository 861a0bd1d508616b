/*
 * Draws a label's text into a 24-bit mask and grows a border ring around it. DrawBorderedText
 * sizes and clears the mask and draws the text so that its pixels end up in the first (blue) byte.
 * GrowBorderMask then shifts those pixels by each offset of BorderRingOffsets, whose counts come
 * from BorderDirectionCount and BorderStepCount. It sets the green byte wherever a shifted copy
 * lands.
 */
#include "render/BorderedText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "core/SaturatedInt.h"

namespace Brisol {

CanvasSize MeasureText(std::string_view text, Canvas& dc)
{
    return dc.TextExtent(text);
}

int BorderDirectionCount(int border)
{
    if (border > 5) {
        // Border 10 gives 30 ln 10, about 69.1, so 69 directions.
        return SaturatedInt(30.0 * std::log(static_cast<double>(border)));
    }
    constexpr int kSmall[] = {0, 4, 12, 20, 28, 35};
    // Zero and negative borders get no directions, so their ring is empty.
    return border < 1 ? 0 : kSmall[border];
}

int BorderStepCount(int border)
{
    return border < 4 ? 1 : 2;
}

std::set<std::pair<int, int>> BorderRingOffsets(int border)
{
    const int directions = BorderDirectionCount(border);
    const int steps = BorderStepCount(border);
    std::set<std::pair<int, int>> offsets;
    for (int i = 0; i < directions; ++i) {
        const double t = 2.0 * std::numbers::pi * i / directions;
        for (int j = 0; j < steps; ++j) {
            const double r = static_cast<double>(j + 1) * border / steps;
            // The pair is the point at angle t turned 45 degrees and scaled by the square root of
            // 2, so the ring's radius is about 1.41 r. For border 1, the four directions give the
            // diagonal neighbours (1, 1), (1, -1), (-1, -1) and (-1, 1).
            offsets.insert({SaturatedRound((std::cos(t) + std::sin(t)) * r), SaturatedRound((std::cos(t) - std::sin(t)) * r)});
        }
    }
    return offsets;
}

void GrowBorderMask(Bitmap24& mask, int border)
{
    const std::set<std::pair<int, int>> offsets = BorderRingOffsets(border);
    const int width = mask.Width();
    const int height = mask.Height();
    const auto columns = static_cast<std::size_t>(std::max(width, 0));
    // The text as one byte per pixel (1 where the blue byte is set), and the rows that hold any.
    std::vector<std::uint8_t> text(columns * static_cast<std::size_t>(std::max(height, 0)));
    std::vector<int> textRows;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = mask.Row(y);
        std::uint8_t* bits = text.data() + static_cast<std::size_t>(y) * columns;
        std::uint8_t any = 0;
        for (int x = 0; x < width; ++x) {
            bits[x] = row[3 * x] != 0 ? 1 : 0;
            any |= bits[x];
        }
        if (any != 0) {
            textRows.push_back(y);
        }
    }
    // The ring: the text rows shifted by each offset, laid over one another.
    std::vector<std::uint8_t> ring(text.size());
    // Each offset shifts only the original text and never the marks an earlier offset made, so the
    // ring keeps the shape of the offsets.
    for (const auto& [dx, dy] : offsets) {
        // The columns whose shifted place lies on the mask.
        const int from = static_cast<int>(std::clamp(-static_cast<long long>(dx), 0LL, static_cast<long long>(width)));
        // For width 10 and dx 3, columns 0..6 land on 3..9; for dx -2, columns 2..9 land on 0..7.
        // The 64-bit arithmetic keeps width - dx from overflowing.
        const int to = static_cast<int>(std::clamp(static_cast<long long>(width) - dx, 0LL, static_cast<long long>(width)));
        for (const int y : textRows) {
            const long long ty = static_cast<long long>(y) + dy;
            if (from >= to || ty < 0 || ty >= height) {
                continue;
            }
            const std::uint8_t* in = text.data() + static_cast<std::size_t>(y) * columns;
            std::uint8_t* out = ring.data() + static_cast<std::size_t>(ty) * columns;
            for (int x = from; x < to; ++x) {
                out[x + dx] |= in[x];
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = mask.Row(y);
        const std::uint8_t* marks = ring.data() + static_cast<std::size_t>(y) * columns;
        for (int x = 0; x < width; ++x) {
            if (marks[x] != 0) {
                row[3 * x + 1] = 255;
            }
        }
    }
}

bool DrawBorderedText(std::string_view text, Bitmap24& mask, MemoryDC& dc, const CanvasFont* font, Point2D e1,
                      Point2D e2, CanvasSize& size, int border, bool bold)
{
    // Take e1 (40, 0), e2 (0, 12) and border 2: the mask needs 40 + 4 + 2 = 46 by 12 + 4 + 2 = 18
    // pixels.
    const CanvasSize needed{SaturatedInt(SaturatedRound(std::abs(e1.x) + std::abs(e2.x)) + 2.0 * border + 2.0),
                            SaturatedInt(SaturatedRound(std::abs(e1.y) + std::abs(e2.y)) + 2.0 * border + 2.0)};
    const CanvasSize limit = size;
    // The caller gets the needed size back even when its limit made the mask smaller.
    size = needed;
    if (!mask.CreateSection(dc, std::min(needed.cx, limit.cx), std::min(needed.cy, limit.cy))) {
        return false;
    }
    // Extent components below 0 push the text right or down so that a rotated box starts inside
    // the mask. For example, e1.x -5 and e2.x 30 give offsetX 5.
    const double offsetX = std::abs(std::min(e1.x, 0.0) + std::min(e2.x, 0.0));
    const double offsetY = std::abs(std::min(e1.y, 0.0) + std::min(e2.y, 0.0));

    // Cleared so that neither channel carries marks from earlier use.
    mask.FillBytes(0);
    Canvas& canvas = dc.Dc();
    if (font != nullptr) {
        canvas.SetFont(*font);
    }
    canvas.SetBackgroundColor(0);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    canvas.SetTextAlign(kAlignLeft | kAlignTop);
    canvas.SetTextColor(bold ? MakeColorRef(255, 0, 0) : MakeColorRef(0, 0, 255));
    canvas.TextOut(SaturatedRound(border + 1 + offsetX) - 1, SaturatedRound(border + 1 + offsetY) - 1, text);

    if (bold) {
        const int width = mask.Width();
        const int height = mask.Height();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Bold text is drawn in the other colour, which lands in the third byte. Each such
                // pixel is copied into the first byte at itself and at its right and lower
                // neighbours.
                if (mask.Row(y)[3 * x + 2] == 0) {
                    continue;
                }
                mask.Row(y)[3 * x] = 255;
                if (x + 1 < width) {
                    mask.Row(y)[3 * (x + 1)] = 255;
                }
                if (y + 1 < height) {
                    mask.Row(y + 1)[3 * x] = 255;
                }
            }
        }
        if (border > 2) {
            --border;
        }
    }
    GrowBorderMask(mask, border);
    return true;
}

}  // namespace Brisol
