#include "platform/qt/TallLineFill.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

namespace Brisol {
namespace {

// Shorter lines cross too few rows for the thread pool to matter.
constexpr int kMinRows = 96;
// Wider pens are rare; QPainter draws them. The ends QPainter draws stay shorter than the
// shortest line taken here.
constexpr int kMaxWidth = 64;
// Farther coordinates are left to QPainter and its own limits.
constexpr int kMaxCoordinate = 1 << 20;

// The columns, relative to the line's own, that a row of a vertical line covers away from its ends.
struct RowColumns {
    int first = 0;
    int last = 0;
};

using PenShape = std::tuple<int, int, int, bool>;  // width, cap, join, cosmetic

PenShape ShapeOf(const QPen& pen)
{
    return {pen.width(), static_cast<int>(pen.capStyle()), static_cast<int>(pen.joinStyle()), pen.isCosmetic()};
}

// Lets QPainter draw a vertical line of the pen's shape on a small image and reads which columns
// the middle row got: nothing when they are not one run.
std::optional<RowColumns> MeasureRowColumns(const QPen& pen)
{
    const int centre = pen.width() + 4;
    const int length = 6 * (pen.width() + 8);
    QImage probe(2 * centre + 1, length + 1, QImage::Format_BGR888);
    probe.fill(Qt::black);
    {
        QPainter painter(&probe);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen white = pen;
        white.setColor(Qt::white);
        painter.setPen(white);
        painter.drawLine(centre, 0, centre, length);
    }
    const uchar* row = probe.constScanLine(length / 2);
    std::optional<RowColumns> columns;
    bool ended = false;
    for (int x = 0; x < probe.width(); ++x) {
        const bool inked = row[3 * x] != 0;
        if (inked && ended) {
            return std::nullopt;
        }
        if (inked && !columns) {
            columns = RowColumns{x - centre, x - centre};
        } else if (inked) {
            columns->last = x - centre;
        } else if (columns) {
            ended = true;
        }
    }
    return columns;
}

std::optional<RowColumns> RowColumnsOf(const QPen& pen)
{
    static std::mutex mutex;
    static std::map<PenShape, std::optional<RowColumns>> measured;
    const std::lock_guard lock(mutex);
    const PenShape shape = ShapeOf(pen);
    const auto found = measured.find(shape);
    if (found != measured.end()) {
        return found->second;
    }
    return measured.emplace(shape, MeasureRowColumns(pen)).first->second;
}

bool Applies(const QPainter& painter, const QPen& pen)
{
    return pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255 &&
           pen.widthF() == pen.width() && pen.width() <= kMaxWidth &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           !painter.testRenderHint(QPainter::Antialiasing) && painter.transform().isIdentity();
}

bool WithinReach(QPoint p)
{
    return std::abs(p.x()) <= kMaxCoordinate && std::abs(p.y()) <= kMaxCoordinate;
}

}  // namespace

bool DrawTallLine(QPainter& painter, const PixelSurface& surface, const QRect& clip, QPoint from, QPoint to)
{
    const QPen pen = painter.pen();
    // Rows this near an end may hold a cap: QPainter draws them.
    const int margin = pen.width() + 8;
    const int rows = std::abs(to.y() - from.y());
    if (from.x() != to.x() || rows < kMinRows || !WithinReach(from) || !WithinReach(to) ||
        !Applies(painter, pen)) {
        return false;
    }
    const std::optional<RowColumns> columns = RowColumnsOf(pen);
    if (!columns) {
        return false;
    }
    const int step = to.y() > from.y() ? 1 : -1;
    painter.drawLine(from, QPoint(from.x(), from.y() + step * margin));
    painter.drawLine(QPoint(to.x(), to.y() - step * margin), to);

    const int x = from.x();
    const QRect middle(QPoint(x + columns->first, std::min(from.y(), to.y()) + margin / 2),
                       QPoint(x + columns->last, std::max(from.y(), to.y()) - margin / 2));
    const QRect area = middle & clip & QRect(0, 0, surface.width, surface.height);
    if (area.isEmpty()) {
        return true;
    }
    const QColor colour = pen.color();
    const std::uint8_t pixel[3] = {static_cast<std::uint8_t>(colour.blue()), static_cast<std::uint8_t>(colour.green()),
                                   static_cast<std::uint8_t>(colour.red())};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::uint8_t* p = surface.bits + static_cast<std::ptrdiff_t>(y) * surface.stride + 3 * area.left();
        for (int i = 0; i < area.width(); ++i, p += 3) {
            std::copy_n(pixel, 3, p);
        }
    }
    return true;
}

}  // namespace Brisol
