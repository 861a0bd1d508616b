#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include <QFont>
#include <QFontInfo>
#include <QString>
#include <QThreadPool>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "platform/qt/QtCanvas.h"

namespace Brisol {
namespace {

// A 24-bit picture filled with one key colour, with a Qt canvas over it.
class Picture {
public:
    Picture(int width, int height, ColorRef key) : width_(width), height_(height), stride_((width * 3 + 3) & ~3)
    {
        bits_.assign(static_cast<std::size_t>(stride_) * height, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Set(x, y, key);
            }
        }
        canvas_ = CreateQtCanvas({bits_.data(), width, height, stride_});
    }
    Canvas& canvas() { return *canvas_; }
    const std::vector<std::uint8_t>& Bytes() const { return bits_; }
    ColorRef At(int x, int y) const
    {
        const std::uint8_t* p = &bits_[static_cast<std::size_t>(y) * stride_ + 3 * x];
        return MakeColorRef(p[2], p[1], p[0]);
    }
    void Set(int x, int y, ColorRef c)
    {
        std::uint8_t* p = &bits_[static_cast<std::size_t>(y) * stride_ + 3 * x];
        p[0] = static_cast<std::uint8_t>(BlueOf(c));
        p[1] = static_cast<std::uint8_t>(GreenOf(c));
        p[2] = static_cast<std::uint8_t>(RedOf(c));
    }
    const std::uint8_t* Row(int y) const { return &bits_[static_cast<std::size_t>(y) * stride_]; }
    std::set<ColorRef> Colours() const
    {
        std::set<ColorRef> colours;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                colours.insert(At(x, y));
            }
        }
        return colours;
    }
    bool PaddingIsZero() const
    {
        for (int y = 0; y < height_; ++y) {
            for (int i = width_ * 3; i < stride_; ++i) {
                if (bits_[static_cast<std::size_t>(y) * stride_ + i] != 0) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    int width_;
    int height_;
    int stride_;
    std::vector<std::uint8_t> bits_;
    std::unique_ptr<Canvas> canvas_;
};

TEST(QtCanvas, ArialCellHeightMeasuresWithinOnePixel)
{
    // The metric twin of "Arial" stands in for it.
    EXPECT_EQ(QFontInfo(QFont("Arial")).family(), QString("Liberation Sans"));
    Picture picture(4, 4, 0);
    for (int cell = 8; cell <= 200; ++cell) {
        CanvasFont font;
        font.cellHeight = cell;
        picture.canvas().SetFont(font);
        const CanvasSize size = picture.canvas().TextExtent("Hg");
        EXPECT_NEAR(size.cy, cell, 1) << "cell height " << cell;
        EXPECT_GT(size.cx, size.cy) << "cell height " << cell;
    }
}

constexpr ColorRef kKey = MakeColorRef(0, 255, 0);
constexpr ColorRef kInk = MakeColorRef(200, 30, 90);

TEST(QtCanvas, EveryPrimitiveLeavesOnlyTheKeyAndItsOwnColour)
{
    const std::vector<CanvasPoint> zigzag = {{5, 5}, {60, 40}, {20, 70}, {90, 90}};
    const std::vector<CanvasPoint> star = {{50, 5}, {80, 90}, {5, 35}, {95, 35}, {20, 90}};
    struct Case {
        const char* name;
        CanvasPen pen;
        CanvasBrush brush;
        void (*draw)(Canvas&, const std::vector<CanvasPoint>&, const std::vector<CanvasPoint>&);
    };
    const CanvasPen thin{PenKind::Solid, 1, kInk, {}};
    const CanvasPen thick{PenKind::Solid, 7, kInk, {}};
    const CanvasPen dashed{PenKind::Geometric, 3, kInk, {9, 4, 2, 4}};
    const CanvasPen none{PenKind::Null, 1, kInk, {}};
    const CanvasBrush fill{BrushKind::Solid, kInk};
    const CanvasBrush hollow{BrushKind::Null, kInk};
    const Case cases[] = {
        {"line", thin, hollow, [](Canvas& c, const auto&, const auto&) { c.MoveTo(3, 97); c.LineTo(97, 4); }},
        {"thick polyline", thick, hollow, [](Canvas& c, const auto& z, const auto&) { c.Polyline(z); }},
        {"dashed polyline", dashed, hollow, [](Canvas& c, const auto& z, const auto&) { c.Polyline(z); }},
        {"odd-even polygon", none, fill, [](Canvas& c, const auto&, const auto& s) { c.Polygon(s); }},
        {"outlined polygon", thick, fill, [](Canvas& c, const auto&, const auto& s) { c.Polygon(s); }},
        {"ellipse", thin, fill, [](Canvas& c, const auto&, const auto&) { c.Ellipse({10, 20, 90, 70}); }},
        {"text", thin, hollow,
         [](Canvas& c, const auto&, const auto&) {
             CanvasFont font;
             font.cellHeight = 30;
             c.SetFont(font);
             c.SetBackgroundMode(BackgroundMode::Transparent);
             c.SetTextColor(kInk);
             c.TextOut(5, 10, "Ag x");
         }},
        {"rotated bold text", thin, hollow,
         [](Canvas& c, const auto&, const auto&) {
             CanvasFont font;
             font.cellHeight = 25;
             font.weight = kFontWeightBold;
             font.italic = true;
             font.escapement = 450;
             c.SetFont(font);
             c.SetBackgroundMode(BackgroundMode::Transparent);
             c.SetTextColor(kInk);
             c.TextOut(20, 80, "Wave");
         }},
    };
    for (const Case& test : cases) {
        Picture picture(100, 100, kKey);
        picture.canvas().SetPen(test.pen);
        picture.canvas().SetBrush(test.brush);
        test.draw(picture.canvas(), zigzag, star);
        EXPECT_EQ(picture.Colours(), (std::set<ColorRef>{kKey, kInk})) << test.name;
        EXPECT_TRUE(picture.PaddingIsZero()) << test.name;
    }
}

TEST(QtCanvas, OddEvenFillLeavesTheStarCentreEmpty)
{
    Picture picture(100, 100, kKey);
    picture.canvas().SetPen({PenKind::Null, 1, kInk, {}});
    picture.canvas().SetBrush({BrushKind::Solid, kInk});
    const std::vector<CanvasPoint> star = {{50, 5}, {80, 90}, {5, 35}, {95, 35}, {20, 90}};
    picture.canvas().Polygon(star);
    EXPECT_EQ(picture.At(50, 50), kKey);
    EXPECT_EQ(picture.At(50, 20), kInk);
}

// Lengths of the runs of ink and key along row y from column x0 to x1.
std::vector<int> Runs(const Picture& picture, int y, int x0, int x1)
{
    std::vector<int> runs;
    ColorRef last = picture.At(x0, y);
    int length = 0;
    for (int x = x0; x < x1; ++x) {
        const ColorRef c = picture.At(x, y);
        if (c != last) {
            runs.push_back(length);
            length = 0;
            last = c;
        }
        ++length;
    }
    runs.push_back(length);
    return runs;
}

TEST(QtCanvas, DashPatternIsCountedInPixels)
{
    Picture picture(120, 20, kKey);
    picture.canvas().SetPen({PenKind::Geometric, 4, kInk, {8, 4}});
    picture.canvas().MoveTo(0, 10);
    picture.canvas().LineTo(120, 10);
    const std::vector<int> runs = Runs(picture, 10, 0, 96);
    ASSERT_EQ(runs.size(), 16u);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i], i % 2 == 0 ? 8 : 4) << "run " << i;
    }
    // Flat ends and a width of four pixels across the line.
    int rows = 0;
    for (int y = 0; y < 20; ++y) {
        rows += picture.At(2, y) == kInk ? 1 : 0;
    }
    EXPECT_EQ(rows, 4);
}

