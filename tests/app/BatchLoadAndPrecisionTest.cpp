// What a batch job does with a loaded diagram before it draws: the graph area made current from
// the end of the list, every item deselected, the default luminance snapped; and the renderers it
// makes take the precision of the settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/document/BatchDiagramLoad.h"
#include "app/image/BitmapMakingCondition.h"
#include "app/image/ImageMaker.h"
#include "app/state/AppSharedValues.h"
#include "app/state/ViewSettings.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "render/GraphBitmap.h"

namespace Brisol {
namespace {

// The example diagram used by both tests; the first test requires it to hold exactly five graph
// areas.
const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

class BatchLoadTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(diagram.LoadText(kExample, true)); }
    // Each case stores its own process-wide luminance, so the value read when the fixture was
    // built is put back after every test.
    void TearDown() override { ProcessDefaultLuminance.store(luminance_); }

    RecordingPorts ports;
    ChromaticityFigure diagram;

private:
    const double luminance_ = ProcessDefaultLuminance.load();
};

TEST_F(BatchLoadTest, AreaFromTheEndIsMadeCurrentWithNothingSelected)
{
    const int count = diagram.AreaCount();
    ASSERT_EQ(count, 5);
    // Areas count from the end: with 5 areas, n = 1 picks index 4 and n = 5 picks index 0, while 0
    // and 6 are rejected. The accepted cases change the luminance (3.0 becomes 1.0, 50.0 becomes
    // 100.0); the rejected ones leave 100.0 unchanged.
    const struct {
        int n;
        bool made;
        int current;
        double luminanceBefore;
        double luminanceAfter;
    } cases[] = {
        {1, true, 4, 3.0, 1.0},
        {5, true, 0, 50.0, 100.0},
        {0, false, -1, 100.0, 100.0},
        {6, false, -1, 100.0, 100.0},
    };
    for (const auto& c : cases) {
        // Every case starts from the same state (area 2 current, every item selected, no selection
        // change recorded), so what changes afterwards comes from this call alone.
        diagram.currentArea = 2;
        for (auto& item : diagram.items) {
            item->selected = true;
        }
        diagram.selectionChanged = false;
        ProcessDefaultLuminance.store(c.luminanceBefore);
        std::string reason;
        EXPECT_EQ(MakeAreaCurrentFromEnd(diagram, c.n, reason), c.made) << c.n;
        EXPECT_DOUBLE_EQ(ProcessDefaultLuminance.load(), c.luminanceAfter) << c.n;
        // A rejected number keeps the previous current area and explains itself with the valid
        // range 1 to 5.
        if (!c.made) {
            EXPECT_EQ(reason, "the graph area number " + std::to_string(c.n) + " is not between 1 and 5");
            EXPECT_EQ(diagram.currentArea, 2);
            continue;
        }
        EXPECT_EQ(diagram.currentArea, c.current);
        EXPECT_TRUE(diagram.selectionChanged);
        for (const auto& item : diagram.items) {
            EXPECT_FALSE(item->selected) << item->name;
        }
    }
}

TEST_F(BatchLoadTest, ImageRenderersTakeThePrecisionOfTheSettings)
{
    std::string reason;
    ASSERT_TRUE(MakeAreaCurrentFromEnd(diagram, 1, reason));
    // A stored 0 must read as low precision and a stored 1 as high precision.
    for (const auto& [stored, exact] : {std::pair{0, false}, std::pair{1, true}}) {
        MemorySettingsStore store;
        store.SetInt("BITMAPPAINT", "HI_PRECISION", stored);
        // The store is saved before ViewSettings reads it.
        ASSERT_TRUE(store.Save());
        ViewSettings view;
        view.Read(store);
        EXPECT_EQ(view.hiPrecision, exact);
        ImageMaker::Options options;
        options.highPrecision = view.hiPrecision;
        options.batch = true;
        const BitmapMakingCondition condition = BitmapMakingCondition::ProgramDefault();
        ImageMaker maker(diagram, condition, options);
        ImageSizeRequest request = ImageMaker::RequestFor(condition);
        request.width = request.height = 200;
        double scale = 0.0;
        std::unique_ptr<GraphBitmap> renderer;
        ASSERT_TRUE(maker.PrepareImageRenderer(renderer, request, scale)) << stored;
        // The renderer's precision must follow the options taken from the settings.
        EXPECT_EQ(renderer->HighPrecision(), exact) << stored;
    }
}

}  // namespace
}  // namespace Brisol
