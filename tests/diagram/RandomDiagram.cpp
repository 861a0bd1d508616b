/*
 * Builds chromaticity figures filled with random settings that the text form can hold, and
 * compares two figures field by field, so a figure can be checked after being written as text and
 * read back. Fill sets the figure-wide fields, the style and the default area grid, then inserts
 * user areas and a random mix of plot items that MakeItem builds from the Fill* helpers. All of
 * these draw from the Flag, Int, Real, Sixths and Name generators, and Int's upper bound is used
 * as reachable. FileText returns a figure's written text. ExpectSameDiagram checks one figure
 * against another with one Expect* helper per block and skips or adjusts the fields the written
 * form does not keep, so generation and comparison must change together.
 */
#include "tests/diagram/RandomDiagram.h"

#include <gtest/gtest.h>

#include <iterator>

#include "core/ScaleType.h"
#include "items/BBLocus_PlotForm.h"
#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "items/SglWave_PlotForm.h"
#include "model/ChromaticityFigure.h"
#include "model/DistinctMarker.h"
#include "model/LineStyle.h"

namespace Brisol {

namespace {

// The kinds MakeItem makes: 0 RGBW to 8 Item Bundler.
constexpr int kKinds = 9;

}  // namespace

// --- Generation ---------------------------------------------------------------------------------------

void RandomDiagram::Fill(ChromaticityFigure& diagram, bool everyKind)
{
    diagram.mainGrid = Flag();
    diagram.subGrid = Flag();
    diagram.elementSize = Int(0, 3);
    // Each Flag picks either a fixed value or a random one, so both the exact constant and
    // arbitrary reals are exercised.
    diagram.fineGridStep = Flag() ? 0.02 : Real(0.001, 1.0);
    diagram.defaultLuminance = Flag() ? 100.0 : Real(0.0, 1000.0);
    // The leading "F" keeps the face name from being empty even when Name draws zero pieces.
    diagram.fontStyle.faceName = std::string("F").append(Name(40));
    diagram.fontStyle.bold = Flag();
    diagram.fontStyle.italic = Flag();
    diagram.fontStyle.sizeRatio = Real(0.1, 4.0);
    FillStyle(diagram.style);
    // This call runs after mainGrid, subGrid and elementSize are drawn because it takes them as
    // arguments. Only the last area's background is randomised afterwards, and ExpectSameDiagram
    // expects each default area to come back with that background.
    diagram.SetDefaultAreaGrid(diagram.mainGrid, diagram.subGrid, 2, diagram.elementSize);
    FillBackground(diagram.areas.back().background);
    // Zero to four user areas are added. After each insert, areas.front() is filled, which matches
    // ExpectSameDiagram comparing every area except the last three in full.
    const int userAreas = Int(0, 4);
    for (int i = 0; i < userAreas; ++i) {
        diagram.InsertGraphArea();
        FillArea(diagram.areas.front());
    }
    // The current area index is drawn only after all areas exist, so it covers every valid index
    // from 0 to AreaCount() - 1.
    diagram.currentArea = Int(0, diagram.AreaCount() - 1);
    // With everyKind, each of the nine kinds appears exactly once in kind order; otherwise zero to
    // twelve items are made.
    const int count = everyKind ? kKinds : Int(0, 12);
    for (int i = 0; i < count; ++i) {
        // The condition covers the whole ||, so with everyKind item i is kind i. Otherwise a slot
        // below kKinds keeps kind i when Int(0, 2) gives 1 or 2, and every other slot, including
        // all from 9 up, takes a random kind. Example: everyKind false, i = 4 and a draw of 0
        // gives kind Int(0, 8). Short-circuiting means Int(0, 2) is drawn only when everyKind is
        // false and i < kKinds.
        const int kind = everyKind || (i < kKinds && Int(0, 2) > 0) ? i : Int(0, kKinds - 1);
        // The insert position runs from 0 to the current item count, so an item can land at the
        // front, in the middle or at the end. ASSERT_TRUE ends Fill at the first insert that is
        // refused.
        ASSERT_TRUE(diagram.InsertItem(MakeItem(kind), Int(0, static_cast<int>(diagram.items.size()))));
    }
}

// Names with the characters that once broke a file: quotes, backslashes, comment starts,
// separators and multi-byte text.
std::string RandomDiagram::Name(int maxPieces)
{
    // The pieces mix plain letters, quotes, backslashes, comment markers, a tab, separators,
    // multi-byte UTF-8 text, upper-case tokens and a number.
    static const char* const kPieces[] = {"a", "Z", " ", "\"", "\\", "#", "/*", "*/", "\t", ",", "?",
                                          "é", "日本", "END_AREA", "GSCALE", "\\q", "1.5", "POINT_END", "PLOT"};
    std::string name;
    // Zero pieces is allowed, so a name can be empty. Some pieces are several bytes long, so the
    // byte length can exceed maxPieces.
    const int pieces = Int(0, maxPieces);
    for (int i = 0; i < pieces; ++i) {
        name += kPieces[Int(0, static_cast<int>(std::size(kPieces)) - 1)];
    }
    return name;
}

// The style block keeps its reals with six decimals.
void RandomDiagram::FillStyle(GraphViewProperty& style)
{
    style.framePlot = Flag();
    style.originAxesPlot = Flag();
    style.clipLevel = Int(0, 3);
    style.fringeMarginPlot = Flag();
    style.legendFringe = Flag();
    style.legendLineOverMark = Flag();
    style.legendReverseOrder = Flag();
    style.legendBackgroundAsGraph = Flag();
    // Every real in the style comes from Sixths and never from Real, in line with the six decimals
    // the block keeps. Spacing and margins use the bound 3; widths and text sizes use 40.
    for (double* value : {&style.legendSpacing, &style.legendItemHeight, &style.legendSymbolWidth, &style.spaceLeft,
                          &style.spaceRight, &style.spaceBottom, &style.spaceTop}) {
        *value = Sixths(3);
    }
    for (double* value : {&style.axisWidth, &style.xAxisNumberSize, &style.xAxisLabelSize, &style.yAxisNumberSize,
                          &style.yAxisLabelSize, &style.legendTextSize, &style.notesSize, &style.mainGridWidth,
                          &style.subGridWidth, &style.frameWidth, &style.fringeWidth}) {
        *value = Sixths(40);
    }
    // Colours span the whole 24-bit range from 0 to 0xFFFFFF.
    for (int* colour : {&style.legendBackgroundColour, &style.graphAreaColour, &style.outsideColour, &style.axisColour,
                        &style.xAxisTextColour, &style.yAxisTextColour, &style.legendTextColour, &style.notesColour,
                        &style.mainGridColour, &style.subGridColour, &style.frameColour, &style.fringeColour}) {
        *colour = Int(0, 0xFFFFFF);
    }
    // Grid styles are drawn only from kSelectableLineStyles, by an index from 0 to its size minus
    // one.
    style.mainGridStyle = kSelectableLineStyles[Int(0, static_cast<int>(std::size(kSelectableLineStyles)) - 1)];
    style.subGridStyle = kSelectableLineStyles[Int(0, static_cast<int>(std::size(kSelectableLineStyles)) - 1)];
    style.shadow = static_cast<LegendShadow>(Int(0, 4));
}

void RandomDiagram::FillBackground(ChromaDiagramProperty& background)
{
    background.paint = Flag();
    background.gridPosition = static_cast<GridPosition>(Int(0, 2));
    background.gridTransparency = Real(0.0, 1.0);
    background.transmittance = Real(0.0, 1.0);
    background.gridVisibility = Int(0, 100);
    background.centreWhity = Flag();
    background.cielabClip = Flag();
    // The observer field is only ever 2 or 10.
    background.observerField = Flag() ? 2 : 10;
    background.paintWhiteX = Real(0.2, 0.4);
    background.paintWhiteY = Real(0.2, 0.4);
}

void RandomDiagram::FillRelative(RelativeSystemBase& base)
{
    // The table has no 6 or 7, and Int(0, 6) can reach each of its seven entries.
    static const int kGainMethods[] = {0, 1, 2, 3, 4, 5, 8};
    base.labBaseKind = Int(0, 3);
    base.whiteX = Real(0.0, 2.0);
    base.whiteY = Real(0.0, 2.0);
    base.whiteZ = Real(0.0, 2.0);
    // baseItem, hsvBaseItem and spectrumItem can be -1 as well as 0 to 20.
    base.baseItem = Int(-1, 20);
    base.fixedLightness = Real(0.0, 100.0);
    base.gainMethod = kGainMethods[Int(0, 6)];
    base.applyRgb = Flag();
    for (double* value :
         {&base.equationA0, &base.equationB0, &base.cAA, &base.cAB, &base.cBB, &base.cA, &base.cB, &base.c0}) {
        *value = Real(-200.0, 200.0);
    }
    base.keepEquation = Flag();
    base.equationNumber = Int(0, 9);
    base.hsvBaseKind = Int(0, 2);
    for (std::size_t i = 0; i < 9; ++i) {
        base.primaries[i] = Real(0.0, 1.0);
    }
    base.hsvBaseItem = Int(-1, 20);
    base.hsvValue = Real(0.0, 1.0);
    base.hsvTransferForm = Int(0, 2);
    base.gamma = Real(-1.0, 3.0);
    // Each RGB level maximum is at least 1, and sampleCount below is at least 1 as well.
    base.rgbLevelMax = {Real(1.0, 65535.0), Real(1.0, 65535.0), Real(1.0, 65535.0)};
    base.wavelengthPairs = Flag();
    base.spectrumItem = Int(-1, 20);
    base.startWavelength = Real(300.0, 500.0);
    base.wavelengthStep = Real(0.1, 10.0);
    base.sampleCount = Int(1, 1000);
    base.intensityScale = Real(0.0, 10.0);
}

void RandomDiagram::FillRgbwValues(RGBW_PlotData& item)
{
    static const ScaleType kTypes[] = {kScaleXy, kScaleUv, kScaleUvPrime, kScaleXyz, kScaleLab, kScaleLch};
    item.name = Name(12);
    item.scaleType = kTypes[Int(0, 5)];
    // The block holds the pairs of two-dimensional inputs and the triples of the others.
    item.pairs = {};
    item.triples = {};
    // A point is set only when Flag() is true, so any subset of the kPointCount points can be
    // given.
    for (std::size_t i = 0; i < RGBW_PlotData::kPointCount; ++i) {
        if (!Flag()) {
            continue;
        }
        // Chromaticity-plane scale types take pairs with both values in 0 to 0.8. Other types take
        // triples whose first value is 0 to 100 and whose other two are -100 to 100.
        if (IsChromaticityPlane(item.scaleType)) {
            if (i != RGBW_PlotData::kBlack) {  // a pair input has no black point
                item.pairs[i] = {Real(0.0, 0.8), Real(0.0, 0.8)};
            }
        } else {
            item.triples[i] = {Real(0.0, 100.0), Real(-100.0, 100.0), Real(-100.0, 100.0)};
        }
    }
    item.whiteSum = Flag();
    item.referenceId = Int(-1, 9);
}

void RandomDiagram::FillArea(PlotScaleAndArea& area)
{
    // The table leaves out 17 to 19 and 22; the index drawn below spans all of its entries.
    static const ScaleType kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 23};
    area.scaleType = kTypes[Int(0, static_cast<int>(std::size(kTypes)) - 1)];
    FillBackground(area.background);
    area.polarPlot = Flag();
    area.yAxisNameRotated = Flag();
    area.name = Name(30);
    // Minimums are drawn from -1 to 0 and maximums from 0 to 100, so a minimum never exceeds its
    // maximum as long as Real stays within its bounds.
    area.xMin = Real(-1.0, 0.0);
    area.yMin = Real(-1.0, 0.0);
    area.xMax = Real(0.0, 100.0);
    area.yMax = Real(0.0, 100.0);
    area.sizeFactor2 = Real(0.1, 3.0);
    area.gridLink = Flag();
    // The x and y grids each get the same set of fields, drawn independently.
    for (GraphGridProperty* grid : {&area.xGrid, &area.yGrid}) {
        grid->ticks = Flag();
        grid->mainGrid = Flag();
        grid->step = Real(0.001, 10.0);
        grid->origin = Real(-1.0, 1.0);
        grid->automaticStep = Flag();
        grid->fineness = Real(0.0, 4.0);
        grid->subGrid = Flag();
        grid->subDivisions = Int(1, 20);
    }
    area.sizeFactor1 = Real(0.1, 3.0);
    // Values are tenths from 0.1 to 3.0. A draw of 7 gives 0.7, and writing that with six
    // significant digits reads back as the same double.
    area.linePattern = Int(1, 30) / 10.0;  // written with six significant digits
    area.sizeFactor3 = Real(0.1, 3.0);
    for (double& space : area.extraSpace) {
        space = Real(0.0, 3.0);
    }
    area.referenceSize = Int(100, 2000);
    area.commentMode = Int(0, 3);
    area.reserve = Int(-5, 5);
    FillRelative(area.relativeBase);
    // The render space is filled like an RGBW item. Its name is then redrawn with up to 20 pieces,
    // replacing the up-to-12-piece name that FillRgbwValues gave it.
    FillRgbwValues(area.RenderSpace());
    area.RenderSpace().name = Name(20);
}

