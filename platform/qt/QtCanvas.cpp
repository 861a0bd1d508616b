#include "platform/qt/QtCanvas.h"

#include "platform/qt/FillPoolPainting.h"
#include "platform/qt/FontCellHeight.h"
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
#include <cmath>
#include <mutex>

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

class QtCanvas final : public Canvas {
public:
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
        PaintOffTheFillPool(RowsCrossed(points), [&] {
            Painter painter(*this);
            painter->setBrush(Qt::NoBrush);
            if (points.size() == 2 && DrawTallLine(*painter, Surface(), ClipInPixels(), {points[0].x, points[0].y},
                                                   {points[1].x, points[1].y})) {
                return;
            }
            painter->drawPolyline(ToPolygon(points));
        });
    }

    void Polygon(std::span<const CanvasPoint> points) override
    {
        if (image_.isNull() || points.size() < 2) {
            return;
        }
        PaintOffTheFillPool(RowsCrossed(points), [&] {
            Painter painter(*this);
            painter->drawPolygon(ToPolygon(points), Qt::OddEvenFill);
        });
    }

    void Ellipse(const CanvasRect& box) override
    {
        if (image_.isNull() || box.right - box.left < 2 || box.bottom - box.top < 2) {
            return;
        }
        PaintOffTheFillPool(RowsCrossed(box.top, box.bottom), [&] {
            Painter painter(*this);
            painter->drawEllipse(QRect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1));
        });
    }

    void TextOut(int x, int y, std::string_view text) override
    {
        if (image_.isNull() || text.empty()) {
            return;
        }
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
        Painter painter(*this);
        painter->translate(x, y);
        painter->rotate(-Font().escapement / 10.0);
        if (GetBackgroundMode() == BackgroundMode::Opaque) {
            painter->fillRect(QRect(dx, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                              ToQColor(BackgroundColor()));
        }
        painter->setFont(font);
        painter->setPen(QPen(ToQColor(TextColor())));
        painter->drawText(QPoint(dx, baseline), string);
    }

    CanvasSize TextExtent(std::string_view text) override
    {
        const QFontMetrics metrics(ToQFont(Font()));
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return {metrics.horizontalAdvance(string), metrics.ascent() + metrics.descent()};
    }

private:
    static QPolygon ToPolygon(std::span<const CanvasPoint> points)
    {
        QPolygon polygon(static_cast<qsizetype>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            polygon.setPoint(static_cast<qsizetype>(i), points[i].x, points[i].y);
        }
        return polygon;
    }

    // The rows of the image, within the clip rectangle, that a shape from row `top` to row
    // `bottom` drawn with the pen may touch.
    int RowsCrossed(int top, int bottom) const
    {
        const int reach = Pen().kind == PenKind::Null ? 1 : std::max(1, Pen().width);
        const QRect visible = ClipInPixels() & image_.rect();
        const long long first = std::max<long long>(static_cast<long long>(top) - reach, visible.top());
        const long long last = std::min<long long>(static_cast<long long>(bottom) + reach, visible.bottom());
        return last < first ? 0 : static_cast<int>(last - first + 1);
    }
    int RowsCrossed(std::span<const CanvasPoint> points) const
    {
        const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                     [](const CanvasPoint& a, const CanvasPoint& b) { return a.y < b.y; });
        return RowsCrossed(low->y, high->y);
    }

    // The canvas clip rectangle as QPainter takes it; the whole image without one.
    QRect ClipInPixels() const
    {
        const auto& clip = ClipRect();
        if (!clip) {
            return image_.rect();
        }
        return QRect(clip->left, clip->top, std::max(0, clip->right - clip->left), std::max(0, clip->bottom - clip->top));
    }

    QPen MakePen() const
    {
        const CanvasPen& pen = Pen();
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

    // A painter open on the image for one drawing call, with the canvas state applied.
    class Painter {
    public:
        explicit Painter(QtCanvas& canvas) : painter_(&canvas.image_)
        {
            painter_.setRenderHint(QPainter::Antialiasing, false);
            painter_.setRenderHint(QPainter::TextAntialiasing, false);
            painter_.setPen(canvas.MakePen());
            const CanvasBrush& brush = canvas.Brush();
            painter_.setBrush(brush.kind == BrushKind::Null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
            if (canvas.ClipRect()) {
                painter_.setClipRect(canvas.ClipInPixels());
            }
        }
        QPainter* operator->() { return &painter_; }
        QPainter& operator*() { return painter_; }

    private:
        QPainter painter_;
    };

    QImage image_;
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
