/*
 * Maps colour-difference kinds to and from their data-file words through one five-entry table,
 * resets an equation list to four standard kinds, and evaluates one equation on a reference and
 * sample L*a*b* pair. dE*ab and dE94 are computed here. dE2000 and CMC are handed to the shared
 * colour-difference routines with the equation's parameters, and Adams-Nickerson yields no value.
 */
#include "items/ColorDiffEquation.h"

#include <algorithm>
#include <cmath>

#include "core/ColorDifference.h"

namespace Brisol {
namespace {

struct KindWord {
    ColorDiffKind kind;
    const char* word;
};

constexpr std::array<KindWord, 5> kKindWords{{
    {ColorDiffKind::CIE1976Lab_dEab, "CIE1976Lab_dEab"},
    {ColorDiffKind::CIE1976Lab_dE94, "CIE1976Lab_dE94"},
    {ColorDiffKind::CIE1976Lab_dE2000, "CIE1976Lab_dE2000"},
    {ColorDiffKind::CMC_dE, "CMC_dE"},
    {ColorDiffKind::AdamsNickerson, "AdamsNickerson"},
}};

double Chroma(const ColorTriple& lab)
{
    return std::sqrt(lab.second * lab.second + lab.third * lab.third);
}

}  // namespace

const char* ColorDiffKindWord(ColorDiffKind kind)
{
    for (const KindWord& entry : kKindWords) {
        if (entry.kind == kind) {
            return entry.word;
        }
    }
    // A kind missing from the table, such as an integer cast outside the enum, is written as the
    // first word.
    return kKindWords[0].word;
}

bool FindColorDiffKind(std::string_view word, ColorDiffKind& kind)
{
    for (const KindWord& entry : kKindWords) {
        // The match is exact and case-sensitive; a word that matches no entry leaves `kind`
        // untouched.
        if (word == entry.word) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

void ResetColorDiffEquations(std::vector<ColorDiffEquation>& equations)
{
    // This order (dEab, dE2000, dE94, CMC) differs from the enum order, and it decides each
    // entry's position in the list.
    constexpr std::array<ColorDiffKind, 4> kDefaultKinds{ColorDiffKind::CIE1976Lab_dEab,
                                                         ColorDiffKind::CIE1976Lab_dE2000,
                                                         ColorDiffKind::CIE1976Lab_dE94, ColorDiffKind::CMC_dE};
    equations.resize(kDefaultKinds.size());
    for (std::size_t i = 0; i < kDefaultKinds.size(); ++i) {
        equations[i].kind = kDefaultKinds[i];
        equations[i].enabled = true;
    }
}

double CalcDeltaEab(const ColorTriple& reference, const ColorTriple& sample)
{
    const double dl = sample.first - reference.first;
    const double da = sample.second - reference.second;
    const double db = sample.third - reference.third;
    return std::sqrt(dl * dl + da * da + db * db);
}

double CalcDE94(const ColorTriple& reference, const ColorTriple& sample, double kl, double kc, double kh, double k1,
                double k2, bool geometricChroma)
{
    const double c1 = Chroma(reference);
    const double c2 = Chroma(sample);
    // With the flag set, C1 = 20 and C2 = 45 give C = 30, so the default K1 0.045 and K2 0.015
    // make SC = 2.35 and SH = 1.45.
    const double c = geometricChroma ? std::sqrt(c1 * c2) : c1;
    const double sc = 1.0 + k1 * c;
    const double sh = 1.0 + k2 * c;
    // Each of these is a divisor below. The -1 takes the place of the difference, and
    // EvaluateColorDiff still returns true with it.
    if (kl == 0.0 || kc == 0.0 || kh == 0.0 || sc == 0.0 || sh == 0.0) {
        return -1.0;
    }
    const double dl = reference.first - sample.first;
    const double dc = c1 - c2;
    const double da = reference.second - sample.second;
    const double db = reference.third - sample.third;
    // The squared hue difference is never negative in exact arithmetic; rounding can make it so.
    const double dh2 = std::max(0.0, da * da + db * db - dc * dc);
    const double tl = dl / kl;
    const double tc = dc / (kc * sc);
    const double khsh = kh * sh;
    // Lightness is divided by KL, chroma by KC·SC and hue by KH·SH before the squares are summed.
    return std::sqrt(tl * tl + tc * tc + dh2 / (khsh * khsh));
}

bool EvaluateColorDiff(const ColorDiffEquation& equation, const ColorTriple& reference, const ColorTriple& sample,
                       double& value)
{
    const auto& p = equation.p;
    switch (equation.kind) {
    case ColorDiffKind::CIE1976Lab_dEab:
        value = CalcDeltaEab(reference, sample);
        return true;
    case ColorDiffKind::CIE1976Lab_dE94:
        value = CalcDE94(reference, sample, p[0], p[1], p[2], p[3], p[4], equation.chromaFlag);
        return true;
    case ColorDiffKind::CIE1976Lab_dE2000:
        value = CalcCIEDE2000(reference.first, reference.second, reference.third, sample.first, sample.second,
                              sample.third, p[0], p[1], p[2]);
        return true;
    case ColorDiffKind::CMC_dE:
        value = CalcCMC(reference.first, reference.second, reference.third, sample.first, sample.second,
                        sample.third, p[0], p[1]);
        return true;
    case ColorDiffKind::AdamsNickerson:
        // Breaks out to the false return, so `value` is not written.
        break;
    }
    return false;
}

}  // namespace Brisol
