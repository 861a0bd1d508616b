/*
 * Maps each view cursor to a Qt cursor shape. Several view cursors share one shape, and
 * kUnchanged, kClass and any value the switch does not name all end at the arrow.
 */
#include "app/view/qt/ViewCursors.h"

namespace Brisol {

QCursor CursorFor(ViewCursor cursor)
{
    switch (cursor) {
    case ViewCursor::kWait:
        return Qt::WaitCursor;
    // The sizing cursors and the graph-area edge and corner cursors use the same system shapes.
    case ViewCursor::kSizeNwSe:
    case ViewCursor::kCorner:
        return Qt::SizeFDiagCursor;
    case ViewCursor::kSizeAll:
        return Qt::SizeAllCursor;
    case ViewCursor::kMove:
        return Qt::OpenHandCursor;
    case ViewCursor::kSizeNs:
    case ViewCursor::kEdgeY:
        return Qt::SizeVerCursor;
    case ViewCursor::kSizeWe:
    case ViewCursor::kEdgeX:
        return Qt::SizeHorCursor;
    case ViewCursor::kLegend:
        return Qt::PointingHandCursor;
    case ViewCursor::kDivider:
    case ViewCursor::kDividerDrag:
        return Qt::SplitVCursor;
    case ViewCursor::kLegendGap:
        return Qt::CrossCursor;
    case ViewCursor::kLegendDrag:
        return Qt::DragMoveCursor;
    case ViewCursor::kUnchanged:
    case ViewCursor::kClass:
        break;
    }
    return Qt::ArrowCursor;
}

}  // namespace Brisol
