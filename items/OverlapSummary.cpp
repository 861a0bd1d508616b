// The summary lines of an Overlap item: the base and target items, the areas of base, target and
// overlap with the ratios to the base, then the points of each overlap polygon with its area.

#include "core/CFormat.h"
#include "items/ItemSummaryText.h"
#include "items/OverlapPlotData.h"
#include "items/SummaryItemNumber.h"
#include "items/SummaryPieces.h"
#include "model/ChromaDataSummaryConv.h"
#include "model/ChromaticityFigure.h"
#include "render/GraphBitmap.h"

namespace Brisol {

// Returns false when there is no diagram or when the base or target is not a point item. Returns
// true when either item number is negative, and in every other case once the lines are written.
// The dynamic casts turn a found item of another kind into null.
bool Overlap_PlotData::WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text)
{
    if (summary.diagram == nullptr) {
        return false;
    }
    ChromaticityFigure& diagram = *summary.diagram;
    const bool numberByStaticId = summary.numberByStaticId;
    const ItemSummaryText lines(*this, diagram, text);

    const int baseNumber = SummaryItemNumber(diagram, baseId, numberByStaticId);
    const int targetNumber = SummaryItemNumber(diagram, targetId, numberByStaticId);
    // A negative diagram number for either reference ends the summary here with true, before any
    // line of this method is written.
    if (baseNumber < 0 || targetNumber < 0) {
        return true;
    }
    auto* base = dynamic_cast<PointChromaData*>(diagram.FindItemById(baseId));
    if (base == nullptr) {
        return false;
    }
    lines.Direct(CFormat("\t\tBase :\tNo.%d\t%s\n", baseNumber, base->name.c_str()));
    // A target that is not a point item returns false after the base line has already been
    // written.
    auto* target = dynamic_cast<PointChromaData*>(diagram.FindItemById(targetId));
    if (target == nullptr) {
        return false;
    }
    lines.Direct(CFormat("\t\tTarget :\tNo.%d\t%s\n\n", targetNumber, target->name.c_str()));

    // The base and target areas are shown even when the overlap is empty (its own preparation
    // then fails, but the referenced items were prepared).
    const bool prepared = Prepare(renderer, diagram, 0, true);
    bool valid = false;
    double overlapArea = 0.0;
    if (prepared) {
        overlapArea = GetTotalArea(valid);
    }
    bool baseValid = false;
    bool targetValid = false;
    double baseArea = 0.0;
    double targetArea = 0.0;
    // The base and target areas are read when the overlap prepared, or else when both items can
    // paint an area. Otherwise all three areas stay 0 and the ratio line becomes "no ratio".
    if (prepared || (base->canPaintArea && target->canPaintArea)) {
        baseArea = base->GetTotalArea(baseValid);
        targetArea = target->GetTotalArea(targetValid);
    }
    lines.Part(lines.Format(" \t[Area\t[Base=\t%.15g\t[Target=\t%.15g\t[Overlap=\t%.15g\n\n", baseArea, targetArea, overlapArea));
    // Both ratios divide by the base area, so a valid, positive base area is required. Example:
    // base 0.2, target 0.1, overlap 0.05 give 50% and 25% in percent mode, or 0.5 and 0.25
    // otherwise.
    if (baseArea <= 0.0 || !baseValid) {
        lines.Part(" \tno ratio\n");
    } else if (summary.areaPercent) {
        lines.Part(lines.Format(" \t[ratio\t[Target/Base=\t%.15g%%\t[Overlap/Base=\t%.15g%%\n\n", targetArea * 100.0 / baseArea,
                    overlapArea * 100.0 / baseArea));
    } else {
        lines.Part(lines.Format(" \t[ratio\t[Target/Base=\t%.15g\t[Overlap/Base=\t%.15g\n\n", targetArea / baseArea,
                    overlapArea / baseArea));
    }

    const auto& names = summary.componentNames;
    const int area = renderer.ScaleType();
    // With a third component name, scale types 5, 21 and 6 head the points with the second and
    // third names, and 8, 9 and 23 with the first and second. Any other scale type writes no
    // header. Without a third name, the first two names are used.
    if (!names[2].empty()) {
        if (area == 5 || area == 21 || area == 6) {
            lines.Direct(CFormat(" \tpoint_No.\t%s\t%s\n", names[1].c_str(), names[2].c_str()));
        } else if (area == 8 || area == 9 || area == 23) {
            lines.Direct(CFormat(" \tpoint_No.\t%s\t%s\n", names[0].c_str(), names[1].c_str()));
        }
    } else {
        lines.Direct(CFormat(" \tpoint_No.\t%s\t%s\n", names[0].c_str(), names[1].c_str()));
    }

    double total = 0.0;
    if (prepared) {
        for (const value2DPointArray& run : polylines) {
            // A run of two points or fewer encloses no area: it is neither listed nor added to the
            // total.
            if (run.Count() <= 2) {
                continue;
            }
            const double runArea = ComputePointArrayArea(run);
            total += runArea;
            // Points are numbered from 0 within each run, and each run closes with its own area
            // line.
            for (int i = 0; i < run.Count(); ++i) {
                const Point2D& p = run.points[static_cast<std::size_t>(i)];
                lines.Direct(lines.Format(" \t%d\t%.15g\t%.15g\n", i, p.x, p.y));
            }
            lines.Part(SummaryRunAreaLine(*this, summary, runArea));
        }
    }
    // The total line appears only for a positive sum, so it is absent when the overlap did not
    // prepare or every run was skipped.
    if (total > 0.0) {
        lines.Part(SummaryTotalAreaLine(*this, summary, total));
    }
    return true;
}

}  // namespace Brisol
