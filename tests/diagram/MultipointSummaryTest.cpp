/*
 * Checks the text that Multipoint_PlotData::WriteSummary writes after Prepare. The fixture sets
 * six significant digits, and Context builds a ChromaDataSummaryConv record for an x, y area while
 * storing the summary mode in the shared diagram. SelectGroups picks which of the five column
 * groups appear. Summary returns the text and, optionally, whether writing succeeded. The area
 * lines and the total follow the prepared runs, and a ratio appears only with a non-zero reference
 * area.
 */
#include <string>
#include <vector>

#include "MultipointTestSupport.h"
#include "core/CFormat.h"
#include "model/ChromaDataSummaryConv.h"

namespace Brisol::testing_multipoint {
namespace {

class MultipointSummaryTest : public MultipointFixture {
protected:
    void SetUp() override
    {
        MultipointFixture::SetUp();
        // Six significant digits make values print as with %.6g, for example 0.000714587.
        diagram.significantDigits = 6;
    }

    // The summary record of an x,y area with the given reference area; the diagram's summary mode
    // decides what reaches the text.
    ChromaDataSummaryConv Context(double referenceArea, bool percent, int mode = 0)
    {
        ChromaDataSummaryConv context;
        context.componentNames[0] = "x";
        context.componentNames[1] = "y";
        context.referenceArea = referenceArea;
        context.areaPercent = percent;
        context.diagram = &diagram;
        // The mode is written into the fixture's diagram, not into the record, so it holds until
        // the next Context call.
        diagram.summaryMode = mode;
        return context;
    }

    static void SelectGroups(Multipoint_PlotData& item, const std::vector<int>& groups)
    {
        // All five flags are cleared first so that groups from an earlier call do not linger; the
        // indexes follow the name order: input data, XYZ, Tcp duv, dominant wavelength, spectrum.
        item.summaryFlags.Resize(5);
        for (int i = 0; i < 5; ++i) {
            item.summaryFlags.SetFlag(i, 0);
        }
        for (const int g : groups) {
            item.summaryFlags.SetFlag(g, 1);
        }
    }

