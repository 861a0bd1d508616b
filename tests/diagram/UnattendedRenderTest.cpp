// A render with no one to answer (a batch job): a grid of more lines than pixels, an area whose
// range or frame cannot be drawn stop it with one reason and no message; the window keeps its
// messages and its question about unusually many grid lines.
#include <gtest/gtest.h>

#include <string>

#include "core/ColorMatchingFunctions.h"
#include "core/ObserverTables.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"
#include "render/GraphBitmap.h"
#include "tests/diagram/TextFreeCanvas.h"

namespace Brisol {
namespace {

constexpr char kDenseGridQuestion[] = "Unusually large number of graduation lines has been requested.\nDo you want to do it?";

class UnattendedRenderTest : public testing::Test {
protected:
    UnattendedRenderTest() { SetUiLanguageOverride(UiLanguage::English); }
    ~UnattendedRenderTest() override { SetUiLanguageOverride(std::nullopt); }

    static void SetUpTestSuite()
    {
        if (!Spectral().tablesReady || Spectral().standardObserver != 2) {
            LoadColorMatchingFunctions(false, 2);
        }
        RefreshLocusTables();
    }

    // The default x,y area.
    PlotScaleAndArea& XyArea()
    {
        diagram.currentArea = 0;
        return diagram.areas[0];
    }

    // Laid out in a square of `side` pixels.
    bool LayOutAndRender(int side = 400)
    {
        return renderer.Initialize(diagram, side, side) && renderer.Render(diagram, &ports, false);
    }

    RecordingPorts ports;
    test::TextFreeFactory factory;
    GraphBitmap renderer{factory};
    ChromaticityFigure diagram;
};

TEST_F(UnattendedRenderTest, AGridOfMoreLinesThanPixelsAcrossStopsItAndNothingIsAsked)
{
    const struct {
        double step;
        int divisions;
        bool subGrid;
        int side;
        const char* failure;  // empty when the render goes through
    } cases[] = {
        {0.01, 2, true, 400, ""},
        // 1,001 steps: the window would ask; a batch job draws them when the picture has room.
        {0.001, 1, false, 1500, ""},
        {0.001, 2, true, 400, "the grid of the graph area would draw 2004 lines across 400 pixels; its step is too fine"},
        {0.1, 2000000000, true, 400,
         "the grid of the graph area would draw 24000000000 lines across 400 pixels; its step is too fine"},
        {0.1, 2000000000, false, 400, ""},
    };
    renderer.SetUnattended(true);
    for (const auto& c : cases) {
        PlotScaleAndArea& area = XyArea();
        area.xMax = 1.0;
        area.gridLink = false;
        area.xGrid.automaticStep = false;
        area.xGrid.step = c.step;
        area.xGrid.origin = 0.0;
        area.xGrid.subDivisions = c.divisions;
        area.xGrid.subGrid = c.subGrid;
        area.xGrid.mainGrid = true;
        const bool drawn = LayOutAndRender(c.side);
        EXPECT_EQ(drawn, *c.failure == '\0') << c.step << " " << c.divisions;
        EXPECT_EQ(renderer.UnattendedFailure(), c.failure);
    }
    EXPECT_TRUE(ports.Messages().empty());
}

TEST_F(UnattendedRenderTest, TheWindowAsksAboutAStepOfMoreThanAThousandParts)
{
    PlotScaleAndArea& area = XyArea();
    area.xGrid.subGrid = true;
    area.xGrid.subDivisions = 1000;
    ASSERT_TRUE(LayOutAndRender());
    EXPECT_TRUE(ports.Messages().empty());

    area.xGrid.subDivisions = 2000000000;
    ports.QueueAnswer(MessageAnswer::Cancel);
    ASSERT_TRUE(renderer.Initialize(diagram, 400, 400));
    EXPECT_FALSE(renderer.Render(diagram, &ports, false));
    ASSERT_EQ(ports.Messages().size(), 1u);
    EXPECT_EQ(ports.Messages()[0].text, kDenseGridQuestion);
    EXPECT_TRUE(renderer.UnattendedFailure().empty());
}

TEST_F(UnattendedRenderTest, AnAreaThatCannotBeDrawnStopsItWithItsReason)
{
    const struct {
        double xMin, xMax, yMin, yMax;
        double sizeFactor;
        const char* windowMessage;
        const char* failure;
    } cases[] = {
        {-1e308, 1e308, 0.0, 1.0, 1.0, " GraphBitmapGenericInit Error :  Area inverse",
         "the range of the graph area (x -1e+308 to 1e+308, y 0 to 1) cannot be drawn"},
        {0.0, 1.0, -1e308, 1e308, 1.0, " GraphBitmapGenericInit Error :  Area inverse",
         "the range of the graph area (x 0 to 1, y -1e+308 to 1e+308) cannot be drawn"},
        {0.3, 0.3, 0.0, 1.0, 1.0, "Graph Axis Error x0=x1:graphbitmap", "the x range of the graph area has no width"},
        // Lines wider than the picture: the frame has no inside.
        // The window keeps its text and adds why.
        {0.0, 0.8, 0.0, 0.9, 1e300, "Frame Error\nThe frame of the graph area does not fit in the picture.",
         "the frame of the graph area does not fit in the picture"},
    };
    for (const bool unattended : {false, true}) {
        renderer.SetUnattended(unattended);
        for (const auto& c : cases) {
            RecordingPorts port;
            PlotScaleAndArea& area = XyArea();
            area.xMin = c.xMin;
            area.xMax = c.xMax;
            area.yMin = c.yMin;
            area.yMax = c.yMax;
            area.sizeFactor3 = c.sizeFactor;
            const bool laidOut = renderer.Initialize(diagram, 400, 400);
            const bool drawn = laidOut && renderer.Render(diagram, &port, false);
            if (unattended) {
                EXPECT_FALSE(drawn) << c.failure;
                EXPECT_EQ(renderer.UnattendedFailure(), c.failure);
                EXPECT_TRUE(port.Messages().empty()) << c.failure;
            } else {
                ASSERT_FALSE(port.Messages().empty()) << c.windowMessage;
                EXPECT_EQ(port.Messages()[0].text, c.windowMessage);
                EXPECT_TRUE(renderer.UnattendedFailure().empty());
            }
        }
    }
}

}  // namespace
}  // namespace Brisol
