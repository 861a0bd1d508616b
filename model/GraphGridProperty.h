#pragma once
// The grid and tick settings of one axis of a graph area.

namespace Brisol {

class GraphGridProperty {
public:
    GraphGridProperty() = default;
    GraphGridProperty(const GraphGridProperty&) = default;
    GraphGridProperty& operator=(const GraphGridProperty&) = default;
    virtual ~GraphGridProperty() = default;

    bool operator==(const GraphGridProperty&) const = default;

    bool ticks = true;         // axis graduation and numbers
    bool mainGrid = true;      // main grid lines drawn
    double step = 0.1;         // main grid step width
    double origin = 0.0;       // main grid origin
    bool automaticStep = true; // the step is chosen automatically
    double fineness = 2.0;     // density of the automatic step, between coarse and fine
    bool subGrid = true;       // sub grid lines drawn
    int subDivisions = 2;      // sub intervals per main interval, 1 to 20
};

}  // namespace Brisol