TEST(QtCanvas, ClipRectangleExcludesItsRightAndBottomEdge)
{
    Picture picture(40, 40, kKey);
    picture.canvas().SetPen({PenKind::Null, 1, kInk, {}});
    picture.canvas().SetBrush({BrushKind::Solid, kInk});
    picture.canvas().SetClipRect(CanvasRect{10, 12, 30, 25});
    const std::vector<CanvasPoint> all = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    picture.canvas().Polygon(all);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 12 && y < 25;
            ASSERT_EQ(picture.At(x, y), inside ? kInk : kKey) << x << "," << y;
        }
    }
}

// Shapes across a tall picture as the renderer draws them: dashed and solid grid lines (the dashed
// ones at least `dashWidth` wide), a wide frame, marker circles of many points, filled shapes,
// clipped and partly off the picture, and a label in between whose pixels the later shapes cover.
void DrawManyShapes(Canvas& canvas, int dashWidth = 1)
{
    const ColorRef inks[] = {MakeColorRef(200, 30, 90), MakeColorRef(10, 10, 250), MakeColorRef(90, 180, 20)};
    for (int i = 0; i < 9; ++i) {
        const CanvasPen pen = i % 3 == 0 ? CanvasPen{PenKind::Solid, 1 + i / 2, inks[i % 3], {}}
                                         : CanvasPen{PenKind::Geometric, std::max(dashWidth, 1 + i % 5), inks[i % 3],
                                                     {4 + i, 2 + i % 3}};
        canvas.SetPen(pen);
        canvas.MoveTo(15 + 27 * i, -20);
        canvas.LineTo(15 + 27 * i, 880 - 13 * i);
        canvas.MoveTo(-30, 40 + 97 * i);
        canvas.LineTo(290, 40 + 97 * i);
    }
    CanvasFont font;
    font.cellHeight = 40;
    canvas.SetFont(font);
    canvas.SetTextColor(inks[1]);
    canvas.SetBackgroundMode(BackgroundMode::Opaque);
    canvas.TextOut(20, 300, "0.45 Ag");
    canvas.SetPen({PenKind::Solid, 12, inks[0], {}});
    const std::vector<CanvasPoint> frame = {{8, 8}, {250, 8}, {250, 870}, {8, 870}, {8, 8}};
    canvas.Polyline(frame);
    for (int k = 0; k < 5; ++k) {
        std::vector<CanvasPoint> circle;
        for (int j = 0; j < 245; ++j) {
            const double phi = j * 2.0 * std::numbers::pi / 244;
            circle.push_back({static_cast<int>(60 + 35 * k + 31.5 * std::cos(phi)),
                              static_cast<int>(120 + 170 * k + 31.5 * std::sin(phi))});
        }
        canvas.Polyline(circle);
    }
    canvas.SetClipRect(CanvasRect{30, 150, 220, 700});
    canvas.SetPen({PenKind::Solid, 3, inks[2], {}});
    canvas.SetBrush({BrushKind::Solid, inks[1]});
    const std::vector<CanvasPoint> star = {{130, 100}, {230, 760}, {-10, 330}, {280, 330}, {20, 760}};
    canvas.Polygon(star);
    canvas.Ellipse({40, 420, 200, 650});
    canvas.SetClipRect(std::nullopt);
    canvas.SetPen({PenKind::Null, 1, inks[0], {}});
    canvas.Polygon(std::vector<CanvasPoint>{{-50, 850}, {300, 700}, {200, 950}});
}

