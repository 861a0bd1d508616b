/*
 * Fills and switches the gamma encoder's state. SetGamma and SetSrgb build the decode table and
 * the three encode tables. SetDither expands the constant base matrix into the dither matrix. The
 * static encoders read those tables, thresholds and the dither position through the table they are
 * handed. The table encoders pick a table by the size of x: coarse from 0.1, middle from 0.005,
 * fine below that. ProcessGammaTable builds one read-only sRGB instance on its first call.
 */
#include "render/GammaTable.h"

#include <algorithm>
#include <cmath>

#include "core/DitheredSrgbCodes.h"
#include "core/SrgbTables.h"
#include "core/StringTable.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// "A dither setting that cannot be rewritten was called"
constexpr unsigned kReadOnlyDitherText = 14307;

// The ordered-dither base matrix in 1/64 of a code: v + 32 = 16 p(r mod 2, c mod 2)
// + 4 q(r/2 mod 2, c/2 mod 2) + q(r/4, c/4) with p = [[0, 2], [3, 1]], q = [[0, 3], [2, 1]].
constexpr int kBaseDither[8][8] = {
    {-32, 0, -20, 12, -29, 3, -17, 15}, {16, -16, 28, -4, 19, -13, 31, -1},
    {-24, 8, -28, 4, -21, 11, -25, 7},  {24, -8, 20, -12, 27, -5, 23, -9},
    {-30, 2, -18, 14, -31, 1, -19, 13}, {18, -14, 30, -2, 17, -15, 29, -3},
    {-22, 10, -26, 6, -23, 9, -27, 5},  {26, -6, 22, -10, 25, -7, 21, -11},
};

// An encode-table entry: the level of encoded value e (0 .. 1) in 1/64 of a code.
int TableLevel(double e)
{
    // 16320 is 255 x 64 and 32 is half a code. So e = 1 gives 16352 (255.5 codes), and e = 0.5
    // gives 8192 (128.0 codes, that is 127.5 plus the rounding half).
    return static_cast<int>(std::floor(16320.0 * e + 32.0));
}

}  // namespace

GammaTable::GammaTable()
{
    Initialize();
}

GammaTable::~GammaTable() = default;

void GammaTable::Initialize()
{
    decode_.fill(0.0);
    coarse_.fill(0);
    middle_.fill(0);
    fine_.fill(0);
    for (auto& row : base_) {
        row.fill(0.0);
    }
    // This refills the base matrix and sets period 8, but only while the table is not read-only.
    SetDither(0);
}

void GammaTable::SetDither(int cell)
{
    // The check comes before anything is written, so a read-only table keeps its base, dither
    // matrix and period.
    if (readOnly_) {
        ShowMessageBox(LoadResString(kReadOnlyDitherText));
        return;
    }
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            base_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = kBaseDither[r][c] / 64.0;
        }
    }
    for (auto& row : dither_) {
        row.fill(0.0);
    }
    // The dither matrix was just cleared, so every offset stays 0 here.
    if (cell < 1) {
        period_ = 8;
        return;
    }
    cell = std::min(cell, kMaxDitherCell);
    const int block = 2 * cell;
    period_ = 16 * cell;
    // The first index a picks the base column and b the base row. For cell 2, block is 4 and the
    // period 32, so dither_[5][9] = base_[2][1]. Cell 3 gives period 48, within the 50 x 50
    // matrix.
    for (int a = 0; a < period_; ++a) {
        for (int b = 0; b < period_; ++b) {
            dither_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                base_[static_cast<std::size_t>(b / block)][static_cast<std::size_t>(a / block)];
        }
    }
}

template <class Curve>
void GammaTable::BuildEncodeTables(Curve curve)
{
    // Coarse spans 0 .. 1 in steps of 0.001, middle 0 .. 0.1 in steps of 0.0001, and fine 0 ..
    // 0.005 in steps of 0.00001. Each encoder only indexes a table below the threshold of the next
    // coarser one, so every index stays in range.
    for (int j = 0; j <= 1000; ++j) {
        coarse_[static_cast<std::size_t>(j)] = TableLevel(curve(j / 1000.0));
        middle_[static_cast<std::size_t>(j)] = TableLevel(curve(j / 10000.0));
    }
    for (int j = 0; j <= 500; ++j) {
        fine_[static_cast<std::size_t>(j)] = TableLevel(curve(j / 100000.0));
    }
    firstThreshold_ = 0.1;
    secondThreshold_ = 0.005;
    thirdThreshold_ = 0.00016;
}

