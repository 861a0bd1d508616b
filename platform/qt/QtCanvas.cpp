#include "platform/qt/QtCanvas.h"

#include "platform/PaintWaves.h"
#include "platform/qt/FillPoolPainting.h"
#include "platform/qt/FontCellHeight.h"
#include "platform/qt/ShapeStamps.h"
#include "platform/qt/TallLineFill.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

namespace Brisol {

double CellPerEm(const QString& face)
{
    static std::mutex mutex;
    static QHash<QString, double> ratios;
    const std::lock_guard lock(mutex);
    const auto found = ratios.constFind(face);
    if (found != ratios.constEnd()) {
        return *found;
    }
    constexpr int kProbeSize = 2048;
    QFont probe(face);
    probe.setPixelSize(kProbeSize);
    const QFontMetricsF metrics(probe);
    double ratio = (metrics.ascent() + metrics.descent()) / kProbeSize;
    if (!(ratio > 0.5 && ratio < 3.0)) {
        ratio = 1.0;
    }
    ratios.insert(face, ratio);
    return ratio;
}

namespace {

QColor ToQColor(ColorRef c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QFont ToQFont(const CanvasFont& font)
{
    const QString face = QString::fromStdString(font.face);
    QFont qfont(face);
    const int cell = std::max(1, std::abs(font.cellHeight));
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(cell / CellPerEm(face)))));
    const int weight = font.weight <= 0 ? kFontWeightNormal : std::clamp(font.weight, 1, 1000);
    qfont.setWeight(static_cast<QFont::Weight>(weight));
    qfont.setItalic(font.italic);
    qfont.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    qfont.setHintingPreference(QFont::PreferFullHinting);
    qfont.setKerning(false);
    return qfont;
}

// A shape as the canvas was asked to draw it, with the state it is drawn in.
struct Shape {
    enum class Kind { Polyline, Polygon, Ellipse };
    Kind kind = Kind::Polyline;
    std::vector<CanvasPoint> points;
    CanvasRect box;
    CanvasPen pen;
    CanvasBrush brush;
    std::optional<CanvasRect> clip;
    // The pixels of the image, within the clip, that the shape may touch (maybe none).
    CanvasRect touched;
    int Rows() const { return std::max(0, touched.bottom - touched.top); }
};