TEST(QtCanvas, ShapesDrawnTogetherGiveThePixelsOfShapesDrawnOneByOne)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(5);
    Picture oneByOne(270, 900, kKey);
    Picture together(270, 900, kKey);
    DrawManyShapes(oneByOne.canvas());
    together.canvas().DrawTogether([&] { DrawManyShapes(together.canvas()); });
    pool.setMaxThreadCount(threads);
    EXPECT_GT(oneByOne.Colours().size(), 3u);
    EXPECT_TRUE(oneByOne.Bytes() == together.Bytes());
}

// A canvas over a window of a taller picture, its origin at the window's top row, paints the
// window's rows as a canvas over the whole picture paints them: lines solid and dashed, wide
// outlines, fills, clips and text, inside the window and across its edges. (Not a dashed line one
// pixel wide that crosses an edge of the window: the toolkit restarts its dashes where it cuts it
// off, a pixel or so apart. The legend's window never cuts what it paints.)
TEST(QtCanvas, AWindowOfRowsGetsThePixelsOfTheWholePicture)
{
    constexpr int kDashWidth = 2;
    Picture whole(270, 900, kKey);
    DrawManyShapes(whole.canvas(), kDashWidth);
    EXPECT_GT(whole.Colours().size(), 3u);
    struct Case {
        int top;
        int rows;
    };
    for (const Case c : {Case{0, 900}, Case{0, 120}, Case{97, 300}, Case{290, 41}, Case{611, 289}, Case{880, 20}}) {
        Picture window(270, c.rows, kKey);
        window.canvas().SetOrigin({0, c.top});
        DrawManyShapes(window.canvas(), kDashWidth);
        for (int y = 0; y < c.rows; ++y) {
            ASSERT_TRUE(std::equal(window.Row(y), window.Row(y) + 3 * 270, whole.Row(c.top + y)))
                << "window from row " << c.top << ": row " << c.top + y;
        }
    }
}