bool GammaTable::SetGamma(double g)
{
    // Written as a negation so that NaN is refused as well.
    if (!(g > 0.0)) {
        return false;
    }
    gamma_ = g;
    inverseGamma_ = 1.0 / g;
    for (int i = 0; i < 256; ++i) {
        decode_[static_cast<std::size_t>(i)] = std::pow(i / 255.0, g);
    }
    const double inverse = inverseGamma_;
    BuildEncodeTables([inverse](double x) { return std::pow(x, inverse); });
    minimum_ = std::pow(0.00048828125, g);
    return true;
}

bool GammaTable::SetSrgb()
{
    gamma_ = 2.2;
    inverseGamma_ = 1.0 / 2.2;
    decode_ = SrgbDecodeTable();
    // Values are clamped to 0 .. 1 before the sRGB curve, so every table entry is a level within
    // 0.5 .. 255.5 codes.
    BuildEncodeTables([](double x) { return SrgbEncode(std::clamp(x, 0.0, 1.0)); });
    minimum_ = 0.00048828125 / 12.92;
    return true;
}

double GammaTable::EncodeSrgbExact(const GammaTable&, double x)
{
    return SrgbLevel(x);
}

double GammaTable::EncodeByTables(const GammaTable& table, double x)
{
    // At or above 1 the result is 255 x, so values beyond 1 give levels above 255.
    if (x >= 1.0) {
        return 255.0 * x;
    }
    if (x >= table.firstThreshold_) {
        // The cast truncates, so x takes the grid point at or below it: 0.1234 reads coarse_[123].
        return table.coarse_[static_cast<std::size_t>(1000.0 * x)] / 64.0;
    }
    if (x >= table.secondThreshold_) {
        return table.middle_[static_cast<std::size_t>(10000.0 * x)] / 64.0;
    }
    // At or below minimum_ (and for NaN) the level is 0. Between minimum_ and 0.005 the fine table
    // answers.
    if (!(x > table.minimum_)) {
        return 0.0;
    }
    return table.fine_[static_cast<std::size_t>(100000.0 * x)] / 64.0;
}

double GammaTable::EncodePowerByTables(const GammaTable& table, double x)
{
    if (x >= 1.0) {
        return 255.0;
    }
    if (x >= table.firstThreshold_) {
        return table.coarse_[static_cast<std::size_t>(1000.0 * x)] / 64.0;
    }
    if (x >= table.secondThreshold_) {
        return table.middle_[static_cast<std::size_t>(10000.0 * x)] / 64.0;
    }
    if (x >= table.thirdThreshold_) {
        return table.fine_[static_cast<std::size_t>(100000.0 * x)] / 64.0;
    }
    if (!(x > table.minimum_)) {
        return 0.0;
    }
    // Below the third threshold the curve is computed directly, with the rounding half added as
    // the tables do.
    return 255.0 * std::pow(x, table.inverseGamma_) + 0.5;
}

double GammaTable::EncodePowerExact(const GammaTable& table, double x)
{
    if (!(x > 0.0)) {
        return 0.0;
    }
    // With no dither and g = 2.2, x = 0.5 gives 256 x 0.7297, about 186.8, which truncates to 186.
    const double v = 256.0 * std::pow(x, table.inverseGamma_) + table.CurrentDither();
    if (!(v > 0.0)) {
        return 0.0;
    }
    return v >= 255.0 ? 255.0 : std::trunc(v);
}

unsigned char GammaTable::EncodeByte(double x, double d) const
{
    if (encoder_ == nullptr) {
        return 0;
    }
    // Only the exact sRGB encoder with an offset in whole 1/64 codes takes the precomputed path.
    // Every other case adds d to the encoder's level and truncates.
    if (const std::optional<int> k = SrgbOffsetSteps(d)) {
        return DitheredSrgbCodes::Get().Encode(x, *k);
    }
    return TruncateLevel(encoder_(*this, x) + d);
}

void GammaTable::SetDitherPosition(int a, int b)
{
    // Clamping keeps both indices inside the 50 x 50 dither matrix whatever the caller passes.
    ditherA_ = std::clamp(a, 0, kDitherSize - 1);
    ditherB_ = std::clamp(b, 0, kDitherSize - 1);
}

GammaTable& ProcessGammaTable()
{
    // A local subclass lets the setup run in a constructor. The language initialises the
    // function-local static once, even when first calls race. SetReadOnly comes last, so the
    // setup's own calls are not refused.
    struct SrgbProcessTable final : GammaTable {
        SrgbProcessTable()
        {
            SetSrgb();
            SetEncoder(&GammaTable::EncodeSrgbExact);
            SetReadOnly();
        }
    };
    static SrgbProcessTable table;
    return table;
}

}  // namespace Brisol
