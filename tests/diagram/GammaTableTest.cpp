/*
 * Checks the encoders of GammaTable against their formulas: the exact and table-driven sRGB and
 * power curves, how they clamp, and the ordered-dither matrix with the period each dither cell
 * gives. It also checks that the process-wide table ignores dither changes and reports each
 * attempt in the current UI language. The last checks show that every encoder's byte equals its
 * level plus the dither offset, truncated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/SrgbTables.h"
#include "core/StringTable.h"
#include "platform/RecordingPorts.h"
#include "render/GammaTable.h"

namespace Brisol {
namespace {

TEST(GammaTable, ExactSrgbEncoderUsesTheLinearBranchBelowItsThreshold)
{
    const GammaTable& t = ProcessGammaTable();
    // 0.003 takes the linear branch: 255 × 12.92 × 0.003 + 0.5 ≈ 10.38; the +0.5 is part of the
    // level each exact encoder returns.
    EXPECT_DOUBLE_EQ(GammaTable::EncodeSrgbExact(t, 0.003), 255 * 12.92 * 0.003 + 0.5);
    // Just above 0.003 the power branch applies, so the threshold lies between these two inputs.
    const double x = 0.00304025;
    EXPECT_DOUBLE_EQ(GammaTable::EncodeSrgbExact(t, x), 255 * (1.055 * std::pow(x, 1 / 2.4) - 0.055) + 0.5);
    // Inputs outside 0..1 are clamped first: -1 gives the level of 0 (0.5) and 2 the level of 1
    // (255.5).
    EXPECT_DOUBLE_EQ(GammaTable::EncodeSrgbExact(t, -1.0), 0.5);
    EXPECT_DOUBLE_EQ(GammaTable::EncodeSrgbExact(t, 2.0), 255.5);
}

TEST(GammaTable, TableEncodersFollowTheirCurves)
{
    GammaTable srgb;
    ASSERT_TRUE(srgb.SetSrgb());
    // The table encoder leaves values above 1 unclamped: 1.5 gives 255 × 1.5, so the clamp has to
    // come from the byte stage.
    EXPECT_DOUBLE_EQ(GammaTable::EncodeByTables(srgb, 1.5), 382.5);  // not clamped here
    srgb.SetEncoder(&GammaTable::EncodeByTables);
    // EncodeDithered clamps the 382.5 level to the top byte.
    EXPECT_EQ(srgb.EncodeDithered(1.5), 255);
    // Below 0 the table encoder gives 0 rather than a negative level.
    EXPECT_DOUBLE_EQ(GammaTable::EncodeByTables(srgb, -0.2), 0.0);
    // Minimum is the linear-branch inverse of the smallest table input, 0.00048828125 / 12.92.
    EXPECT_DOUBLE_EQ(srgb.Minimum(), 0.00048828125 / 12.92);

    GammaTable power;
    ASSERT_TRUE(power.SetGamma(2.2));
    // Above the table's lower edge the power table follows 255·x^(1/2.2) plus the 0.5.
    EXPECT_DOUBLE_EQ(GammaTable::EncodePowerByTables(power, 0.0001), 255 * std::pow(0.0001, 1 / 2.2) + 0.5);
    // At the table's lower edge the level is exactly 0.
    EXPECT_DOUBLE_EQ(GammaTable::EncodePowerByTables(power, std::pow(0.00048828125, 2.2)), 0.0);
    EXPECT_DOUBLE_EQ(GammaTable::EncodePowerByTables(power, 1.2), 255.0);
    // Code 51 is 0.2 of 255, so decoding gives 0.2^2.2.
    EXPECT_DOUBLE_EQ(power.Decode(51), std::pow(0.2, 2.2));

    // The tables stay within a step of the exact curves.
    for (double x = 0.0002; x < 1.0; x *= 1.07) {
        // From x = 0.0002, growing by 7 % a step up to 1, both tables must stay within 0.6 of the
        // exact level.
        EXPECT_NEAR(GammaTable::EncodeByTables(srgb, x), GammaTable::EncodeSrgbExact(srgb, x), 0.6) << x;
        EXPECT_NEAR(GammaTable::EncodePowerByTables(power, x), 255 * std::pow(x, 1 / 2.2) + 0.5, 0.6) << x;
    }
}

TEST(GammaTable, PowerExactAddsTheDitherToWholeCodes)
{
    GammaTable t;
    ASSERT_TRUE(t.SetGamma(2.0));
    // With gamma 2, 0.25 gives a root of 0.5 and a level of 256 × 0.5 = 128.
    EXPECT_DOUBLE_EQ(GammaTable::EncodePowerExact(t, 0.25), 128.0);  // 256 x 0.5
    // A negative input gives 0 and not the root of a negative number.
    EXPECT_DOUBLE_EQ(GammaTable::EncodePowerExact(t, -0.25), 0.0);
    // The top input stays at 255 and does not reach 256.
    EXPECT_DOUBLE_EQ(GammaTable::EncodePowerExact(t, 1.0), 255.0);
    t.SetDither(1);
    // Cell 1 at position 0,0 uses the matrix's lowest entry, -0.5.
    t.SetDitherPosition(0, 0);  // base entry -32/64
    // The level 128 plus the offset -0.5 comes out one code lower, at 127.
    EXPECT_DOUBLE_EQ(GammaTable::EncodePowerExact(t, 0.25), 127.0);
}

TEST(GammaTable, GammaAtOrBelowZeroIsRefused)
{
    GammaTable t;
    ASSERT_TRUE(t.SetGamma(1.8));
    // Zero, negative and NaN gammas all return false.
    EXPECT_FALSE(t.SetGamma(0.0));
    EXPECT_FALSE(t.SetGamma(-1.0));
    EXPECT_FALSE(t.SetGamma(std::nan("")));
    // A refused gamma leaves the last accepted one, 1.8, in place.
    EXPECT_DOUBLE_EQ(t.Gamma(), 1.8);
}

TEST(GammaTable, BaseMatrixHoldsEachOffsetOnceAndSumsToMinus32)
{
    const GammaTable t;
    std::set<int> values;
    double sum = 0.0;
    // The 8 × 8 matrix is built from three 2 × 2 levels: p for the finest, then q for the middle
    // and coarse ones.
    const int p[2][2] = {{0, 2}, {3, 1}};
    const int q[2][2] = {{0, 3}, {2, 1}};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Entries are multiples of 1/64, so scaling by 64 gives whole numbers from -32 to 31.
            const int v = static_cast<int>(t.BaseDither(r, c) * 64.0);
            // Shifted by 32, each entry is 16·p + 4·q + q over the three levels, which covers
            // 0..63.
            EXPECT_EQ(v + 32, 16 * p[r % 2][c % 2] + 4 * q[(r / 2) % 2][(c / 2) % 2] + q[r / 4][c / 4]);
            values.insert(v);
            sum += v;
        }
    }
    EXPECT_EQ(values.size(), 64u);
    EXPECT_EQ(*values.begin(), -32);
    // 0 + 1 + … + 63 = 2016, minus 64 × 32 = 2048, gives a sum of -32.
    EXPECT_EQ(sum, -32.0);
}

TEST(GammaTable, DitherCellsSetThePeriodAndBlockSize)
{
    GammaTable t;
    // A fresh table has a period of 8.
    EXPECT_EQ(t.Period(), 8);
    const struct {
        int cell;
        int period;
        int block;
    } cases[] = {{0, 8, 0}, {-2, 8, 0}, {1, 16, 2}, {2, 32, 4}, {3, 48, 6}, {4, 48, 6}, {1000, 48, 6}};
    for (const auto& c : cases) {
        t.SetDither(c.cell);
        EXPECT_EQ(t.Period(), c.period) << c.cell;
        for (int a = 0; a < GammaTable::kDitherSize; ++a) {
            for (int b = 0; b < GammaTable::kDitherSize; ++b) {
                // Inside the period each block repeats one matrix entry, with b taken as the row
                // and a as the column; beyond the period, and with no dither, the value is 0.
                const double expected = c.block == 0 || a >= c.period || b >= c.period
                                            ? 0.0
                                            : t.BaseDither(b / c.block, a / c.block);
                ASSERT_EQ(t.DitherAt(a, b), expected) << c.cell << " " << a << "," << b;
            }
        }
    }
}

TEST(GammaTable, ProcessTableIsReadOnlyAndMatchesTheByteEncoder)
{
    // The recording ports collect the messages that SetDither reports.
    RecordingPorts ports;
    GammaTable& process = ProcessGammaTable();
    SetUiLanguageOverride(UiLanguage::English);
    // The language override is switched between the two calls so that one message is checked in
    // each language.
    process.SetDither(2);
    SetUiLanguageOverride(UiLanguage::Japanese);
    process.SetDither(3);
    SetUiLanguageOverride(std::nullopt);
    EXPECT_EQ(ports.MessageTexts(), (std::vector<std::string>{"A dither setting that cannot be rewritten was called",
                                                              "書き換え不可ディザ設定が呼び出された"}));
    // Both SetDither calls were ignored, so the period stays at 8.
    EXPECT_EQ(process.Period(), 8);
    for (double x = -0.1; x < 1.1; x += 0.0007) {
        // From -0.1 to 1.1 the process table must give the same byte as EncodeLinearToByte.
        ASSERT_EQ(process.EncodeDithered(x), EncodeLinearToByte(x)) << x;
    }
    // NaN encodes to 0.
    EXPECT_EQ(process.EncodeDithered(std::nan("")), 0);
}

// The byte of every encoder is its level plus the offset, truncated; the exact sRGB encoder takes a
// shortcut for the offsets of the dither matrix and must give the same bytes with every one of them,
// and with an offset off the matrix.
TEST(GammaTable, EncodeByteIsTheLevelPlusTheOffsetForEveryEncoder)
{
    GammaTable srgb;
    ASSERT_TRUE(srgb.SetSrgb());
    GammaTable power;
    ASSERT_TRUE(power.SetGamma(1.6));
    struct Case {
        GammaTable* table;
        GammaTable::Encoder encoder;
    };
    // Each table is paired with its exact encoder and with its table-driven encoder.
    const Case cases[] = {{&srgb, &GammaTable::EncodeSrgbExact},
                          {&srgb, &GammaTable::EncodeByTables},
                          {&power, &GammaTable::EncodePowerExact},
                          {&power, &GammaTable::EncodePowerByTables}};
    std::vector<double> offsets;
    // The 64 offsets of the dither matrix, -32/64 to 31/64.
    for (int k = -32; k <= 31; ++k) {
        offsets.push_back(k / 64.0);
    }
    // Two offsets that are not in the matrix; they test the general path and not the exact sRGB
    // shortcut.
    offsets.push_back(0.3);
    offsets.push_back(-0.75);
    for (const Case& c : cases) {
        c.table->SetEncoder(c.encoder);
        for (const double d : offsets) {
            for (double x = -0.05; x < 1.05; x += 0.00061) {
                // EncodeByte must equal the truncated sum of the level and the offset for every
                // input.
                ASSERT_EQ(c.table->EncodeByte(x, d), TruncateLevel(c.encoder(*c.table, x) + d)) << x << " " << d;
            }
            // NaN gives 0 whatever the offset.
            ASSERT_EQ(c.table->EncodeByte(std::nan(""), d), 0);
        }
    }
    srgb.SetEncoder(&GammaTable::EncodeSrgbExact);
    srgb.SetDither(3);
    for (int a = 0; a < srgb.Period(); ++a) {
        // The position steps through the period with a 5·a column pattern, so many matrix entries
        // are visited.
        srgb.SetDitherPosition(a, (5 * a) % srgb.Period());
        for (double x = 0.0; x < 1.0; x += 0.0031) {
            // The dithered byte must equal the sRGB level plus the current dither entry,
            // truncated.
            ASSERT_EQ(srgb.EncodeDithered(x), TruncateLevel(SrgbLevel(x) + srgb.CurrentDither())) << x << " " << a;
        }
    }
}

TEST(GammaTable, WithoutAnEncoderEverythingIsZero)
{
    const GammaTable t;
    // A table with no encoder set gives 0.
    EXPECT_EQ(t.EncodeDithered(0.7), 0);
}

}  // namespace
}  // namespace Brisol
