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
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/MThreadAccData.h"
#include "core/Point2D.h"
#include "platform/Canvas.h"
#include "render/Bitmap2DC.h"
#include "render/BmpTransOverlay.h"
#include "render/ClipLevelSwitch.h"
#include "render/GammaTable.h"
#include "render/MemoryDC.h"
#include "render/PictureReduction.h"

namespace Brisol {

class ChromaDiagramProperty;
class ChromaScaleColor;
class ChromaticityFigure;
class ColorPlotData;
class ColorSystemExchange;
class GammaTable;
class PlotScaleAndArea;
class MonoDashLine;
class ProgressPort;
struct tag_GScreenSize;

// Which sides of the graph box carry polar axis numbers: right (x = x1), left (x = x0), top (y = y1),
// bottom (y = y0); for the half-axes through the origin +x, -x, +y, -y.
struct rectBoxLine {
    std::array<bool, 4> sides{};
    friend bool operator==(const rectBoxLine&, const rectBoxLine&) = default;
};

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

    // --- Layout for a diagram (GraphBitmapLayout.cpp) ----------------------------------------------
    // What a layout tells its caller: the bitmap size, the fringe offset (twice, x and y), the
    // frame's bottom - 2 and right - 2, and the box's top and left.
    struct SizeRecord {
        int width = 0;
        int height = 0;
        int fringeX = 0;
        int fringeY = 0;
        int frameBottom = 0;
        int frameRight = 0;
        int top = 0;
        int left = 0;
        friend bool operator==(const SizeRecord&, const SizeRecord&) = default;
    };
    // Margins and graph size in layout units (the graph width is about 1), and the fringe unit.
    struct LayoutUnits {
        double left = 0.0;
        double width = 0.0;
        double right = 0.0;
        double height = 0.0;
        double bottom = 0.0;
        double top = 0.0;
        double fringe = 0.0;
    };
    // Binds the diagram and its current graph area and lays the picture out for a request of
    // width x height pixels (0 leaves a side unlimited); the layers are kept when the size does not
    // change. Fills `record` on success. False when the area cannot be laid out (equal, inverted or
    // non-finite axis ends, with a message) or the layers cannot be made even at 1/100 of the size.
    bool Initialize(ChromaticityFigure& diagram, int width, int height, SizeRecord* record = nullptr);
    // The size Initialize would lay the picture out at (BitmapWidth, BitmapHeight), with the same
    // checks and messages, but without making layers or the visible region: for a caller that
    // settles the request before the one Initialize that draws. Initialize again before drawing.
    bool MeasureLayout(ChromaticityFigure& diagram, int width, int height);
    // A preview of the default CIE 1931 x,y area at the request's size (x range widened by the
    // integer ratio width / height, at least 1); unbinds the temporary diagram afterwards.
    bool InitializeDefault(int width, int height);
    // Lays out the bound diagram's current area and allocates the layers, shrinking the request by
    // 1.1 while they cannot be made.
    bool GenericInitialize(int width, int height);
    // Default ranges of the bound (temporary) diagram's current area by scale type, then layout and
    // layers as GenericInitialize; answers whether the layers were made.
    bool SetDefaultScaleRanges(int width, int height, int ratio);
    // Fits the graph box and its margins of the current area into width x height (`scale` times the
    // fitting ratio; `legendMode` takes the legend's fringe switch) and sets the bitmap size, the box,
    // the regions, the drawing scales and the fringe offset. The layers are not touched.
    void SetBitMapSize(int width, int height, double scale, bool legendMode);
    // Margins in layout units for the current area; sets the shifted axis ranges, the aspect, the
    // label digit count and (axes through the origin) the side records.
    LayoutUnits ComputeLayoutUnits(bool legendMode);
    // Which box sides carry the polar numbers, from where 0 lies in each range; false (with
    // "System Error :graphbitmap") never happens for finite ranges.
    bool ChooseAxisSides();
    ChromaticityFigure* Diagram() const { return diagram_; }
    PlotScaleAndArea* Area() const { return area_; }
    void Unbind();
    double MarginFactor() const { return marginFactor_; }
    int FringeOffset() const { return fringeOffset_; }
    int LabelDigits() const { return labelDigits_; }
    double Aspect() const { return aspect_; }
    double DiagonalSum() const { return diagonalSum_; }
    double HeightScale() const { return heightScale_; }
    double SizeReduction() const { return sizeReduction_; }
    // The sides that carry the polar angle numbers (0), the radius numbers on the box edges (1)
    // and the radius numbers on the half-axes through the origin (2).
    const rectBoxLine& SideRecord(int index) const { return sideRecords_[static_cast<std::size_t>(index)]; }

