// The font page's live sample: the eight labelled points it is made of, the shrunk picture in the
// page's font, and the page rendering it again after each change of the font.
#include <gtest/gtest.h>

#include <cstddef>

#include "core/SrgbTables.h"
#include "dialogs/option/FontSamplePreview.h"
#include "dialogs/option/FontSelectVDlgLogic.h"
#include "items/Multipoint_PlotData.h"
#include "model/GraphFontStyle.h"
#include "model/PlotScaleAndArea.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

class FontSample : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The Qt canvas factory is installed once for the whole suite, before any preview draws,
        // and TearDownTestSuite puts nullptr back so the factory does not stay installed after
        // this suite.
        InstallCanvasFactory(&QtCanvasFactory());
        // The sRGB tables are built once here, before any test renders the sample.
        BuildSrgbTables();
    }
    static void TearDownTestSuite() { InstallCanvasFactory(nullptr); }

    // Pixels of the two pictures that differ.
    static int Differing(const Bitmap24& a, const Bitmap24& b)
    {
        // Both sizes are checked with EXPECT rather than ASSERT, so a mismatch is reported while
        // the loop still walks a's width and height.
        EXPECT_EQ(a.Width(), b.Width());
        EXPECT_EQ(a.Height(), b.Height());
        int count = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                // A pixel counts once if any channel differs, so a count of 0 means the two
                // pictures are identical.
                count += a.PixelAt(x, y) == b.PixelAt(x, y) ? 0 : 1;
            }
        }
        return count;
    }

    // Pixels that are not the sample's pale background.
    static int Drawn(const Bitmap24& picture)
    {
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const dib_24b pixel = picture.PixelAt(x, y);
                // A pixel counts as drawn when any channel is under 200; the sample's background
                // 0xFAFAFA is 250 in each channel and is never counted.
                count += pixel.red < 200 || pixel.green < 200 || pixel.blue < 200 ? 1 : 0;
            }
        }
        return count;
    }

    // Each test gets its own recorder, so messages from one test cannot show up in another; the
    // render test expects it to stay empty.
    RecordingPorts ports_;
};

TEST_F(FontSample, EightPointsLabelledAllRoundOnAPlainArea)
{
    ChromaticityFigure sample;
    // BuildFontSample fills the figure in place, and the checks below read its items and graph
    // area back.
    BuildFontSample(sample);
    ASSERT_EQ(sample.items.size(), 8U);
    // Every item has the same name, colour and single point, with staticIds 1 to 8, so only the
    // label angle and the mark option tell them apart.
    for (std::size_t i = 0; i < 8; ++i) {
        const auto& item = dynamic_cast<const Multipoint_PlotData&>(*sample.items[i]);
        EXPECT_EQ(item.name, "0123abcABC");
        EXPECT_EQ(item.staticId, static_cast<int>(i) + 1);
        EXPECT_TRUE(item.label.plot);
        EXPECT_EQ(item.label.textSource, LabelTextSource::Name);
        // With i running from 0 to 7, the angles are 0, 45, ..., 315, so the labels point every 45
        // degrees round a full turn.
        EXPECT_EQ(item.label.angle, 45.0 * static_cast<double>(i));
        EXPECT_EQ(item.label.fontSize, 20.0);
        EXPECT_EQ(item.label.distance, 16.0);
        EXPECT_EQ(item.lineColour, 0xE68000);
        ASSERT_EQ(item.StoredCount(), 1);
        EXPECT_EQ(item.points[0].s[0], 0.32);
        EXPECT_EQ(item.points[0].s[1], 0.4);
        // Only items 0 and 1 add a mark size, and their fourth coordinate is checked after the
        // loop: 0.45 for item 0 and 0.1 for item 1.
        EXPECT_EQ(item.addOption == MultipointAddOption::MarkSize, i < 2) << i;
    }
    EXPECT_EQ(dynamic_cast<const Multipoint_PlotData&>(*sample.items[0]).points[0].s[3], 0.45);
    EXPECT_EQ(dynamic_cast<const Multipoint_PlotData&>(*sample.items[1]).points[0].s[3], 0.1);
    const PlotScaleAndArea& area = *sample.GetCurrentGraphArea();
    EXPECT_FALSE(area.background.paint);
    EXPECT_EQ(area.commentMode, 0);
    EXPECT_TRUE(area.xGrid.ticks && area.xGrid.mainGrid && area.xGrid.subGrid);
    EXPECT_TRUE(area.yGrid.ticks && area.yGrid.mainGrid && area.yGrid.subGrid);
    // Both colours are the pale value that Drawn skips, so only the grid, marks and labels count
    // as drawn.
    EXPECT_EQ(sample.style.graphAreaColour, 0xFAFAFA);
    EXPECT_EQ(sample.style.outsideColour, 0xFAFAFA);
    EXPECT_EQ(sample.style.clipLevel, 0);
    EXPECT_FALSE(sample.style.framePlot || sample.style.originAxesPlot || sample.style.fringeMarginPlot);
}

