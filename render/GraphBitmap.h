#pragma once
// The off-screen renderer: three 24-bit layers of one size (main, grid, frame), each with its
// memory device context, the graph box and clip regions, the clip-level stack, the pixel mapping
// of the diagram, the drawing scales and the state that items read while they are prepared and
// drawn.
//
// The renderer takes no lock itself: its owner holds `Lock()` around layout, rendering and copies
// of the picture, and an item's drawing holds `DrawingLock()` while it selects pens and fonts and
// draws.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"
#include "render/Bitmap2DC.h"
#include "render/BmpTransOverlay.h"
#include "render/ClipLevelSwitch.h"
#include "render/GammaTable.h"
#include "render/MemoryDC.h"

namespace Brisol {

class ChromaScaleColor;
class ColorPlotData;
class ColorSystemExchange;
class GammaTable;
class ProgressPort;

class GraphBitmap {
public:
    enum class Layer { Main, Grid, Frame };

    // Layer canvases are made by `factory` (by default the one installed for the process).
    explicit GraphBitmap(CanvasFactory& factory = CurrentCanvasFactory());
    virtual ~GraphBitmap();
    GraphBitmap(const GraphBitmap&) = delete;
    GraphBitmap& operator=(const GraphBitmap&) = delete;

    std::recursive_mutex& Lock() { return lock_; }
    // The process-wide lock of item drawing.
    static std::recursive_mutex& DrawingLock();

    // --- Layers and size ------------------------------------------------------------------------
    // (Re)makes the three layers for width x height; layers of that size are kept. False, with
    // the memory-failure level raised to 3, when one cannot be made.
    bool AllocateLayers(int width, int height);
    // Sets the bitmap size (allocating the layers), the graph box and the three regions; the box
    // is clamped into the bitmap. False when the layers cannot be made.
    bool SetLayout(int width, int height, int boxLeft, int boxTop, int boxRight, int boxBottom);
    int BitmapWidth() const { return width_; }
    int BitmapHeight() const { return height_; }
    // The graph box in pixels (inclusive edges as drawn: left..right, top..bottom).
    int BoxLeft() const { return boxLeft_; }
    int BoxTop() const { return boxTop_; }
    int BoxRight() const { return boxRight_; }
    int BoxBottom() const { return boxBottom_; }

    // The canvases exist once the layers are allocated.
    Bitmap24& LayerImage(Layer layer) { return layers_[Index(layer)]; }
    Canvas& LayerDC(Layer layer) { return dcs_[Index(layer)].Dc(); }
    // The layer that item and text painters draw on: the main layer except while the grid or the
    // frame is drawn.
    void SelectLayer(Layer layer) { current_ = layer; }
    Layer CurrentLayer() const { return current_; }
    Bitmap24& CurrentImage() { return LayerImage(current_); }
    Canvas& CurrentDC() { return LayerDC(current_); }

    // --- Regions and clip levels ----------------------------------------------------------------
    // Regions exclude their right and bottom edge (as the canvas clip rectangle does).
    enum class Region { Whole, Box, Widened };
    std::optional<CanvasRect> RegionRect(Region region) const { return regions_[Index(region)]; }
    // Replaces the box region (the frame painter narrows it to the inside of the drawn frame);
    // clip levels that name the box follow.
    void SetBoxRegion(const CanvasRect& rect) { regions_[Index(Region::Box)] = rect; }
    // Assigns the regions of levels 1 and 2 by the clip mode (the tens digit of the style's clip
    // setting): 0 whole bitmap for both; 1 widened box for both; 2 widened box and box; 3 and
    // above box for both. Level 0 is always the whole bitmap.
    void ComputeClipRegions(int clipMode);
    Region LevelRegion(int level) const { return levelRegions_[static_cast<std::size_t>(level)]; }