    // --- Render (GraphBitmapRender.cpp) -------------------------------------------------------------
    // Paints the diagram's current area into the main layer (background, grid, frame, titles, every
    // shown item from the last list position to the first) after a layout for it; reports progress
    // to `progress` when given. With `prepareOnly` it only prepares the shown items, marking each
    // that can draw something, paints nothing and answers true. False, after the cancel mark, when
    // the area cannot be prepared or the user refuses an unusually dense grid.
    bool Render(ChromaticityFigure& diagram, ProgressPort* progress, bool prepareOnly);
    // Binds the renderer to the diagram's current area for a render or a summary: observer, engines,
    // RGB system, display-colour settings, clip regions and mappers. False when the area cannot be
    // drawn (a missing or unusable base item, a coordinate set-up that fails).
    bool Prepare(ChromaticityFigure& diagram);
    // A red cross over the graph box.
    void DrawCancelMark();
    // What the legend hands an item in single-point mode: one sample segment and one point.
    struct LegendSample {
        bool segment = false;
        CanvasPoint from;
        CanvasPoint to;
        bool point = false;
        CanvasPoint at;
        int size = 0;
    };
    // The item's lines, then its marks and labels (or the legend sample's segment and point).
    void DrawItemOverlay(ColorPlotData& item, const LegendSample* sample, ProgressPort* progress);
    // Unbinds the renderer and sets its encoder and layout values back to their defaults; the first
    // call in the process also builds the smooth locus when the spectral tables are loaded.
    void ResetState();
    // Exact encoders (the default) or table encoders for the display-colour engine.
    void SetHighPrecision(bool on) { highPrecision_ = on; }
    bool HighPrecision() const { return highPrecision_; }
    // Set while the legend fitter draws item samples.
    void SetSinglePointMode(bool on) { singlePoint_ = on; }
    bool SinglePointMode() const { return singlePoint_; }
    // False for a CIELAB area whose base has no luminance rule.
    bool LabLuminance() const { return labLuminance_; }
    // The progress protocol: (-1, 1 or 2) shows the shared progress text as the first or second
    // label, (-1, -1) starts the next stage, (0, p) sets the percentage. Nothing without a window.
    void SendProgress(int what, int value) const;

    // --- Legend (GraphBitmapLegend.cpp) -------------------------------------------------------------
    // The rows of the last legend that was fitted, top-down: the pixel row where each ends (the
    // next one's top) and the position of its item in the diagram's list.
    struct LegendItemWidth {
        struct Row {
            int bottom = 0;
            int item = 0;
            friend bool operator==(const Row&, const Row&) = default;
        };
        std::vector<Row> rows;
        int Count() const { return static_cast<int>(rows.size()); }
    };
    // Lays out and paints the legend of the diagram's current area into `picture`, brought to its
    // output size by `reduction`: one row per item that the last render drew and whose plot and
    // legend flags are on, each a sample of the item's line and marker (drawn as x,y points)
    // followed by its name or legend text. `request` is the main picture's requested size (times
    // the over-sampling factor); the legend's size scale (S x pixel scale) is brought down in steps
    // of 0.95 until it is no larger than `sizeScaleLimit`, the main renderer's. The legend is
    // painted through layers that hold a window of its rows and reduced as the window moves down,
    // so that its cost follows the reduced picture, not its own height; a legend for which the
    // window and the picture cannot be had shrinks the request by 1.1 up to 100 times. A legend too
    // small for the reduction leaves `picture` empty. False (with a 5-row strip in the graph-area
    // colour as the picture where the legend comes out empty or cannot be made) when no legend
    // could be drawn. Every exit gives the area and the items their own scale types back, and the
    // layers are given up.
    bool FitLegend(const tag_GScreenSize& request, ChromaticityFigure& diagram, double sizeScaleLimit,
                   ProgressPort* progress, PictureReduction::Kind reduction, Bitmap24& picture);
    const LegendItemWidth& LegendRows() const { return legendItemWidth_; }
    // The smallest `sizeScaleLimit` of FitLegend at which a text of `textSize` in the legend (its
    // style's legend text size) keeps a cell at least `cellHeight` pixels high, in the face that
    // the last layout used; 0 when no such limit exists.
    double LegendScaleLimitForText(double textSize, int cellHeight) const;
    // The cell height, in pixels, of the legend's text in the last layout.
    int LegendTextCellHeight(double textSize) const { return CreateTextFont(textSize).cellHeight; }

