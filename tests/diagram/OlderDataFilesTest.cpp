// The hand-written older data files of the data-file fuzzing corpus load, with the values the
// reader's rules for their versions give, and write back a file that loads to the same text.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "fuzz/MemoryFile.h"
#include "items/BBLocus_PlotForm.h"
#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "items/SglWave_PlotForm.h"
#include "model/ChromaticityFigure.h"
#include "model/LineStyle.h"
#include "platform/RecordingPorts.h"
#include "tests/diagram/RandomDiagram.h"

namespace Brisol {
namespace {

// Returns the diagram's first item as `Item`. `items.at(0)` throws on an empty list, and an item
// of another kind throws `runtime_error`, so a check that meets an unexpected file stops with an
// exception instead of reading through a null pointer.
template <typename Item>
const Item& First(const ChromaticityFigure& diagram)
{
    const auto* item = dynamic_cast<const Item*>(diagram.items.at(0).get());
    if (item == nullptr) {
        throw std::runtime_error("the first item is of another kind");
    }
    return *item;
}

// One corpus file: its name under fuzz/corpus/datafile, and the expectations to run on the diagram
// loaded from it.
struct OlderFile {
    const char* name;
    std::function<void(const ChromaticityFigure&)> check;
};

// Each entry checks values that the reader sets by the rules of an older layout, including
// defaults for fields that layout lacks, as the inline comments note.
const OlderFile kOlderFiles[] = {
    {"v2-background",
     [](const ChromaticityFigure& d) {
         const ChromaDiagramProperty& b = d.areas.back().background;
         EXPECT_DOUBLE_EQ(b.gridTransparency, 0.3);
         EXPECT_EQ(b.gridPosition, GridPosition::OnChroma);
         EXPECT_DOUBLE_EQ(b.density, 0.8);
         EXPECT_TRUE(b.cielabClip);
         EXPECT_EQ(b.gridVisibility, 40);
         EXPECT_TRUE(d.fontStyle.bold);
         EXPECT_DOUBLE_EQ(d.fontStyle.sizeRatio, 1.0);
     }},
    {"v4-rgbw",
     [](const ChromaticityFigure& d) {
         const auto& item = First<RGBW_PlotData>(d);
         EXPECT_DOUBLE_EQ(item.pairs[RGBW_PlotData::kWhite].x, 0.3127);
         EXPECT_FALSE(item.whiteSum);
         EXPECT_FALSE(item.labPlot);
         EXPECT_EQ(item.GammaFormValue(), 0);
         EXPECT_EQ(item.referenceId, -1);
     }},
    {"v5-spectrum-locus",
     [](const ChromaticityFigure& d) {
         const auto& item = First<SglWave_PlotForm>(d);
         EXPECT_TRUE(item.label.plot);  // always on before version 6
         EXPECT_EQ(item.wavelengths.Count(), 3);
     }},
    {"v9-multipoint",
     [](const ChromaticityFigure& d) {
         const auto& item = First<Multipoint_PlotData>(d);
         EXPECT_EQ(item.StoredCount(), 3);
         EXPECT_FALSE(item.split);
         EXPECT_EQ(item.interpolation, MultipointInterpolation::Linear);
         EXPECT_EQ(item.addOption, MultipointAddOption::MarkSize);
         EXPECT_DOUBLE_EQ(item.points[2].s[4], 7.0);
     }},
    {"v10-intraspace",
     [](const ChromaticityFigure& d) {
         const auto& item = First<Overlap_PlotData>(d);
         EXPECT_EQ(item.fillKind, ItemFillKind::IntraSpace);
         EXPECT_TRUE(item.intraFlag2);
         EXPECT_TRUE(item.intraFlag0);
         EXPECT_FALSE(item.intraFlag1);
         EXPECT_EQ(item.intraReference, IntraSpaceReference::Item);
         EXPECT_FALSE(item.targetFill);
     }},
    {"v11-properties",
     [](const ChromaticityFigure& d) {
         EXPECT_EQ(d.fontStyle.faceName, "Times New Roman");
         EXPECT_DOUBLE_EQ(d.fontStyle.sizeRatio, 1.0);
         EXPECT_EQ(d.style.clipLevel, 2);
         EXPECT_TRUE(d.style.originAxesPlot);  // always on before version 14
         EXPECT_DOUBLE_EQ(d.style.axisWidth, 4.0);  // 7 scaled by 4/7 before version 13
         ASSERT_EQ(d.AreaCount(), 4);
         const PlotScaleAndArea& area = d.areas[0];
         EXPECT_EQ(area.name, "older area");
         EXPECT_EQ(area.scaleType, 2);
         EXPECT_DOUBLE_EQ(area.sizeFactor1, 1.5);
         EXPECT_EQ(area.referenceSize, 600);
         EXPECT_EQ(area.commentMode, 2);  // 1 read as 2 before version 18
         EXPECT_TRUE(area.relativeBase.applyRgb);
         EXPECT_DOUBLE_EQ(area.relativeBase.c0, 100.0);
         EXPECT_EQ(area.relativeBase.sampleCount, 480);
         EXPECT_DOUBLE_EQ(area.relativeBase.rgbLevelMax[1], 255.0);
     }},
    {"v12-blackbody-locus",
     [](const ChromaticityFigure& d) {
         const auto& item = First<BBLocus_PlotForm>(d);
         EXPECT_EQ(item.GetNumberLabels(), BBLocus_PlotForm::kDuvAndTemperature);
         EXPECT_TRUE(item.majorIsotemperature.visible);  // no visible flag before version 13
         EXPECT_EQ(item.majorIsotemperature.colour, 255);
         EXPECT_EQ(item.minorIsotemperature.style, kLineDot);
         EXPECT_EQ(item.label.borderWidth, 0);  // FONT without border width
         EXPECT_FALSE(item.label.boxFilled);
         EXPECT_EQ(item.temperatures.Count(), 3);
     }},
    {"v19-color-diff",
     [](const ChromaticityFigure& d) {
         const auto& item = First<Difference_PlotData>(d);
         ASSERT_EQ(item.equations.size(), 2U);
         EXPECT_EQ(item.equations[0].kind, ColorDiffKind::CIE1976Lab_dE94);
         EXPECT_TRUE(item.equations[0].enabled);
         EXPECT_EQ(item.equations[1].p, ColorDiffEquation{}.p);
         EXPECT_TRUE(item.referenceFirst);
     }},
    {"v20-density-flag",
     [](const ChromaticityFigure& d) { EXPECT_DOUBLE_EQ(First<Overlap_PlotData>(d).fillSettings.density, 0.6); }},
    {"v21-overlap",
     [](const ChromaticityFigure& d) {
         const auto& item = First<Overlap_PlotData>(d);
         EXPECT_EQ(item.baseId, 4);
         EXPECT_EQ(item.targetId, 5);
         EXPECT_FALSE(item.targetFill);
         EXPECT_DOUBLE_EQ(item.fillSettings.density, 0.5);
     }},
    {"v22-rgbw",
     [](const ChromaticityFigure& d) {
         const auto& item = First<RGBW_PlotData>(d);
         EXPECT_DOUBLE_EQ(item.triples[RGBW_PlotData::kWhite].third, 108.9);
         EXPECT_DOUBLE_EQ(item.triples[RGBW_PlotData::kBlack].first, 0.0);
         EXPECT_FALSE(item.whiteSum);
     }},
    {"v23-rgbw-extend",
     [](const ChromaticityFigure& d) {
         const auto& item = First<RGBW_ExtendData>(d);
         EXPECT_TRUE(item.adaptationOn);  // no adaptation flag before version 24
         EXPECT_FALSE(item.whiteFromSource);
         EXPECT_EQ(item.whiteForm, WhiteForm::Chromaticity);
         EXPECT_DOUBLE_EQ(item.targetWhite[0], 0.3457);
     }},
    {"v26-intraspace",
     [](const ChromaticityFigure& d) {
         const auto& item = First<Overlap_PlotData>(d);
         EXPECT_TRUE(item.intraFlag2);
         EXPECT_FALSE(item.intraFlag1);
         EXPECT_TRUE(item.intraFlag0);
         EXPECT_EQ(item.intraReference, IntraSpaceReference::Item);
         EXPECT_TRUE(item.targetFill);
         EXPECT_DOUBLE_EQ(item.fillSettings.density, 0.75);
     }},
    {"v28-multipoint",
     [](const ChromaticityFigure& d) {
         const auto& item = First<Multipoint_PlotData>(d);
         EXPECT_EQ(item.interpolation, MultipointInterpolation::MaxPower);
         EXPECT_EQ(item.addOption, MultipointAddOption::Ellipse);
         EXPECT_EQ(item.xyzStdValApply, XyzStdValApply::DValue);
         // The first three values of an XYZ point before version 29 are copied into the later slots.
         EXPECT_DOUBLE_EQ(item.points[1].s[3], 35.8);
         EXPECT_DOUBLE_EQ(item.points[1].s[4], 0.0);
     }},
    {"v29-color-diff",
     [](const ChromaticityFigure& d) {
         const auto& item = First<Difference_PlotData>(d);
         ASSERT_EQ(item.equations.size(), 2U);
         EXPECT_TRUE(item.oneItem);
         EXPECT_FALSE(item.referenceFirst);
         EXPECT_DOUBLE_EQ(item.equations[1].p[0], 2.0);
         EXPECT_FALSE(item.equations[0].chromaFlag);
     }},
};

// Each file is loaded and checked, then written with `FileText`, and that text is loaded again and
// written once more. The two written texts must match; the original file is not compared, because
// the writer produces the current layout rather than the older one.
TEST(OlderDataFiles, LoadByTheirVersionsRulesAndWriteBackStably)
{
    // Collects any messages shown while loading. The last expectation requires that none appear
    // across all files, so a load that succeeds but warns still fails the test.
    RecordingPorts ports;
    // One memory file is shared by all round trips. Each reload reads it through `memory.Path()`,
    // so the written text goes back through the same `LoadText` path as a file on disk.
    MemoryFile memory;
    for (const OlderFile& older : kOlderFiles) {
        // All files run inside one test, so the trace tags every failure with the name of the file
        // that caused it.
        SCOPED_TRACE(older.name);
        ChromaticityFigure diagram;
        // The path is built from the `VELKORA_SOURCE_DIR` macro, so the corpus is read from the
        // source tree and not from the build directory.
        ASSERT_TRUE(diagram.LoadText(std::string(VELKORA_SOURCE_DIR) + "/fuzz/corpus/datafile/" + older.name, false));
        // The checks run on the diagram as first loaded, before any write-back could change it.
        older.check(diagram);
        // This first write is the reference that the reloaded diagram's text must equal.
        const std::string text = FileText(diagram);
        ASSERT_TRUE(memory.Set(text));
        ChromaticityFigure again;
        ASSERT_TRUE(again.LoadText(memory.Path(), false));
        // A mismatch means writing and reading are not inverse for some field, even if the first
        // load was correct.
        EXPECT_EQ(FileText(again), text);
    }
    EXPECT_TRUE(ports.MessageTexts().empty());
}

}  // namespace
}  // namespace Brisol