// The ink bounds of a text hold every pixel the text paints: marks stacked above and below a
// letter, glyphs of a face that stands in for the font's missing ones, a tall accented capital.
TEST(QtCanvas, TextInkBoundsHoldEveryPixelOfTheText)
{
    const char* const texts[] = {"Hg", "\xC3\x85ngstr\xC3\xB6m", "e\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81",
                                 "y\xCC\xA3\xCC\xA3\xCC\xA3\xCC\xA3\xCC\xA3", "\xE8\x89\xB2\xE5\xBA\xA6\xE5\x9B\xB3 xy"};
    constexpr int kX = 60;
    constexpr int kBaseline = 200;
    for (const int cell : {12, 40}) {
        for (const char* text : texts) {
            Picture picture(600, 400, kKey);
            Canvas& canvas = picture.canvas();
            CanvasFont font;
            font.cellHeight = cell;
            canvas.SetFont(font);
            canvas.SetTextColor(kInk);
            canvas.SetBackgroundMode(BackgroundMode::Transparent);
            canvas.SetTextAlign(kAlignLeft | kAlignBaseline);
            canvas.TextOut(kX, kBaseline, text);
            const CanvasRect bounds = canvas.TextInkBounds(text);
            int inked = 0;
            for (int y = 0; y < 400; ++y) {
                for (int x = 0; x < 600; ++x) {
                    if (picture.At(x, y) == kKey) {
                        continue;
                    }
                    ++inked;
                    EXPECT_TRUE(x >= kX + bounds.left && x < kX + bounds.right && y >= kBaseline + bounds.top &&
                                y < kBaseline + bounds.bottom)
                        << text << " at cell " << cell << ": pixel " << x << "," << y;
                }
            }
            EXPECT_GT(inked, 0) << text;
        }
    }
}

// Tens of thousands of shapes drawn together (a grid of a very fine step) are painted in parts
// as they come, so that holding them takes bounded memory: the pixels, where later shapes cover
// earlier ones, are those of the shapes drawn one by one.
TEST(QtCanvas, ManyShapesDrawnTogetherArePaintedInPartsInTheirOrder)
{
    const auto draw = [](Canvas& canvas) {
        for (int i = 0; i < 20000; ++i) {
            canvas.SetPen({PenKind::Solid, 1 + i % 3, static_cast<ColorRef>(0x10000 * (i % 7) + 0x100 * (i % 11) + i % 13), {}});
            const int x = (i * 37) % 300;
            const std::vector<CanvasPoint> line = {{x, (i * 11) % 200}, {299 - x, 199 - (i * 11) % 200}};
            canvas.Polyline(line);
        }
    };
    Picture oneByOne(300, 200, kKey);
    Picture together(300, 200, kKey);
    draw(oneByOne.canvas());
    together.canvas().DrawTogether([&] { draw(together.canvas()); });
    EXPECT_GT(oneByOne.Colours().size(), 50u);
    EXPECT_TRUE(oneByOne.Bytes() == together.Bytes());
}