    // --- Grid, frame and origin axes (GraphBitmapGrid.cpp) ---------------------------------------
    // One axis of the grid (for polar grids x is the angle in degrees and y the radius).
    struct AxisGrid {
        double first = 0.0;
        double step = 1.0;
        double subStep = 1.0;
        int divisions = 1;
        double density = 0.0;
        int count = 0;
    };
    void ComputeGridSteps(const PlotScaleAndArea& area, double a, double b, double c, double d);
    void ComputePolarRanges(const PlotScaleAndArea& area, const std::array<double, 4>& angles,
                            const std::array<double, 4>& radii);
    // The corner pair whose radii differ least (0..7), where the polar numbers stand.
    static int FindLabelCorner(const std::array<double, 4>& radii);
    const AxisGrid& GridX() const { return gridX_; }
    const AxisGrid& GridY() const { return gridY_; }
    double AngleMin() const { return angleMin_; }
    double AngleMax() const { return angleMax_; }
    double RadiusMin() const { return radiusMin_; }
    double RadiusMax() const { return radiusMax_; }
    int LabelCorner() const { return labelCorner_; }
    // The lines the grid draws across x and across y (main and sub lines, at most: some fall
    // outside the box), as reals: counts of billions are possible.
    std::array<double, 2> GridLineCounts() const;
    // Draws the grid (and the origin axes) into the grid layer on a key byte and answers the key.
    std::uint8_t DrawGrid();
    // Draws the frame into the frame layer, copies it onto the main layer with `copy`, and narrows
    // the box region to the frame's inside; false when a side has no inside.
    bool DrawFrame(bool copy);
    int InnerLeft() const { return innerLeft_; }
    int InnerTop() const { return innerTop_; }
    int InnerRight() const { return innerRight_; }
    int InnerBottom() const { return innerBottom_; }

    // --- Visible-colour backgrounds (GraphBitmapBackground.cpp) ----------------------------------
    // The four blend tables of the painters, in linear light, for the background settings copy.
    void BuildBlendTables();
    std::uint8_t ChannelBlend(int channel, std::uint8_t existing, std::uint8_t painted) const
    {
        return blendTables_[static_cast<std::size_t>(channel)][static_cast<std::size_t>(existing) * 256 + painted];
    }
    std::uint8_t TransmittanceBlend(std::uint8_t existing, std::uint8_t painted) const
    {
        return blendTables_[3][static_cast<std::size_t>(existing) * 256 + painted];
    }
    void PaintChromaticScaleBackground(ProgressPort* progress);
    void RenderLabBackground(ProgressPort* progress);
    void RenderHsvBackground(ProgressPort* progress);
    // The visible-area colour of a pixel (blue, green, red) as `display` paints it (an item fill
    // passes its own copy of the display-colour engine); false outside the visible region.
    bool GetChromaticColorAt(const ChromaScaleColor& display, int column, int row, std::uint8_t bytes[3]) const;
    // The background settings the render works with (a copy of the area's).
    const ChromaDiagramProperty& BackgroundSettings() const { return *background_; }
    ChromaDiagramProperty& BackgroundSettings() { return *background_; }

