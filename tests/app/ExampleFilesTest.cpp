// The data files in examples/ are the program's own writer's output for the diagrams built here.
// Run this test with VELKORA_WRITE_EXAMPLES=1 to write them again after a change of the writer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/StandardRgbSystem.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {
namespace {

std::unique_ptr<RGBW_PlotData> StandardRgbwItem(const std::string& systemName)
{
    std::vector<RgbwPreset> presets;
    ListStandardRgbSystems(presets);
    auto item = std::make_unique<RGBW_PlotData>();
    for (const RgbwPreset& preset : presets) {
        if (preset.name != systemName) {
            continue;
        }
        item->name = systemName;
        item->scaleType = kScaleXy;
        const ColorTriple values[] = {preset.r, preset.g, preset.b, preset.w};
        for (int i = 0; i < 4; ++i) {
            item->pairs[static_cast<std::size_t>(i)] = {values[i].first, values[i].second};
        }
    }
    return item;
}

// Six colour-checker patches as a colorimeter reports them: X, Y, Z with Y of the white at 100.
std::unique_ptr<Multipoint_PlotData> MeasuredPatchesItem()
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->scaleType = kScaleXyz;
    item->dataForm = MultipointDataForm::Point3D;
    item->ResetNullValues();
    const double xyz[] = {
        11.54, 10.10, 7.19,   // dark skin
        39.20, 35.80, 28.89,  // light skin
        18.96, 19.30, 38.51,  // blue sky
        10.63, 13.30, 7.59,   // foliage
        26.84, 24.30, 50.11,  // blue flower
        32.77, 43.10, 49.78,  // bluish green
    };
    const std::string name = "Measured patches";
    item->SetPointsFromValues(xyz, static_cast<int>(std::size(xyz)), &name);
    return item;
}

// A graph area of `type` inserted in front of the list (so that the areas after it keep their
// numbers counted from the end), with both axes from -range to range; the current area stays.
PlotScaleAndArea& InsertArea(ChromaticityFigure& diagram, ScaleType type, const std::string& name, double range)
{
    const int current = diagram.currentArea;
    diagram.InsertGraphArea();
    diagram.currentArea = current + 1;
    PlotScaleAndArea& area = diagram.areas.front();
    area.scaleType = type;
    area.name = name;
    area.xMin = -range;
    area.yMin = -range;
    area.xMax = range;
    area.yMax = range;
    return area;
}

// Two RGB systems, sRGB (static id 1) and DCI-P3 (static id 2), and measured colours (static id 3);
// besides the default areas, the a*b* plane of the D65 white with Y = 100 (area 4 counted from the
// end) and the HS plane of the HSV cylinder of sRGB (area 5).
void BuildRgbSystems(ChromaticityFigure& diagram)
{
    diagram.AppendItem(StandardRgbwItem("sRGB"), true);
    diagram.AppendItem(StandardRgbwItem("DCI-P3"), true);
    diagram.AppendItem(MeasuredPatchesItem(), true);

    RelativeSystemBase& lab = InsertArea(diagram, kScaleLab, "CIELAB D65", 120.0).relativeBase;
    lab.labBaseKind = RelativeSystemBase::kLabDval;
    lab.whiteX = 95.047;
    lab.whiteY = 100.0;
    lab.whiteZ = 108.883;

    RelativeSystemBase& hsv = InsertArea(diagram, kScaleHsvCylinder, "HSV of sRGB", 1.2).relativeBase;
    hsv.hsvBaseKind = RelativeSystemBase::kHsvDval;
    // X, Y, Z of the sRGB red, green and blue with the white at Y = 100, and no black.
    hsv.primaries = {41.24, 21.26, 1.93, 35.76, 71.52, 11.92, 18.05, 7.22, 95.05, 0.0, 0.0, 0.0};
    hsv.hsvValue = 1.0;
    hsv.hsvTransferForm = 0;  // "sRGB"
}

struct Example {
    const char* file;
    std::function<void(ChromaticityFigure&)> build;
};

const std::vector<Example>& Examples()
{
    static const std::vector<Example> examples = {
        {"rgb-systems.vkd", BuildRgbSystems},
    };
    return examples;
}

std::filesystem::path ExamplePath(const char* file)
{
    return std::filesystem::path(VELKORA_SOURCE_DIR) / "examples" / file;
}

TEST(ExampleFiles, AreTheWritersOutput)
{
    const bool rewrite = std::getenv("VELKORA_WRITE_EXAMPLES") != nullptr;
    for (const Example& example : Examples()) {
        ChromaticityFigure diagram;
        example.build(diagram);
        const std::filesystem::path path = ExamplePath(example.file);
        if (rewrite) {
            ASSERT_TRUE(diagram.SaveText(path.string(), nullptr, false)) << path;
        }
        std::string written;
        diagram.WriteText(written, nullptr);
        std::ifstream in(path, std::ios::binary);
        const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(stored, written) << path << " differs from what the writer writes now";
        // And the file loads.
        ChromaticityFigure loaded;
        EXPECT_TRUE(loaded.LoadText(path.string(), true)) << path;
        EXPECT_EQ(loaded.items.size(), diagram.items.size()) << path;
    }
}

}  // namespace
}  // namespace Brisol