void RandomDiagram::FillLabel(PlotPointString& label)
{
    label.plot = Flag();
    label.form = static_cast<LabelForm>(Int(0, 4));
    label.fontSize = Sixths(40);
    label.fontColour = Int(0, 0xFFFFFF);
    label.borderWidth = Int(0, 20);
    // Angles are eighths of a degree from -360 to 360. A draw of 3 gives 0.375, which is exact in
    // binary.
    label.angle = Int(-360 * 8, 360 * 8) / 8.0;
    label.automaticDirection = Flag();
    label.distance = Real(0.0, 40.0);
    label.distanceFlag = Flag();
    label.inverted = Flag();
    label.textSource = static_cast<LabelTextSource>(Int(0, 5));
    // indexStart is drawn for every text source, but ExpectSameLabel compares it only for
    // DataIndex.
    label.indexStart = Int(-5, 100);
    label.numberStyle = static_cast<LabelNumberStyle>(Int(0, 2));
    label.fixedDigits = Flag();
    label.digits = Int(0, kMaxLabelDigits);
    label.leadLine = Flag();
    label.box = Flag();
    label.boxFilled = Flag();
    label.leadWidth = Sixths(10);
    label.leadColour = Int(0, 0xFFFFFF);
    label.dot = Flag();
    label.dotSize = Real(0.0, 10.0);
    label.sameColour = Flag();
}