    // --- Titles and axis numbers (GraphBitmapTitles.cpp) -------------------------------------------
    // The diagram font at a title, number or legend size: cell height nearest(s x size ratio), at
    // least 1, with s = floor(size x text scale + 0.5).
    CanvasFont CreateTextFont(double size, double angleDegrees = 0.0) const;
    void DrawTitles();
    void DrawXAxisNumbers();
    void DrawYAxisNumbers();
    // Polar numbers are point labels: the angles where their rays leave the box, the radii where
    // their circles meet the box edges or the half-axes that the side records name.
    void DrawPolarAngleNumbers();
    void DrawPolarRadiusNumbers();
    // Where the segment from `inner` to `outer` crosses the box, tried against the bottom, top,
    // left and right edge in turn where `sides` sets their flag; the crossing must lie on the
    // segment and inside the box.
    bool ClipRayToBox(Point2D inner, Point2D outer, const rectBoxLine& sides, Point2D& crossing) const;
    int DrawPolarAxisLetters(int leftLimit, bool draw);
    int LetterRow() const { return letterRow_; }

    // --- Plane mappers and the visible-colour region (GraphBitmapRegion.cpp) ----------------------
    // The CIE 1931 (or 1964) chromaticity that a pixel position shows, by the plane of the area.
    using ChromaMapper = Point2D (*)(const GraphBitmap& renderer, double px, double py);
    static Point2D PixelToChromaXy(const GraphBitmap& renderer, double px, double py);
    // (-10000, -10000) where the plane point has no chromaticity.
    static Point2D PixelToChromaUv(const GraphBitmap& renderer, double px, double py);
    static Point2D PixelToChromaUpVp(const GraphBitmap& renderer, double px, double py);
    // a*, b* at the prepared engine's fixed lightness.
    static Point2D PixelToChromaLab(const GraphBitmap& renderer, double px, double py);
    // H, S disc through the prepared engine's HSV system; (0, 0) for black.
    static Point2D PixelToChromaHsv(const GraphBitmap& renderer, double px, double py);
    // Installs the mapper of a scale type (0 and 6 x,y; 1 u,v; 2 u',v'; 5 L*a*b*; 8, 9 HSV); other
    // types keep the mapper they had. Layout clears it.
    void SelectMappers(int scaleType);
    bool HasMapper() const { return mapper_ != nullptr; }
    Point2D PixelToChroma(int column, int row) const { return mapper_(*this, column, row); }
    Point2D PointToChroma(double px, double py) const { return mapper_(*this, px, py); }

    // The visible region: per pixel column of the graph box interior, the top and bottom row that
    // lie inside the spectrum locus and below the purple line; (1, -1) for a column without one.
    struct RegionSpan {
        int top = 1;
        int bottom = -1;
        friend bool operator==(const RegionSpan&, const RegionSpan&) = default;
    };
    // Rebuilds the spans for the current layout from the smooth locus in force (x,y for every scale
    // type but 1 and 2, whose locus is converted into their plane).
    void BuildVisibleRegion();
    void ClearRegionSpans();
    bool HasRegionSpans() const { return spanFirst_ >= 0 && spanLast_ >= spanFirst_ && !spans_.empty(); }
    int SpanFirst() const { return spanFirst_; }
    int SpanLast() const { return spanLast_; }
    RegionSpan SpanAt(int column) const;
    bool InRegion(int column, int row) const;

    // The engine saved when the render was prepared (items may change the working one) and the
    // engine the L*a*b* background converts with.
    ColorSystemExchange& PreparedEngine() { return *preparedEngine_; }
    const ColorSystemExchange& PreparedEngine() const { return *preparedEngine_; }
    ColorSystemExchange& PaintingEngine() { return *paintingEngine_; }

    // --- Layers and size ------------------------------------------------------------------------
    // (Re)makes the three layers for width x height; layers of that size are kept. False, with
    // the memory-failure level raised to 3, when one cannot be made.
    bool AllocateLayers(int width, int height);
    // Gives the three layers and their canvases up.
    void ReleaseLayers();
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

