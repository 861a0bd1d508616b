/*
 * Checks that DrawTallLine paints exactly the pixels QPainter::drawLine would for vertical, solid,
 * opaque, non-anti-aliased lines, across many pen widths and cap styles, line positions and clips,
 * and that it returns false and leaves the picture alone for every other kind of line. Each case
 * draws the same line into two fresh Pictures, one through plain QPainter and one through
 * DrawTallLine, then compares their bytes. A Picture's QImage and its PixelSurface share one byte
 * buffer, so both drawing paths write the same memory. The painter must already hold the pen, clip
 * and anti-aliasing setting before DrawTallLine is called.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/qt/TallLineFill.h"

namespace Brisol {
namespace {

// Several test lines run past these bounds on purpose, and the row stride below is derived from
// kWidth.
constexpr int kWidth = 70;
constexpr int kHeight = 300;

// A 24-bit picture in one key colour, painted through a QImage over its own bytes.
struct Picture {
    // Rows are padded to a multiple of 4 bytes: (70 * 3 + 3) & ~3 = 213 & ~3 = 212. Members are
    // built in declaration order, so bytes is allocated before image wraps bytes.data().
    Picture()
        : stride((kWidth * 3 + 3) & ~3), bytes(static_cast<std::size_t>(stride) * kHeight, 0),
          image(bytes.data(), kWidth, kHeight, stride, QImage::Format_BGR888)
    {
        // Every pixel gets the same three bytes, so any pixel that neither path touches compares
        // equal; only the two padding bytes per row stay 0.
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                std::uint8_t* p = &bytes[static_cast<std::size_t>(y) * stride + 3 * x];
                p[0] = 0x21;
                p[1] = 0x43;
                p[2] = 0x65;
            }
        }
    }
    // Hands DrawTallLine the same memory, size and stride that image draws into.
    PixelSurface Surface() { return {bytes.data(), kWidth, kHeight, stride}; }

    int stride;
    std::vector<std::uint8_t> bytes;
    // Wraps bytes without owning them, so anything QPainter draws through it lands in bytes.
    QImage image;
};

struct Line {
    QPoint from;
    QPoint to;
};

// The first pixel that differs, as "x,y"; empty when the pictures are equal.
std::string FirstDifference(const Picture& a, const Picture& b)
{
    // Only the 210 pixel bytes of each row are compared, not the padding. x / 3 turns a byte
    // offset into a pixel column, e.g. byte 65 gives pixel 21.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth * 3; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * a.stride + x;
            if (a.bytes[i] != b.bytes[i]) {
                return std::to_string(x / 3) + "," + std::to_string(y);
            }
        }
    }
    return {};
}

// Both pictures get identical painter state. Anti-aliasing is switched off explicitly because
// DrawTallLine declines anti-aliased painters, as the second test shows.
void Prepare(QPainter& painter, const QPen& pen, const std::optional<QRect>& clip)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    if (clip) {
        painter.setClipRect(*clip);
    }
}

QPen MakePen(int width, Qt::PenCapStyle cap, QColor colour)
{
    QPen pen(colour, width);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

TEST(TallLineFill, GivesExactlyThePixelsOfQPainter)
{
    // The pens the canvas makes: one-pixel lines with flat ends, wider solid lines with round
    // ends, geometric lines with flat ends.
    std::vector<QPen> pens;
    // 16 + 3 + 5 = 24 pens: width 1 with flat caps, widths 2 to 16 and 21, 33 and 64 with round
    // caps, and a few flat-capped widths.
    for (int width = 1; width <= 16; ++width) {
        pens.push_back(MakePen(width, width == 1 ? Qt::FlatCap : Qt::RoundCap, QColor(200, 30, 90)));
    }
    for (const int width : {21, 33, 64}) {
        pens.push_back(MakePen(width, Qt::RoundCap, QColor(0, 0, 0)));
    }
    for (const int width : {2, 3, 4, 5, 8}) {
        pens.push_back(MakePen(width, Qt::FlatCap, QColor(255, 255, 254)));
    }
    const Line lines[] = {
        {{20, 10}, {20, 290}},    // inside
        {{35, 280}, {35, 15}},    // drawn upwards
        {{0, 40}, {0, 250}},      // on the left edge
        {{69, -60}, {69, 380}},   // on the right edge, both ends outside
        {{-2, 20}, {-2, 200}},    // just left of the picture
        {{71, 20}, {71, 200}},    // just right of it
        {{30, -5000}, {30, 150}}, // from far above
        {{44, 120}, {44, 300}},   // ending on the bottom edge
    };
    // No clip, an inner box, a strip from x 33 to 37 that holds the line at x 35, and an empty
    // rectangle.
    const std::optional<QRect> clips[] = {std::nullopt, QRect(10, 50, 40, 120), QRect(33, 0, 5, kHeight),
                                          QRect(0, 0, 0, 0)};
    // 24 pens × 8 lines × 4 clips = 768 cases, each drawn on new pictures.
    for (const QPen& pen : pens) {
        for (const Line& line : lines) {
            for (const std::optional<QRect>& clip : clips) {
                Picture expected;
                Picture drawn;
                {
                    QPainter painter(&expected.image);
                    Prepare(painter, pen, clip);
                    painter.drawLine(line.from, line.to);
                }
                {
                    QPainter painter(&drawn.image);
                    Prepare(painter, pen, clip);
                    // Every case here must take the fast path, so ASSERT stops at the first one it
                    // declines. Without a clip, the whole image rectangle is passed.
                    ASSERT_TRUE(DrawTallLine(painter, drawn.Surface(), clip.value_or(drawn.image.rect()), line.from,
                                             line.to))
                        << "width " << pen.width() << " from " << line.from.y() << " to " << line.to.y();
                }
                EXPECT_EQ(FirstDifference(expected, drawn), "")
                    << "width " << pen.width() << " cap " << pen.capStyle() << " from " << line.from.x() << ","
                    << line.from.y() << " to " << line.to.y() << " clip " << (clip ? clip->width() : -1);
            }
        }
    }
}

TEST(TallLineFill, LeavesOtherLinesToQPainter)
{
    QPen dashed = MakePen(3, Qt::FlatCap, Qt::red);
    dashed.setDashPattern({3.0, 1.0});
    QPen translucent = MakePen(3, Qt::RoundCap, QColor(255, 0, 0, 128));
    const QPen solid = MakePen(3, Qt::RoundCap, Qt::red);
    // Each case breaks one condition the fast path needs: dash pattern, alpha, anti-aliasing, a
    // slant, a horizontal run, a short length or a pen too wide.
    struct Case {
        const char* name;
        QPen pen;
        Line line;
        bool antialiased;
    };
    const Case cases[] = {
        {"dashed", dashed, {{20, 10}, {20, 290}}, false},
        {"translucent", translucent, {{20, 10}, {20, 290}}, false},
        {"anti-aliased", solid, {{20, 10}, {20, 290}}, true},
        {"slanted", solid, {{20, 10}, {21, 290}}, false},
        {"horizontal", solid, {{0, 10}, {69, 10}}, false},
        {"short", solid, {{20, 10}, {20, 60}}, false},
        {"too wide", MakePen(65, Qt::RoundCap, Qt::red), {{20, 10}, {20, 290}}, false},
    };
    for (const Case& test : cases) {
        Picture untouched;
        Picture drawn;
        QPainter painter(&drawn.image);
        Prepare(painter, test.pen, std::nullopt);
        // Set after Prepare so that only the anti-aliased case turns it on.
        painter.setRenderHint(QPainter::Antialiasing, test.antialiased);
        // Declining must also draw nothing, which the comparison with the untouched picture below
        // checks.
        EXPECT_FALSE(DrawTallLine(painter, drawn.Surface(), drawn.image.rect(), test.line.from, test.line.to))
            << test.name;
        // Ends the painter before reading the bytes, so nothing it holds is still pending.
        painter.end();
        EXPECT_EQ(FirstDifference(untouched, drawn), "") << test.name;
    }
}

}  // namespace
}  // namespace Brisol
