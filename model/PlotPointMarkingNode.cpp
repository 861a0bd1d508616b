/*
 * Builds the five unit-scale node tables for the polygon and star markers. Each table is a
 * function-local static with a fixed node count. FilledBy hands it once to a marker of the
 * matching class, whose InitNodeTable receives the per-table rotation and radius arguments. Fill
 * places nodes on one circle, or on two alternating circles for stars.
 */
#include "model/PlotPointMarkingNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/PlotPointMarking.h"

namespace Brisol {
namespace {

// Fills `table` through a marker of its class, once (each class has one table).
template <typename Marker, typename... Shape>
PlotPointMarkingNode& FilledBy(PlotPointMarkingNode& table, Shape... shape)
{
    // The static exists once per template instantiation, so the lambda runs on the first call for
    // each marker class, and C++ runs that initialisation only once even under concurrent first
    // calls.
    static const bool filled = [&] {
        Marker marker;
        marker.nodeTable = &table;
        marker.InitNodeTable(shape...);
        return true;
    }();
    (void)filled;
    return table;
}

}  // namespace

// A count below 2 becomes 2, which keeps n - 1 in Fill at least 1. y_ is sized from x_, which
// relies on x_ being declared first.
PlotPointMarkingNode::PlotPointMarkingNode(int count)
    : x_(static_cast<std::size_t>(std::max(count, 2)), 0.0), y_(x_.size(), 0.0)
{
}

void PlotPointMarkingNode::Fill(double rotation, double oddRadius, double evenRadius)
{
    const int n = Count();
    for (int j = 0; j < n; ++j) {
        // j / (n - 1) runs from 0 to 1, so the last node lands one full turn after the first. With
        // n = 6 and rotation -0.25, j = 0 and j = 5 both give -pi/2, the point (0, -1).
        const double angle = (static_cast<double>(j) / (n - 1) + rotation) * 2.0 * std::numbers::pi;
        // With an odd count such as 11, the first and last indices (0 and 10) are both even, so
        // the closing node keeps the first node's radius.
        const double radius = (j % 2 == 0) ? evenRadius : oddRadius;
        x_[static_cast<std::size_t>(j)] = radius * std::cos(angle);
        y_[static_cast<std::size_t>(j)] = radius * std::sin(angle);
    }
}

PlotPointMarkingNode& PentagonNodeTable()
{
    static PlotPointMarkingNode table(6);
    return FilledBy<PlotPentagonMarking>(table, -0.25);
}

PlotPointMarkingNode& HexagonNodeTable()
{
    static PlotPointMarkingNode table(7);
    return FilledBy<PlotHexagonMarking>(table, 0.0);
}

PlotPointMarkingNode& Star3NodeTable()
{
    static PlotPointMarkingNode table(7);
    return FilledBy<PlotStar3Marking>(table, -0.25, 0.4, 1.5);
}

PlotPointMarkingNode& Star5NodeTable()
{
    static PlotPointMarkingNode table(11);
    return FilledBy<PlotStar5Marking>(table, -0.25, 0.6, 1.3);
}

PlotPointMarkingNode& Star6NodeTable()
{
    static PlotPointMarkingNode table(13);
    return FilledBy<PlotStar6Marking>(table, -0.25, 0.6, 1.3);
}

}  // namespace Brisol
