// The summary lines of a Color Difference item: the referenced items, the enabled equations with
// their parameters and whites (in an L*a*b* area), the column header and one row per pair with
// both colours in the current area's system and the differences.
#include <algorithm>
#include <cmath>

#include "core/CFormat.h"
#include "core/ScaleType.h"
#include "items/DifferencePlotData.h"
#include "items/ItemSummaryText.h"
#include "items/SummaryItemNumber.h"
#include "model/ChromaDataSummaryConv.h"
#include "model/ChromaticityFigure.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

constexpr int kLabType = 5;

// StandardWhiteOf treats every kind listed here as a Multipoint_PlotData for its static_cast.
bool IsPointFamily(const ColorPlotData& item)
{
    switch (item.GetKind()) {
    case ItemKind::Multipoint:
    case ItemKind::Overlap:
    case ItemKind::ColorDifference:
    case ItemKind::MultiExtend:
        return true;
    default:
        return false;
    }
}

// The item's own standard white when its preparation turned XYZ into L*a*b* against it.
const ColorTriple* StandardWhiteOf(const ColorPlotData& item)
{
    if (!IsPointFamily(item)) {
        return nullptr;
    }
    const auto& points = static_cast<const Multipoint_PlotData&>(item);
    // Null when no standard white was set, so callers fall back to the input-type text or the
    // engine's own white.
    return points.standardWhiteSet ? &points.standardWhite : nullptr;
}

}  // namespace