void RandomDiagram::FillLine(gLineProp& line)
{
    line.visible = Flag();
    // Widths are eighths from 0 to 10. A draw of 13 gives 1.625, and the longest value, 9.875,
    // needs only four significant digits.
    line.width = Int(0, 80) / 8.0;  // written with six significant digits
    line.colour = Int(0, 0xFFFFFF);
    line.style = kSelectableLineStyles[Int(0, static_cast<int>(std::size(kSelectableLineStyles)) - 1)];
    // The spare value is eighths from -10 to 10.
    line.spare = Int(-80, 80) / 8.0;
}

// Fills the fields shared by point items. MakeItem calls this first for every kind except 4 and 5.
void RandomDiagram::FillPointBody(PointChromaData& item)
{
    item.plot = Flag();
    item.name = Name(10);
    // The scale type is drawn again until GetScaleTypeKeyword returns a keyword, so only types it
    // knows are used. The loop ends only if at least one value from 0 to 23 has a keyword.
    do {
        item.scaleType = Int(0, 23);
    } while (GetScaleTypeKeyword(item.scaleType) == nullptr);
    item.scaleOption = Flag();
    // An item's record keeps no gain method.
    const int gainMethod = item.relativeBase.gainMethod;
    FillRelative(item.relativeBase);
    item.relativeBase.gainMethod = gainMethod;
    item.legend = Flag();
    item.nameAsLegend = Flag();
    item.legendText = Name(10);
    item.digitsValue = Int(0, 17);
    item.lineShown = Flag();
    item.lineWidth = Real(0.0, 20.0);
    item.lineColour = Int(0, 0xFFFFFF);
    item.lineColourFromMarker = Flag();
    item.lineOverlay = Real(0.0, 5.0);
    item.lineStyle = kSelectableLineStyles[Int(0, static_cast<int>(std::size(kSelectableLineStyles)) - 1)];
    item.shadow1 = Int(-3, 3);
    item.shadow2 = Int(-3, 3);
    item.areaPainted = Flag();
    VisibleColorBackProperty& fill = item.fillSettings;
    // Values are multiples of 1/1024. A draw of 3 gives 0.0029296875, and since every k/1024 needs
    // at most ten decimals, the value reads back unchanged.
    fill.transmittance = Int(0, 1024) / 1024.0;  // written with ten decimals
    fill.areaColour = Int(0, 0xFFFFFF);
    fill.centreWhity = Flag();
    fill.mixRatio = Int(0, 1);  // an item keeps any mix as 1
    fill.paintGain = Int(-2, 2);
    fill.paintGainMinimum = Int(-4, 0);
    fill.paintGainMaximum = Int(0, 4);
    fill.centreMonoColour = Flag();
    fill.cielabClip = Flag();
    for (auto& colour : fill.shadeColours) {
        for (auto& byte : colour) {
            byte = static_cast<std::uint8_t>(Int(0, 255));
        }
    }
    fill.density = Real(0.0, 1.0);
    item.fillKind = static_cast<ItemFillKind>(Int(0, 3));
    // The intra-space fields are set only for IntraSpace, and ExpectSamePointBody compares them
    // only in that case.
    if (item.fillKind == ItemFillKind::IntraSpace) {
        item.intraFlag0 = Flag();
        item.intraFlag1 = Flag();
        item.intraFlag2 = Flag();
        item.intraReference = static_cast<IntraSpaceReference>(Int(0, 2));
    }
    // MakeRandomMarker is given three reals in 0 to 1. The marker's common fields are then
    // overwritten, and the comparison checks its shape through GetShapeId.
    item.marker = MakeRandomMarker(Real(0.0, 1.0), Real(0.0, 1.0), Real(0.0, 1.0));
    item.marker->visible = Flag();
    item.marker->size = Real(0.0, 30.0);
    item.marker->fillColour = Int(0, 0xFFFFFF);
    item.marker->outlineColour = Int(0, 0xFFFFFF);
    item.marker->paintMode = static_cast<MarkerPaintMode>(Int(0, 2));
    item.marker->outlineWidth = Sixths(20);
    item.marker->automaticOutlineWidth = Flag();
    item.transmittance = Real(0.0, 1.0);
    FillLabel(item.label);
    // The flag list is resized to 0 to 12 entries before each index up to that count is set.
    const int flags = Int(0, 12);
    item.summaryFlags.Resize(flags);
    for (int i = 0; i < flags; ++i) {
        item.summaryFlags.SetFlag(i, Flag() ? 1 : 0);
    }
    item.dominantWhiteX = Real(0.0, 1.0);
    item.dominantWhiteY = Real(0.0, 1.0);
}

