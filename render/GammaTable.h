#pragma once
// The gamma encoder: turns linear light (0 to 1) into an 8-bit display code through the sRGB
// curve or a power law, with encode tables for speed and an ordered dither added to the level
// before it is truncated.
//
// Levels are codes on the scale 0 to 255 as doubles with the rounding half included (code + 0.5);
// the encode tables hold them in 1/64 of a code. The ordered dither comes from an 8 x 8 base
// matrix whose entries are -32/64 .. 31/64, expanded so that each entry covers a square of
// 2k x 2k pixels for the dither cell k (1 to 3), with period 16k; without dithering the period is
// 8 and every offset 0.
#include <array>
#include <optional>

#include "core/DitheredSrgbCodes.h"

namespace Brisol {

class GammaTable {
public:
    using Encoder = double (*)(const GammaTable&, double);
    static constexpr int kDitherSize = 50;
    static constexpr int kMaxDitherCell = 3;

    // An initialised table (period 8, no dither) with no curve and no encoder yet.
    GammaTable();
    virtual ~GammaTable();
    // A copy holds the same curve, tables, dither and encoder (each worker of a parallel fill
    // encodes through its own).
    GammaTable(const GammaTable&) = default;
    GammaTable& operator=(const GammaTable&) = default;

    // Clears the tables and the base matrix and sets dither cell 0.
    void Initialize();
    // Builds the dither matrix for cell k, clamped to 3; below 1 no dither (period 8). A
    // read-only table says so in a message box (string 14307) and keeps its matrix.
    void SetDither(int cell);
    // Power-law curve with exponent g; false, and nothing changed, for g at or below 0. The
    // encoder is left as it was.
    bool SetGamma(double g);
    // The sRGB curve (gamma 2.2 as its nominal exponent).
    bool SetSrgb();

    // The four encoders (linear value -> level).
    static double EncodeSrgbExact(const GammaTable& table, double x);
    static double EncodeByTables(const GammaTable& table, double x);
    static double EncodePowerByTables(const GammaTable& table, double x);
    // 256 x^(1/g) plus the dither offset at the dither position: already a whole code.
    static double EncodePowerExact(const GammaTable& table, double x);

    void SetEncoder(Encoder encoder) { encoder_ = encoder; }
    Encoder GetEncoder() const { return encoder_; }
    // The owner's choice between table encoders (true) and exact encoders (false).
    void SetTableMode(bool on) { tableMode_ = on; }
    bool TableMode() const { return tableMode_; }

    // The encoder's level plus the dither offset d as a byte: 0 at or below 0, 255 at or above 255,
    // else truncated; 0 without an encoder. The exact sRGB encoder with an offset of the dither
    // matrix (a whole number of 1/64 codes) answers from DitheredSrgbCodes, with the same bytes.
    unsigned char EncodeByte(double x, double d) const;
    // d in whole 1/64 codes when the encoder is the exact sRGB one and d is an offset that
    // DitheredSrgbCodes takes (-32/64 .. 31/64), for callers that encode many values at one offset.
    std::optional<int> SrgbOffsetSteps(double d) const
    {
        const double steps = d * DitheredSrgbCodes::kOffsetSteps;
        if (encoder_ != &GammaTable::EncodeSrgbExact || !(steps >= DitheredSrgbCodes::kLowestOffset) ||
            !(steps <= DitheredSrgbCodes::kHighestOffset)) {
            return std::nullopt;
        }
        const int k = static_cast<int>(steps);
        return k == steps ? std::optional<int>(k) : std::nullopt;
    }
    // EncodeByte with the dither offset at the dither position.
    unsigned char EncodeDithered(double x) const { return EncodeByte(x, CurrentDither()); }
    // The entry that EncodeDithered adds; each index is kept within 0 .. 49.
    void SetDitherPosition(int a, int b);
    double DitherAt(int a, int b) const { return dither_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]; }
    double CurrentDither() const { return DitherAt(ditherA_, ditherB_); }
    int Period() const { return period_; }
    double BaseDither(int row, int column) const
    {
        return base_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

    double Gamma() const { return gamma_; }
    double InverseGamma() const { return inverseGamma_; }
    double Minimum() const { return minimum_; }
    // Linear value of code i.
    double Decode(int code) const { return decode_[static_cast<std::size_t>(code)]; }

    void SetReadOnly() { readOnly_ = true; }
    bool ReadOnly() const { return readOnly_; }

private:
    template <class Curve>
    void BuildEncodeTables(Curve curve);

    double gamma_ = 0.0;
    double inverseGamma_ = 0.0;
    double firstThreshold_ = 0.1;
    double secondThreshold_ = 0.005;
    double thirdThreshold_ = 0.00016;
    double minimum_ = 0.0;
    std::array<double, 256> decode_{};
    std::array<int, 1001> coarse_{};   // level of j / 1000
    std::array<int, 1001> middle_{};   // level of j / 10000
    std::array<int, 501> fine_{};      // level of j / 100000
    std::array<std::array<double, 8>, 8> base_{};
    std::array<std::array<double, kDitherSize>, kDitherSize> dither_{};
    int ditherA_ = 0;
    int ditherB_ = 0;
    int period_ = 16;
    bool readOnly_ = false;
    Encoder encoder_ = nullptr;
    bool tableMode_ = false;
};

// The process-wide table: sRGB form, exact encoder, no dither, read-only. Thread-safe to read.
GammaTable& ProcessGammaTable();

}  // namespace Brisol
