#include "model/PlotPointMarkingNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brisol {

PlotPointMarkingNode::PlotPointMarkingNode(int count, double rotation, double oddRadius, double evenRadius)
    : x_(static_cast<std::size_t>(std::max(count, 2)), 0.0), y_(x_.size(), 0.0)
{
    const int n = Count();
    for (int j = 0; j < n; ++j) {
        const double angle = (static_cast<double>(j) / (n - 1) + rotation) * 2.0 * std::numbers::pi;
        const double radius = (j % 2 == 0) ? evenRadius : oddRadius;
        x_[static_cast<std::size_t>(j)] = radius * std::cos(angle);
        y_[static_cast<std::size_t>(j)] = radius * std::sin(angle);
    }
}

const PlotPointMarkingNode& PentagonNodeTable()
{
    static const PlotPointMarkingNode table(6, -0.25);
    return table;
}

const PlotPointMarkingNode& HexagonNodeTable()
{
    static const PlotPointMarkingNode table(7, 0.0);
    return table;
}

const PlotPointMarkingNode& Star3NodeTable()
{
    static const PlotPointMarkingNode table(7, -0.25, 0.4, 1.5);
    return table;
}

const PlotPointMarkingNode& Star5NodeTable()
{
    static const PlotPointMarkingNode table(11, -0.25, 0.6, 1.3);
    return table;
}

// Six tips need twelve edges: 13 nodes with the closing one.
const PlotPointMarkingNode& Star6NodeTable()
{
    static const PlotPointMarkingNode table(13, -0.25, 0.6, 1.3);
    return table;
}

}  // namespace Brisol
