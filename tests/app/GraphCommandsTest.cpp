// What the graph style sheet, the legend format and the Base Setting take back into the document,
// and the picture copies to the clipboard with their status lines.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/document/DocumentPorts.h"
#include "app/document/GraphStyleApply.h"
#include "app/document/VelkoraDoc.h"
#include "app/image/ImageCopy.h"
#include "app/image/ImageOutput.h"
#include "app/state/AppSharedValues.h"
#include "core/ScaleType.h"
#include "core/StringTable.h"
#include "items/SglWave_PlotForm.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UtcZone.h"

namespace Brisol {
namespace {

// Accepts every busy request and records each luminance caption it is shown, for the Base Setting
// test.
class CaptionView final : public ViewPort {
public:
    bool BeginBusy() override { return true; }
    void EndBusy() override {}
    bool UndoCheckEnabled() const override { return false; }
    void RemoveSelectionFrame() override {}
    void RefreshForNewDiagram() override {}
    void ShowLuminanceCaption(std::string_view caption) override { captions.emplace_back(caption); }
    std::vector<std::string> captions;
};

class GraphCommands : public ::testing::Test {
protected:
    // English is forced so undo labels and captions compare literally; the destructor clears the
    // override.
    GraphCommands()
    {
        SetUiLanguageOverride(UiLanguage::English);
        doc_.AttachView(&view_);
    }
    ~GraphCommands() override { SetUiLanguageOverride(std::nullopt); }