// Must run after FillPointBody, because the point zeroing below reads item.scaleType, which
// FillPointBody draws.
void RandomDiagram::FillMultipoint(Multipoint_PlotData& item)
{
    // Data forms are drawn from 1, so 0 never occurs.
    item.dataForm = static_cast<MultipointDataForm>(Int(1, 5));
    item.addOption = static_cast<MultipointAddOption>(Int(0, 2));
    item.closed = Flag();
    item.curved = Flag();
    item.split = Flag();
    item.interpolation = static_cast<MultipointInterpolation>(Int(0, 3));
    item.xyzStdValApply = static_cast<XyzStdValApply>(Int(0, 3));
    for (std::size_t i = 0; i < 3; ++i) {
        item.defaultPoint.s[i] = Real(-1.0, 1.0);
    }
    // Points as a preparation leaves them: the file keeps no derived working value.
    item.points.resize(static_cast<std::size_t>(Int(0, 12)));
    // preparedCount is taken from StoredCount() only after points has its new size.
    item.preparedCount = item.StoredCount();
    for (MultipointPoint& point : item.points) {
        for (double& value : point.s) {
            value = Real(-100.0, 100.0);
        }
        // For these scale types, the listed slots are zeroed so the points hold the values that
        // the comment above says a preparation leaves. The whole points vector is then compared
        // with ==.
        if (item.scaleType == 3 || item.scaleType == 4 || item.scaleType == 12) {
            point.s[0] = point.s[1] = point.s[2] = 0.0;
        } else if (item.scaleType == 10 || item.scaleType == 11 || item.scaleType == 16) {
            point.s[0] = point.s[1] = point.s[5] = point.s[6] = 0.0;
        }
    }
}

void RandomDiagram::FillNumericForm(NumericLabelForm& item)
{
    item.plot = Flag();
    item.name = Name(10);
    item.mainLineOn = Flag();
    // Values are multiples of 20/1024. A draw of 1 gives 0.01953125, and every 5k/256 has at most
    // eight decimals, which fits within ten.
    item.mainLineWidth = Int(0, 1024) / 1024.0 * 20.0;  // written with ten decimals
    item.mainLineColour = Int(0, 0xFFFFFF);
    item.chromaticityPlanesOnly = Flag();
    item.fontInversion = Flag();
    // Mark and label types go in through the setters, and ExpectSameNumericForm reads them back
    // through the getters.
    item.SetMarkType(Int(0, 2));
    item.SetLabelType(Int(0, 2));
    item.transmittance = Real(0.0, 1.0);
    FillLabel(item.label);
}

std::unique_ptr<ColorPlotData> RandomDiagram::MakeItem(int kind)
{
    // Kinds 0 to 7 each build one item type; 4 and 5 are label forms filled by FillNumericForm
    // instead of FillPointBody. The default builds a bundle for 8 and for any kind outside 0 to 7.
    switch (kind) {
    case 0: {
        auto item = std::make_unique<RGBW_PlotData>();
        FillPointBody(*item);
        FillRgbwValues(*item);
        return item;
    }
    case 1: {
        auto item = std::make_unique<Multipoint_PlotData>();
        FillPointBody(*item);
        FillMultipoint(*item);
        return item;
    }
    case 2: {
        auto item = std::make_unique<Overlap_PlotData>();
        FillPointBody(*item);
        item->baseId = Int(-1, 30);
        item->targetId = Int(-1, 30);
        item->targetFill = Flag();
        return item;
    }
    case 3: {
        auto item = std::make_unique<Difference_PlotData>();
        FillPointBody(*item);
        item->referenceId = Int(-1, 30);
        item->sampleId = Int(-1, 30);
        item->oneItem = Flag();
        item->referenceFirst = Flag();
        // Zero to six equations are made, each with its kind cast from 0 to 4 and every p value in
        // 0 to 3.
        item->equations.resize(static_cast<std::size_t>(Int(0, 6)));
        for (ColorDiffEquation& equation : item->equations) {
            equation.kind = static_cast<ColorDiffKind>(Int(0, 4));
            equation.enabled = Flag();
            for (double& p : equation.p) {
                p = Real(0.0, 3.0);
            }
            equation.chromaFlag = Flag();
        }
        return item;
    }
    case 4: {
        auto item = std::make_unique<SglWave_PlotForm>();
        FillNumericForm(*item);
        item->markSize = Sixths(10);
        item->automaticList = Flag();
        // SetCount comes before Allocate. The loop stops at marks.size() but also writes steps[i],
        // so it relies on Allocate sizing both lists from the count; each mark is 360 plus
        // Sixths(470).
        item->wavelengths.SetCount(Int(0, 30));
        item->wavelengths.Allocate();
        for (std::size_t i = 0; i < item->wavelengths.marks.size(); ++i) {
            item->wavelengths.marks[i] = 360.0 + Sixths(470);
            item->wavelengths.steps[i] = Sixths(20);
        }
        return item;
    }
    case 5: {
        auto item = std::make_unique<BBLocus_PlotForm>();
        FillNumericForm(*item);
        item->gridOn = Flag();
        item->ownList = Flag();
        item->duvStart = Real(-0.05, 0.0);
        item->duvStep = Real(0.001, 0.02);
        item->duvCount = Int(0, 10);
        item->duvSubdivisions = Int(1, 5);
        item->reservedFlag = Flag();
        for (double& value : item->reservedValues) {
            // The reserved values span -1e5 to 1e5.
            value = Real(-1.0e5, 1.0e5);
        }
        item->SetNumberLabels(Int(0, 2));
        for (gLineProp* line :
             {&item->majorIsotemperature, &item->minorIsotemperature, &item->majorDuv, &item->minorDuv}) {
            FillLine(*line);
        }
        item->temperatures.SetCount(Int(0, 30));
        item->temperatures.Allocate();
        for (std::size_t i = 0; i < item->temperatures.marks.size(); ++i) {
            item->temperatures.marks[i] = Real(1000.0, 25000.0);
            item->temperatures.steps[i] = Real(1.0, 1000.0);
        }
        return item;
    }
    case 6: {
        auto item = std::make_unique<RGBW_ExtendData>();
        FillPointBody(*item);
        item->sourceId = Int(-1, 30);
        item->adaptationOn = Flag();
        item->whiteFromSource = Flag();
        item->whiteForm = Flag() ? WhiteForm::Tristimulus : WhiteForm::Chromaticity;
        for (std::size_t i = 0; i < 3; ++i) {
            item->sourceWhite[i] = Real(0.0, 100.0);
            item->targetWhite[i] = Real(0.0, 100.0);
        }
        item->blackCorrectionOn = Flag();
        item->blackMode = Int(0, 3);
        item->blackValueForm = Flag() ? BlackValueForm::BLACK_VAL_RGB : BlackValueForm::BLACK_VAL_XYZ;
        item->blackXyz = {Real(0.0, 5.0), Real(0.0, 5.0), Real(0.0, 5.0)};
        item->blackRgb = {Real(0.0, 5.0), Real(0.0, 5.0), Real(0.0, 5.0)};
        item->labPlot = Flag();
        return item;
    }
    case 7: {
        auto item = std::make_unique<Multi_ExtendData>();
        FillPointBody(*item);
        item->sourceId = Int(-1, 30);
        item->whiteForm = Flag() ? WhiteForm::Tristimulus : WhiteForm::Chromaticity;
        for (std::size_t i = 0; i < 3; ++i) {
            item->sourceWhite[i] = Real(0.0, 100.0);
            item->targetWhite[i] = Real(0.0, 100.0);
        }
        return item;
    }
    default: {
        auto item = std::make_unique<MultipointBundle>();
        FillPointBody(*item);
        item->memberLegend = Flag();
        item->memberNameAsLegend = Flag();
        item->active = Flag();
        item->hideMembers = Flag();
        item->closed = Flag();
        item->curved = Flag();
        item->split = Flag();
        // Zero to ten member ids are drawn from 1 to 9999. Ids can repeat and need not match any
        // item in the figure.
        item->memberIds.resize(static_cast<std::size_t>(Int(0, 10)));
        for (int& id : item->memberIds) {
            id = Int(1, 9999);
        }
        return item;
    }
    }
}

