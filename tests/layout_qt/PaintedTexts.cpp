/*
 * Collects the text runs a control paints by rendering it into a paint device whose engine records
 * text instead of drawing it. PaintedTextsOf makes a TextRecordingDevice that answers size and
 * resolution queries with the control's own metrics, renders the control into it, and copies out
 * the recorded runs. QPainter reports transform changes through updateState before drawing, and
 * each run's box is mapped through the latest transform; every other drawing call is dropped. The
 * engine is a mutable member so that the const paintEngine() can return it, and it lives only as
 * long as the device.
 */
#include "tests/layout_qt/PaintedTexts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>

namespace velkora_test {
namespace {

// Keeps the text runs drawn through it, and draws nothing else.
class TextRecordingEngine final : public QPaintEngine {
public:
    // The engine claims every feature, so QPainter hands text over as text items instead of
    // emulating features the engine lacks.
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform) {
            transform_ = state.transform();
        }
    }
    void drawPixmap(const QRectF& /*rect*/, const QPixmap& /*pixmap*/, const QRectF& /*source*/) override {}
    void drawPolygon(const QPointF* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
    void drawPath(const QPainterPath& /*path*/) override {}
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        // For example, a baseline at (4, 20) with ascent 12, descent 3 and width 50 gives the box
        // (4, 8), 50 x 15.
        const QRectF box(baseline.x(), baseline.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        // mapRect returns the bounding box of the transformed box, in the device's coordinates.
        texts.push_back({item.text(), transform_.mapRect(box)});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<PaintedText> texts;

private:
    QTransform transform_;
};

// A device the size of the control that paints through the recording engine.
class TextRecordingDevice final : public QPaintDevice {
public:
    explicit TextRecordingDevice(const QWidget& widget) : widget_(widget) {}

    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<PaintedText> Texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return widget_.width();
        case PdmHeight:
            return widget_.height();
        case PdmWidthMM:
            return widget_.widthMM();
        case PdmHeightMM:
            return widget_.heightMM();
        case PdmNumColors:
            return widget_.colorCount();
        case PdmDepth:
            return widget_.depth();
        case PdmDpiX:
            return widget_.logicalDpiX();
        case PdmDpiY:
            return widget_.logicalDpiY();
        case PdmPhysicalDpiX:
            return widget_.physicalDpiX();
        case PdmPhysicalDpiY:
            return widget_.physicalDpiY();
        case PdmDevicePixelRatioScaled:
            // This is the scaled form of ratio 1, matching the default below.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 1;  // the device pixel ratio: the control's own pixels
        }
    }

private:
    const QWidget& widget_;
    mutable TextRecordingEngine engine_;
};

}  // namespace

std::vector<PaintedText> PaintedTextsOf(QWidget& widget)
{
    TextRecordingDevice device(widget);
    // Without DrawChildren only the control's own painting is recorded, and the empty region
    // renders the whole control.
    widget.render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // The runs are copied out before the device and its engine go away.
    return device.Texts();
}

}  // namespace velkora_test