    // `folder_` is declared before `doc_`, which takes its folder.
    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CaptionView view_;
};

TEST_F(GraphCommands, StyleSheetTakesColoursStyleAreaSpacesAndFont)
{
    ChromaticityFigure& before = doc_.Diagram();
    // At least three areas, so the cases can pick the second- and third-last.
    while (before.AreaCount() < 3) {
        before.InsertGraphArea();
    }
    auto locus = std::make_unique<SglWave_PlotForm>();
    // Chosen so inversion shows: 0x01804020 becomes 0x007FBFDF, the low 24 bits flipped and the
    // top byte dropped.
    locus->mainLineColour = 0x01804020;
    locus->label.fontColour = 0x00FFFFFF;
    locus->label.leadColour = 0;
    before.AppendItem(std::move(locus), true);
    // Cleared so the test can see that applying the sheet marks the diagram again.
    before.modified = false;

    GraphStyleSheetPages pages;
    pages.colourPage.graphAreaColour = 0x123456;
    pages.colourPage.fringeColour = 0x654321;
    pages.colourPage.spaceLeft = 99.0;  // the colour page's other values are not taken
    pages.stylePage.graphAreaColour = 0x777777;
    pages.stylePage.frameWidth = 9.0;
    pages.stylePage.spaceLeft = 2.0;
    pages.stylePage.spaceRight = 3.0;
    pages.stylePage.spaceBottom = 5.0;
    pages.stylePage.spaceTop = 7.0;
    pages.fontPage.faceName = "Liberation Serif";

    struct Case {
        const char* what;
        int fromEnd;  // the current area, counted from the end
        bool invert;
        // Left, right, top, bottom, the order in which the area's extra spaces are checked below.
        std::array<double, 4> spaces;
        int locusColour;
    };
    // In the u,v case the left and bottom spaces are scaled by 0.78 and the locus and its label
    // are inverted; in the x,y case everything is taken as given.
    const Case cases[] = {
        {"u,v default area", 2, true, {2.0 * 0.78, 3.0, 7.0, 5.0 * 0.78}, 0x007FBFDF},
        {"x,y default area", 3, false, {2.0, 3.0, 7.0, 5.0}, 0x01804020},
    };
    for (const Case& c : cases) {
        ChromaticityFigure& d = doc_.Diagram();
        d.currentArea = d.AreaCount() - c.fromEnd;
        // The scale type is set by hand, so each case knows its area's type whatever the order of
        // the default areas.
        d.areas[static_cast<std::size_t>(d.currentArea)].scaleType = c.fromEnd == 2 ? kScaleUv : kScaleXy;
        // Item colours are reset each round because the previous case may have inverted them.
        d.items.back()->label.fontColour = 0x00FFFFFF;
        d.items.back()->label.leadColour = 0x00102030;
        static_cast<SglWave_PlotForm&>(*d.items.back()).mainLineColour = 0x01804020;
        pages.invertSpectrumLocus = c.invert;

        ApplyGraphStyleSheet(doc_, pages);
        const ChromaticityFigure& after = doc_.Diagram();
        EXPECT_EQ(doc_.UndoRing().Current().label, "Graph Style Edit") << c.what;
        EXPECT_TRUE(after.modified) << c.what;
        EXPECT_EQ(after.style.graphAreaColour, 0x123456) << c.what;
        EXPECT_EQ(after.style.fringeColour, 0x654321) << c.what;
        EXPECT_EQ(after.style.frameWidth, 9.0) << c.what;
        EXPECT_EQ(after.style.spaceLeft, 2.0) << c.what;
        EXPECT_EQ(after.fontStyle.faceName, "Liberation Serif") << c.what;
        const auto& spaces = after.areas[static_cast<std::size_t>(after.currentArea)].extraSpace;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(spaces[i], c.spaces[i]) << c.what << " " << i;
        }
        const auto& item = static_cast<const SglWave_PlotForm&>(*after.items.back());
        EXPECT_EQ(item.mainLineColour, c.locusColour) << c.what;
        // Inverting flips the label colours too: 0x00FFFFFF to 0 and 0x00102030 to 0x00EFDFCF.
        EXPECT_EQ(item.label.fontColour, c.invert ? 0 : 0x00FFFFFF) << c.what;
        EXPECT_EQ(item.label.leadColour, c.invert ? 0x00EFDFCF : 0x00102030) << c.what;
    }
}

TEST_F(GraphCommands, AUserAreaKeepsItsSpaces)
{
    ChromaticityFigure& d = doc_.Diagram();
    // With four areas, index 0 is a user area.
    while (d.AreaCount() < 4) {
        d.InsertGraphArea();
    }
    d.currentArea = 0;
    const auto spaces = d.areas[0].extraSpace;
    GraphStyleSheetPages pages;
    pages.stylePage.spaceLeft = 4.0;
    ApplyGraphStyleSheet(doc_, pages);
    // A user area keeps its extra spaces even though the style page sets a left space.
    EXPECT_EQ(doc_.Diagram().areas[0].extraSpace, spaces);
}

TEST_F(GraphCommands, LegendFormatIsOneStep)
{
    LegendFormat format = LegendFormat::Of(doc_.Diagram().style);
    format.textSize = 12.0;
    format.reverseOrder = true;
    format.shadow = LegendShadow::LeftTop;
    ApplyLegendFormat(doc_, format);
    EXPECT_EQ(doc_.UndoRing().Current().label, "The format of the legend has been changed");
    EXPECT_EQ(doc_.Diagram().style.legendTextSize, 12.0);
    EXPECT_TRUE(doc_.Diagram().style.legendReverseOrder);
    EXPECT_EQ(doc_.Diagram().style.shadow, LegendShadow::LeftTop);
    EXPECT_TRUE(doc_.Diagram().modified);
}

TEST_F(GraphCommands, BaseSettingIsAnUndoStepThatMarksTheDiagram)
{
    struct Case {
        double value;
        const char* caption;
        double process;
    };
    // Each value sets the diagram's luminance and the program-wide one, 3 snapping to 1 and 5 to
    // 100, and shows the matching caption.
    for (const Case& c : {Case{3.0, "Default Y=1  ", 1.0}, Case{5.0, "Default Y=100", 100.0}}) {
        doc_.Diagram().modified = false;
        view_.captions.clear();
        doc_.SetStandardLuminance(c.value);
        EXPECT_EQ(doc_.Diagram().defaultLuminance, c.value);
        EXPECT_EQ(ProcessDefaultLuminance.load(), c.process);
        EXPECT_EQ(view_.captions, std::vector<std::string>{c.caption});
        EXPECT_EQ(doc_.UndoRing().Current().label, "Standard Luminance");
        EXPECT_TRUE(doc_.Diagram().modified);
    }
    // Undo goes back to the first step's value, and the program-wide one follows it (3 snaps to 1).
    view_.captions.clear();
    doc_.OnEditUndo();
    EXPECT_EQ(doc_.Diagram().defaultLuminance, 3.0);
    EXPECT_EQ(ProcessDefaultLuminance.load(), 1.0);
    EXPECT_EQ(view_.captions, std::vector<std::string>{"Default Y=1  "});
    doc_.OnEditRedo();
    EXPECT_EQ(doc_.Diagram().defaultLuminance, 5.0);
    EXPECT_EQ(ProcessDefaultLuminance.load(), 100.0);
}

// A picture of `width` x `height` with a pattern, so that a misplaced paste shows.
void Paint(Bitmap24& image, int width, int height, std::uint8_t seed)
{
    // An ASSERT in a void helper only leaves the helper; the calling test goes on.
    ASSERT_TRUE(image.Create(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The three channels take x plus the seed, y and the seed, each cut to 8 bits, so x
            // 300 with seed 0 gives 44.
            image.SetPixel(x, y, dib_24b{static_cast<std::uint8_t>(x + seed), static_cast<std::uint8_t>(y),
                                         static_cast<std::uint8_t>(seed)});
        }
    }
}

struct DecodedPng {
    std::vector<std::uint8_t> bgr;
    int width = 0;
    int height = 0;
    std::uint32_t pixelsPerMetre = 0;
};

// Decodes with libpng's simplified API into BGR bytes; a failing read gives an empty result with
// zero size and resolution.
DecodedPng Decode(const std::vector<std::uint8_t>& png)
{
    DecodedPng out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return out;
    }
    image.format = PNG_FORMAT_BGR;
    out.bgr.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.bgr.data(), 0, nullptr)) {
        return {};
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    // Walks the chunks after the 8-byte signature: each has a 4-byte big-endian length, a 4-byte
    // type, its data and a 4-byte CRC, so the next starts 12 plus the length further on.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const auto be32 = [&png](std::size_t i) {
            return (std::uint32_t{png[i]} << 24) | (std::uint32_t{png[i + 1]} << 16) | (std::uint32_t{png[i + 2]} << 8) |
                   std::uint32_t{png[i + 3]};
        };
        if (std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8) == "pHYs") {
            // pHYs data opens with the horizontal pixels per unit, read here as per metre.
            out.pixelsPerMetre = be32(at + 8);
        }
        at += 12 + be32(at);
    }
    return out;
}

