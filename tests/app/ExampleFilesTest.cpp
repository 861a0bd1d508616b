// The data files in examples/: each is what the program's own save writes for the diagram it holds,
// and the RGB-systems example shows the program as a newcomer should first see it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "tests/app/RecordingDocumentPorts.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

fs::path ExamplePath(const char* file)
{
    return fs::path(VELKORA_SOURCE_DIR) / "examples" / file;
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The comment of a saved file: the text between "/* " and " */" on the line that the save writes.
std::string SavedComment(const std::string& text)
{
    const std::size_t open = text.find("\n/* ");
    const std::size_t close = text.find(" */\n", open);
    if (open == std::string::npos || close == std::string::npos) {
        return {};
    }
    return text.substr(open + 4, close - open - 4);
}

TEST(ExampleFiles, AreWhatTheProgramsSaveWrites)
{
    for (const char* file : {"rgb-systems.vkd"}) {
        const std::string stored = ReadText(ExamplePath(file));
        // A save through the document names the program's version in its comment line.
        const std::string comment = SavedComment(stored);
        EXPECT_TRUE(comment.starts_with("Velkora Version ")) << file << ": " << comment;
        ChromaticityFigure loaded;
        ASSERT_TRUE(loaded.LoadText(ExamplePath(file).string(), true)) << file;
        std::string written;
        loaded.WriteText(written, comment.c_str());
        EXPECT_EQ(written, stored) << file << " differs from what the writer writes for it";
    }
}

// The measured, filled-in example: the two loci exactly as New data has them, each RGB system and
// the patches with a look of their own, and every setting on the scale of a white of Y = 100.
TEST(ExampleFiles, TheRgbSystemsExampleIsOnOneScaleAndTellsItsItemsApart)
{
    ChromaticityFigure example;
    ASSERT_TRUE(example.LoadText(ExamplePath("rgb-systems.vkd").string(), true));
    EXPECT_EQ(example.defaultLuminance, 100.0);

    DocumentWithPorts fresh;
    fresh.doc.NewData(false);
    const ChromaticityFigure& newData = fresh.doc.Diagram();
    ASSERT_EQ(newData.items.size(), 2u);
    ASSERT_EQ(example.items.size(), 5u);
    for (std::size_t i = 0; i < newData.items.size(); ++i) {
        std::string made;
        std::string kept;
        newData.items[i]->WriteBody(made);
        example.items[i]->WriteBody(kept);
        EXPECT_EQ(kept, made) << newData.items[i]->name << " is not as New data makes it";
        EXPECT_EQ(example.items[i]->name, newData.items[i]->name);
    }

    // Each point item its own marker shape, and each drawn line its own colour.
    std::set<int> lineColours;
    std::set<MarkerShape> shapes;
    for (std::size_t i = 2; i < example.items.size(); ++i) {
        const auto* item = dynamic_cast<const PointChromaData*>(example.items[i].get());
        ASSERT_NE(item, nullptr) << i;
        EXPECT_TRUE(item->plot && item->marker->visible) << item->name;
        if (item->lineShown) {
            lineColours.insert(item->lineColour);
        }
        shapes.insert(item->marker->GetShapeId());
        if (const auto* rgbw = dynamic_cast<const RGBW_PlotData*>(item)) {
            EXPECT_TRUE(item->lineShown) << item->name;
            EXPECT_FALSE(rgbw->whiteOnlyMarking) << item->name;
            EXPECT_GT(rgbw->pairs[RGBW_PlotData::kWhite].x, 0.0) << item->name << ": its white is marked";
        } else {
            ASSERT_NE(dynamic_cast<const Multipoint_PlotData*>(item), nullptr) << item->name;
            EXPECT_FALSE(item->lineShown) << item->name << ": measured patches are not joined";
        }
    }
    EXPECT_EQ(lineColours.size(), 2u);
    EXPECT_EQ(shapes.size(), 3u);

    // Every graph area keeps the CIELAB background inside the visible colours, and the rendering
    // space of each user area has its white on the area's own Y = 100.
    for (const PlotScaleAndArea& area : example.areas) {
        EXPECT_TRUE(area.background.cielabClip) << area.name;
    }
    ASSERT_EQ(example.AreaCount(), 5);
    // Areas 4 and 5 counted from the end.
    const PlotScaleAndArea& lab = example.areas[1];
    const PlotScaleAndArea& hsv = example.areas[0];
    ASSERT_EQ(lab.scaleType, kScaleLab);
    ASSERT_EQ(hsv.scaleType, kScaleHsvCylinder);
    EXPECT_EQ(lab.relativeBase.whiteY, 100.0);
    const std::array<double, 12>& p = hsv.relativeBase.primaries;
    EXPECT_NEAR(p[1] + p[4] + p[7], 100.0, 1e-9);  // Y of R + G + B: the white of the HSV area
    for (const PlotScaleAndArea* area : {&lab, &hsv}) {
        EXPECT_DOUBLE_EQ(area->RenderSpace().triples[RGBW_PlotData::kWhite].second, 100.0) << area->name;
    }
}

}  // namespace
}  // namespace Brisol
