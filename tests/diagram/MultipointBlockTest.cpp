/*
 * Tests how Multipoint_PlotData writes and reads its text block: a header line naming the data
 * form, keyword lines, a null point, DATA lines of seven numbers, and then the body of a default
 * PointChromaData. Read goes through test::ReadItemBody with a file version, so the same reader is
 * checked against current text and against older formats whose lines are absent or shorter. Each
 * test writes with WriteBody, reads into a fresh item and compares either the fields or the
 * rewritten text.
 */
#include <string>

#include "MultipointTestSupport.h"
#include "core/CharBuffer.h"
#include "tests/diagram/BlockReadSupport.h"

namespace Brisol::testing_multipoint {
namespace {

using MultipointBlockTest = MultipointFixture;

// Returns the item's body text without the tag line.
std::string Body(const Multipoint_PlotData& item)
{
    std::string out;
    item.WriteBody(out);
    return out;
}

// The point-item body that follows the block's own lines.
std::string PointBody()
{
    // A default point item's body closes every Multipoint body, so the expected texts end with it.
    const PointChromaData base;
    std::string out;
    base.WriteBody(out);
    return out;
}

// Reports whether the read succeeded and, when asked, how many errors the reader counted.
bool Read(Multipoint_PlotData& item, const std::string& text, int version, int* errors = nullptr)
{
    const test::BlockReadResult result = test::ReadItemBody(item, text, version);
    if (errors != nullptr) {
        *errors = result.errorCount;
    }
    return result.ok;
}

TEST_F(MultipointBlockTest, WritesTheBlockLinesExactly)
{
    Multipoint_PlotData item;
    item.scaleType = 0;
    item.dataForm = MultipointDataForm::Point2DValue;
    item.closed = true;
    item.curved = true;
    item.points = {MultipointPoint{{0.25, 0.5, 0, 3, 0, 0, 0}}, MultipointPoint{{0.1, 0.2, 0, 0.5, 0, 0, 0}},
                   MultipointPoint{{1.0 / 3.0, 0.3, 0, 1e-20, 0, 0, 0}}};
    item.preparedCount = 3;
    std::string tag;
    item.WriteTag(tag);
    EXPECT_EQ(tag, "MULTIPOINT\n");
    // Numbers are written with up to seventeen significant digits, so 0.1 and 1e-20 appear in full
    // and read back to the same doubles.
    const std::string expected =
        "POINT2DP_VAL 3 1 1 0 SIZE\n"
        "INTERPOLATE LINIER\n"
        "ADD_OPTION NOEFF\n"
        "XYZSTDVAL_APPLY DEFAULT\n"
        "NULL3 0 0 0\n"
        "DATA\n"
        "0.25 0.5 0 3 0 0 0\n"
        "0.10000000000000001 0.20000000000000001 0 0.5 0 0 0\n"
        "0.33333333333333331 0.29999999999999999 0 9.9999999999999995e-21 0 0 0\n";
    EXPECT_EQ(Body(item), expected + PointBody());

    Multipoint_PlotData back;
    ASSERT_TRUE(Read(back, Body(item), kCurrentVersion));
    EXPECT_EQ(back.points, item.points);
    EXPECT_EQ(back.dataForm, item.dataForm);
    EXPECT_TRUE(back.closed);
    EXPECT_TRUE(back.curved);
    // split was never set, so it reads back false.
    EXPECT_FALSE(back.split);
    EXPECT_EQ(Body(back), Body(item));
}

TEST_F(MultipointBlockTest, EveryKeywordReadsBack)
{
    struct Case {
        MultipointDataForm form;
        MultipointInterpolation interpolation;
        MultipointAddOption option;
        XyzStdValApply mode;
    };
    // Each case uses a different keyword on every line, so a wrong mapping in either direction
    // shows up.
    const Case cases[] = {
        {MultipointDataForm::Point2D, MultipointInterpolation::Adjust, MultipointAddOption::MarkSize,
         XyzStdValApply::AsGraph},
        {MultipointDataForm::Point3D, MultipointInterpolation::MaxPower, MultipointAddOption::Ellipse,
         XyzStdValApply::DValue},
        {MultipointDataForm::Point3DValue, MultipointInterpolation::Radius1, MultipointAddOption::NoEffect,
         XyzStdValApply::Display},
        {MultipointDataForm::Point2DEllipse, MultipointInterpolation::Linear, MultipointAddOption::Ellipse,
         XyzStdValApply::Default},
    };
    for (const Case& c : cases) {
        Multipoint_PlotData item;
        item.scaleType = 5;
        item.dataForm = c.form;
        item.interpolation = c.interpolation;
        item.addOption = c.option;
        item.xyzStdValApply = c.mode;
        item.split = true;
        // A non-zero null point checks that the NULL3 line round-trips too.
        item.defaultPoint.s = {-1, -2, -3, 0, 0, 0, 0};
        item.points = {MultipointPoint{{50, 10, -20, 1, 2, 3, 4}}};
        Multipoint_PlotData back;
        ASSERT_TRUE(Read(back, Body(item), kCurrentVersion)) << Body(item);
        EXPECT_EQ(back.dataForm, c.form);
        EXPECT_EQ(back.interpolation, c.interpolation);
        EXPECT_EQ(back.addOption, c.option);
        EXPECT_EQ(back.xyzStdValApply, c.mode);
        EXPECT_TRUE(back.split);
        EXPECT_EQ(back.defaultPoint, item.defaultPoint);
        EXPECT_EQ(back.points, item.points);
        EXPECT_EQ(back.scaleType, 5);
    }
}

TEST_F(MultipointBlockTest, WriterZeroesDerivedValuesInTheFileOnly)
{
    // Prepare fills slots 0 to 2 from the stored values, and the writer leaves those slots out.
    auto item = MakeItem(3, {{20.0, 21.0, 22.0}, {30.0, 40.0, 50.0}});
    ASSERT_TRUE(Prepare(*item));
    ASSERT_EQ(item->points[0].s[0], 20.0);
    const std::string body = Body(*item);
    // The file keeps only the input slots 4 to 6; slots 0 to 3 are written as zero.
    EXPECT_NE(body.find("DATA\n0 0 0 0 20 21 22\n0 0 0 0 30 40 50\n"), std::string::npos) << body;
    EXPECT_EQ(item->points[0].s[0], 20.0);  // the item keeps its values

    Multipoint_PlotData back;
    ASSERT_TRUE(Read(back, body, kCurrentVersion));
    EXPECT_EQ(back.points[1].s[0], 0.0);
    // Preparing the read item rebuilds the derived value 40 from the input slots.
    ASSERT_TRUE(Prepare(back));
    EXPECT_EQ(back.points[1].s[1], 40.0);

    // CCT points lose their u, v and the two unused slots.
    Multipoint_PlotData cct;
    cct.scaleType = 10;
    cct.points = {MultipointPoint{{0.2, 0.3, 6500, 7, 0.001, 8, 9}}};
    cct.preparedCount = 1;
    EXPECT_NE(Body(cct).find("DATA\n0 0 6500 7 0.001 0 0\n"), std::string::npos);
}

TEST_F(MultipointBlockTest, OlderVersionsLackLines)
{
    // In the version 9 block the header has one number fewer, the null point has two values and
    // each point has five numbers, and POINT_END closes the block.
    const std::string v9 = "POINT2DP_VAL 3 0 0 SIZE\nNULL 0 0\nDATA\n"
                           "0.1 0.2 0 5 0\n0.2 0.3 0 6 0\n0.3 0.3 0 7 1\nPOINT_END\n";
    Multipoint_PlotData item;
    // Non-default values set before the read show which fields an old read resets and which it
    // leaves alone.
    item.split = true;
    item.interpolation = MultipointInterpolation::MaxPower;
    item.xyzStdValApply = XyzStdValApply::Display;
    ASSERT_TRUE(Read(item, v9, 9));
    EXPECT_FALSE(item.split);
    EXPECT_EQ(item.interpolation, MultipointInterpolation::Linear);
    EXPECT_EQ(item.addOption, MultipointAddOption::MarkSize);
    EXPECT_EQ(item.xyzStdValApply, XyzStdValApply::Display);  // kept
    ASSERT_EQ(item.StoredCount(), 3);
    EXPECT_EQ(item.points[2].s[3], 7.0);
    // The fifth number lands in slot 4, and the slots the file lacks are zero.
    EXPECT_EQ(item.points[2].s[4], 1.0);
    EXPECT_EQ(item.points[2].s[5], 0.0);

    // Version 3 points have four numbers; XYZ points before version 29 move into the input slots.
    const std::string v3 = "POINT3D 1 0 0\nNULL3 -1 -1 -1\nDATA\n1 2 3 4\nSCALE TristimulusValueXYZ\nPOINT_END\n";
    Multipoint_PlotData xyz;
    ASSERT_TRUE(Read(xyz, v3, 3)) << v3;
    EXPECT_EQ(xyz.scaleType, 3);
    EXPECT_EQ(xyz.points[0].s[3], 4.0);
    // From 1 2 3 4, slot 3 keeps 4 and the first three values end up in slots 4 to 6.
    EXPECT_EQ(xyz.points[0].s[4], 1.0);
    EXPECT_EQ(xyz.points[0].s[6], 3.0);
    EXPECT_EQ(xyz.addOption, MultipointAddOption::NoEffect);
}

TEST_F(MultipointBlockTest, XyzStandardValueWords)
{
    // Builds a current block that differs only in the XYZSTDVAL_APPLY word.
    const auto text = [](const char* word) {
        return std::string("POINT2D 0 0 0 0\nINTERPOLATE LINIER\nADD_OPTION NOEFF\nXYZSTDVAL_APPLY ") + word +
               "\nNULL3 0 0 0\nDATA\n" + PointBody();
    };
    Multipoint_PlotData item;
    // Numbers are accepted in place of names: 1 maps to DValue and 0 to Default.
    ASSERT_TRUE(Read(item, text("1"), kCurrentVersion));
    EXPECT_EQ(item.xyzStdValApply, XyzStdValApply::DValue);
    ASSERT_TRUE(Read(item, text("0"), kCurrentVersion));
    EXPECT_EQ(item.xyzStdValApply, XyzStdValApply::Default);
    int errors = 0;
    EXPECT_FALSE(Read(item, text("2"), kCurrentVersion, &errors));
    EXPECT_EQ(errors, 1);
    // Before version 28 the line is not there.
    EXPECT_FALSE(Read(item, text("DEFAULT"), 27));
}

TEST_F(MultipointBlockTest, MalformedBlocksFail)
{
    // Two seven-number points followed by the point body; each fault below changes one piece of
    // this text.
    const std::string good = "POINT2D 2 0 0 0\nINTERPOLATE LINIER\nADD_OPTION NOEFF\nXYZSTDVAL_APPLY DEFAULT\n"
                             "NULL3 0 0 0\nDATA\n1 2 3 4 5 6 7\n1 2 3 4 5 6 7\n";
    Multipoint_PlotData item;
    ASSERT_TRUE(Read(item, good + PointBody(), kCurrentVersion));
    const struct {
        std::string from;
        std::string to;
    } faults[] = {
        {"1 2 3 4 5 6 7\n" + PointBody(), "1 2 3 4 5 6\n" + PointBody()},  // six numbers
        {"POINT2D 2", "POINT4D 2"},
        {"POINT2D 2", "POINT2D -2"},
        {"INTERPOLATE LINIER", "INTERPOLATE CUBIC"},
        {"ADD_OPTION NOEFF", "ADD_OPTIONS NOEFF"},
        {"NULL3 0 0 0", "NULL4 0 0 0"},
        {"DATA", "DATUM"},
    };
    for (const auto& fault : faults) {
        std::string text = good + PointBody();
        // Only the first match is replaced; for the six-number fault the match includes the point
        // body, so only the last point line changes.
        text.replace(text.find(fault.from), fault.from.size(), fault.to);
        int errors = 0;
        EXPECT_FALSE(Read(item, text, kCurrentVersion, &errors)) << fault.to;
        EXPECT_GE(errors, 1) << fault.to;
    }
    // The end of the input inside the points is a failure; the first failure is recorded.
    EXPECT_FALSE(Read(item, good.substr(0, good.size() - 4), kCurrentVersion));
}

TEST_F(MultipointBlockTest, SpectrumSampleCountIsChecked)
{
    Multipoint_PlotData item;
    // Under scale type 13 the block carries relativeBase, whose sampleCount is range-checked on
    // read: -1 and 100001 each fail with one error, and 401 passes.
    item.scaleType = 13;
    for (const int samples : {-1, 100001}) {
        item.relativeBase.sampleCount = samples;
        Multipoint_PlotData back;
        int errors = 0;
        EXPECT_FALSE(Read(back, Body(item), kCurrentVersion, &errors)) << samples;
        EXPECT_EQ(errors, 1);
    }
    item.relativeBase.sampleCount = 401;
    Multipoint_PlotData back;
    EXPECT_TRUE(Read(back, Body(item), kCurrentVersion));
    EXPECT_EQ(back.relativeBase.sampleCount, 401);
}

}  // namespace
}  // namespace Brisol::testing_multipoint