std::vector<std::uint8_t> Pixels(const Bitmap24& image)
{
    // Only Width() * 3 bytes of each row are taken, so any bytes past them in a row stay out of
    // the comparison with the decoded PNG.
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < image.Height(); ++y) {
        bytes.insert(bytes.end(), image.Row(y), image.Row(y) + image.Width() * 3);
    }
    return bytes;
}

TEST(ImageCopy, PngCarriesTheSizeAndTheLegendGoesToItsFrame)
{
    // Copies land in this RecordingPorts and are read back through ClipboardImageHeld.
    RecordingPorts ports;
    Bitmap24 diagram;
    Paint(diagram, 1000, 40, 0);
    Bitmap24 legend;
    Paint(legend, 30, 10, 200);
    // No legend frame is placed, so the graph copy is the diagram alone.
    ShownPictures shown{&diagram, &legend, std::nullopt, 0};

    ASSERT_TRUE(CopyGraphImage(shown, true));
    std::optional<ClipboardImage> held = ports.ClipboardImageHeld();
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->format, "PNG");
    DecodedPng png = Decode(held->bytes);
    EXPECT_EQ(png.pixelsPerMetre, 7142U);
    EXPECT_EQ(png.bgr, Pixels(diagram));

    // The legend carries the diagram's resolution.
    ASSERT_TRUE(CopyLegendImage(shown, true));
    png = Decode(ports.ClipboardImageHeld()->bytes);
    EXPECT_EQ(png.width, 30);
    EXPECT_EQ(png.pixelsPerMetre, 7142U);
    EXPECT_EQ(png.bgr, Pixels(legend));

    // Off: the device-independent bitmap of the same picture.
    ASSERT_TRUE(CopyGraphImage(shown, false));
    // With PNG off the clipboard gets the bitmap's own DIB bytes.
    EXPECT_EQ(ports.ClipboardImageHeld()->format, "CF_DIB");
    EXPECT_EQ(ports.ClipboardImageHeld()->bytes, diagram.DibBytes());

    // A placed legend frame gets the legend; the shown picture stays as it was.
    shown.legendFrame = std::make_pair(100, 5);
    ASSERT_TRUE(CopyGraphImage(shown, true));
    png = Decode(ports.ClipboardImageHeld()->bytes);
    Bitmap24 expected;
    expected.CopyFrom(diagram);
    // The expected picture attaches the legend to a copy of the diagram, so the clipboard must
    // match it and differ from the shown diagram.
    ASSERT_TRUE(AttachLegend(expected, legend, 13, 0, std::make_pair(100, 5)));
    EXPECT_EQ(png.bgr, Pixels(expected));
    EXPECT_NE(png.bgr, Pixels(diagram));
}

TEST(ImageCopy, NothingToCopyFailsWithTheTime)
{
    RecordingPorts ports;
    Bitmap24 empty;
    // Missing or empty pictures fail and leave the clipboard empty.
    EXPECT_FALSE(CopyGraphImage({nullptr, nullptr, std::nullopt, 0}, true));
    EXPECT_FALSE(CopyGraphImage({&empty, nullptr, std::nullopt, 0}, false));
    EXPECT_FALSE(CopyLegendImage({&empty, &empty, std::nullopt, 0}, true));
    EXPECT_FALSE(ports.ClipboardImageHeld().has_value());

    // The zone makes the noon time print as 12:00:00.
    const velkora_test::UtcZone zone;
    const std::time_t at = velkora_test::kNoon;
    // A failure writes a timed status line and beeps once.
    ReportImageCopy(at, false, false);
    EXPECT_EQ(ports.StatusTexts(), std::vector<std::string>{"12:00:00: Transfer failed to the clipboard."});
    EXPECT_EQ(ports.BeepCount(), 1);
    // 61 seconds later prints as 12:01:01; the first flag picks the legend wording over the main
    // one, the second the success text.
    EXPECT_EQ(ImageCopyStatus(at + 61, false, true), "12:01:01: Main image transfer is succeeded.");
    EXPECT_EQ(ImageCopyStatus(at, true, true), "12:00:00: Legend image transfer is succeeded.");
}

}  // namespace
}  // namespace Brisol
