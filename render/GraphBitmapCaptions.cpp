// The caption lines of L*a*b* and HSV areas, drawn under the graph and written into the summary's
// head.
#include "core/CFormat.h"
#include "core/ColorSystemExchange.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

// Lightness rules of an L*a*b* area that the caption describes (the codes of GainMethod).
constexpr int kRuleLightnessConst = 1;
constexpr int kRuleXyzSumConst = 2;
constexpr int kRuleXyzRadiusConst = 3;
constexpr int kRuleRgbRadius1 = 4;
constexpr int kRuleRgbMax1 = 5;
constexpr int kRuleAssignedRgb = 6;

constexpr char kNoLuminanceCaution[] = "  Caution: Plot No-Luminance Chromatic DATA";

// Column `column` of the RGB-to-XYZ matrix: the X, Y, Z of one primary.
ColorTriple PrimaryColumn(const ColorSystemExchange& engine, int column)
{
    const auto& m = engine.RgbToXyz();
    // The nine entries are read row by row, so row r of column c is entry 3r + c; column 1, for
    // example, reads entries 1, 4 and 7.
    const auto at = [&m, column](int row) { return m[static_cast<std::size_t>(3 * row + column)]; };
    return {at(0), at(1), at(2)};
}

// Columns 0, 1 and 2 are printed as the R, G and B primaries, all on one line.
std::string PrimariesLine(const ColorSystemExchange& engine)
{
    const ColorTriple r = PrimaryColumn(engine, 0);
    const ColorTriple g = PrimaryColumn(engine, 1);
    const ColorTriple b = PrimaryColumn(engine, 2);
    return CFormat("Primary RGB light souce R=(%g,%g,%g) G=(%g,%g,%g) B=(%g,%g,%g)", r.first, r.second, r.third,
                   g.first, g.second, g.third, b.first, b.second, b.third);
}

}  // namespace

std::string GraphBitmap::ObserverFieldText(int observerField)
{
    // Field 2 gives no text; any other value, for example 10, gives "       field 10 deg. " to
    // append to a caption's first line.
    return observerField == 2 ? std::string() : CFormat("       field %d deg. ", observerField);
}

bool GraphBitmap::FormatLabCaption(std::string_view fieldText, CaptionLines& lines) const
{
    // Clearing first leaves every line the chosen rule does not set empty, and this holds even on
    // the early false return.
    lines = {};
    lines[0] = polar_ ? "CIE L*C*h     h,C* Plot" : "CIE1976 L*a*b*     a*,b* Plot";
    lines[0] += fieldText;
    const ColorSystemExchange& engine = Engine();
    const ColorTriple& white = engine.WhiteXyz();
    lines[1] = CFormat("   base Tristimulus   Xm= %g  Ym= %g  Zm= %g\n", white.first, white.second, white.third);
    const int rule = areaGainMethod_;
    // An unknown high rule still leaves the title and white-point lines filled before false is
    // returned.
    if (rule > kRuleAssignedRgb) {
        return false;
    }
    switch (rule) {
    case kRuleLightnessConst:
        lines[2] = kNoLuminanceCaution;
        lines[3] = CFormat("         by Lightness is constant  L* = %g  ", engine.FixedLightness());
        break;
    case kRuleXyzSumConst:
        lines[2] = kNoLuminanceCaution;
        lines[3] = "CIE1976 L*a*b*   X+Y+Z = const  ";
        break;
    case kRuleXyzRadiusConst:
        lines[2] = kNoLuminanceCaution;
        lines[3] = "CIE1976 L*a*b*   X^2+Y^2+Z^2 = const  ";
        break;
    case kRuleRgbRadius1:
    case kRuleRgbMax1:
    case kRuleAssignedRgb:
        if (!engine.HasRgbSystem()) {
            break;
        }
        lines[2] = kNoLuminanceCaution;
        // Rules 4 and 6 share the R^2+G^2+B^2 wording; only rule 5 gets the maximum-is-1 wording.
        lines[3] = rule == kRuleRgbMax1
                       ? "      by Lightness L* determines by Primary RGB : maximum R,G,B is 1"
                       : "           by Lightness L* determines by Primary RGB : R^2+G^2+B^2 = 1";
        lines[4] = PrimariesLine(engine);
        break;
    default:
        break;
    }
    return true;
}

bool GraphBitmap::FormatHsvCaption(std::string_view fieldText, bool cylinder, CaptionLines& lines) const
{
    lines = {};
    const ColorSystemExchange& engine = Engine();
    lines[0] = CFormat(cylinder ? "HSV cylinder model  HS Plot  Valu=%g" : "HSV cone model  HS Plot  Valu=%g",
                       engine.FixedValue());
    lines[0] += fieldText;
    lines[1] = "    Primary RGB Tristimulus";
    const ColorTriple& black = engine.BlackXyz();
    constexpr char kPrimaryNames[] = "RGB";
    for (int column = 0; column < 3; ++column) {
        const ColorTriple p = PrimaryColumn(engine, column);
        // Each primary is printed offset by the black point; a column (0.4, 0.2, 0.02) with black
        // (0.01, 0.01, 0.01) prints X= 0.41 Y= 0.21 Z= 0.03.
        lines[static_cast<std::size_t>(2 + column)] =
            CFormat("     %c :  X= %g  Y= %g  Z= %g", kPrimaryNames[column], p.first + black.first,
                    p.second + black.second, p.third + black.third);
    }
    // Unlike the L*a*b* caption, this one has no failing case.
    return true;
}

}  // namespace Brisol