// Writes the figure's text form into a fresh string, passing nullptr as WriteText's second
// argument, and returns the string.
std::string FileText(const ChromaticityFigure& diagram)
{
    std::string text;
    diagram.WriteText(text, nullptr);
    return text;
}

// --- Comparison ---------------------------------------------------------------------------------------

namespace {

// Compares every field that FillRelative draws, including gainMethod, which for items
// FillPointBody keeps at its constructed value.
void ExpectSameRelative(const RelativeSystemBase& a, const RelativeSystemBase& b)
{
    EXPECT_EQ(a.labBaseKind, b.labBaseKind);
    EXPECT_EQ(a.whiteX, b.whiteX);
    EXPECT_EQ(a.whiteY, b.whiteY);
    EXPECT_EQ(a.whiteZ, b.whiteZ);
    EXPECT_EQ(a.baseItem, b.baseItem);
    EXPECT_EQ(a.fixedLightness, b.fixedLightness);
    EXPECT_EQ(a.gainMethod, b.gainMethod);
    EXPECT_EQ(a.applyRgb, b.applyRgb);
    EXPECT_EQ(a.equationA0, b.equationA0);
    EXPECT_EQ(a.equationB0, b.equationB0);
    EXPECT_EQ(a.cAA, b.cAA);
    EXPECT_EQ(a.cAB, b.cAB);
    EXPECT_EQ(a.cBB, b.cBB);
    EXPECT_EQ(a.cA, b.cA);
    EXPECT_EQ(a.cB, b.cB);
    EXPECT_EQ(a.c0, b.c0);
    EXPECT_EQ(a.keepEquation, b.keepEquation);
    EXPECT_EQ(a.equationNumber, b.equationNumber);
    EXPECT_EQ(a.hsvBaseKind, b.hsvBaseKind);
    EXPECT_EQ(a.primaries, b.primaries);
    EXPECT_EQ(a.hsvBaseItem, b.hsvBaseItem);
    EXPECT_EQ(a.hsvValue, b.hsvValue);
    EXPECT_EQ(a.hsvTransferForm, b.hsvTransferForm);
    EXPECT_EQ(a.gamma, b.gamma);
    EXPECT_EQ(a.rgbLevelMax, b.rgbLevelMax);
    EXPECT_EQ(a.wavelengthPairs, b.wavelengthPairs);
    EXPECT_EQ(a.spectrumItem, b.spectrumItem);
    EXPECT_EQ(a.startWavelength, b.startWavelength);
    EXPECT_EQ(a.wavelengthStep, b.wavelengthStep);
    EXPECT_EQ(a.sampleCount, b.sampleCount);
    EXPECT_EQ(a.intensityScale, b.intensityScale);
}

void ExpectSameBackground(const ChromaDiagramProperty& a, const ChromaDiagramProperty& b)
{
    EXPECT_EQ(a.paint, b.paint);
    EXPECT_EQ(a.gridPosition, b.gridPosition);
    EXPECT_EQ(a.gridTransparency, b.gridTransparency);
    EXPECT_EQ(a.transmittance, b.transmittance);
    EXPECT_EQ(a.gridVisibility, b.gridVisibility);
    EXPECT_EQ(a.centreWhity, b.centreWhity);
    EXPECT_EQ(a.cielabClip, b.cielabClip);
    EXPECT_EQ(a.observerField, b.observerField);
    EXPECT_EQ(a.paintWhiteX, b.paintWhiteX);
    EXPECT_EQ(a.paintWhiteY, b.paintWhiteY);
}

void ExpectSameTriple(const ColorTriple& a, const ColorTriple& b)
{
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    EXPECT_EQ(a.third, b.third);
}

// Name, scale type, white sum and reference id are always compared. After that, only the array the
// scale type uses is checked: pairs as a whole for a chromaticity plane, otherwise each of the
// kPointCount triples.
void ExpectSameRgbwValues(const RGBW_PlotData& a, const RGBW_PlotData& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.scaleType, b.scaleType);
    EXPECT_EQ(a.whiteSum, b.whiteSum);
    EXPECT_EQ(a.referenceId, b.referenceId);
    if (IsChromaticityPlane(a.scaleType)) {
        EXPECT_EQ(a.pairs, b.pairs);
        return;
    }
    for (std::size_t i = 0; i < RGBW_PlotData::kPointCount; ++i) {
        ExpectSameTriple(a.triples[i], b.triples[i]);
    }
}

void ExpectSameArea(const PlotScaleAndArea& a, const PlotScaleAndArea& b)
{
    EXPECT_EQ(a.scaleType, b.scaleType);
    ExpectSameBackground(a.background, b.background);
    EXPECT_EQ(a.polarPlot, b.polarPlot);
    EXPECT_EQ(a.yAxisNameRotated, b.yAxisNameRotated);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.xMin, b.xMin);
    EXPECT_EQ(a.yMin, b.yMin);
    EXPECT_EQ(a.xMax, b.xMax);
    EXPECT_EQ(a.yMax, b.yMax);
    EXPECT_EQ(a.sizeFactor2, b.sizeFactor2);
    EXPECT_EQ(a.gridLink, b.gridLink);
    // The grids, extraSpace and the arrays below are compared whole with the types' own ==.
    EXPECT_EQ(a.xGrid, b.xGrid);
    EXPECT_EQ(a.yGrid, b.yGrid);
    EXPECT_EQ(a.sizeFactor1, b.sizeFactor1);
    EXPECT_EQ(a.linePattern, b.linePattern);
    EXPECT_EQ(a.sizeFactor3, b.sizeFactor3);
    EXPECT_EQ(a.extraSpace, b.extraSpace);
    EXPECT_EQ(a.referenceSize, b.referenceSize);
    EXPECT_EQ(a.commentMode, b.commentMode);
    EXPECT_EQ(a.reserve, b.reserve);
    ExpectSameRelative(a.relativeBase, b.relativeBase);
    ExpectSameRgbwValues(a.RenderSpace(), b.RenderSpace());
}

