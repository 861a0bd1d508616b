#pragma once
// The Color Difference item: pairs the colours of a reference item with those of a sample item
// point by point (or consecutive colours of one item), draws each pair as an arrow from the
// reference to the sample and lists the pairs with their colour differences in its summary.
#include <memory>
#include <string>
#include <vector>

#include "core/MThreadFlag.h"
#include "items/ColorDiffBlock.h"
#include "items/ColorDiffEquation.h"
#include "items/DifferencePairing.h"
#include "items/Multipoint_PlotData.h"

namespace Brisol {

class Difference_PlotData : public Multipoint_PlotData {
public:
    Difference_PlotData();
    ~Difference_PlotData() override;

    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override;
    void WriteTag(std::string& out) const override;
    void WriteBody(std::string& out) const override;
    bool ReadBody(QoTextFile& file) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;
    int GetSummaryItemNames(std::vector<std::string>& names) const override;
    bool ClearInput() override;
    void SetDefaults() override;
    // The item offers no outline of its own, neither of diagram points nor of colours.
    std::unique_ptr<CpsNode2DList> BuildOutline() override;
    std::vector<std::vector<ColorTriple>> BuildValueOutline(GraphBitmap& renderer, ChromaticityFigure& diagram,
                                                            int& outlineType, bool dedupe) override;
    bool CheckReferences(ChromaticityFigure& diagram, std::vector<int>& visited) override;
    // In one-item mode the sample id names nothing that is used.
    std::vector<int*> ItemReferences() override
    {
        return oneItem ? std::vector<int*>{&referenceId} : std::vector<int*>{&referenceId, &sampleId};
    }

    // Everything of `source` (nothing for the item itself); the pairs are computed again at the
    // next preparation.
    void CopyFrom(const Difference_PlotData& source);
    // Shortens the equation list to n entries or appends new-entry defaults up to n.
    void ResizeEquations(int n);

    // Rebuilds the point list from the referenced items' colour outlines: three points per pair
    // (reference, sample, a null point), in the working scale type.
    bool BuildDifferencePoints(GraphBitmap& renderer, ChromaticityFigure& diagram);
    bool PairTwoItems(ValueOutline reference, const ColorSystemExchange& referenceEngine, ValueOutline sample,
                      const ColorSystemExchange& sampleEngine);
    bool PairOneItem(const ValueOutline& outline);

    // The summary lines in the current graph area (scale type of the renderer's output): the
    // referenced items, the enabled equations and one row per pair. `numberByStaticId` numbers
    // the items by static id, otherwise by list position.
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text) override;

    // --- Fields ----------------------------------------------------------------------------------
    int referenceId = -1;
    int sampleId = -1;
    ColorPlotData* referenceItem = nullptr;  // not owned; found at the last preparation or check
    ColorPlotData* sampleItem = nullptr;     // not owned; null in one-item mode
    std::string objectErrorText;
    MThreadFlag busy;
    std::vector<ColorDiffEquation> equations;
    int referenceOutlineType = 3;
    int sampleOutlineType = 3;
    bool oneItem = false;
    bool referenceFirst = true;  // the order flag: in one-item mode the first point is the reference

private:
    void SetDifferenceDefaults();
    // The system the pairs were stored in at their computation: the working scale type of every
    // later preparation that keeps them.
    int pairScaleType_ = 3;
    // Stores the pairs as points 3k (reference) and 3k + 1 (sample), point 3k + 2 the null point.
    void StorePairs(const std::vector<ColorPair>& pairs);
    // The colour outline of a referenced item in colour values and its system; false when the item
    // has none.
    bool TakeValueOutline(ColorPlotData* item, GraphBitmap& renderer, ChromaticityFigure& diagram,
                          ValueOutline& outline, int& outlineType);
};

}  // namespace Brisol