TEST_F(FontSample, ThePictureIsAThirdOfTheRenderAndFollowsTheFont)
{
    FontSamplePreview preview;
    ASSERT_TRUE(preview.Ready());
    GraphFontStyle font;
    font.faceName = "Arial";
    ASSERT_TRUE(preview.Render(font));
    Bitmap24 plain;
    // The copy keeps the first picture, because the later renders change what Image() returns.
    plain.CopyFrom(preview.Image());
    // The shown picture is the render divided by kShrink, so neither side can exceed kRenderSize /
    // kShrink.
    EXPECT_LE(plain.Width(), FontSamplePreview::kRenderSize / FontSamplePreview::kShrink);
    EXPECT_LE(plain.Height(), FontSamplePreview::kRenderSize / FontSamplePreview::kShrink);
    EXPECT_GE(plain.Width(), 300);
    EXPECT_GT(Drawn(plain), 1000) << "grid, marks and labels are drawn";

    GraphFontStyle bold = font;
    bold.bold = true;
    ASSERT_TRUE(preview.Render(bold));
    // Switching on bold alone must change more than 100 pixels of the picture.
    EXPECT_GT(Differing(plain, preview.Image()), 100);
    GraphFontStyle larger = font;
    larger.sizeRatio = 2.0;
    ASSERT_TRUE(preview.Render(larger));
    EXPECT_GT(Differing(plain, preview.Image()), 100);
    ASSERT_TRUE(preview.Render(font));
    // Rendering the first font again must give exactly the first picture, so no earlier bold or
    // larger render may leave a trace.
    EXPECT_EQ(Differing(plain, preview.Image()), 0) << "the same font, the same picture";
    EXPECT_TRUE(ports_.Messages().empty());
}

TEST_F(FontSample, ThePageRendersItsSampleAgainAfterEachChange)
{
    GraphFontStyle font;
    font.faceName = "Arial";
    FakeNestedDialogs nested;
    // The logic edits the caller's font record itself, which is why the size commit below shows up
    // in `font`.
    FontSelectVDlgLogic logic(font, nested);
    EXPECT_EQ(logic.SampleImage(), nullptr) << "made when the page is first shown";
    logic.RenderSample();
    // RenderSample does nothing until StartSample has made the preview, so the image stays null.
    EXPECT_EQ(logic.SampleImage(), nullptr);
    logic.StartSample();
    ASSERT_NE(logic.SampleImage(), nullptr);
    Bitmap24 first;
    first.CopyFrom(*logic.SampleImage());

    // The fields are face, bold and italic, so the fake font dialog answers with italic Arial that
    // is not bold.
    nested.styleFont = {"Arial", false, true};
    ASSERT_TRUE(logic.OnFontChange());
    EXPECT_GT(Differing(first, *logic.SampleImage()), 100) << "italic after the font dialog";
    // With the fake dialog cancelled, OnFontChange returns false and the picture must stay
    // identical to the italic one.
    nested.ok = false;
    Bitmap24 italic;
    italic.CopyFrom(*logic.SampleImage());
    EXPECT_FALSE(logic.OnFontChange());
    EXPECT_EQ(Differing(italic, *logic.SampleImage()), 0);

    logic.sizeBox.Commit("1.5");
    // The committed ratio of 1.5 is followed by an explicit RenderSample before the two pictures
    // are compared.
    logic.RenderSample();
    EXPECT_GT(Differing(italic, *logic.SampleImage()), 100);
    EXPECT_EQ(font.sizeRatio, 1.5) << "the page's copy, which the sheet's OK writes back";
}

}  // namespace
}  // namespace Brisol
