#pragma once
// The drawing surface of the renderer: a small device context over a 24-bit picture.
//
// A canvas draws on one block of pixels, three bytes each in the order blue, green, red, rows
// top-down with a fixed stride. It keeps the state that the drawing calls use (pen, brush, font,
// text colour, background mode and colour, text alignment, current position, one clip rectangle)
// and draws without anti-aliasing, so that every pixel it touches gets exactly the pen, brush or
// text colour.
//
// The program installs the Qt canvas (platform/qt/QtCanvas.h); without it, `CreateCanvas` makes a
// recording canvas (platform/RecordingCanvas.h), which draws no pixels.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brisol {

// A colour as 0x00BBGGRR.
using ColorRef = std::uint32_t;

constexpr ColorRef MakeColorRef(int red, int green, int blue)
{
    return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

struct CanvasPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

struct CanvasSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

// A rectangle whose right and bottom edges lie outside it: it holds the pixels x with
// left <= x < right and y with top <= y < bottom.
struct CanvasRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

enum class PenKind {
    Null,       // draws nothing
    Solid,      // round ends and joins (a width of 1 or less draws one-pixel lines)
    Geometric,  // flat ends, with the dash pattern of `dash` when it is not empty
};

struct CanvasPen {
    PenKind kind = PenKind::Solid;
    int width = 1;
    ColorRef color = 0;
    // Geometric pens: lengths in pixels, dash first, then gap, dash, gap ... (an even count).
    std::vector<int> dash;
    friend bool operator==(const CanvasPen&, const CanvasPen&) = default;
};

enum class BrushKind { Null, Solid };

struct CanvasBrush {
    BrushKind kind = BrushKind::Solid;
    ColorRef color = 0xFFFFFF;
    friend bool operator==(const CanvasBrush&, const CanvasBrush&) = default;
};

enum class FontQuality { Default, NonAntialiased, Antialiased };

enum FontWeight : int { kFontWeightNormal = 400, kFontWeightBold = 700 };

struct CanvasFont {
    std::string face = "Arial";
    // The character cell height in pixels (ascent plus descent).
    int cellHeight = 16;
    int weight = kFontWeightNormal;  // 100 .. 900
    bool italic = false;
    int escapement = 0;  // tenths of a degree, counter-clockwise
    // Glyphs are always drawn without anti-aliasing; the quality is kept for callers that read it.
    FontQuality quality = FontQuality::NonAntialiased;
    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

enum class BackgroundMode { Transparent, Opaque };

// Text alignment: where the reference point of TextOut lies on the text box.
enum TextAlign : unsigned {
    kAlignLeft = 0,
    kAlignRight = 2,
    kAlignCenter = 6,
    kAlignTop = 0,
    kAlignBottom = 8,
    kAlignBaseline = 24,
};
constexpr unsigned kAlignHorizontalMask = 6;
constexpr unsigned kAlignVerticalMask = 24;

// The pixels a canvas draws on: `height` rows of `stride` bytes from `bits`, row 0 the top row.
struct PixelSurface {
    std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return surface_.width; }
    int Height() const { return surface_.height; }
    const PixelSurface& Surface() const { return surface_; }

    // State. Each setter takes effect for the drawing calls after it.
    void SetPen(const CanvasPen& pen) { pen_ = pen; }
    const CanvasPen& Pen() const { return pen_; }
    void SetBrush(const CanvasBrush& brush) { brush_ = brush; }
    const CanvasBrush& Brush() const { return brush_; }
    void SetFont(const CanvasFont& font) { font_ = font; }
    const CanvasFont& Font() const { return font_; }
    void SetTextColor(ColorRef color) { textColor_ = color; }
    ColorRef TextColor() const { return textColor_; }
    void SetBackgroundMode(BackgroundMode mode) { backgroundMode_ = mode; }
    BackgroundMode GetBackgroundMode() const { return backgroundMode_; }
    void SetBackgroundColor(ColorRef color) { backgroundColor_ = color; }
    ColorRef BackgroundColor() const { return backgroundColor_; }
    void SetTextAlign(unsigned align) { textAlign_ = align; }
    unsigned TextAlignment() const { return textAlign_; }
    // The point of the picture that the surface's top-left pixel shows: (0, 0) unless the surface
    // holds a window of a larger picture. Drawing calls and the clip rectangle take the picture's
    // coordinates, and a shape within the window comes out on its pixels as it would on the whole
    // picture's (most that cross its edges do too; a dashed line one pixel wide may not).
    void SetOrigin(CanvasPoint origin) { origin_ = origin; }
    CanvasPoint Origin() const { return origin_; }
    // Nothing: no clipping (the whole surface).
    void SetClipRect(std::optional<CanvasRect> clip) { clip_ = clip; }
    const std::optional<CanvasRect>& ClipRect() const { return clip_; }
    CanvasPoint CurrentPosition() const { return position_; }

    // Lines. LineTo draws from the current position and moves it; Polyline leaves it alone.
    void MoveTo(int x, int y) { position_ = {x, y}; }
    void LineTo(int x, int y);
    virtual void Polyline(std::span<const CanvasPoint> points) = 0;
    // A closed polygon, filled by the odd-even rule with the brush and outlined with the pen.
    virtual void Polygon(std::span<const CanvasPoint> points) = 0;
    // The ellipse inside the box, filled with the brush and outlined with the pen.
    virtual void Ellipse(const CanvasRect& box) = 0;

    // Runs `draw`, which draws through this canvas only (it neither reads nor writes the pixels
    // itself), and returns when what it drew is on the pixels. The pixels come out as if each shape
    // had been drawn when asked; a canvas may hold the shapes until `draw` ends and then paint
    // shapes that lie apart at the same time. Text drawn meanwhile comes after the shapes before it.
    virtual void DrawTogether(const std::function<void()>& draw) { draw(); }
    // Runs `draw`, which draws the same few shapes again and again at other places (the markers
    // of a point item), through this canvas. The pixels come out as if each shape had been drawn
    // when asked; a canvas may paint each distinct shape once and copy its pixels to the others.
    virtual void DrawRepeated(const std::function<void()>& draw) { draw(); }

    // Text (UTF-8) at the reference point, in the font, text colour and alignment; an opaque
    // background fills the text box with the background colour first.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Width and height of the unrotated text box in the current font; the height is the cell height.
    virtual CanvasSize TextExtent(std::string_view text) = 0;
    // A box, from the left end of the baseline, that holds every pixel of the text drawn unrotated
    // in the current font: glyphs may reach beyond the text box (marks stacked on a letter, a
    // face that stands in for missing glyphs). Here the text box stretched by its height above and
    // below.
    virtual CanvasRect TextInkBounds(std::string_view text);

protected:
    explicit Canvas(const PixelSurface& surface) : surface_(surface) {}

private:
    PixelSurface surface_;
    CanvasPen pen_;
    CanvasBrush brush_;
    CanvasFont font_;
    ColorRef textColor_ = 0;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    ColorRef backgroundColor_ = 0xFFFFFF;
    unsigned textAlign_ = kAlignLeft | kAlignTop;
    std::optional<CanvasRect> clip_;
    CanvasPoint position_;
    CanvasPoint origin_;
};

// Makes canvases; the program installs the Qt one.
class CanvasFactory {
public:
    virtual ~CanvasFactory() = default;
    virtual std::unique_ptr<Canvas> Create(const PixelSurface& surface) = 0;
};

// Installs `factory` for the whole process (nullptr restores the recording factory). The caller
// keeps it alive while it is installed.
void InstallCanvasFactory(CanvasFactory* factory);
CanvasFactory& CurrentCanvasFactory();
std::unique_ptr<Canvas> CreateCanvas(const PixelSurface& surface);

}  // namespace Brisol
