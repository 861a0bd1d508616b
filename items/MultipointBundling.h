#pragma once
// The Item Bundler: a list of member items (by static id) that are drawn in the bundler's style.
// While it is active the renderer hands every member the bundler's line, marker, area, label,
// legend and polyline settings before the items are drawn. It draws nothing itself and has no
// summary.
#include <memory>
#include <string>
#include <vector>

#include "items/Multipoint_PlotData.h"

namespace Brisol {

class MultipointBundle : public Multipoint_PlotData {
public:
    MultipointBundle();
    ~MultipointBundle() override;

    // Removes repeated member ids and sets the can-draw-marks flag; builds no point or run.
    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override;
    void WriteTag(std::string& out) const override;
    void WriteBody(std::string& out) const override;
    bool ReadBody(QoTextFile& file) override;
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;
    int GetSummaryItemNames(std::vector<std::string>& names) const override;
    // Empties the member list; everything else stays.
    void SetDefaults() override;
    std::vector<int*> ItemReferences() override;

    // Everything of `source` (nothing for the item itself).
    void CopyFrom(const MultipointBundle& source);
    // Gives `member` the bundler's style, label settings, plot flag, legend flags and polyline
    // flags.
    void ApplyTo(Multipoint_PlotData& member) const;

    std::vector<int> memberIds;
    bool hideMembers = true;
    bool active = true;
    bool memberLegend = false;
    bool memberNameAsLegend = true;
};

// Applies every active bundler, from the last list position to the first, to the first item of
// each member id when that item is a Multipoint, Overlap, Color Difference or Multipoint Data
// Transformation item; other ids are skipped. An item of several bundlers ends with the settings of
// the one nearest the front of the list.
void ApplyItemBundlers(ChromaticityFigure& diagram);

}  // namespace Brisol