    // Selects the region of `level` on the main and frame layers (the grid layer is never clipped);
    // another level shows "Clip level Error :graphbitmap" and a missing region "Rgn Error :graphbitmap",
    // both answering false and leaving the clip as it was.
    bool SetClipLevel(int level);
    void PushClipLevel(int level);
    void AddClipLevel(int level);
    // Removes the top entry and selects the level it holds; on an empty stack shows "Clip Over"
    // and selects level 0.
    void PopClipLevel();
    int ClipLevel() const { return clipLevel_; }
    const ClipLevelSwitch& ClipStack() const { return clipStack_; }

    // --- Grid blending ---------------------------------------------------------------------------
    // The grid transparency of the background settings, the diagram's grid width magnification
    // (taken as at least 1) and the grid's key byte: the blue value that no grid colour has.
    void SetGridBlend(double transparency, double widthMagnification, std::uint8_t keyByte);
    // Composites the grid layer onto the main layer with transmittance
    // t = 1 - (1 - transparency) / sqrt(magnification), mixing in linear light; grid pixels whose
    // blue byte is the key are left out.
    void BlendGridLayer();
    std::uint8_t GridKey() const { return gridKey_; }
    BmpTransOverlay& Overlay() { return overlay_; }
    // The renderer's own encoder (a power law of 2.2).
    GammaTable& Gamma() { return gamma_; }

    // --- Painting -------------------------------------------------------------------------------
    // Fills the main layer with `outside`, then the graph box (clamped to the bitmap) with `box`.
    void ClearBackground(ColorRef outside, ColorRef box);
    // Fills the main layer with one colour and gives it a grey (128, 128, 128) one-pixel border.
    void ClearToColor(ColorRef colour);
    void FillMainLayer(ColorRef colour);

    // --- Drawing scales ---------------------------------------------------------------------------
    // The layout sets them from the pixel scale P (the graph box's pixels per 425 nominal units:
    // ((larger side + 2 x smaller side) / 3) / 425), the size ratio S (third value of the area's
    // size setting) and the font factor F (its first value); the other scales follow from these:
    //   size scale            S x P         pixels per nominal mark, dot or label-distance unit
    //   alternate size scale  (S x P)^0.95  the same for items drawn with alternate scales; also
    //                                       the text scale of titles and axis numbers
    //   label scale           S             multiplies a label's font size before CreateScaledFont
    //   alternate label scale S^0.95        the same with alternate scales
    //   stroke scale          (2S + 1) P / 3  line widths: a width w in style units is
    //                                       LineWidthPixels(w) = floor((min(200, w) + 0.99999)
    //                                       x 0.25 x stroke scale) pixels (what items call the
    //                                       renderer's "line scale")
    //   font scale            P x F         CreateScaledFont's pixels per font-size unit
    // The dash base (the area's line-pattern value times its line factor) is separate: it is the
    // pattern base of every dash-line drawer.
    void SetScales(double pixelScale, double sizeRatio, double fontFactor);
    double PixelScale() const { return pixelScale_; }
    double SizeRatio() const { return sizeRatio_; }
    double SizeScale() const { return sizeScale_; }
    double AltSizeScale() const { return altSizeScale_; }
    double LabelScale() const { return labelScale_; }
    double AltLabelScale() const { return altLabelScale_; }
    double StrokeScale() const { return strokeScale_; }
    double FontScale() const { return fontScale_; }
    double FontScale095() const { return fontScale095_; }
    double PixelScale095() const { return pixelScale095_; }
    int LineWidthPixels(double styleWidth) const;
    void SetDashBase(double base) { dashBase_ = base; }
    double DashBase() const { return dashBase_; }

    // The diagram font's face, weight and style; CreateScaledFont takes the size and angle.
    void SetDiagramFont(const CanvasFont& font) { diagramFont_ = font; }
    const CanvasFont& DiagramFont() const { return diagramFont_; }
    // The diagram font with cell height max(1, round(size x font scale)), escapement 10 x angle
    // (tenths of a degree) and no anti-aliasing.
    CanvasFont CreateScaledFont(double angleDegrees, double size) const;

