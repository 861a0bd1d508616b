/*
 * Gives every plot item its default behaviour and the shared steps that kinds build on. Most
 * virtual operations here do nothing or answer a neutral value, so a kind draws, reads or clones
 * only through its overrides. Prepare begins with BeginPreparation, which rebuilds numberFormat.
 * SetupColorSystem wires the working and base engines and picks the converter, CheckPlottable sets
 * the can-draw flags, and ApplyNumberFormat splices the rebuilt format into texts.
 */
#include "model/ColorPlotData.h"

#include "core/CFormat.h"
#include "core/SaturatedInt.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "render/GraphBitmap.h"
#include "render/MonoDashLine.h"

namespace Brisol {

namespace {

// The initial state of the four summary flags, by index: 0 and 3 off, 1 and 2 on. The constructor
// sizes the flag list from this array's length.
constexpr int kSummaryFlagDefaults[] = {0, 1, 1, 0};

bool IsThreeComponentInput(int scaleType)
{
    return scaleType >= 3 && scaleType <= 9;
}

bool IsLabType(int scaleType)
{
    return scaleType == 5 || scaleType == 6;
}

bool IsHsvType(int scaleType)
{
    return scaleType == 8 || scaleType == 9;
}

}  // namespace

ColorPlotData::ColorPlotData()
{
    summaryFlags.Resize(static_cast<int>(std::size(kSummaryFlagDefaults)));
    for (int i = 0; i < summaryFlags.Count(); ++i) {
        summaryFlags.SetFlag(i, static_cast<std::uint8_t>(kSummaryFlagDefaults[i]));
    }
}

ColorPlotData::~ColorPlotData() = default;

// The doubled percent sign leaves one literal percent, so 14 digits build "%.14g".
void ColorPlotData::BuildNumberFormat(const ChromaticityFigure& diagram)
{
    significantDigits = diagram.significantDigits;
    numberFormat = CFormat("%%.%dg", significantDigits);
    errorText.clear();
}

// The format is built before the depth check, so even a refused preparation leaves a current
// format, and the overflow message replaces the error text that was just cleared. With kMaxNesting
// at 20, depth 20 passes and depth 21 fails.
bool ColorPlotData::BeginPreparation(const ChromaticityFigure& diagram, int nesting)
{
    BuildNumberFormat(diagram);
    if (nesting > kMaxNesting) {
        errorText = CFormat("initial item count overflow %d", nesting);
        return false;
    }
    return true;
}

// Once the depth check passes, the base kind allows everything; `renderer` and `force` are ignored
// here.
bool ColorPlotData::Prepare(GraphBitmap& /*renderer*/, ChromaticityFigure& diagram, int nesting, bool /*force*/)
{
    if (!BeginPreparation(diagram, nesting)) {
        return false;
    }
    canDrawMarks = true;
    canDrawLines = true;
    canPaintArea = true;
    return true;
}

void ColorPlotData::DrawArea(GraphBitmap& /*renderer*/) {}
void ColorPlotData::DrawLines(GraphBitmap& /*renderer*/) {}
void ColorPlotData::DrawReserved() {}
void ColorPlotData::DrawSegment(GraphBitmap& /*renderer*/, int /*x0*/, int /*y0*/, int /*x1*/, int /*y1*/) {}
void ColorPlotData::DrawMarksAndLabels(GraphBitmap& /*renderer*/) {}
void ColorPlotData::DrawPoint(GraphBitmap& /*renderer*/, int /*x*/, int /*y*/) {}

std::uint8_t ColorPlotData::GetFreeBlueLevel()
{
    return 225;
}

void ColorPlotData::WriteTag(std::string& /*out*/) const {}
void ColorPlotData::WriteBody(std::string& /*out*/) const {}

bool ColorPlotData::ReadBody(QoTextFile& /*file*/)
{
    return false;
}

bool ColorPlotData::WriteSummary(ChromaDataSummaryConv& /*summary*/, GraphBitmap& /*renderer*/, std::string& /*text*/)
{
    return false;
}

std::unique_ptr<ColorPlotData> ColorPlotData::Clone() const
{
    return nullptr;
}

const char* ColorPlotData::GetKindName() const
{
    return nullptr;
}

ItemKind ColorPlotData::GetKind() const
{
    return ItemKind::Base;
}

int ColorPlotData::GetMarkMargin(const GraphBitmap& /*renderer*/) const
{
    return 0;
}

int ColorPlotData::SampleReach(const GraphBitmap& /*renderer*/) const
{
    return 0;
}

int ColorPlotData::GetSummaryItemNames(std::vector<std::string>& /*names*/) const
{
    return -1;
}

int ColorPlotData::CommonSummaryItemNames(std::vector<std::string>& names)
{
    names = {" Tcp duv", " Dominant wave length"};
    return -1;
}

bool ColorPlotData::ClearInput()
{
    return true;
}

void ColorPlotData::SetDefaults()
{
    staticId = 0;
}

std::vector<int*> ColorPlotData::ItemReferences()
{
    return {};
}

// preparedInPass, passPrepareResult and areaScaleType keep the target's own values.
void ColorPlotData::CopyFrom(const ColorPlotData& source)
{
    if (&source == this) {
        return;
    }
    staticId = source.staticId;
    significantDigits = source.significantDigits;
    drawingMode = source.drawingMode;
    orderIndex = source.orderIndex;
    transmittance = source.transmittance;
    freeLevels = source.freeLevels;
    summaryFlags.Assign(source.summaryFlags);
    dominantWhiteX = source.dominantWhiteX;
    dominantWhiteY = source.dominantWhiteY;
    // An engine copy is its own input side: the copy never keeps a pointer into the source's
    // engines. The next preparation links the base engine behind the working engine again.
    engine.Assign(source.engine);
    baseEngine.Assign(source.baseEngine);
    label.CopySettings(source.label);
    scaleType = source.scaleType;
    workingScaleType = source.workingScaleType;
    areaGainMethod = source.areaGainMethod;
    canDrawMarks = source.canDrawMarks;
    canDrawLines = source.canDrawLines;
    canPaintArea = source.canPaintArea;
    scaleOption = source.scaleOption;
    plot = source.plot;
    selected = source.selected;
    legend = source.legend;
    nameAsLegend = source.nameAsLegend;
    name = source.name;
    legendText = source.legendText;
    errorText = source.errorText;
    relativeBase.CopyFrom(source.relativeBase);
    geometryKept = false;
    // The number format, the cached text, the area scale type and the converter belong to one
    // preparation: the next one rebuilds them.
    numberFormat.clear();
    cachedFormat_.clear();
    converter = nullptr;
}

// The area's scale type and gain method are stored before the engines are set up, and the output
// scale type comes from the renderer.
bool ColorPlotData::BindDiagram(GraphBitmap& renderer, ChromaticityFigure& diagram)
{
    areaScaleType = diagram.CurrentAreaScaleType();
    areaGainMethod = renderer.AreaGainMethod();
    return SetupColorSystem(renderer, diagram, renderer.OutputScaleType());
}

// Works in two phases. First comes the input side: a relative type (IsLabType or IsHsvType) gets a
// base engine that the diagram configures and that is linked behind the working engine, while any
// other type copies the working engine into the base. Then the converter is picked, and an
// excluded relative base limits the allowed outputs. Example: type 5 with Lab excluded and output
// 5 configures and links the base engine, then makes the working engine its own input side and
// supplies a (1, 1, 1) white if none is set.
bool ColorPlotData::SetupColorSystem(GraphBitmap& renderer, ChromaticityFigure& diagram, int outputScaleType)
{
    const int w = workingScaleType;
    const bool labExcluded = relativeBase.labBaseKind == RelativeSystemBase::kLabExclude;
    const bool hsvExcluded = relativeBase.hsvBaseKind == RelativeSystemBase::kHsvExclude;

    // A copy is its own input side: the item's engines never point into the renderer's.
    engine.Assign(renderer.Engine());
    if (w == 6 && labExcluded && outputScaleType == 5) {
        engine.SetInputSide(&engine);
    } else if (!IsLabType(w) && !IsHsvType(w)) {
        baseEngine.Assign(engine);
    } else {
        baseEngine.SetGainFunction(engine.GetGainFunction());
        // A configuration failure clears the converter before answering false.
        if (!diagram.ConfigureCoordinateProf(baseEngine, relativeBase, w)) {
            converter = nullptr;
            return false;
        }
        baseEngine.SetInputSide(&baseEngine);
        engine.LinkInputSide(baseEngine);
    }

    converter = engine.SelectConverter(w, outputScaleType);
    if (converter == nullptr) {
        return false;
    }
    // An excluded Lab base accepts only output 5, and an excluded HSV base only an HSV output;
    // otherwise the answer is false and the plane mapper stays unselected.
    if (IsLabType(w) && labExcluded) {
        if (outputScaleType != 5) {
            return false;
        }
        engine.SetInputSide(&engine);
        if (!engine.HasWhite()) {
            engine.SetHasWhite(true);
            engine.SetWhiteXyz({1.0, 1.0, 1.0});
        }
    } else if (IsHsvType(w) && hsvExcluded) {
        if (!IsHsvType(outputScaleType)) {
            return false;
        }
        engine.SetInputSide(&engine);
        if (!engine.HasRgbSystem()) {
            engine.SetRgbPrimaries({1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0});
        }
    }
    engine.SelectPlaneMapper(w, outputScaleType);
    return true;
}

// All three flags are cleared first, so every early false leaves nothing drawable. The exclusion
// checks come before the legend-sample shortcut, so a legend sample does not get past them.
bool ColorPlotData::CheckPlottable(const GraphBitmap& renderer)
{
    const int w = workingScaleType;
    const int out = renderer.OutputScaleType();
    const bool threeD = IsThreeComponentInput(w);
    const bool rgb = engine.HasRgbSystem();

    canDrawMarks = false;
    canDrawLines = false;
    canPaintArea = false;
    if (!threeD && renderer.Engine().GetGainFunction() == nullptr && !IsChromaticityPlane(out)) {
        return false;
    }
    if (IsLabType(w) && relativeBase.labBaseKind == RelativeSystemBase::kLabExclude && out != 5) {
        return false;
    }
    if (IsHsvType(w) && relativeBase.hsvBaseKind == RelativeSystemBase::kHsvExclude && !IsHsvType(out)) {
        return false;
    }
    const auto set = [this](bool marks, bool lines, bool area) {
        canDrawMarks = marks;
        canDrawLines = lines;
        canPaintArea = area;
    };
    if (renderer.LegendSampleMode()) {
        set(true, true, true);
        return true;
    }
    if (IsHsvType(out)) {
        set(rgb, rgb, false);
        return rgb;
    }
    if (!IsLabType(out)) {
        set(true, true, true);
        return true;
    }
    // From here on the output is Lab-type, and the kind decides. Example: with a non-solid input
    // and no RGB system, a Color Difference item gets no flags and false. In the same case, a
    // Multipoint item still answers true, with only area painting allowed.
    const bool solid = threeD || rgb;
    switch (GetKind()) {
    case ItemKind::Rgbw:
        if (HasPrimariesForLab()) {
            set(true, true, true);
            return true;
        }
        set(solid, false, false);
        return solid;
    case ItemKind::Multipoint:
    case ItemKind::Overlap:
        set(solid, solid, true);
        return true;
    case ItemKind::SpectrumLocus:
    case ItemKind::BlackbodyLocus:
        set(rgb, rgb, rgb);
        return rgb;
    case ItemKind::ColorDifference:
        set(solid, solid, false);
        return solid;
    case ItemKind::RgbwExtend:
    case ItemKind::MultiExtend:
        set(true, true, true);
        return true;
    default:
        return false;
    }
}

// Scans for non-overlapping occurrences from left to right. Example: with numberFormat "%.6g",
// "x=%.15g y=%.15g" becomes "x=%.6g y=%.6g". After CopyFrom the format is empty, so each
// occurrence is removed until a preparation rebuilds the format.
const std::string& ColorPlotData::ApplyNumberFormat(std::string_view format)
{
    static constexpr std::string_view kDefaultFormat = "%.15g";
    std::string result;
    result.reserve(format.size());
    std::size_t from = 0;
    for (std::size_t at = format.find(kDefaultFormat); at != std::string_view::npos;
         at = format.find(kDefaultFormat, from)) {
        result.append(format.substr(from, at - from));
        result.append(numberFormat);
        from = at + kDefaultFormat.size();
    }
    result.append(format.substr(from));
    cachedFormat_ = std::move(result);
    return cachedFormat_;
}

const std::string& ColorPlotData::ApplyNumberFormat(unsigned stringId)
{
    return ApplyNumberFormat(LoadResString(stringId));
}

// The start is set through MoveTo and the drawer's current point. The polyline then holds 1000
// samples at t = l / 1000, ending exactly at t = 1. Example: l = 250 gives 0.75 * start + 0.25 *
// end. Each sample is mapped through the engine, so a straight segment of the working plane may
// become a curve.
void ColorPlotData::DrawMappedLine(GraphBitmap& renderer, MonoDashLine& drawer, double startA, double startB,
                                   double endA, double endB)
{
    constexpr int kPieces = 1000;
    const auto toPixel = [this](double a, double b) {
        const Point2D plane = engine.MapToPlane(a, b, 0.0);
        return CanvasPoint{SaturatedInt(plane.x * engine.PixelXScale() + engine.PixelXOffset()),
                           SaturatedInt(plane.y * engine.PixelYScale() + engine.PixelYOffset())};
    };
    Canvas& dc = renderer.CurrentDC();
    const CanvasPoint start = toPixel(startA, startB);
    dc.MoveTo(start.x, start.y);
    drawer.SetCurrentPoint(start);
    std::vector<CanvasPoint> points(kPieces);
    for (int l = 1; l <= kPieces; ++l) {
        const double t = static_cast<double>(l) / kPieces;
        points[static_cast<std::size_t>(l - 1)] =
            toPixel((1.0 - t) * startA + t * endA, (1.0 - t) * startB + t * endB);
    }
    drawer.DrawPolyline(dc, points);
}

}  // namespace Brisol
