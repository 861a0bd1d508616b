#pragma once
// The texts a control paints, as it paints them: each run of text with where it stands, read from
// a paint device that records instead of drawing.
#include <QRectF>
#include <QString>
#include <vector>

class QWidget;

namespace velkora_test {

struct PaintedText {
    QString text;
    // The run's advance box (from the left of its first glyph to the end of its advance, a line
    // high), in the control's coordinates.
    QRectF box;
};

// What `widget` paints as text, in painting order; not its children's.
std::vector<PaintedText> PaintedTextsOf(QWidget& widget);

}  // namespace velkora_test