    // --- Pixel mapping ----------------------------------------------------------------------------
    // Axis ranges of the graph area; SetAxisTransform maps them onto the box (pixel = value x
    // scale + origin per axis, y growing upwards) and answers the box width. Equal ends show
    // "Graph Axis Error x0=x1:graphbitmap" or "Graph Axis Error y0=y1:graphbitmap" and go on.
    void SetAxisRanges(double x0, double x1, double y0, double y1);
    int SetAxisTransform();
    double X0() const { return x0_; }
    double X1() const { return x1_; }
    double Y0() const { return y0_; }
    double Y1() const { return y1_; }
    double ScaleX() const { return scaleX_; }
    double ScaleY() const { return scaleY_; }
    double OriginX() const { return originX_; }
    double OriginY() const { return originY_; }
    double OriginXRounding() const { return originX_ + 0.5; }
    double OriginYRounding() const { return originY_ + 0.5; }
    double UnitsPerPixelX() const { return unitsPerPixelX_; }
    double UnitsPerPixelY() const { return unitsPerPixelY_; }
    double PixelX(double x) const { return x * scaleX_ + originX_; }
    double PixelY(double y) const { return y * scaleY_ + originY_; }
    double DiagramX(double px) const { return (px - originX_) * unitsPerPixelX_; }
    double DiagramY(double py) const { return (py - originY_) * unitsPerPixelY_; }

    // The box that a marker's or label's point must lie in (inclusive), and the rectangle that
    // bounds area fills (inclusive); both default to the graph box.
    void SetPointClipBox(const CanvasRect& box) { pointClip_ = box; }
    const CanvasRect& PointClipBox() const { return pointClip_; }
    bool PointInClipBox(int x, int y) const;
    void SetPaintRect(const CanvasRect& rect) { paintRect_ = rect; }
    const CanvasRect& PaintRect() const { return paintRect_; }

    // --- State that items read ----------------------------------------------------------------------
    // The working colour-system engine (reset from the current graph area before each item; items
    // copy it when they prepare) and the engine of the L*a*b* lightness search.
    ColorSystemExchange& Engine() { return *engine_; }
    const ColorSystemExchange& Engine() const { return *engine_; }
    ColorSystemExchange& LabSearchEngine() { return *labSearchEngine_; }
    const ColorSystemExchange& LabSearchEngine() const { return *labSearchEngine_; }
    // The lightness of the a*, b* point under lightness rule `rule` (the area's gain method) with
    // the conversions of `engine`, and the chromaticity (x, y) of the point at that lightness.
    // 0 ("2D_NotEffective") has none (false); 1 takes the engine's fixed L*; 8 its lightness
    // equation; any other rule iterates from `lightness` to the L* that the area's gain gives the
    // point's chromaticity (at most kLabLightnessRounds rounds). With `clip` the iterated point must
    // come back to a*, b* (within 0.1 together with the last relative change), else false.
    static constexpr int kLabLightnessRounds = 100;
    static bool ResolveLabLightness(const ColorSystemExchange& engine, int rule, bool clip, double a, double b,
                                    double& lightness, double& x, double& y);
    // The gain method of the current graph area.
    void SetAreaGainMethod(int method) { areaGainMethod_ = method; }
    int AreaGainMethod() const { return areaGainMethod_; }
    // The bound diagram's paint block size: area fills test and paint blocks of this many pixels
    // square (1 without over-sampling).
    void SetPaintBlockSize(int size) { paintBlockSize_ = size; }
    int PaintBlockSize() const { return paintBlockSize_; }
    // The display-colour engine whose settings, locus, mask and encoder area fills start from (by
    // default the process-wide engine); a fill works on copies of it.
    void SetDisplayColorEngine(const ChromaScaleColor* engine) { displayColor_ = engine; }
    const ChromaScaleColor& DisplayColorEngine() const;
    void SetScaleType(int type) { scaleType_ = type; }
    int ScaleType() const { return scaleType_; }
    // The output scale type (the current area's scale type; an item preparing a source may set
    // it to 0 and restore it).
    void SetOutputScaleType(int type) { outputScaleType_ = type; }
    int OutputScaleType() const { return outputScaleType_; }
    // Legend-sample mode: each item draws one sample segment and point and builds no labels.
    void SetLegendSampleMode(bool on) { legendSample_ = on; }
    bool LegendSampleMode() const { return legendSample_; }
    // Off for a CIE 1976 L*a*b* area whose gain method is "2D_NotEffective", on otherwise.
    void SetLift(bool on) { lift_ = on; }
    bool Lift() const { return lift_; }
    // An L*a*b* area shown and summarised as L*C*h (its polar form).
    void SetPolar(bool on) { polar_ = on; }
    bool Polar() const { return polar_; }
    // Labels written without their border.
    void SetPlainText(bool on) { plainText_ = on; }
    bool PlainText() const { return plainText_; }
    void SetDraftMode(bool on) { draft_ = on; }
    bool DraftMode() const { return draft_; }
    // Reference tristimulus values that normalise XYZ.
    void SetReferenceXyz(double xm, double ym, double zm);
    double Xm() const { return xm_; }
    double Ym() const { return ym_; }
    double Zm() const { return zm_; }
    // The memory-failure level: 0, raised to 3 (never lowered) when a layer or a text mask cannot
    // be made.
    void RaiseMemoryFailure(int level);
    int MemoryFailureLevel() const { return memoryFailure_; }
    // Where the render reports progress; none when no window shows it.
    void SetProgress(ProgressPort* progress) { progress_ = progress; }
    ProgressPort* Progress() const { return progress_; }