    // The canvases exist once the layers are allocated. The layers are of the bitmap's size except
    // while the legend is painted through a window of its rows (FitLegend).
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
    // The numbers of the axes (rectangular or polar) on the main layer; the polar axis letters
    // are measured. Drawn once the paints that could cover them are done.
    void DrawAxisNumbers();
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
    void SetDisplayColorEngine(ChromaScaleColor* engine) { displayColor_ = engine; }
    const ChromaScaleColor& DisplayColorEngine() const;
    ChromaScaleColor& DisplayColorEngine();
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
    // A render with no one to answer (a batch job) asks nothing and shows no message of its layout
    // or frame: what stops it is kept as UnattendedFailure (a reason for the job, one line), and a
    // grid with more lines than the picture has pixels across stops it. Cleared by each layout and
    // render.
    void SetUnattended(bool on) { unattended_ = on; }
    const std::string& UnattendedFailure() const { return unattendedFailure_; }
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
    // The radius of the halo that a record paints around the strokes (at least 2 pixels).
    static int FringeRadius(const FringeRecord& record);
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
    // Binds the diagram and its current area for a layout (the margin factor by scale type).
    void BindForLayout(ChromaticityFigure& diagram);
    // The layout part of GenericInitialize: checks the area's ranges and sets the size, box and
    // scales for the request. The layers are not touched.
    bool LayOutRequest(int width, int height);
    // Layers that cannot be made shrink the request by this factor, up to this total.
    static constexpr double kShrinkStep = 1.1;
    static constexpr double kShrinkLimit = 100.0;

    template <class E>
    static std::size_t Index(E e)
    {
        return static_cast<std::size_t>(e);
    }
    void ApplyClip(Layer layer, Region region);
    // The bitmap size, box (clamped into the bitmap) and regions, without the layers.
    void SetBoxGeometry(int width, int height, int boxLeft, int boxTop, int boxRight, int boxBottom);
    int CountLabelDigits(double aspect);
    // Shows `message`, or in an unattended render keeps `reason` as its failure (the first one).
    void SayProblem(std::string_view message, std::string_view reason);
    // Render steps.
    void ComputeGridGeometry();
    // Whether the grid may be drawn: the question of an unusual number of lines in the window; in
    // an unattended render false, with its reason, for more lines than pixels across.
    bool GridLinesAccepted();
    void PaintBackground();
    void DrawItems(ChromaticityFigure& diagram);
    void DrawItem(ChromaticityFigure& diagram, ColorPlotData& item, int ownPos, int listPos);
    // Grid and frame steps.
    void DrawRectGrid(const CanvasPen& subPen, const CanvasPen& mainPen, const PlotScaleAndArea& area,
                      MonoDashLine& subDrawer, MonoDashLine& mainDrawer);
    void DrawPolarGrid(const CanvasPen& subPen, const CanvasPen& mainPen, const PlotScaleAndArea& area,
                       MonoDashLine& subDrawer, MonoDashLine& mainDrawer);
    void DrawPolarCircle(double radius, MonoDashLine& drawer);
    void DrawFullCircle(double radius, MonoDashLine& drawer);
    void DrawFrameRect();
    void DrawOriginAxes();
    void DrawPlaneSegment(MonoDashLine& drawer, double xa, double ya, double xb, double yb);
    // Plane segments (x0, y0, x1, y1) with a solid pen of a style width.
    void DrawSolidSegments(double styleWidth, int colour, std::span<const std::array<double, 4>> segments);
    // Text steps.
    int DrawTitleText(const std::string& text);
    int DrawCaption(const CaptionLines& lines, bool lab);
    void DrawLetter(Canvas& dc, int x, int y, const std::string& text, const CanvasFont& font);
    struct NumberFormat {
        std::string format;
        int width = 0;
        int height = 0;
    };
    NumberFormat MeasureAxisNumbers(double first, double step, int count);
    // Background steps.
    void BlendPixel(std::uint8_t* pixel, const std::array<std::uint8_t, 3>& painted, bool gridUnder,
                    const dib_24b& areaColour) const;
    bool BuildDefaultRenderingSystem(ColorSystemExchange& engine) const;
    CanvasRect ComputeLocusBounds(ColorSystemExchange& engine) const;

