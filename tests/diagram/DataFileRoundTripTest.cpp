// Random diagrams saved, loaded and saved again: the two files are byte-identical and the loaded
// diagram equals the saved one in everything the file keeps.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

#include "items/BBLocus_PlotForm.h"
#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "items/SglWave_PlotForm.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

class RandomDiagram {
public:
    explicit RandomDiagram(unsigned seed) : engine_(seed) {}

    void Fill(ChromaticityFigure& diagram)
    {
        diagram.mainGrid = Flag();
        diagram.subGrid = Flag();
        diagram.elementSize = Int(0, 3);
        diagram.fineGridStep = Flag() ? 0.02 : Real(0.001, 1.0);
        diagram.defaultLuminance = Flag() ? 100.0 : Real(0.0, 1000.0);
        diagram.fontStyle.faceName = "F" + Name(40);
        diagram.fontStyle.bold = Flag();
        diagram.fontStyle.italic = Flag();
        diagram.fontStyle.sizeRatio = Real(0.1, 4.0);
        GraphViewProperty& style = diagram.style;
        // The style block keeps these with a few decimals.
        style.spaceLeft = Int(0, 12) / 4.0;
        style.spaceRight = Int(0, 12) / 4.0;
        style.spaceTop = Int(0, 12) / 4.0;
        style.spaceBottom = Int(0, 12) / 4.0;
        style.frameWidth = Int(0, 40) / 2.0;
        style.mainGridColour = Int(0, 0xFFFFFF);
        style.clipLevel = Int(0, 3);
        diagram.SetDefaultAreaGrid(diagram.mainGrid, diagram.subGrid, 2, diagram.elementSize);
        FillBackground(diagram.areas.back().background);
        const int userAreas = Int(0, 4);
        for (int i = 0; i < userAreas; ++i) {
            diagram.InsertGraphArea();
            FillArea(diagram.areas.front());
        }
        diagram.currentArea = Int(0, diagram.AreaCount() - 1);
        const int items = Int(0, 5);
        for (int i = 0; i < items; ++i) {
            auto item = std::make_unique<RGBW_PlotData>();
            FillItem(*item);
            ASSERT_TRUE(diagram.AppendItem(std::move(item), true));
        }
        // The loci with their defaults, in front of or behind the RGBW items.
        if (Flag()) {
            ASSERT_TRUE(diagram.InsertItem(std::make_unique<SglWave_PlotForm>(), Int(0, items)));
        }
        if (Flag()) {
            ASSERT_TRUE(diagram.InsertItem(std::make_unique<BBLocus_PlotForm>(), Int(0, items)));
        }
        // Every other kind with its defaults.
        std::unique_ptr<ColorPlotData> others[] = {
            std::make_unique<Multipoint_PlotData>(), std::make_unique<Overlap_PlotData>(),
            std::make_unique<Difference_PlotData>(), std::make_unique<RGBW_ExtendData>(),
            std::make_unique<Multi_ExtendData>(),    std::make_unique<MultipointBundle>()};
        for (auto& other : others) {
            if (Flag()) {
                ASSERT_TRUE(diagram.AppendItem(std::move(other), true));
            }
        }
    }

private:
    bool Flag() { return Int(0, 1) == 1; }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }

    // Names with the characters that once broke a file: quotes, backslashes, comment starts,
    // separators and multi-byte text.
    std::string Name(int maxPieces)
    {
        static const char* const kPieces[] = {"a", "Z", " ", "\"", "\\", "#", "/*", "*/", "\t", ",", "?",
                                              "é", "日本", "END_AREA", "GSCALE", "\\q", "1.5"};
        std::string name;
        const int pieces = Int(0, maxPieces);
        for (int i = 0; i < pieces; ++i) {
            name += kPieces[Int(0, static_cast<int>(std::size(kPieces)) - 1)];
        }
        return name;
    }

    void FillBackground(ChromaDiagramProperty& background)
    {
        background.paint = Flag();
        background.gridPosition = static_cast<GridPosition>(Int(0, 2));
        background.gridTransparency = Real(0.0, 1.0);
        background.transmittance = Real(0.0, 1.0);
        background.gridVisibility = Int(0, 100);
        background.centreWhity = Flag();
        background.cielabClip = Flag();
        background.observerField = Flag() ? 2 : 10;
        background.paintWhiteX = Real(0.2, 0.4);
        background.paintWhiteY = Real(0.2, 0.4);
    }

    void FillRelative(RelativeSystemBase& base)
    {
        static const int kGainMethods[] = {0, 1, 2, 3, 4, 5, 8};
        base.labBaseKind = Int(0, 3);
        base.whiteX = Real(0.0, 2.0);
        base.whiteY = Real(0.0, 2.0);
        base.whiteZ = Real(0.0, 2.0);
        base.baseItem = Int(-1, 20);
        base.fixedLightness = Real(0.0, 100.0);
        base.gainMethod = kGainMethods[Int(0, 6)];
        base.applyRgb = Flag();
        for (double* value : {&base.equationA0, &base.equationB0, &base.cAA, &base.cAB, &base.cBB, &base.cA, &base.cB,
                              &base.c0}) {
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
        base.rgbLevelMax = {Real(1.0, 65535.0), Real(1.0, 65535.0), Real(1.0, 65535.0)};
        base.wavelengthPairs = Flag();
        base.spectrumItem = Int(-1, 20);
        base.startWavelength = Real(300.0, 500.0);
        base.wavelengthStep = Real(0.1, 10.0);
        base.sampleCount = Int(1, 1000);
        base.intensityScale = Real(0.0, 10.0);
    }

    void FillRgbw(RGBW_PlotData& item)
    {
        static const ScaleType kTypes[] = {kScaleXy, kScaleUv, kScaleUvPrime, kScaleXyz, kScaleLab, kScaleLch};
        item.name = Name(12);
        item.scaleType = kTypes[Int(0, 5)];
        // The block holds the pairs of two-dimensional inputs and the triples of the others.
        item.pairs = {};
        item.triples = {};
        for (std::size_t i = 0; i < RGBW_PlotData::kPointCount; ++i) {
            if (!Flag()) {
                continue;
            }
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

    void FillArea(PlotScaleAndArea& area)
    {
        static const ScaleType kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 23};
        area.scaleType = kTypes[Int(0, static_cast<int>(std::size(kTypes)) - 1)];
        FillBackground(area.background);
        area.polarPlot = Flag();
        area.yAxisNameRotated = Flag();
        area.name = Name(30);
        area.xMin = Real(-1.0, 0.0);
        area.yMin = Real(-1.0, 0.0);
        area.xMax = Real(0.0, 100.0);
        area.yMax = Real(0.0, 100.0);
        area.sizeFactor2 = Real(0.1, 3.0);
        area.gridLink = Flag();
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
        area.linePattern = Int(1, 30) / 10.0;  // written with six significant digits
        area.sizeFactor3 = Real(0.1, 3.0);
        for (double& space : area.extraSpace) {
            space = Real(0.0, 3.0);
        }
        area.referenceSize = Int(100, 2000);
        area.commentMode = Int(0, 3);
        area.reserve = Int(-5, 5);
        FillRelative(area.relativeBase);
        FillRgbw(area.RenderSpace());
        area.RenderSpace().name = Name(20);
    }

    void FillItem(RGBW_PlotData& item)
    {
        FillRgbw(item);
        item.plot = Flag();
        FillRelative(item.relativeBase);
        item.legend = Flag();
        item.legendText = Name(10);
        item.lineWidth = Real(0.0, 20.0);
        item.lineColour = Int(0, 0xFFFFFF);
        item.lineShown = Flag();
    }

    std::mt19937 engine_;
};

std::string Save(const ChromaticityFigure& diagram, const std::string& path)
{
    EXPECT_TRUE(diagram.SaveText(path, "Velkora Version 1.000", false));
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void ExpectSameRelative(const RelativeSystemBase& a, const RelativeSystemBase& b)
{
    EXPECT_EQ(a.labBaseKind, b.labBaseKind);
    EXPECT_EQ(a.whiteX, b.whiteX);
    EXPECT_EQ(a.whiteY, b.whiteY);
    EXPECT_EQ(a.whiteZ, b.whiteZ);
    EXPECT_EQ(a.baseItem, b.baseItem);
    EXPECT_EQ(a.fixedLightness, b.fixedLightness);
    EXPECT_EQ(a.applyRgb, b.applyRgb);
    EXPECT_EQ(a.equationA0, b.equationA0);
    EXPECT_EQ(a.cBB, b.cBB);
    EXPECT_EQ(a.c0, b.c0);
    EXPECT_EQ(a.keepEquation, b.keepEquation);
    EXPECT_EQ(a.equationNumber, b.equationNumber);
    EXPECT_EQ(a.hsvBaseKind, b.hsvBaseKind);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(a.primaries[i], b.primaries[i]);
    }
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

void ExpectSameRgbw(const RGBW_PlotData& a, const RGBW_PlotData& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.scaleType, b.scaleType);
    if (IsChromaticityPlane(a.scaleType)) {
        EXPECT_EQ(a.pairs, b.pairs);
        return;
    }
    for (std::size_t i = 0; i < RGBW_PlotData::kPointCount; ++i) {
        EXPECT_EQ(a.triples[i].first, b.triples[i].first);
        EXPECT_EQ(a.triples[i].second, b.triples[i].second);
        EXPECT_EQ(a.triples[i].third, b.triples[i].third);
    }
    EXPECT_EQ(a.whiteSum, b.whiteSum);
    EXPECT_EQ(a.referenceId, b.referenceId);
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
    ExpectSameRgbw(a.RenderSpace(), b.RenderSpace());
}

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
    EXPECT_EQ(a.style.spaceLeft, b.style.spaceLeft);
    EXPECT_EQ(a.style.spaceBottom, b.style.spaceBottom);
    EXPECT_EQ(a.style.frameWidth, b.style.frameWidth);
    EXPECT_EQ(a.style.mainGridColour, b.style.mainGridColour);
    EXPECT_EQ(a.style.clipLevel, b.style.clipLevel);
    EXPECT_EQ(a.currentArea, b.currentArea);
    ASSERT_EQ(a.AreaCount(), b.AreaCount());
    for (int i = 0; i < a.AreaCount() - 3; ++i) {
        ExpectSameArea(a.areas[static_cast<std::size_t>(i)], b.areas[static_cast<std::size_t>(i)]);
    }
    // The default areas come back with the background of the last one.
    for (auto area = b.areas.end() - 3; area != b.areas.end(); ++area) {
        ExpectSameBackground(area->background, a.areas.back().background);
    }
    ASSERT_EQ(a.items.size(), b.items.size());
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        EXPECT_EQ(a.items[i]->GetKind(), b.items[i]->GetKind());
        EXPECT_EQ(a.items[i]->staticId, b.items[i]->staticId);
        EXPECT_EQ(a.items[i]->name, b.items[i]->name);
        if (a.items[i]->GetKind() != ItemKind::Rgbw) {
            continue;
        }
        const auto& x = static_cast<const RGBW_PlotData&>(*a.items[i]);
        const auto& y = static_cast<const RGBW_PlotData&>(*b.items[i]);
        EXPECT_EQ(y.GetKind(), ItemKind::Rgbw);
        EXPECT_EQ(x.staticId, y.staticId);
        EXPECT_EQ(x.orderIndex, y.orderIndex);
        EXPECT_EQ(x.plot, y.plot);
        ExpectSameRgbw(x, y);
        ExpectSameRelative(x.relativeBase, y.relativeBase);
        EXPECT_EQ(x.legend, y.legend);
        EXPECT_EQ(x.legendText, y.legendText);
        EXPECT_EQ(x.lineWidth, y.lineWidth);
        EXPECT_EQ(x.lineColour, y.lineColour);
        EXPECT_EQ(x.lineShown, y.lineShown);
    }
}

TEST(DataFileRoundTrip, RandomDiagramsReadBackEqualAndWriteTheSameFile)
{
    RecordingPorts ports;
    const std::string stem = testing::TempDir() + "round_trip_" + std::to_string(::getpid());
    const std::string first = stem + "_1.vkd";
    const std::string second = stem + "_2.vkd";
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        ChromaticityFigure saved;
        RandomDiagram(seed).Fill(saved);
        const std::string firstText = Save(saved, first);
        ChromaticityFigure loaded;
        ASSERT_TRUE(loaded.LoadText(first, false));
        EXPECT_EQ(Save(loaded, second), firstText);
        ExpectSameDiagram(saved, loaded);
    }
    EXPECT_TRUE(ports.MessageTexts().empty());
    std::remove(first.c_str());
    std::remove(second.c_str());
}

}  // namespace
}  // namespace Brisol