    // --- Item overlay and fringe ------------------------------------------------------------------
    // The legend sample of an item in single-point mode: its segment, its point and their size.
    struct LegendSample {
        bool segment = false;
        CanvasPoint from;
        CanvasPoint to;
        bool point = false;
        CanvasPoint at;
        int size = 0;
    };
    // The halo of one overlay: radius, shift (distance and angle in degrees), strength and the
    // transmittance of the strokes.
    struct FringeRecord {
        int radius = 1;
        int distance = 0;
        double angle = 45.0;
        double strength = 0.0;
        double transmittance = 0.0;
    };
    struct OverlayBounds {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };
    // Whether an item's strokes go through the overlay layer: not in draft mode, with a
    // transmittance other than 1 and a non-zero overlay mode.
    bool UsesOverlayLayer(const ColorPlotData& item) const;
    // Draws the item's lines and marks (or its legend sample) straight onto the current layer.
    void DrawItemStrokes(ColorPlotData& item, const LegendSample* sample, bool lines, bool marks);
    // The overlay path: strokes drawn on the frame layer over the item's key byte and blended into
    // the main layer (mode 1, with the fringes the item asks for) or pushed away from the
    // background (mode 2); another mode shows "Error Overlay:graphbitmap". The main layer is
    // current again afterwards.
    void DrawItemOverlayLayered(ColorPlotData& item, const LegendSample* sample);
    FringeRecord MakeFringeRecord(const ColorPlotData& item, const LegendSample* sample) const;
    // Blends every overlay pixel whose blue byte is not `key` into the main layer by t.
    void BlendOverlayLayer(std::uint8_t key, double t);
    // The blend that keeps strokes apart from the background in saturation and value.
    void BlendComplementaryOverlay(std::uint8_t key);
    // The box of the overlay's pixels whose blue byte is not `key`; the whole bitmap without any.
    OverlayBounds FindOverlayBounds(std::uint8_t key) const;
    // Whether the overlay holds any pixel whose blue byte is not `key`.
    bool HasOverlayContent(std::uint8_t key) const;
    // Cells of (2R + 1) pixels square, bytes (1, 1, 255) where a cell holds a stroke pixel;
    // false when the mask cannot be sized.
    bool BuildFringeMask(std::uint8_t key, int radius, Bitmap24& mask) const;
    // Blends the strokes and paints the halo beside them on the workers; false when nothing could
    // be drawn.
    bool DrawFringeImage(std::uint8_t key, const FringeRecord& record);
    // The points (x a column, y a row offset) that the fringe samples around a pixel at radius R:
    // a grid of step max(1, R / 3) within the disc.
    static std::vector<CanvasPoint> FringeOffsets(int radius);