bool Difference_PlotData::WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text)
{
    // Without a diagram nothing can be looked up, and the summary fails.
    if (summary.diagram == nullptr) {
        return false;
    }
    ChromaticityFigure& diagram = *summary.diagram;
    const bool numberByStaticId = summary.numberByStaticId;
    const ItemSummaryText lines(*this, diagram, text);

    // 1. The referenced items.
    const int referenceNumber = SummaryItemNumber(diagram, referenceId, numberByStaticId);
    ColorPlotData* reference = diagram.FindItemById(referenceId);
    ColorPlotData* sample = nullptr;
    if (oneItem) {
        if (referenceNumber < 0) {
            return true;
        }
        if (reference == nullptr) {
            return false;
        }
        lines.Direct(CFormat("\t\tColor Data :\tNo.%d\t%s\n\n", referenceNumber, reference->name.c_str()));
    } else {
        const int sampleNumber = SummaryItemNumber(diagram, sampleId, numberByStaticId);
        if (referenceNumber < 0 || sampleNumber < 0) {
            return true;
        }
        sample = diagram.FindItemById(sampleId);
        if (reference == nullptr || sample == nullptr) {
            return false;
        }
        lines.Direct(CFormat("\t\tReference :\tNo.%d\t%s\n", referenceNumber, reference->name.c_str()));
        lines.Direct(CFormat("\t\tSample :\tNo.%d\t%s\n\n", sampleNumber, sample->name.c_str()));
    }

    const int g = renderer.OutputScaleType();
    // Output scale types 8 and 9 count as HSV: only a note is written, and no converters or rows
    // follow.
    const bool hsv = g == 8 || g == 9;
    // The pairs are stored in the working scale type (XYZ when the two outlines differed).
    const int stored = workingScaleType;
    // When both the stored pairs and the output are L*a*b*, the point values are printed as
    // stored, without conversion.
    const bool keepLab = stored == kLabType && g == kLabType;
    // Two copies of the item's engine convert from the stored system to the output system. Both
    // start from the same engine and get the same converter.
    ColorSystemExchange referenceSide(engine);
    ColorSystemExchange sampleSide(engine);
    if (hsv) {
        lines.Direct("\tHSV color difference is not defined in the Velkora. \n");
    } else if (!keepLab) {
        referenceSide.SelectConverter(stored, g);
        sampleSide.SelectConverter(stored, g);
    }

    // 2. The equations (L*a*b* areas only).
    const auto enabledEquations = [this](auto each) {
        int number = 0;
        for (const ColorDiffEquation& equation : equations) {
            ++number;
            if (equation.enabled && equation.kind != ColorDiffKind::AdamsNickerson) {
                each(number, equation);
            }
        }
    };
    const auto whiteText = [&](const char* label, const ColorTriple& white) {
        return lines.Format((std::string(label) + "\t%.15g\t%.15g\t%.15g").c_str(), white.first, white.second, white.third);
    };
    if (!hsv && g == kLabType) {
        lines.Direct("\t\n");
        enabledEquations([&](int number, const ColorDiffEquation& e) {
            const auto& p = e.p;
            switch (e.kind) {
            case ColorDiffKind::CIE1976Lab_dEab:
                lines.Direct(CFormat("            \t%d\tdE*ab", number));
                break;
            case ColorDiffKind::CIE1976Lab_dE94:
                lines.Direct(lines.Format(e.chromaFlag ? "            \t%d\tdE94  :  K1=%.15g K2=%.15g KL=%.15g KC=%.15g KH=%.15g "
                                             "C=sqrt(C1*C2)"
                                           : "            \t%d\tdE94  :  K1=%.15g K2=%.15g KL=%.15g KC=%.15g KH=%.15g",
                              number, p[3], p[4], p[0], p[1], p[2]));
                break;
            case ColorDiffKind::CIE1976Lab_dE2000:
                lines.Direct(lines.Format("            \t%d\tdE00  :  kl=%.15g kc=%.15g kh=%.15g", number, p[0], p[1], p[2]));
                break;
            case ColorDiffKind::CMC_dE:
                lines.Direct(lines.Format("            \t%d\tCMC   :  l=%.15g c=%.15g", number, p[0], p[1]));
                break;
            case ColorDiffKind::AdamsNickerson:
                break;
            }
            // Every equation but CMC lists the white its L*a*b* values rest on: the item's
            // standard white, "as is" for L*a*b* input, or else the engine's own white.
            if (e.kind != ColorDiffKind::CMC_dE) {
                const ColorTriple& own = engine.WhiteXyz();
                if (oneItem) {
                    if (const ColorTriple* white = StandardWhiteOf(*reference)) {
                        lines.Direct(whiteText("\tBase tristimulus value=", *white));
                    } else if (referenceOutlineType == kLabType) {
                        lines.Direct("\tas is input L*a*b* vale");
                    } else {
                        lines.Direct(whiteText("\tBase tristimulus value", own));
                    }
                } else {
                    // In two-item mode the reference's white prints as value1 and the sample's as
                    // value2, each chosen by the same three-way rule.
                    if (const ColorTriple* white = StandardWhiteOf(*reference)) {
                        lines.Direct(whiteText("\tBase tristimulus value1=", *white));
                    } else if (referenceOutlineType == kLabType) {
                        lines.Direct("\tbase: as is input L*a*b* vale");
                    } else {
                        lines.Direct(whiteText("\tBase tristimulus value1=", own));
                    }
                    if (const ColorTriple* white = StandardWhiteOf(*sample)) {
                        lines.Direct(whiteText("\tvalue2=", *white));
                    } else if (sampleOutlineType == kLabType) {
                        lines.Direct("\ttarget: as is input L*a*b* vale");
                    } else {
                        lines.Direct(whiteText("\tvalue2=", own));
                    }
                }
            }
            lines.Direct("\t\n");
        });
        lines.Direct("\t\n");
    }

    // 3. The column header.
    std::string l1, l2, l3, dl;
    // Labels of the output system's three coordinates, plus dl, the label of the distance column.
    GetScaleTypeLabels(g, l1, l2, l3, &dl);
    const bool plane = IsChromaticityPlane(g);
    // On a chromaticity plane each colour has two coordinates and there is one distance column.
    // L*a*b* and type 6 have three coordinates each and no distance column, and other systems have
    // three each plus distance.
    if (plane) {
        lines.Direct(CFormat("\tNo.\t%s1\t%s1\t%s2\t%s2\t%s", l1.c_str(), l2.c_str(), l1.c_str(), l2.c_str(), dl.c_str()));
    } else if (g == kLabType || g == 6) {
        lines.Direct(CFormat("\tNo.\t%s1\t%s1\t%s1\t%s2\t%s2\t%s2", l1.c_str(), l2.c_str(), l3.c_str(), l1.c_str(),
                       l2.c_str(), l3.c_str()));
    } else {
        lines.Direct(CFormat("\tNo.\t%s1\t%s1\t%s1\t%s2\t%s2\t%s2\t%s", l1.c_str(), l2.c_str(), l3.c_str(), l1.c_str(),
                       l2.c_str(), l3.c_str(), dl.c_str()));
    }
    // Each enabled equation adds a column titled by its kind, with kColumn indexed by the kind's
    // numeric value.
    if (g == kLabType) {
        enabledEquations([&](int number, const ColorDiffEquation& e) {
            static constexpr const char* kColumn[] = {"\t%d: dE*ab", "\t%d: dE94", "\t%d: dE00", "\t%d: CMC"};
            lines.Direct(CFormat(kColumn[static_cast<int>(e.kind)], number));
        });
    }
    lines.Direct("\n");

    // 4. One row per pair.
    if (hsv || (!plane && g != kLabType)) {
        return true;
    }
    // Only whole pairs count. With 7 points, (7 + 1) / 3 = 2 pairs; 5 points also give 2, because
    // the last pair lacks only its null point.
    const int pairCount = (std::min(preparedCount, StoredCount()) + 1) / 3;
    for (int k = 0; k < pairCount; ++k) {
        const auto colour = [&](const ColorSystemExchange& side, int index) {
            const auto& s = points[static_cast<std::size_t>(index)].s;
            // The reference goes through referenceSide and the sample through sampleSide, or both
            // are printed raw when keepLab is set.
            return keepLab ? ColorTriple{s[0], s[1], s[2]} : side.Convert(s[0], s[1], s[2]);
        };
        const ColorTriple a = colour(referenceSide, 3 * k);
        const ColorTriple b = colour(sampleSide, 3 * k + 1);
        if (plane) {
            lines.Part(lines.Format("\t%d\t%.15g\t%.15g\t%.15g\t%.15g\t%.15g\n", k + 1, a.first, a.second, b.first, b.second,
                        std::hypot(b.first - a.first, b.second - a.second)));
            continue;
        }
        lines.Part(lines.Format("\t%d\t%.15g\t%.15g\t%.15g\t%.15g\t%.15g\t%.15g", k + 1, a.first, a.second, a.third, b.first,
                    b.second, b.third));
        // Each enabled equation adds its value. An equation that EvaluateColorDiff refuses leaves
        // its column out of that row.
        enabledEquations([&](int, const ColorDiffEquation& e) {
            double value = 0.0;
            if (EvaluateColorDiff(e, a, b, value)) {
                lines.Part(lines.Format("\t%.15g", value));
            }
        });
        lines.Part("\n");
    }
    return true;
}

}  // namespace Brisol