void ExpectSameStyle(const GraphViewProperty& a, const GraphViewProperty& b)
{
    EXPECT_EQ(a.framePlot, b.framePlot);
    EXPECT_EQ(a.originAxesPlot, b.originAxesPlot);
    EXPECT_EQ(a.clipLevel, b.clipLevel);
    EXPECT_EQ(a.fringeMarginPlot, b.fringeMarginPlot);
    EXPECT_EQ(a.legendFringe, b.legendFringe);
    EXPECT_EQ(a.legendLineOverMark, b.legendLineOverMark);
    EXPECT_EQ(a.legendReverseOrder, b.legendReverseOrder);
    EXPECT_EQ(a.legendBackgroundAsGraph, b.legendBackgroundAsGraph);
    EXPECT_EQ(a.legendSpacing, b.legendSpacing);
    EXPECT_EQ(a.legendItemHeight, b.legendItemHeight);
    EXPECT_EQ(a.legendSymbolWidth, b.legendSymbolWidth);
    EXPECT_EQ(a.spaceLeft, b.spaceLeft);
    EXPECT_EQ(a.spaceRight, b.spaceRight);
    EXPECT_EQ(a.spaceBottom, b.spaceBottom);
    EXPECT_EQ(a.spaceTop, b.spaceTop);
    EXPECT_EQ(a.axisWidth, b.axisWidth);
    EXPECT_EQ(a.xAxisNumberSize, b.xAxisNumberSize);
    EXPECT_EQ(a.xAxisLabelSize, b.xAxisLabelSize);
    EXPECT_EQ(a.yAxisNumberSize, b.yAxisNumberSize);
    EXPECT_EQ(a.yAxisLabelSize, b.yAxisLabelSize);
    EXPECT_EQ(a.legendTextSize, b.legendTextSize);
    EXPECT_EQ(a.notesSize, b.notesSize);
    EXPECT_EQ(a.mainGridWidth, b.mainGridWidth);
    EXPECT_EQ(a.subGridWidth, b.subGridWidth);
    EXPECT_EQ(a.frameWidth, b.frameWidth);
    EXPECT_EQ(a.fringeWidth, b.fringeWidth);
    EXPECT_EQ(a.legendBackgroundColour, b.legendBackgroundColour);
    EXPECT_EQ(a.graphAreaColour, b.graphAreaColour);
    EXPECT_EQ(a.outsideColour, b.outsideColour);
    EXPECT_EQ(a.axisColour, b.axisColour);
    EXPECT_EQ(a.xAxisTextColour, b.xAxisTextColour);
    EXPECT_EQ(a.yAxisTextColour, b.yAxisTextColour);
    EXPECT_EQ(a.legendTextColour, b.legendTextColour);
    EXPECT_EQ(a.notesColour, b.notesColour);
    EXPECT_EQ(a.mainGridColour, b.mainGridColour);
    EXPECT_EQ(a.subGridColour, b.subGridColour);
    EXPECT_EQ(a.frameColour, b.frameColour);
    EXPECT_EQ(a.fringeColour, b.fringeColour);
    EXPECT_EQ(a.mainGridStyle, b.mainGridStyle);
    EXPECT_EQ(a.subGridStyle, b.subGridStyle);
    EXPECT_EQ(a.shadow, b.shadow);
}

void ExpectSameLabel(const PlotPointString& a, const PlotPointString& b)
{
    EXPECT_EQ(a.plot, b.plot);
    EXPECT_EQ(a.form, b.form);
    EXPECT_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.fontColour, b.fontColour);
    EXPECT_EQ(a.borderWidth, b.borderWidth);
    EXPECT_EQ(a.angle, b.angle);
    EXPECT_EQ(a.automaticDirection, b.automaticDirection);
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.distanceFlag, b.distanceFlag);
    EXPECT_EQ(a.inverted, b.inverted);
    EXPECT_EQ(a.textSource, b.textSource);
    // indexStart is compared only for DataIndex labels, even though FillLabel draws it for every
    // source.
    if (a.textSource == LabelTextSource::DataIndex) {
        EXPECT_EQ(a.indexStart, b.indexStart);
    }
    EXPECT_EQ(a.numberStyle, b.numberStyle);
    EXPECT_EQ(a.fixedDigits, b.fixedDigits);
    EXPECT_EQ(a.digits, b.digits);
    EXPECT_EQ(a.leadLine, b.leadLine);
    EXPECT_EQ(a.box, b.box);
    EXPECT_EQ(a.boxFilled, b.boxFilled);
    EXPECT_EQ(a.leadWidth, b.leadWidth);
    EXPECT_EQ(a.leadColour, b.leadColour);
    EXPECT_EQ(a.dot, b.dot);
    EXPECT_EQ(a.dotSize, b.dotSize);
    EXPECT_EQ(a.sameColour, b.sameColour);
}

void ExpectSameLine(const gLineProp& a, const gLineProp& b)
{
    EXPECT_EQ(a.visible, b.visible);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.style, b.style);
    EXPECT_EQ(a.spare, b.spare);
}

// The count is checked as well as both lists.
void ExpectSameList(const NonlinearGridPoint& a, const NonlinearGridPoint& b)
{
    EXPECT_EQ(a.Count(), b.Count());
    EXPECT_EQ(a.marks, b.marks);
    EXPECT_EQ(a.steps, b.steps);
}

