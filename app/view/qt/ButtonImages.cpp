/*
 * Draws a bitmap button's five looks from an SVG resource at the scale of the display's band and
 * loads them into the button. LoadButtonFace resolves the face to an SVG name and image set
 * through SourceOf, then asks for the band's five image ids. Each id's offset from the set's base
 * picks a look through LookOf, and Draw renders the SVG with that look's overlay. The view's
 * resources are registered once, before the first SVG is opened.
 */
#include "app/view/qt/ButtonImages.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cmath>

#include "controls/qt/CFoBitmapButton.h"

// The resources live in a static library: they are registered by hand, outside any namespace.
static void RegisterViewResources()
{
    Q_INIT_RESOURCE(view);
}

namespace Brisol {
namespace {

// The scale each band draws at.
constexpr std::array<double, 5> kBandScale = {1.0, 1.25, 1.5, 1.75, 2.0};

// svg is the resource's base name under ":/velkora/view/". set fixes which image ids the looks
// follow and their order. dragModeOn is handed to ButtonImageIds.
struct FaceSource {
    const char* svg;
    ButtonImageSet set;
    bool dragModeOn;
};

// kDraw and kDrawPending share the kDrawPending set, so their ids and base come from the same
// numbering.
FaceSource SourceOf(ButtonFace face)
{
    switch (face) {
    case ButtonFace::kDraw:
        return {"draw", ButtonImageSet::kDrawPending, false};
    case ButtonFace::kDrawPending:
        return {"draw-pending", ButtonImageSet::kDrawPending, false};
    case ButtonFace::kBitmapFile:
        return {"bitmap-file", ButtonImageSet::kFace, false};
    case ButtonFace::kTextOut:
        return {"text-out", ButtonImageSet::kTextOut, false};
    case ButtonFace::kMouseOff:
        return {"mouse-off", ButtonImageSet::kMouse, false};
    case ButtonFace::kMouseOn:
        return {"mouse-on", ButtonImageSet::kMouse, true};
    case ButtonFace::kPaint:
        return {"paint", ButtonImageSet::kPaint, false};
    case ButtonFace::kColourStyle:
        return {"colour-style", ButtonImageSet::kColourStyle, false};
    }
    // Reached only for a value outside the enumerators.
    return {"draw", ButtonImageSet::kFace, false};
}

enum class Look { kNormal, kHover, kPressed, kFocused, kDisabled };

// The look an image id stands for within its set: the sets order their five images differently.
Look LookOf(ButtonImageSet set, int offset)
{
    // Indexed by an id's offset from its set's base. The sixth entry lets offset 5 resolve as
    // normal too.
    static constexpr std::array<Look, 6> kFaceOrder = {Look::kNormal, Look::kFocused, Look::kPressed,
                                                       Look::kDisabled, Look::kHover, Look::kNormal};
    static constexpr std::array<Look, 5> kPaintOrder = {Look::kNormal, Look::kPressed, Look::kFocused,
                                                        Look::kDisabled, Look::kHover};
    // The mouse set alternates: offsets 0 and 2 give normal, 1 and 3 give hover.
    static constexpr std::array<Look, 4> kMouseOrder = {Look::kNormal, Look::kHover, Look::kNormal, Look::kHover};
    switch (set) {
    case ButtonImageSet::kPaint:
    case ButtonImageSet::kColourStyle:
        return kPaintOrder[static_cast<std::size_t>(offset)];
    case ButtonImageSet::kMouse:
        return kMouseOrder[static_cast<std::size_t>(offset)];
    default:
        return kFaceOrder[static_cast<std::size_t>(offset)];
    }
}

// The pixmap is the SVG's default size times the scale, and its device pixel ratio is set to the
// scale, so it shows at the logical size. For example, 24 x 24 at 1.5 gives 36 x 36 device pixels
// shown as 24 x 24.
QPixmap Draw(QSvgRenderer& renderer, double scale, Look look)
{
    const QSize logical = renderer.defaultSize();
    QPixmap pixmap(QSize(static_cast<int>(std::lround(logical.width() * scale)),
                         static_cast<int>(std::lround(logical.height() * scale))));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (look == Look::kPressed) {
        // The pressed look shifts the drawing by one logical pixel right and down.
        painter.translate(scale, scale);
    }
    renderer.render(&painter);
    // Reset so the overlays below cover the whole pixmap, not the shifted area.
    painter.resetTransform();
    const QRect all = pixmap.rect();
    switch (look) {
    case Look::kHover:
        painter.fillRect(all, QColor(255, 255, 255, 60));
        break;
    case Look::kPressed:
        painter.fillRect(all, QColor(0, 0, 40, 40));
        break;
    case Look::kFocused:
        painter.setPen(QPen(QColor(40, 40, 40), scale, Qt::DotLine));
        // The dotted frame is inset 3 logical pixels at left and top and 4 at right and bottom,
        // scaled to device pixels.
        painter.drawRect(all.adjusted(static_cast<int>(3 * scale), static_cast<int>(3 * scale),
                                      -static_cast<int>(4 * scale), -static_cast<int>(4 * scale)));
        break;
    case Look::kDisabled:
        // SourceAtop greys only pixels the SVG drew; transparent corners stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(all, QColor(200, 200, 200, 170));
        break;
    case Look::kNormal:
        break;
    }
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

}  // namespace

void EnsureViewResources()
{
    // A function-local static is initialised once, even with concurrent first calls, so the
    // registration runs only on the first call.
    static const bool registered = [] {
        RegisterViewResources();
        return true;
    }();
    static_cast<void>(registered);
}

int ButtonImageBandPercent(double devicePixelRatio)
{
    // For example, a ratio of 1.25 gives 125.
    return static_cast<int>(std::lround(100.0 * devicePixelRatio));
}

ButtonFace ButtonFaceOf(int controlId)
{
    // Any id not listed, including 1009, shows the draw face.
    switch (controlId) {
    case 1057:
        return ButtonFace::kBitmapFile;
    case 1010:
        return ButtonFace::kTextOut;
    case 1069:
        return ButtonFace::kMouseOff;
    case 1252:
        return ButtonFace::kPaint;
    case 1146:
        return ButtonFace::kColourStyle;
    default:
        return ButtonFace::kDraw;
    }
}

void LoadButtonFace(CFoBitmapButton& button, ButtonFace face, int percent)
{
    EnsureViewResources();
    const FaceSource source = SourceOf(face);
    const int band = ButtonImageBand(percent);
    QSvgRenderer renderer(QStringLiteral(":/velkora/view/%1.svg").arg(QLatin1String(source.svg)));
    const double scale = kBandScale[static_cast<std::size_t>(band)];
    // The pending face takes its own id list for the band; the others follow their set and drag
    // mode.
    const std::array<int, 5> ids = face == ButtonFace::kDrawPending ? DrawPendingImageIds(band)
                                                                    : ButtonImageIds(source.set, band, source.dragModeOn);
    const int base = ButtonImageBase(source.set, band);
    std::array<QPixmap, 5> looks;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // The offset is what LookOf indexes, so the ids must lie within the range of their set's
        // order table.
        const int offset = ids[i] - base;
        // The pending id stands for the pending picture's normal look.
        looks[i] = Draw(renderer, scale, offset == 5 ? Look::kNormal : LookOf(source.set, offset));
    }
    // The looks are passed in the order the id list gives them.
    button.LoadBitmaps(looks[0], looks[1], looks[2], looks[3], looks[4]);
    // At large scales the images stretch over the button; otherwise the button takes their size.
    button.stretch = LargeScaleButtons(percent);
    if (!button.stretch) {
        // Without stretching, the button is sized to the SVG's default size, which is its logical
        // size, not the scaled pixmap's.
        button.resize(renderer.defaultSize());
    }
}

}  // namespace Brisol