    // --- Captions of L*a*b* and HSV areas ---------------------------------------------------------
    // The five lines that describe an L*a*b* or HSV plot (under the graph, and in the summary's
    // head); an unused line is empty.
    using CaptionLines = std::array<std::string, 5>;
    // The observer's part of a title or caption: empty for the 2-degree observer, otherwise
    // "       field N deg. ".
    static std::string ObserverFieldText(int observerField);
    // The caption of an L*a*b* area, or of its L*C*h form when Polar() is on: the plot kind with
    // `fieldText`, the white of the working engine, and for lightness rules (AreaGainMethod) 1 to
    // 6 the caution that chromaticities get their luminance from the rule, with the rule and, for
    // the rules of the RGB system, its primaries. False, with only the first two lines, for a rule
    // above 6.
    bool FormatLabCaption(std::string_view fieldText, CaptionLines& lines) const;
    // The caption of an HSV area (cone or cylinder model): the model, the value of its HS plane
    // and `fieldText`, then the X, Y, Z of the working engine's red, green and blue primaries with
    // the black offset.
    bool FormatHsvCaption(std::string_view fieldText, bool cylinder, CaptionLines& lines) const;

private:
    template <class E>
    static std::size_t Index(E e)
    {
        return static_cast<std::size_t>(e);
    }
    void ApplyClip(Layer layer, Region region);

    std::recursive_mutex lock_;
    std::array<MemoryDC, 3> dcs_;
    std::array<Bitmap24, 3> layers_;
    Layer current_ = Layer::Main;
    int width_ = 0;
    int height_ = 0;
    int boxLeft_ = 0;
    int boxTop_ = 0;
    int boxRight_ = 0;
    int boxBottom_ = 0;

    std::array<std::optional<CanvasRect>, 3> regions_;
    std::array<Region, 3> levelRegions_{Region::Whole, Region::Widened, Region::Box};
    ClipLevelSwitch clipStack_;
    int clipLevel_ = 0;
    BmpTransOverlay overlay_;
    GammaTable gamma_;
    double gridTransparency_ = 0.0;
    double gridWidthMagnification_ = 1.0;
    std::uint8_t gridKey_ = 0;

    double pixelScale_ = 1.0;
    double sizeRatio_ = 1.0;
    double sizeScale_ = 1.0;
    double altSizeScale_ = 1.0;
    double labelScale_ = 1.0;
    double altLabelScale_ = 1.0;
    double strokeScale_ = 1.0;
    double fontScale_ = 1.0;
    double fontScale095_ = 1.0;
    double pixelScale095_ = 1.0;
    double dashBase_ = 1.0;
    CanvasFont diagramFont_;

    double x0_ = 0.0;
    double x1_ = 1.0;
    double y0_ = 0.0;
    double y1_ = 1.0;
    double scaleX_ = 1.0;
    double scaleY_ = -1.0;
    double originX_ = 0.0;
    double originY_ = 0.0;
    double unitsPerPixelX_ = 1.0;
    double unitsPerPixelY_ = -1.0;
    CanvasRect pointClip_;
    CanvasRect paintRect_;

    std::unique_ptr<ColorSystemExchange> engine_;
    std::unique_ptr<ColorSystemExchange> labSearchEngine_;
    int areaGainMethod_ = 0;
    int paintBlockSize_ = 1;
    const ChromaScaleColor* displayColor_ = nullptr;
    int scaleType_ = 0;
    int outputScaleType_ = 0;
    bool legendSample_ = false;
    bool lift_ = true;
    bool polar_ = false;
    bool plainText_ = false;
    bool draft_ = false;
    double xm_ = 1.0;  // set by Prepare from the area's white
    double ym_ = 1.0;
    double zm_ = 1.0;
    int memoryFailure_ = 0;
    ProgressPort* progress_ = nullptr;
};

}  // namespace Brisol