// name and plot are left to ExpectSameItem, which compares them for every item. marker is
// dereferenced on both sides, so both items must have one.
void ExpectSamePointBody(const PointChromaData& a, const PointChromaData& b)
{
    EXPECT_EQ(a.scaleType, b.scaleType);
    EXPECT_EQ(a.scaleOption, b.scaleOption);
    ExpectSameRelative(a.relativeBase, b.relativeBase);
    EXPECT_EQ(a.legend, b.legend);
    EXPECT_EQ(a.nameAsLegend, b.nameAsLegend);
    EXPECT_EQ(a.legendText, b.legendText);
    EXPECT_EQ(a.digitsValue, b.digitsValue);
    EXPECT_EQ(a.lineShown, b.lineShown);
    EXPECT_EQ(a.lineWidth, b.lineWidth);
    EXPECT_EQ(a.lineColour, b.lineColour);
    EXPECT_EQ(a.lineColourFromMarker, b.lineColourFromMarker);
    EXPECT_EQ(a.lineOverlay, b.lineOverlay);
    EXPECT_EQ(a.lineStyle, b.lineStyle);
    EXPECT_EQ(a.shadow1, b.shadow1);
    EXPECT_EQ(a.shadow2, b.shadow2);
    EXPECT_EQ(a.areaPainted, b.areaPainted);
    const VisibleColorBackProperty& x = a.fillSettings;
    const VisibleColorBackProperty& y = b.fillSettings;
    EXPECT_EQ(x.transmittance, y.transmittance);
    EXPECT_EQ(x.areaColour, y.areaColour);
    EXPECT_EQ(x.centreWhity, y.centreWhity);
    EXPECT_EQ(x.mixRatio, y.mixRatio);
    EXPECT_EQ(x.paintGain, y.paintGain);
    EXPECT_EQ(x.paintGainMinimum, y.paintGainMinimum);
    EXPECT_EQ(x.paintGainMaximum, y.paintGainMaximum);
    EXPECT_EQ(x.centreMonoColour, y.centreMonoColour);
    EXPECT_EQ(x.cielabClip, y.cielabClip);
    EXPECT_EQ(x.shadeColours, y.shadeColours);
    EXPECT_EQ(x.density, y.density);
    EXPECT_EQ(a.fillKind, b.fillKind);
    if (a.fillKind == ItemFillKind::IntraSpace) {
        EXPECT_EQ(a.intraFlag0, b.intraFlag0);
        EXPECT_EQ(a.intraFlag1, b.intraFlag1);
        EXPECT_EQ(a.intraFlag2, b.intraFlag2);
        EXPECT_EQ(a.intraReference, b.intraReference);
    }
    EXPECT_EQ(a.marker->GetShapeId(), b.marker->GetShapeId());
    EXPECT_EQ(a.marker->visible, b.marker->visible);
    EXPECT_EQ(a.marker->size, b.marker->size);
    EXPECT_EQ(a.marker->fillColour, b.marker->fillColour);
    EXPECT_EQ(a.marker->outlineColour, b.marker->outlineColour);
    EXPECT_EQ(a.marker->paintMode, b.marker->paintMode);
    EXPECT_EQ(a.marker->outlineWidth, b.marker->outlineWidth);
    EXPECT_EQ(a.marker->automaticOutlineWidth, b.marker->automaticOutlineWidth);
    EXPECT_EQ(a.transmittance, b.transmittance);
    ExpectSameLabel(a.label, b.label);
    // ASSERT_EQ returns from this helper on a count mismatch, so the loop never indexes past the
    // shorter flag list.
    ASSERT_EQ(a.summaryFlags.Count(), b.summaryFlags.Count());
    for (int i = 0; i < a.summaryFlags.Count(); ++i) {
        EXPECT_EQ(a.summaryFlags.IsSelected(i), b.summaryFlags.IsSelected(i));
    }
    EXPECT_EQ(a.dominantWhiteX, b.dominantWhiteX);
    EXPECT_EQ(a.dominantWhiteY, b.dominantWhiteY);
}

void ExpectSameMultipoint(const Multipoint_PlotData& a, const Multipoint_PlotData& b)
{
    EXPECT_EQ(a.dataForm, b.dataForm);
    EXPECT_EQ(a.addOption, b.addOption);
    EXPECT_EQ(a.closed, b.closed);
    EXPECT_EQ(a.curved, b.curved);
    EXPECT_EQ(a.split, b.split);
    EXPECT_EQ(a.interpolation, b.interpolation);
    EXPECT_EQ(a.xyzStdValApply, b.xyzStdValApply);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(a.defaultPoint.s[i], b.defaultPoint.s[i]);
    }
    // The points are compared as whole vectors; the derived slots zeroed in FillMultipoint take
    // part in this comparison.
    EXPECT_EQ(a.points, b.points);
}

// plot and name are not compared here because ExpectSameItem covers them for every item.
void ExpectSameNumericForm(const NumericLabelForm& a, const NumericLabelForm& b)
{
    EXPECT_EQ(a.mainLineOn, b.mainLineOn);
    EXPECT_EQ(a.mainLineWidth, b.mainLineWidth);
    EXPECT_EQ(a.mainLineColour, b.mainLineColour);
    EXPECT_EQ(a.chromaticityPlanesOnly, b.chromaticityPlanesOnly);
    EXPECT_EQ(a.fontInversion, b.fontInversion);
    EXPECT_EQ(a.GetMarkType(), b.GetMarkType());
    EXPECT_EQ(a.GetLabelType(), b.GetLabelType());
    EXPECT_EQ(a.transmittance, b.transmittance);
    ExpectSameLabel(a.label, b.label);
}

