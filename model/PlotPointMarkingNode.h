#pragma once
// Unit-scale node tables of the polygon and star markers. The last node repeats the first, so a
// table of n nodes outlines a closed figure of n - 1 edges. The five program-wide tables have fixed
// node counts; each is filled once, on first use, by a marker of its class (InitNodeTable) with the
// rotation and radii the document gives it.
#include <vector>

namespace Brisol {

class PlotPointMarkingNode {
public:
    // `count` nodes (at least 2), all at the origin until filled.
    explicit PlotPointMarkingNode(int count);
    PlotPointMarkingNode(const PlotPointMarkingNode&) = delete;
    PlotPointMarkingNode& operator=(const PlotPointMarkingNode&) = delete;
    virtual ~PlotPointMarkingNode() = default;

    // Node j (of n = Count()) to the angle (j / (n - 1) + rotation) x 2 pi, at `evenRadius` for
    // even j and `oddRadius` for odd j; a regular polygon has both radii 1.
    void Fill(double rotation, double oddRadius, double evenRadius);

    int Count() const { return static_cast<int>(x_.size()); }
    double X(int j) const { return x_[static_cast<std::size_t>(j)]; }
    double Y(int j) const { return y_[static_cast<std::size_t>(j)]; }

private:
    std::vector<double> x_;
    std::vector<double> y_;
};

// The program-wide tables: pentagon (6 nodes), hexagon (7), three-, five- and six-pointed stars
// (7, 11 and 13 nodes: six tips need twelve edges).
PlotPointMarkingNode& PentagonNodeTable();
PlotPointMarkingNode& HexagonNodeTable();
PlotPointMarkingNode& Star3NodeTable();
PlotPointMarkingNode& Star5NodeTable();
PlotPointMarkingNode& Star6NodeTable();

}  // namespace Brisol
