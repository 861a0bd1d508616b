#pragma once
// The benchmarks' large diagram: three more graph areas and 100 Multipoint items of 1,000 points.
#include <memory>
#include <string>

#include "items/Multipoint_PlotData.h"
#include "model/ChromaticityFigure.h"

namespace {

constexpr int kBenchItems = 100;
constexpr int kBenchPoints = 1000;

// Fills `diagram` (fresh) with the benchmark's areas and items.
inline void FillBenchDiagram(Brisol::ChromaticityFigure& diagram)
{
    for (int i = 0; i < 3; ++i) {
        diagram.InsertGraphArea();
    }
    for (int i = 0; i < kBenchItems; ++i) {
        auto item = std::make_unique<Brisol::Multipoint_PlotData>();
        item->name = "Item " + std::to_string(i);
        item->AllocatePoints(kBenchPoints);
        for (int p = 0; p < kBenchPoints; ++p) {
            const double t = static_cast<double>(p) / kBenchPoints;
            auto& values = item->points[static_cast<std::size_t>(p)].s;
            values = {0.2 + 0.4 * t, 0.3 + 0.1 / (i + 3.0), 1.0 / 3.0 + t, 0, 0, 0, 0};
        }
        diagram.AppendItem(std::move(item), true);
    }
}

inline std::unique_ptr<Brisol::ChromaticityFigure> MakeBenchDiagram()
{
    auto diagram = std::make_unique<Brisol::ChromaticityFigure>();
    FillBenchDiagram(*diagram);
    return diagram;
}

}  // namespace