// A coordinate of the picture on the surface that shows the picture from `origin` on.
int Shifted(int value, int origin)
{
    return static_cast<int>(std::clamp(static_cast<long long>(value) - origin, static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}

QPolygon ToPolygon(std::span<const CanvasPoint> points)
{
    QPolygon polygon(static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        polygon.setPoint(static_cast<qsizetype>(i), points[i].x, points[i].y);
    }
    return polygon;
}

QPen MakePen(const CanvasPen& pen)
{
    if (pen.kind == PenKind::Null) {
        return QPen(Qt::NoPen);
    }
    const int width = std::max(1, pen.width);
    QPen qpen(ToQColor(pen.color), width);
    if (pen.kind == PenKind::Solid) {
        // One-pixel lines leave out their last pixel; wider ones get round ends.
        qpen.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
        return qpen;
    }
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    if (!pen.dash.empty()) {
        QList<qreal> pattern;
        for (const int length : pen.dash) {
            // Qt measures dashes in pen widths.
            pattern.append(static_cast<qreal>(std::max(1, length)) / width);
        }
        if (pattern.size() % 2 != 0) {
            pattern.append(pattern.back());
        }
        qpen.setDashPattern(pattern);
    }
    return qpen;
}

class QtCanvas final : public Canvas {
public:
    static constexpr std::size_t kMaxHeldShapes = 8192;

    explicit QtCanvas(const PixelSurface& surface)
        : Canvas(surface),
          image_(surface.bits, surface.width, surface.height, surface.stride, QImage::Format_BGR888)
    {
    }

    void Polyline(std::span<const CanvasPoint> points) override
    {
        if (image_.isNull() || points.size() < 2 || Pen().kind == PenKind::Null) {
            return;
        }
        Draw(MakeShape(Shape::Kind::Polyline, points, {}));
    }

    void Polygon(std::span<const CanvasPoint> points) override
    {
        if (image_.isNull() || points.size() < 2) {
            return;
        }
        Draw(MakeShape(Shape::Kind::Polygon, points, {}));
    }

    void Ellipse(const CanvasRect& box) override
    {
        if (image_.isNull() || box.right - box.left < 2 || box.bottom - box.top < 2) {
            return;
        }
        Draw(MakeShape(Shape::Kind::Ellipse, {}, ToSurface(box)));
    }

    void DrawTogether(const std::function<void()>& draw) override
    {
        if (held_) {
            draw();
            return;
        }
        held_ = true;
        try {
            draw();
        } catch (...) {
            held_ = false;
            shapes_.clear();
            throw;
        }
        held_ = false;
        PaintHeldShapes();
    }

    void DrawRepeated(const std::function<void()>& draw) override
    {
        const bool previous = repeated_;
        repeated_ = true;
        try {
            draw();
        } catch (...) {
            repeated_ = previous;
            throw;
        }
        repeated_ = previous;
    }

    void TextOut(int x, int y, std::string_view text) override
    {
        if (image_.isNull() || text.empty()) {
            return;
        }
        PaintHeldShapes();
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        const QFont font = ToQFont(Font());
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(string);
        const unsigned align = TextAlignment();
        int dx = 0;
        if ((align & kAlignHorizontalMask) == kAlignCenter) {
            dx = -width / 2;
        } else if ((align & kAlignHorizontalMask) == kAlignRight) {
            dx = -width;
        }
        int baseline = metrics.ascent();
        if ((align & kAlignVerticalMask) == kAlignBaseline) {
            baseline = 0;
        } else if ((align & kAlignVerticalMask) == kAlignBottom) {
            baseline = -metrics.descent();
        }
        QPainter painter(&image_);
        Prepare(painter, Pen(), Brush(), PainterClip(ClipRect()));
        painter.translate(Shifted(x, Origin().x), Shifted(y, Origin().y));
        painter.rotate(-Font().escapement / 10.0);
        if (GetBackgroundMode() == BackgroundMode::Opaque) {
            painter.fillRect(QRect(dx, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                             ToQColor(BackgroundColor()));
        }
        painter.setFont(font);
        painter.setPen(QPen(ToQColor(TextColor())));
        painter.drawText(QPoint(dx, baseline), string);
    }

    CanvasSize TextExtent(std::string_view text) override
    {
        const QFontMetrics metrics(ToQFont(Font()));
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return {metrics.horizontalAdvance(string), metrics.ascent() + metrics.descent()};
    }

    CanvasRect TextInkBounds(std::string_view text) override
    {
        const QFontMetrics metrics(ToQFont(Font()));
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        const int cell = metrics.ascent() + metrics.descent();
        // The glyphs' boxes as laid out (marks and stand-in faces included), with the text box; the
        // glyphs drawn with hinting may stray a little further.
        const QRect box = metrics.boundingRect(string) | QRect(0, -metrics.ascent(), metrics.horizontalAdvance(string), cell);
        const int margin = std::max(2, cell / 8);
        return {box.left() - margin, box.top() - margin, box.right() + 1 + margin, box.bottom() + 1 + margin};
    }

private:
    // The shape on the surface: its points (or box) moved by the origin.
    Shape MakeShape(Shape::Kind kind, std::span<const CanvasPoint> points, const CanvasRect& box) const
    {
        Shape shape{kind, {}, box, Pen(), Brush(), ClipRect(), {}};
        shape.points.reserve(points.size());
        for (const CanvasPoint& p : points) {
            shape.points.push_back({Shifted(p.x, Origin().x), Shifted(p.y, Origin().y)});
        }
        CanvasRect bounds{box.left, box.top, box.right, box.bottom};
        if (kind != Shape::Kind::Ellipse) {
            const std::vector<CanvasPoint>& moved = shape.points;
            const auto [left, right] = std::minmax_element(
                moved.begin(), moved.end(), [](const CanvasPoint& a, const CanvasPoint& b) { return a.x < b.x; });
            const auto [top, bottom] = std::minmax_element(
                moved.begin(), moved.end(), [](const CanvasPoint& a, const CanvasPoint& b) { return a.y < b.y; });
            bounds = {left->x, top->y, right->x, bottom->y};
        }
        // Ends and joins reach at most the pen width beyond the points; one more for rounding.
        const long long reach = (shape.pen.kind == PenKind::Null ? 1 : std::max(1, shape.pen.width)) + 1;
        const QRect visible = ClipInPixels(shape.clip) & image_.rect();
        if (!visible.isEmpty()) {
            // The span from low - reach to high + reach as a half-open range within from .. to.
            const auto within = [reach](long long low, long long high, int from, int to) {
                const auto limit = [from, to](long long v) {
                    return static_cast<int>(std::clamp(v, static_cast<long long>(from), to + 1LL));
                };
                return std::pair{limit(low - reach), limit(high + reach + 1)};
            };
            const auto [x0, x1] = within(bounds.left, bounds.right, visible.left(), visible.right());
            const auto [y0, y1] = within(bounds.top, bounds.bottom, visible.top(), visible.bottom());
            shape.touched = {x0, y0, x1, y1};
        }
        return shape;
    }

    // Paints the shape now, or holds it while DrawTogether runs. The shapes held are painted once
    // there are kMaxHeldShapes of them: what a caller draws together costs time, never memory
    // beyond them.
    void Draw(Shape&& shape)
    {
        if (held_) {
            if (shapes_.size() >= kMaxHeldShapes) {
                PaintHeldShapes();
            }
            shapes_.push_back(std::move(shape));
            return;
        }
        if (repeated_ && PaintStamped(shape)) {
            return;
        }
        PaintOffTheFillPool(shape.Rows(), [&] { Paint(image_, shape); });
    }

    // Paints the held shapes wave by wave: the shapes of a wave touch disjoint pixels and are
    // painted at once, each whole by one thread.
    void PaintHeldShapes()
    {
        if (shapes_.empty()) {
            return;
        }
        const std::vector<Shape> shapes = std::move(shapes_);
        shapes_.clear();
        std::vector<CanvasRect> boxes;
        boxes.reserve(shapes.size());
        for (const Shape& shape : shapes) {
            boxes.push_back(shape.touched);
        }
        const std::vector<int> waves = PaintWaves(boxes, image_.width(), image_.height());
        const int waveCount = waves.empty() ? 0 : *std::max_element(waves.begin(), waves.end()) + 1;
        std::vector<std::vector<const Shape*>> byWave(static_cast<std::size_t>(waveCount));
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (waves[i] >= 0) {
                byWave[static_cast<std::size_t>(waves[i])].push_back(&shapes[i]);
            }
        }
        // Each thread paints through an image of its own over the same pixels (QPainter paints an
        // image with one painter at a time); the images are kept with their paint engines.
        const PixelSurface& surface = Surface();
        while (images_.size() < static_cast<std::size_t>(MaxPaintSlots())) {
            images_.emplace_back(surface.bits, surface.width, surface.height, surface.stride, QImage::Format_BGR888);
        }
        for (const std::vector<const Shape*>& wave : byWave) {
            if (wave.size() == 1) {
                PaintOffTheFillPool(wave.front()->Rows(), [&] { Paint(image_, *wave.front()); });
                continue;
            }
            PaintEachOffTheFillPool(static_cast<int>(wave.size()), [&](int slot, int index) {
                Paint(images_[static_cast<std::size_t>(slot)], *wave[static_cast<std::size_t>(index)]);
            });
        }
    }

    // Paints a small shape of one colour (a polyline of three points or more with a solid pen, or a
    // polygon with a brush and no pen) that lies wholly inside the clip and the image from its
    // stamp; false, with nothing painted, for any other shape.
    bool PaintStamped(const Shape& shape)
    {
        const bool polygon = shape.kind == Shape::Kind::Polygon;
        const bool stampable = polygon ? shape.pen.kind == PenKind::Null && shape.brush.kind != BrushKind::Null
                                       : shape.kind == Shape::Kind::Polyline && shape.pen.kind == PenKind::Solid &&
                                             shape.pen.dash.empty() && shape.points.size() >= 3;
        if (!stampable) {
            return false;
        }
        const auto [left, right] = std::minmax_element(shape.points.begin(), shape.points.end(),
                                                       [](const CanvasPoint& a, const CanvasPoint& b) { return a.x < b.x; });
        const auto [top, bottom] = std::minmax_element(shape.points.begin(), shape.points.end(),
                                                       [](const CanvasPoint& a, const CanvasPoint& b) { return a.y < b.y; });
        // As far as MakeShape lets a shape reach beyond its points.
        const long long reach = (polygon ? 1 : std::max(1, shape.pen.width)) + 1;
        const long long width = static_cast<long long>(right->x) - left->x + 2 * reach + 1;
        const long long height = static_cast<long long>(bottom->y) - top->y + 2 * reach + 1;
        if (width > ShapeStamps::kMaxSide || height > ShapeStamps::kMaxSide) {
            return false;
        }
        const QRect box(static_cast<int>(left->x - reach), static_cast<int>(top->y - reach), static_cast<int>(width),
                        static_cast<int>(height));
        if (!(ClipInPixels(shape.clip) & image_.rect()).contains(box)) {
            return false;
        }
        const CanvasPoint first = shape.points.front();
        // Polygons are told from polylines by a width of -1.
        ShapeStamps::Key key;
        key.reserve(2 * shape.points.size() + 1);
        key.push_back(polygon ? -1 : shape.pen.width);
        for (const CanvasPoint& p : shape.points) {
            key.push_back(p.x - first.x);
            key.push_back(p.y - first.y);
        }
        const ShapeStamps::Stamp& stamp = stamps_.Find(key, [&] {
            ShapeStamps::Stamp made{QImage(box.size(), QImage::Format_Alpha8), {box.left() - first.x, box.top() - first.y}};
            made.mask.fill(0);
            std::vector<CanvasPoint> moved;
            moved.reserve(shape.points.size());
            for (const CanvasPoint& p : shape.points) {
                moved.push_back({p.x - box.left(), p.y - box.top()});
            }
            QPainter painter(&made.mask);
            CanvasPen pen = shape.pen;
            pen.color = 0xFFFFFF;
            Prepare(painter, pen, {BrushKind::Solid, 0xFFFFFF}, std::nullopt);
            if (polygon) {
                painter.drawPolygon(ToPolygon(moved), Qt::OddEvenFill);
            } else {
                painter.setBrush(Qt::NoBrush);
                painter.drawPolyline(ToPolygon(moved));
            }
            return made;
        });
        ShapeStamps::Apply(stamp, Surface(), first, polygon ? shape.brush.color : shape.pen.color);
        return true;
    }

    // Paints one shape on `image` (over this canvas's pixels).
    void Paint(QImage& image, const Shape& shape) const
    {
        const std::optional<QRect> clip = PainterClip(shape.clip);
        QPainter painter(&image);
        Prepare(painter, shape.pen, shape.brush, clip);
        switch (shape.kind) {
        case Shape::Kind::Polyline:
            painter.setBrush(Qt::NoBrush);
            if (shape.points.size() == 2 &&
                DrawTallLine(painter, Surface(), clip.value_or(image.rect()), {shape.points[0].x, shape.points[0].y},
                             {shape.points[1].x, shape.points[1].y})) {
                return;
            }
            painter.drawPolyline(ToPolygon(shape.points));
            return;
        case Shape::Kind::Polygon:
            painter.drawPolygon(ToPolygon(shape.points), Qt::OddEvenFill);
            return;
        case Shape::Kind::Ellipse: {
            const CanvasRect& box = shape.box;
            painter.drawEllipse(QRect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1));
            return;
        }
        }
    }

    // A rectangle of the picture on the surface.
    CanvasRect ToSurface(const CanvasRect& rect) const
    {
        const CanvasPoint o = Origin();
        return {Shifted(rect.left, o.x), Shifted(rect.top, o.y), Shifted(rect.right, o.x), Shifted(rect.bottom, o.y)};
    }

    // A clip rectangle as QPainter takes it, on the surface; the whole image without one.
    QRect ClipInPixels(const std::optional<CanvasRect>& clip) const
    {
        if (!clip) {
            return image_.rect();
        }
        const CanvasRect r = ToSurface(*clip);
        return QRect(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
    }

    // The clip rectangle to give QPainter: none without one.
    std::optional<QRect> PainterClip(const std::optional<CanvasRect>& clip) const
    {
        return clip ? std::optional(ClipInPixels(clip)) : std::nullopt;
    }

    // Anti-aliasing off, the pen and brush, and the clip when there is one.
    static void Prepare(QPainter& painter, const CanvasPen& pen, const CanvasBrush& brush,
                        const std::optional<QRect>& clip)
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(MakePen(pen));
        painter.setBrush(brush.kind == BrushKind::Null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
        if (clip) {
            painter.setClipRect(*clip);
        }
    }

    QImage image_;
    std::vector<QImage> images_;
    // Shapes held while DrawTogether runs.
    bool held_ = false;
    std::vector<Shape> shapes_;
    // Shapes drawn while DrawRepeated runs are painted from their stamps where they can be.
    bool repeated_ = false;
    ShapeStamps stamps_;
};

class QtFactory final : public CanvasFactory {
public:
    std::unique_ptr<Canvas> Create(const PixelSurface& surface) override { return CreateQtCanvas(surface); }
};

}  // namespace

std::unique_ptr<Canvas> CreateQtCanvas(const PixelSurface& surface)
{
    return std::make_unique<QtCanvas>(surface);
}

CanvasFactory& QtCanvasFactory()
{
    static QtFactory factory;
    return factory;
}

}  // namespace Brisol
