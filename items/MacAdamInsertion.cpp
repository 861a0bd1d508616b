/*
 * Builds MacAdam ellipse items for a diagram. Both entry points flatten their ellipses into five
 * numbers each (x, y, a, b, angle) and pass them to one helper. The helper makes a Multipoint item
 * in the ellipse data form and inserts it at the front of the diagram's list. The published sets
 * read their rows straight from the reference table, while the arbitrary set interpolates an
 * ellipse at each position.
 */
#include "items/MacAdamInsertion.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/CFormat.h"
#include "items/MacAdamEllipse.h"
#include "items/Multipoint_PlotData.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

// The CIE 1931 x, y input of the ellipse data form.
constexpr int kCie1931xy = 0;

// One item in the ellipse data form holding `values` (five numbers per ellipse), put first in the
// list.
bool AppendEllipseItem(ChromaticityFigure& diagram, const std::vector<double>& values, const std::string& name)
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->scaleType = kCie1931xy;
    item->ResetNullValues();
    item->dataForm = MultipointDataForm::Point2DEllipse;
    item->addOption = MultipointAddOption::Ellipse;
    // On any early return the unique_ptr still owns the item, so a rejected item is freed here.
    if (!item->SetPointsFromValues(values.data(), static_cast<int>(values.size()), &name)) {
        return false;
    }
    // Index 0 puts the new set first in the diagram's item list.
    return diagram.InsertItem(std::move(item), 0);
}

}  // namespace

std::string MacAdamSetName(double magnification)
{
    // An integral value such as 10 prints with a width of 3 as "MacAdamEllipses x  10". Other
    // values keep six decimals, so 2.5 gives "MacAdamEllipses x 2.500000".
    if (std::trunc(magnification) == magnification) {
        return CFormat("MacAdamEllipses x %3.0f", magnification);
    }
    return CFormat("MacAdamEllipses x %f", magnification);
}

bool InsertMacAdam25Items(ChromaticityFigure& diagram, double magnification, bool iecSource)
{
    // The IEC set takes the rows from kMacAdam1942Count onward; the 1942 set starts at row 0.
    const int first = iecSource ? kMacAdam1942Count : 0;
    const int count = iecSource ? kMacAdamIecCount : kMacAdam1942Count;
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count) * 5);
    for (int i = first; i < first + count; ++i) {
        const MacAdamReferenceRow& row = kMacAdamReference[static_cast<std::size_t>(i)];
        // The IEC angles are published in degrees and minutes; the set carries them to two decimals.
        const double angle = iecSource ? std::round(row.angle * 100.0) / 100.0 : row.angle;
        // Only the semi-axes are scaled; the centre and the angle stay as in the table.
        values.insert(values.end(), {row.x, row.y, row.a * magnification, row.b * magnification, angle});
    }
    return AppendEllipseItem(diagram, values, MacAdamSetName(magnification));
}

bool InsertArbitraryMacAdamItems(ChromaticityFigure& diagram, std::span<const MacAdamPosition> positions)
{
    if (positions.empty()) {
        return false;
    }
    std::vector<double> values;
    values.reserve(positions.size() * 5);
    for (const MacAdamPosition& p : positions) {
        double a = 0.0;
        double b = 0.0;
        double angle = 0.0;
        // A point outside the triangle still adds a row, with zero axes and zero angle, so the
        // item keeps one ellipse per position and in the same order.
        if (MacAdamValidityTriangle().Contains({p.x, p.y})) {
            InterpolateMacAdamEllipse(MacAdamMonomials::Of(p.x, p.y), a, b, angle);
            a *= p.magnification;
            b *= p.magnification;
        }
        values.insert(values.end(), {p.x, p.y, a, b, angle});
    }
    return AppendEllipseItem(diagram, values, "MacAdamEllipses by interpolation");
}

}  // namespace Brisol
