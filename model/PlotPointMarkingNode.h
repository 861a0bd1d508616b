#pragma once
// Unit-scale node tables of the polygon and star markers. The last node repeats the first, so a
// table of n nodes outlines a closed figure of n - 1 edges. The five program-wide tables are built
// once, on first use, with the rotations and radii the document gives them.
#include <vector>

namespace Brisol {

class PlotPointMarkingNode {
public:
    // Node j (of n = count, at least 2) lies at the angle (j / (n - 1) + rotation) x 2 pi, at
    // `evenRadius` for even j and `oddRadius` for odd j; a regular polygon has both radii 1.
    PlotPointMarkingNode(int count, double rotation, double oddRadius = 1.0, double evenRadius = 1.0);
    PlotPointMarkingNode(const PlotPointMarkingNode&) = delete;
    PlotPointMarkingNode& operator=(const PlotPointMarkingNode&) = delete;
    virtual ~PlotPointMarkingNode() = default;

    int Count() const { return static_cast<int>(x_.size()); }
    double X(int j) const { return x_[static_cast<std::size_t>(j)]; }
    double Y(int j) const { return y_[static_cast<std::size_t>(j)]; }

private:
    std::vector<double> x_;
    std::vector<double> y_;
};

// The program-wide tables: pentagon (6 nodes), hexagon (7), three-, five- and six-pointed stars
// (7, 11 and 13 nodes).
const PlotPointMarkingNode& PentagonNodeTable();
const PlotPointMarkingNode& HexagonNodeTable();
const PlotPointMarkingNode& Star3NodeTable();
const PlotPointMarkingNode& Star5NodeTable();
const PlotPointMarkingNode& Star6NodeTable();

}  // namespace Brisol
