#pragma once
// One colour-difference formula of a Color Difference item: its kind, whether it is shown, its five
// parameters and the chroma flag of dE94, with the data-file words of the kinds and the evaluation
// of one pair of CIE 1976 L*a*b* colours.
#include <array>
#include <string_view>
#include <vector>

#include "core/ColorTriple.h"

namespace Brisol {

enum class ColorDiffKind : int {
    CIE1976Lab_dEab = 0,
    CIE1976Lab_dE94 = 1,
    CIE1976Lab_dE2000 = 2,
    CMC_dE = 3,
    AdamsNickerson = 4,  // stored and written only: nothing is computed or shown for it
};

// Parameters by kind: dE94 KL, KC, KH, K1, K2; dE2000 kL, kC, kH; CMC l, c. The chroma flag makes
// dE94 weigh by the geometric mean chroma sqrt(C1 C2) in place of the reference chroma C1.
struct ColorDiffEquation {
    ColorDiffKind kind = ColorDiffKind::CIE1976Lab_dEab;
    bool enabled = false;
    std::array<double, 5> p{1.0, 1.0, 1.0, 0.045, 0.015};
    bool chromaFlag = false;

    friend bool operator==(const ColorDiffEquation&, const ColorDiffEquation&) = default;
};

// The data-file word of a kind ("CIE1976Lab_dEab", ...).
const char* ColorDiffKindWord(ColorDiffKind kind);
// The kind of a data-file word; false for any other word.
bool FindColorDiffKind(std::string_view word, ColorDiffKind& kind);

// Makes the list four entries long (new entries with the new-entry defaults, further entries
// removed) and gives the four the kinds dE*ab, dE2000, dE94 and CMC, all enabled; the parameters
// that were there stay.
void ResetColorDiffEquations(std::vector<ColorDiffEquation>& equations);

// Euclidean distance in L*a*b* (dE*ab).
double CalcDeltaEab(const ColorTriple& reference, const ColorTriple& sample);
// CIE 1994 difference with the weights KL, KC, KH and the chroma factors K1, K2 (SC = 1 + K1 C,
// SH = 1 + K2 C); C is the reference chroma, or sqrt(C1 C2) with `geometricChroma`. -1 when a
// weight, SC or SH is zero.
double CalcDE94(const ColorTriple& reference, const ColorTriple& sample, double kl, double kc, double kh, double k1,
                double k2, bool geometricChroma);

// The difference of one pair of L*a*b* colours by one equation; false (value untouched) for the
// kinds that compute nothing. The enabled flag is the caller's to check.
bool EvaluateColorDiff(const ColorDiffEquation& equation, const ColorTriple& reference, const ColorTriple& sample,
                       double& value);

}  // namespace Brisol
