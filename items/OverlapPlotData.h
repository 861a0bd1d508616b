#pragma once
// The Overlap item: the common area of two other items of the diagram (the base and the target),
// the intersection of the closed outlines both draw in the current graph area. Its point list is
// rebuilt from the overlap polygons at preparation and drawn like a Multipoint item's; its summary
// gives the areas of base, target and overlap and their ratios.
#include <memory>
#include <string>
#include <vector>

#include "core/MThreadFlag.h"
#include "items/Multipoint_PlotData.h"

namespace Brisol {

class Overlap_PlotData : public Multipoint_PlotData {
public:
    Overlap_PlotData();
    ~Overlap_PlotData() override;

    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override;
    void DrawArea(GraphBitmap& renderer) override;
    void WriteTag(std::string& out) const override;
    void WriteBody(std::string& out) const override;
    bool ReadBody(QoTextFile& file) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;
    int GetSummaryItemNames(std::vector<std::string>& names) const override;
    bool ClearInput() override;
    void SetDefaults() override;
    bool CheckReferences(ChromaticityFigure& diagram, std::vector<int>& visited) override;
    // The overlap is a polygon of the graph plane, not of colours: no chain.
    std::vector<std::vector<ColorTriple>> BuildValueOutline(GraphBitmap& renderer, ChromaticityFigure& diagram,
                                                            int& outlineType, bool dedupe) override;
    std::vector<int*> ItemReferences() override { return {&baseId, &targetId}; }

    // Everything of `source` (nothing for the item itself); the overlap is computed again at the
    // next preparation.
    void CopyFrom(const Overlap_PlotData& source);
    // Rebuilds the point list from the overlap polygons: their nodes in order, one null point
    // between two polygons.
    void ComputeOverlapPoints(GraphBitmap& renderer, ChromaticityFigure& diagram);
    // The overlap polygons of every base polygon with every target polygon; null when an item or
    // an outline is missing (the reason in the object error text).
    std::unique_ptr<CpsNode2DList> ComputeOverlapNodes(ChromaticityFigure& diagram);

    // The summary lines: the referenced items, the three areas, the ratios and the overlap
    // polygons' points with their areas.
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text) override;

    // --- Fields ----------------------------------------------------------------------------------
    int baseId = -1;
    int targetId = -1;
    ColorPlotData* baseItem = nullptr;    // not owned; found at the last preparation or check
    ColorPlotData* targetItem = nullptr;  // not owned
    std::string objectErrorText;
    MThreadFlag busy;
    bool targetFill = false;  // the area fill also covers the target item's area
    std::string overlapDiagnostic;

private:
    void SetOverlapDefaults();
};

}  // namespace Brisol
