/*
 * Draws an AreaSelectFrame pixel by pixel with a QPainter, and applies a
 * ViewControlPositionGroup's rectangles to the widgets of its entries.
 */
#include "controls/qt/FramePainting.h"

#include <QPainter>
#include <QWidget>

#include "controls/AreaSelectFrame.h"
#include "controls/ViewControlPositionGroup.h"
#include "controls/qt/ColorRefQt.h"

namespace Brisol {

void PaintAreaSelectFrame(QPainter& painter, const AreaSelectFrame& frame)
{
    for (const FramePixel& pixel : frame.EdgePixels()) {
        painter.setPen(FromColorRef(pixel.colour));
        painter.drawPoint(pixel.x, pixel.y);
    }
    if (!frame.Pressed()) {
        return;
    }
    const auto [x, y] = frame.StartPoint();
    const auto& marker = AreaSelectFrame::StartMarker();
    // The marker is a 13 by 13 table centred on the start point (offset −6). A cell of 0 stays
    // unpainted, 1 is drawn white, and any other value is drawn black.
    for (int row = 0; row < 13; ++row) {
        for (int column = 0; column < 13; ++column) {
            const std::uint8_t cell = marker[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (cell != 0) {
                painter.setPen(cell == 1 ? Qt::white : Qt::black);
                painter.drawPoint(x - 6 + column, y - 6 + row);
            }
        }
    }
}

void MoveControls(const ViewControlPositionGroup& group)
{
    // Only the first inUse entries are moved, and never past the end of the vector.
    const int count = std::min(group.inUse, static_cast<int>(group.entries.size()));
    for (int i = 0; i < count; ++i) {
        const ViewControlPositionEx& entry = group.entries[static_cast<std::size_t>(i)];
        if (auto* widget = static_cast<QWidget*>(entry.control)) {
            const ControlRect& r = entry.current;
            // ControlRect holds edges, so the width is right − left and the height is bottom −
            // top. An entry with a null control is skipped.
            widget->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
        }
    }
}

}  // namespace Brisol