// Markers drawn again and again (circles of a wide pen at points with any fraction, filled
// polygons, shapes across the image's edge and the clip, dashed outlines) give the pixels of the
// same shapes drawn one by one, though each distinct one is painted once and then copied.
TEST(QtCanvas, RepeatedShapesGiveThePixelsOfShapesDrawnOneByOne)
{
    const auto draw = [](Canvas& canvas) {
        for (int i = 0; i < 3000; ++i) {
            const double cx = (i * 7919 % 3200) / 10.0 - 10.0;
            const double cy = (i * 104729 % 2400) / 10.0 - 10.0;
            const double radius = 3.0 + i % 4 * 6.0;
            std::vector<CanvasPoint> circle;
            const int n = static_cast<int>(5.0 * radius + 10.0);
            for (int k = 0; k < n; ++k) {
                const double phi = k * 2.0 * std::numbers::pi / (n - 1);
                circle.push_back({static_cast<int>(cx + radius * std::cos(phi)), static_cast<int>(cy + radius * std::sin(phi))});
            }
            canvas.SetClipRect(i % 5 == 0 ? std::optional(CanvasRect{40, 30, 260, 200}) : std::nullopt);
            canvas.SetBrush({BrushKind::Solid, static_cast<ColorRef>(0x102030 * (i % 3 + 1))});
            canvas.SetPen({PenKind::Null, 0, 0, {}});
            canvas.Polygon(circle);
            canvas.SetPen({PenKind::Solid, 1 + i % 6, static_cast<ColorRef>(0x300000 + 0x10203 * (i % 9)),
                           i % 7 == 0 ? std::vector<int>{3, 2} : std::vector<int>{}});
            canvas.Polyline(circle);
        }
        canvas.SetClipRect(std::nullopt);
    };
    Picture oneByOne(300, 220, kKey);
    Picture repeated(300, 220, kKey);
    draw(oneByOne.canvas());
    repeated.canvas().DrawRepeated([&] { draw(repeated.canvas()); });
    EXPECT_GT(oneByOne.Colours().size(), 10u);
    EXPECT_TRUE(oneByOne.Bytes() == repeated.Bytes());
}

TEST(QtCanvas, ShapesHeldWhenTheDrawingFailsAreDroppedAndTheCanvasDrawsAgain)
{
    Picture picture(100, 300, kKey);
    Canvas& canvas = picture.canvas();
    canvas.SetPen({PenKind::Solid, 5, kInk, {}});
    const std::vector<CanvasPoint> line = {{50, 0}, {50, 299}};
    EXPECT_THROW(canvas.DrawTogether([&] {
        canvas.Polyline(line);
        throw std::runtime_error("no memory");
    }),
                 std::runtime_error);
    EXPECT_EQ(picture.Colours(), std::set<ColorRef>{kKey});
    canvas.Polyline(line);
    EXPECT_EQ(picture.At(50, 150), kInk);
}

TEST(QtCanvas, OpaqueTextFillsItsBoxWithTheBackgroundColour)
{
    Picture picture(200, 60, kKey);
    CanvasFont font;
    font.cellHeight = 20;
    Canvas& canvas = picture.canvas();
    canvas.SetFont(font);
    canvas.SetTextColor(kInk);
    canvas.SetBackgroundMode(BackgroundMode::Opaque);
    canvas.SetBackgroundColor(0xFFFFFF);
    canvas.TextOut(10, 5, "Velkora");
    const CanvasSize size = canvas.TextExtent("Velkora");
    EXPECT_EQ(picture.At(10, 5), 0xFFFFFFu);
    EXPECT_EQ(picture.At(10 + size.cx - 1, 5 + size.cy - 1), 0xFFFFFFu);
    EXPECT_EQ(picture.At(10 + size.cx + 1, 5), kKey);
    EXPECT_EQ(picture.At(10, 5 + size.cy + 1), kKey);
}

TEST(QtCanvas, AlignmentMovesTheTextBox)
{
    // Right-bottom alignment puts the box left of and above the reference point.
    Picture picture(200, 80, kKey);
    CanvasFont font;
    font.cellHeight = 24;
    Canvas& canvas = picture.canvas();
    canvas.SetFont(font);
    canvas.SetBackgroundMode(BackgroundMode::Opaque);
    canvas.SetBackgroundColor(kInk);
    canvas.SetTextAlign(kAlignRight | kAlignBottom);
    canvas.TextOut(150, 60, "MM");
    const CanvasSize size = canvas.TextExtent("MM");
    EXPECT_EQ(picture.At(149, 59), kInk);
    EXPECT_EQ(picture.At(150 - size.cx, 60 - size.cy), kInk);
    EXPECT_EQ(picture.At(150, 59), kKey);
    EXPECT_EQ(picture.At(149, 60), kKey);
}

}  // namespace
}  // namespace Brisol