    std::recursive_mutex lock_;
    LegendItemWidth legendItemWidth_;
    ChromaticityFigure* diagram_ = nullptr;
    PlotScaleAndArea* area_ = nullptr;
    double marginFactor_ = 0.0;
    int fringeOffset_ = 0;
    int labelDigits_ = 0;
    double aspect_ = 1.0;
    double diagonalSum_ = 0.0;
    double heightScale_ = 1.0;
    double sizeReduction_ = 1.0;
    std::array<rectBoxLine, 3> sideRecords_{};
    ChromaMapper mapper_ = nullptr;
    bool highPrecision_ = true;
    bool singlePoint_ = false;
    bool labLuminance_ = true;
    AxisGrid gridX_;
    AxisGrid gridY_;
    double angleMin_ = 0.0;
    double angleMax_ = 360.0;
    double radiusMin_ = 0.0;
    double radiusMax_ = 1.0;
    int labelCorner_ = 0;
    int innerLeft_ = 0;
    int innerTop_ = 0;
    int innerRight_ = 0;
    int innerBottom_ = 0;
    int letterRow_ = 0;
    int textSize_ = 0;
    std::unique_ptr<ChromaDiagramProperty> background_;
    // 256 x 256 each, made by the first BuildBlendTables (a renderer that paints no background,
    // like a legend's, never needs them).
    std::array<std::unique_ptr<std::uint8_t[]>, 4> blendTables_;
    bool blendBuilt_ = false;
    double blendTransmittance_ = 0.0;
    double blendVisibility_ = 0.0;
    int blendColour_ = 0;
    bool renderSpaceSet_ = false;
    double fontSizeRatio_ = 1.0;
    int spanFirst_ = -1;
    int spanLast_ = -1;
    std::vector<RegionSpan> spans_;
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
    std::unique_ptr<ColorSystemExchange> preparedEngine_;
    std::unique_ptr<ColorSystemExchange> paintingEngine_;
    int areaGainMethod_ = 0;
    int paintBlockSize_ = 1;
    ChromaScaleColor* displayColor_ = nullptr;
    int scaleType_ = 0;
    int outputScaleType_ = 0;
    bool legendSample_ = false;
    bool lift_ = true;
    bool polar_ = false;
    bool plainText_ = false;
    bool draft_ = false;
    bool unattended_ = false;
    std::string unattendedFailure_;
    double xm_ = 1.0;  // set by Prepare from the area's white
    double ym_ = 1.0;
    double zm_ = 1.0;
    int memoryFailure_ = 0;
    ProgressPort* progress_ = nullptr;
};

// Rows of slack that the legend's window of rows gets beyond what it must hold (for tests: a
// small window moves often); nothing restores the usual slack.
void SetLegendWindowSlackOverride(std::optional<int> rows);

// The caption that a render shows in its progress window, shared with the window's thread.
MThreadAccData<std::string>& ProgressText();

// A bold font of `face` (cut to 31 characters) at cell height `height`, for dialogs and previews.
CanvasFont FillBoldLogFont(std::string_view face, int height);

// A plane point in polar form: angle in radians (atan2; 0 at the origin) and radius.
struct PolarPoint {
    double angle = 0.0;
    double radius = 0.0;
};
PolarPoint CartesianToPolar(double x, double y);

// The lock held while the smooth locus is rebuilt and while a renderer reads it into its spans.
std::recursive_mutex& LocusTablesLock();
// Rebuilds the smooth spectrum locus from the spectral tables in force (after an observer switch);
// shows "Initialize Error :: --------> " and builds nothing when no tables are loaded.
void RefreshLocusTables();
// The first call in the process builds the smooth locus from the spectral tables, when they are
// loaded; later calls do nothing. The first renderer made calls it: a program that loads the tables
// early can call it on a thread of its own beforehand, so that its first renderer finds it built.
void PrepareLocusTablesOnce();

// Upper bound of the visible region at plane x: the image of the line x + y = 1.
double UpperBoundXy(double x);
double UpperBoundUv(double u);
double UpperBoundUpVp(double u);

}  // namespace Brisol