// Compares the fields every item shares, then the point body for any PointChromaData. After that,
// exactly one branch of the else-if chain runs for the concrete type, or none if no cast succeeds.
void ExpectSameItem(const ColorPlotData& x, const ColorPlotData& y)
{
    // ASSERT_EQ stops at differing kinds before the reference dynamic_casts of y, which throw
    // std::bad_cast when y is not of the cast type.
    ASSERT_EQ(x.GetKind(), y.GetKind());
    EXPECT_EQ(x.staticId, y.staticId);
    EXPECT_EQ(x.orderIndex, y.orderIndex);
    EXPECT_EQ(x.plot, y.plot);
    EXPECT_EQ(x.name, y.name);
    if (const auto* a = dynamic_cast<const PointChromaData*>(&x)) {
        ExpectSamePointBody(*a, dynamic_cast<const PointChromaData&>(y));
    }
    // The chain stops at the first cast that succeeds, so order matters. RGBW_ExtendData is tried
    // before RGBW_PlotData and MultipointBundle before Multipoint_PlotData, and an object matching
    // both casts is checked only by the earlier branch.
    if (const auto* a = dynamic_cast<const RGBW_ExtendData*>(&x)) {
        const auto& b = dynamic_cast<const RGBW_ExtendData&>(y);
        EXPECT_EQ(a->sourceId, b.sourceId);
        EXPECT_EQ(a->adaptationOn, b.adaptationOn);
        EXPECT_EQ(a->whiteFromSource, b.whiteFromSource);
        EXPECT_EQ(a->whiteForm, b.whiteForm);
        EXPECT_EQ(a->sourceWhite, b.sourceWhite);
        EXPECT_EQ(a->targetWhite, b.targetWhite);
        EXPECT_EQ(a->blackCorrectionOn, b.blackCorrectionOn);
        EXPECT_EQ(a->blackMode, b.blackMode);
        EXPECT_EQ(a->blackValueForm, b.blackValueForm);
        ExpectSameTriple(a->blackXyz, b.blackXyz);
        ExpectSameTriple(a->blackRgb, b.blackRgb);
        EXPECT_EQ(a->labPlot, b.labPlot);
    } else if (const auto* a = dynamic_cast<const RGBW_PlotData*>(&x)) {
        ExpectSameRgbwValues(*a, dynamic_cast<const RGBW_PlotData&>(y));
    } else if (const auto* a = dynamic_cast<const Overlap_PlotData*>(&x)) {
        const auto& b = dynamic_cast<const Overlap_PlotData&>(y);
        EXPECT_EQ(a->baseId, b.baseId);
        EXPECT_EQ(a->targetId, b.targetId);
        EXPECT_EQ(a->targetFill, b.targetFill);
    } else if (const auto* a = dynamic_cast<const Difference_PlotData*>(&x)) {
        const auto& b = dynamic_cast<const Difference_PlotData&>(y);
        EXPECT_EQ(a->referenceId, b.referenceId);
        EXPECT_EQ(a->sampleId, b.sampleId);
        EXPECT_EQ(a->oneItem, b.oneItem);
        EXPECT_EQ(a->referenceFirst, b.referenceFirst);
        EXPECT_EQ(a->equations, b.equations);
    } else if (const auto* a = dynamic_cast<const Multi_ExtendData*>(&x)) {
        const auto& b = dynamic_cast<const Multi_ExtendData&>(y);
        EXPECT_EQ(a->sourceId, b.sourceId);
        EXPECT_EQ(a->whiteForm, b.whiteForm);
        EXPECT_EQ(a->sourceWhite, b.sourceWhite);
        EXPECT_EQ(a->targetWhite, b.targetWhite);
    } else if (const auto* a = dynamic_cast<const MultipointBundle*>(&x)) {
        const auto& b = dynamic_cast<const MultipointBundle&>(y);
        EXPECT_EQ(a->memberLegend, b.memberLegend);
        EXPECT_EQ(a->memberNameAsLegend, b.memberNameAsLegend);
        EXPECT_EQ(a->active, b.active);
        EXPECT_EQ(a->hideMembers, b.hideMembers);
        EXPECT_EQ(a->closed, b.closed);
        EXPECT_EQ(a->curved, b.curved);
        EXPECT_EQ(a->split, b.split);
        EXPECT_EQ(a->memberIds, b.memberIds);
    } else if (const auto* a = dynamic_cast<const Multipoint_PlotData*>(&x)) {
        ExpectSameMultipoint(*a, dynamic_cast<const Multipoint_PlotData&>(y));
    } else if (const auto* a = dynamic_cast<const SglWave_PlotForm*>(&x)) {
        const auto& b = dynamic_cast<const SglWave_PlotForm&>(y);
        ExpectSameNumericForm(*a, b);
        EXPECT_EQ(a->markSize, b.markSize);
        EXPECT_EQ(a->automaticList, b.automaticList);
        ExpectSameList(a->wavelengths, b.wavelengths);
    } else if (const auto* a = dynamic_cast<const BBLocus_PlotForm*>(&x)) {
        const auto& b = dynamic_cast<const BBLocus_PlotForm&>(y);
        ExpectSameNumericForm(*a, b);
        EXPECT_EQ(a->gridOn, b.gridOn);
        EXPECT_EQ(a->ownList, b.ownList);
        EXPECT_EQ(a->duvStart, b.duvStart);
        EXPECT_EQ(a->duvStep, b.duvStep);
        EXPECT_EQ(a->duvCount, b.duvCount);
        EXPECT_EQ(a->duvSubdivisions, b.duvSubdivisions);
        EXPECT_EQ(a->reservedFlag, b.reservedFlag);
        EXPECT_EQ(a->reservedValues, b.reservedValues);
        EXPECT_EQ(a->GetNumberLabels(), b.GetNumberLabels());
        ExpectSameLine(a->majorIsotemperature, b.majorIsotemperature);
        ExpectSameLine(a->minorIsotemperature, b.minorIsotemperature);
        ExpectSameLine(a->majorDuv, b.majorDuv);
        ExpectSameLine(a->minorDuv, b.minorDuv);
        ExpectSameList(a->temperatures, b.temperatures);
    }
}

}  // namespace

// Compares the figure-wide fields, style and current area first, then areas and items. The area
// count and item count are asserted, so a mismatch ends the comparison at that point.
void ExpectSameDiagram(const ChromaticityFigure& a, const ChromaticityFigure& b)
{
    EXPECT_EQ(a.mainGrid, b.mainGrid);
    EXPECT_EQ(a.subGrid, b.subGrid);
    EXPECT_EQ(a.elementSize, b.elementSize);
    EXPECT_EQ(a.fineGridStep, b.fineGridStep);
    EXPECT_EQ(a.defaultLuminance, b.defaultLuminance);
    EXPECT_EQ(a.fontStyle.faceName, b.fontStyle.faceName);
    EXPECT_EQ(a.fontStyle.bold, b.fontStyle.bold);
    EXPECT_EQ(a.fontStyle.italic, b.fontStyle.italic);
    EXPECT_EQ(a.fontStyle.sizeRatio, b.fontStyle.sizeRatio);
    ExpectSameStyle(a.style, b.style);
    EXPECT_EQ(a.currentArea, b.currentArea);
    ASSERT_EQ(a.AreaCount(), b.AreaCount());
    // All areas except the last three are compared in full. This assumes at least three areas,
    // with the default areas from Fill at the end.
    for (int i = 0; i < a.AreaCount() - 3; ++i) {
        ExpectSameArea(a.areas[static_cast<std::size_t>(i)], b.areas[static_cast<std::size_t>(i)]);
    }
    // The default areas come back with the background of the last one.
    for (auto area = b.areas.end() - 3; area != b.areas.end(); ++area) {
        // Each of b's last three areas is checked against the background of a's last area, the
        // only default background that Fill randomised.
        ExpectSameBackground(area->background, a.areas.back().background);
    }
    ASSERT_EQ(a.items.size(), b.items.size());
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        // SCOPED_TRACE attaches the item index to any failure reported inside ExpectSameItem.
        SCOPED_TRACE("item " + std::to_string(i));
        ExpectSameItem(*a.items[i], *b.items[i]);
    }
}

}  // namespace Brisol
