/*
 * Checks the image-output helpers on small bitmaps built in memory: where AttachLegend places a
 * legend, with its margins, shadow and clipping; how ReduceOutputImage chooses a factor, a filter
 * or a plain copy; and SaveImageFile's resolution values and its dispatch by format to the
 * clipboard or to a file. Fill and ColumnLegend make the inputs. A legend's blue byte equals its
 * column, so a pixel read back shows which legend column landed there. RecordingPorts captures
 * what SaveImageFile puts on the clipboard, and the file cases run in a temporary folder that is
 * removed afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/image/ImageOutput.h"
#include "platform/RecordingPorts.h"
#include "render/PngWriter.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

constexpr dib_24b kWhite{255, 255, 255};
// The first byte is blue, as ColumnLegend's {x, 9, 9} shows, so red is the last byte.
constexpr dib_24b kRed{0, 0, 255};

void Fill(Bitmap24& image, int w, int h, dib_24b colour)
{
    image.Create(w, h);
    // The corners given are the last column and row, w - 1 and h - 1.
    image.FillRect(colour, 0, 0, w - 1, h - 1);
}

// A legend whose column x has the blue byte x (so the part pasted shows which columns came).
const Bitmap24& ColumnLegend(int w, int h)
{
    // One static bitmap, rebuilt on every call, so the next call overwrites the bitmap behind any
    // reference returned earlier; each test passes it on at once.
    static Bitmap24 legend;
    legend.Create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The cast wraps x above 255; the widest legend here has 150 columns.
            legend.SetPixel(x, y, {static_cast<std::uint8_t>(x), 9, 9});
        }
    }
    return legend;
}

TEST(AttachLegend, PlacesByPositionWithMargins)
{
    // 600 x 450: n = max(600 / 150, 2) = 4; without a shadow W / 200 = 3 and H / 200 = 2.
    const struct {
        int position;
        int shadow;
        int x0, y0;
    } cases[] = {
        {1, 0, 3, 2}, {2, 0, 600 - 3 - 20, 2}, {3, 0, 3, 450 - 2 - 10}, {4, 4, 600 - 4 - 20, 450 - 4 - 10},
        {5, 0, 75, 2}, {6, 0, 3, 56}, {7, 0, 600 - 75 - 20, 2}, {12, 0, 600 - 3 - 20, 450 - 56 - 10},
        {1, 2, 4, 4},
    };
    for (const auto& c : cases) {
        Bitmap24 main;
    Fill(main, 600, 450, kWhite);
        // Each case pastes a 20 x 10 legend, then checks its first and last pixels and the white
        // pixel just to the left of it.
        ASSERT_TRUE(AttachLegend(main, ColumnLegend(20, 10), c.position, c.shadow)) << c.position;
        EXPECT_EQ(main.PixelAt(c.x0, c.y0), (dib_24b{0, 9, 9})) << c.position;
        EXPECT_EQ(main.PixelAt(c.x0 + 19, c.y0 + 9), (dib_24b{19, 9, 9})) << c.position;
        EXPECT_EQ(main.PixelAt(c.x0 - 1, c.y0 + 5), kWhite) << c.position;
    }
}

TEST(AttachLegend, NoShadowFormLeavesTheImageAroundUntouched)
{
    Bitmap24 main;
    Fill(main, 400, 200, kWhite);
    ASSERT_TRUE(AttachLegend(main, ColumnLegend(30, 20), 4, 0));
    // Margins 400 / 200 = 2 and 200 / 200 = 1: the legend ends on column 397 and row 198.
    EXPECT_EQ(main.PixelAt(397, 198), (dib_24b{29, 9, 9}));
    int changed = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            changed += main.PixelAt(x, y) != kWhite;
        }
    }
    // Without a shadow, only the 600 pixels of the legend change.
    EXPECT_EQ(changed, 30 * 20);
}

TEST(AttachLegend, ShadowDarkensBesideTheLegendOnly)
{
    Bitmap24 main;
    Fill(main, 300, 300, kWhite);
    ASSERT_TRUE(AttachLegend(main, ColumnLegend(50, 40), 1, 4));  // right-bottom shadow
    // n = 2; the legend covers columns 2..51 and rows 2..41.
    const dib_24b below = main.PixelAt(20, 42);
    EXPECT_LT(below.red, 255);
    EXPECT_EQ(below.red, static_cast<int>(255 * (1.5 * 2) / (2.5 * 2)));  // k = 0: f = 0.6
    EXPECT_LT(main.PixelAt(52, 20).red, 255);
    EXPECT_EQ(main.PixelAt(1, 20), kWhite) << "nothing on the left";
    EXPECT_EQ(main.PixelAt(20, 1), kWhite) << "nothing above";
    // The band's end beyond the corner is lighter than its middle.
    EXPECT_GT(main.PixelAt(53, 43).red, main.PixelAt(30, 43).red);
}

TEST(AttachLegend, WideLegendKeepsItsRightPartAndOffsetsClip)
{
    Bitmap24 main;
    Fill(main, 100, 80, kWhite);
    ASSERT_TRUE(AttachLegend(main, ColumnLegend(150, 10), 2, 0));
    // Right margin 0 (100 / 200): the legend's last column lands on column 99, its first 50 are cut.
    EXPECT_EQ(main.PixelAt(0, 0).blue, 50);
    EXPECT_EQ(main.PixelAt(99, 0).blue, 149);

    Bitmap24 other;
    Fill(other, 100, 80, kWhite);
    // With offset (-5, -3) from the top-left corner, legend column 5 lands on x = 0 and legend
    // rows 3 to 9 land on y = 0 to 6, so pixel (24, 6) shows column 29.
    ASSERT_TRUE(AttachLegend(other, ColumnLegend(30, 10), 13, 0, std::pair{-5, -3}));
    EXPECT_EQ(other.PixelAt(0, 0).blue, 5);
    EXPECT_EQ(other.PixelAt(24, 6).blue, 29);
    EXPECT_EQ(other.PixelAt(25, 0), kWhite);
    EXPECT_EQ(other.PixelAt(0, 7), kWhite);

    Bitmap24 beyond;
    Fill(beyond, 100, 80, kWhite);
    // A legend placed wholly outside the image still counts as success and paints nothing.
    EXPECT_TRUE(AttachLegend(beyond, ColumnLegend(30, 10), 13, 0, std::pair{120, 0}));
    EXPECT_EQ(beyond.PixelAt(99, 0), kWhite);
    EXPECT_TRUE(AttachLegend(beyond, ColumnLegend(30, 10), 13, 0)) << "no frame: the top-left corner";
    EXPECT_EQ(beyond.PixelAt(0, 0).blue, 0);
    // Positions 0 and 14 are refused.
    EXPECT_FALSE(AttachLegend(beyond, ColumnLegend(30, 10), 0, 0));
    EXPECT_FALSE(AttachLegend(beyond, ColumnLegend(30, 10), 14, 0));
}

TEST(ReduceOutputImage, ByFactorFilterOrCopy)
{
    Bitmap24 source;
    Fill(source, 30, 12, kRed);
    ImageOutputFields fields;
    Bitmap24 reduced;
    // The default fields reduce 30 x 12 by three, to 10 x 4.
    ASSERT_TRUE(ReduceOutputImage(reduced, source, fields));
    EXPECT_EQ(reduced.Width(), 10);
    EXPECT_EQ(reduced.Height(), 4);
    EXPECT_EQ(reduced.PixelAt(3, 2), kRed);
    fields.overSampling = 2;
    ASSERT_TRUE(ReduceOutputImage(reduced, source, fields));
    EXPECT_EQ(reduced.Width(), 15);
    fields.reductionFilter = 1;
    // With filter 1, both sides follow the factor of 2, giving 15 x 6.
    ASSERT_TRUE(ReduceOutputImage(reduced, source, fields));
    EXPECT_EQ(reduced.Width(), 15);
    EXPECT_EQ(reduced.Height(), 6);
    fields.antiAlias = false;
    // Without anti-aliasing, the image is copied at full size.
    ASSERT_TRUE(ReduceOutputImage(reduced, source, fields));
    EXPECT_EQ(reduced.Width(), 30);
    fields.antiAlias = true;
    fields.overSampling = 4;
    EXPECT_FALSE(ReduceOutputImage(reduced, source, fields));
    fields.overSampling = 3;
    fields.reductionFilter = 0;
    Bitmap24 tiny;
    Fill(tiny, 2, 100, kRed);
    EXPECT_FALSE(ReduceOutputImage(reduced, tiny, fields)) << "too small to reduce";
}

TEST(SaveImageFile, ResolutionAndFormatDispatch)
{
    EXPECT_EQ(PngPixelsPerMetre(1000, 1.0), 7142);
    EXPECT_EQ(JpegDotsPerInch(1000, 1.0), 182);
    // 999 x 3000 / 2997 = 1000, so this gives the same 7142 as a width of 1000 at scale 1.
    EXPECT_EQ(PngPixelsPerMetre(999, 3000.0 / 2997.0), 7142);

    RecordingPorts ports;
    Bitmap24 image;
    Fill(image, 1000, 2, kRed);
    ImageOutputFields fields;
    // With the default format and the clipboard as target, the clipboard gets PNG bytes at 7142
    // pixels per metre.
    ASSERT_TRUE(SaveImageFile(image, {}, fields, 1.0, true));
    EXPECT_EQ(ports.ClipboardImageHeld()->bytes, EncodePng(image, 7142));
    fields.fileFormat = 0;
    ASSERT_TRUE(SaveImageFile(image, {}, fields, 1.0, true));
    EXPECT_EQ(ports.ClipboardImageHeld()->format, "CF_DIB");
    fields.fileFormat = 2;
    ASSERT_TRUE(SaveImageFile(image, {}, fields, 1.0, true));
    EXPECT_EQ(ports.ClipboardImageHeld()->format, "JFIF");
    fields.fileFormat = 3;
    EXPECT_FALSE(SaveImageFile(image, {}, fields, 1.0, true));

    const fs::path dir = fs::temp_directory_path() / "velkora_save_image_file";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Format 3 is still set, so the file save fails and creates nothing.
    EXPECT_FALSE(SaveImageFile(image, (dir / "x.png").string(), fields, 1.0, false));
    EXPECT_TRUE(fs::is_empty(dir));
    fields.fileFormat = 0;
    ASSERT_TRUE(SaveImageFile(image, (dir / "x.bmp").string(), fields, 1.0, false));
    std::ifstream in(dir / "x.bmp", std::ios::binary);
    // The file holds exactly the bytes BmpFileBytes gives.
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), image.BmpFileBytes());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Brisol