    std::string Summary(Multipoint_PlotData& item, ChromaDataSummaryConv context, bool* ok = nullptr)
    {
        std::string text;
        const bool written = item.WriteSummary(context, renderer, text);
        // ok is optional; the text is returned either way.
        if (ok != nullptr) {
            *ok = written;
        }
        return text;
    }
};

TEST_F(MultipointSummaryTest, EveryGroupOfAChromaticityItem)
{
    auto item = MakeItem(0, {{0.3127, 0.329}, {0.45, 0.41}, {0.35, 0.3}, {0.0, 0.0}, {0.2, 0.2}, {0.3, 0.6}});
    // All five groups are chosen, so each printed row carries every column.
    SelectGroups(*item, {0, 1, 2, 3, 4});
    ASSERT_TRUE(Prepare(*item));
    std::vector<std::string> names;
    EXPECT_EQ(item->GetSummaryItemNames(names), 3);
    EXPECT_EQ(names, (std::vector<std::string>{"Input data ", "XYZ ", "Tcp duv", "Dominant wave length", "Spectrum"}));

    // Checked by hand: the area of the first run is the triangle's, |0.3127 x 0.11 - 0.45 x 0.029
    // - 0.35 x 0.081| / 2 = 0.0035015, 2.21334 % of 0.1582; the two-point run has no area line;
    // x, y points have no XYZ; every row ends with the spectrum group of a non-spectrum item.
    const std::string spectrum = " \n \n\t\tSpectrum \nSpectrum data are not effective\n\n";
    const std::string expected =
        "\n"
        " \tpoint_No.\tx\ty\t\t x \t y\t\tX\tY\tZ\t\tCCT\tduv\t\twave-length\tpurity(%)\tw_x\tw_y\n"
        " \t0\t0.3127\t0.329\t\t0.3127\t0.329\t\t-\t-\t-\t\t6504.34\t0.0032072\t\t488.992\t7.28411\t0.333333\t0.333333" +
        spectrum +
        " \t1\t0.45\t0.41\t\t0.45\t0.41\t\t-\t-\t-\t\t2838.83\t0.000714587\t\t583.299\t58.1454\t0.333333\t0.333333" +
        spectrum +
        " \t2\t0.35\t0.3\t\t0.35\t0.3\t\t-\t-\t-\t\t4475.9\t-0.0307445\t\t-521.12\t16.1319\t0.333333\t0.333333" +
        spectrum +
        "\tarea=\t0.0035015\tNTSC Ratio=\t2.21334%\n\n"
        " \t4\t0.2\t0.2\t\t0.2\t0.2\t\t-\t-\t-\t\t-\t-\t\t476.993\t57.8373\t0.333333\t0.333333" +
        spectrum +
        " \t5\t0.3\t0.6\t\t0.3\t0.6\t\t-\t-\t-\t\t6064\t0.0991864\t\t547.928\t71.5993\t0.333333\t0.333333" +
        spectrum + "\n\tTotal Area=\t0.0035015\tNTSC Ratio=\t2.21334%\n";
    EXPECT_EQ(Summary(*item, Context(0.1582, true)), expected);

    // Without a reference area there is no ratio; as a fraction it is not in percent.
    SelectGroups(*item, {});
    // With no groups only the input columns remain, and a reference area of 0 drops the ratio.
    EXPECT_EQ(Summary(*item, Context(0.0, true)),
              "\n \tpoint_No.\tx\ty\n \t0\t0.3127\t0.329\n \t1\t0.45\t0.41\n \t2\t0.35\t0.3\n"
              "\tarea=\t0.0035015\n\n \t4\t0.2\t0.2\n \t5\t0.3\t0.6\n\n\tTotal Area=\t0.0035015\n");
    // As a fraction, 0.0035015 / 0.1582 prints as 0.0221334.
    EXPECT_NE(Summary(*item, Context(0.1582, false)).find("\tarea=\t0.0035015\tNTSC Ratio=\t0.0221334\n"),
              std::string::npos);
}

TEST_F(MultipointSummaryTest, XyzColumnsAndTheSpectrumListing)
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->scaleType = 13;
    item->relativeBase.sampleCount = 3;
    item->relativeBase.startWavelength = 500.0;
    item->relativeBase.wavelengthStep = 50.0;
    item->relativeBase.intensityScale = 2.0;
    item->AllocatePoints(3);
    item->points[0].s[5] = 1.0;
    item->points[1].s[5] = 0.5;
    item->points[2].s[5] = 0.25;
    // Groups 1 and 4 give the XYZ columns and the spectrum listing.
    SelectGroups(*item, {1, 4});
    ASSERT_TRUE(Prepare(*item));
    const ColorTriple xyz{item->points[0].s[0], item->points[0].s[1], item->points[0].s[2]};
    const std::string text = Summary(*item, Context(0.0, false));
    // The row's x and y are X and Y over X + Y + Z, printed with %.6g.
    const std::string row = CFormat(" \t0\t%.6g\t%.6g\t\t%.6g\t%.6g\t%.6g", xyz.first / (xyz.first + xyz.second + xyz.third),
                                    xyz.second / (xyz.first + xyz.second + xyz.third), xyz.first, xyz.second, xyz.third);
    // Wavelengths run from 500 in steps of 50; the strengths are the samples times the intensity
    // scale of 2: 1 × 2, 0.5 × 2 and 0.25 × 2.
    EXPECT_EQ(text, "\n \tpoint_No.\tx\ty\t\tX\tY\tZ\n" + row +
                        " \n \n\t\tSpectrum \n\t\twave length\tstrength\n"
                        "\t\t500\t2\n\t\t550\t1\n\t\t600\t0.5\n\n\n");
}

TEST_F(MultipointSummaryTest, LeadingAndDoubledNullPointsKeepTheAreas)
{
    auto item = MakeItem(0, {{0.0, 0.0}, {0.1, 0.1}, {0.5, 0.1}, {0.1, 0.5}, {0.0, 0.0}, {0.0, 0.0},
                             {0.2, 0.2}, {0.6, 0.2}, {0.2, 0.6}});
    SelectGroups(*item, {});
    ASSERT_TRUE(Prepare(*item));
    // Null rows 0, 4 and 5 are not printed, and the other rows keep their input numbers; each
    // triangle's area is 0.5 × 0.4 × 0.4 = 0.08, so the total is 0.16.
    const std::string text = Summary(*item, Context(0.0, false));
    EXPECT_EQ(text,
              "\n \tpoint_No.\tx\ty\n \t1\t0.1\t0.1\n \t2\t0.5\t0.1\n \t3\t0.1\t0.5\n\tarea=\t0.08\n\n"
              " \t6\t0.2\t0.2\n \t7\t0.6\t0.2\n \t8\t0.2\t0.6\n\tarea=\t0.08\n\n\n\tTotal Area=\t0.16\n");
}

TEST_F(MultipointSummaryTest, BatchModeKeepsOnlyDataPiecesAndALinePerRow)
{
    auto item = MakeItem(0, {{0.1, 0.1}, {0.5, 0.1}, {0.1, 0.5}});
    // Batch summaries leave out the rows' own pieces and the marked captions of the area lines; each
    // row still ends its line, once, also when the spectrum group ended it.
    struct Case {
        std::vector<int> groups;
        std::string expected;
    };
    // Mode 1 is passed below; 0.08 / 0.1582 = 50.5689 %.
    const Case cases[] = {
        {{0},
         "\t\t x \t y\n\t\t0.1\t0.1\n\t\t0.5\t0.1\n\t\t0.1\t0.5\n\t\t0.08\t\t50.5689%\n\n\n\t\t0.08\t\t50.5689%\n"},
        {{0, 4},
         "\t\t x \t y\n"
         "\t\t0.1\t0.1Spectrum data are not effective\n\t\t0.5\t0.1Spectrum data are not effective\n"
         "\t\t0.1\t0.5Spectrum data are not effective\n\t\t0.08\t\t50.5689%\n\n\n\t\t0.08\t\t50.5689%\n"},
        {{}, "\n\n\n\n\t\t0.08\t\t50.5689%\n\n\n\t\t0.08\t\t50.5689%\n"},
    };
    for (const Case& c : cases) {
        SelectGroups(*item, c.groups);
        // Each case reuses the item, resetting its groups and preparing again, so only the groups
        // differ.
        ASSERT_TRUE(Prepare(*item));
        EXPECT_EQ(Summary(*item, Context(0.1582, true, 1)), c.expected) << c.groups.size();
    }
}

TEST_F(MultipointSummaryTest, AnItemWithoutRunsWritesOnlyTheLineBreak)
{
    auto item = MakeItem(0, {{0.0, 0.0}});
    // A single null point gives no runs, so WriteSummary reports false and writes only the line
    // break.
    EXPECT_FALSE(Prepare(*item));
    bool ok = true;
    EXPECT_EQ(Summary(*item, Context(0.1582, true), &ok), "\n");
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace Brisol::testing_multipoint
