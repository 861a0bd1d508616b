#pragma once
// The Data Transformation items: an item drawn from another item of the same diagram (its source,
// named by static id and looked up at every preparation) after a colorimetric transformation.
// RGBW_ExtendData adapts an RGBW source's primaries and white to another white, or corrects them for
// a black point, and is then prepared, drawn and summarised as an RGBW item. Multi_ExtendData adapts
// every point of a Multipoint source and is then prepared and drawn as a Multipoint item. Nothing
// of the source is stored: the transformed inputs are rebuilt at every preparation.
#include <memory>
#include <string>
#include <vector>

#include "items/BlackPointCorrection.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticAdaptation.h"

namespace Brisol {

// How a black point is given: as tristimulus values or as RGB signal offsets (stored only).
enum class BlackValueForm : int { BLACK_VAL_XYZ = 0, BLACK_VAL_RGB = 1 };

// What both items share over the kind they are drawn as (`Drawn`): the source and the whites of
// the adaptation, and the preparation around the kind's own transformation step.
template <class Drawn>
class ExtendPlotItem : public Drawn {
public:
    // Within the nesting limit: a legend sample shows the source's own values on CIE 1931 x,y;
    // otherwise the transformation step fills the inputs (a failure leaves nothing to draw). The
    // item is then prepared as its drawn kind, one nesting level deeper.
    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override;
    // The kind's block, then the point-item body.
    void WriteBody(std::string& out) const override;
    bool ReadBody(QoTextFile& file) override;

    // The kind's block (RGBW_EXT or MULTI_EXT).
    virtual void WriteText(std::string& out) const = 0;
    virtual bool ReadText(QoTextFile& file) = 0;

    int sourceId = -1;
    Tristimulus sourceWhite{};
    Tristimulus targetWhite{};
    WhiteForm whiteForm = WhiteForm::Chromaticity;

protected:
    // Copies the source id, the white form and both whites.
    void CopySourceSettings(const ExtendPlotItem& source);
    // No source, chromaticity whites of zero.
    void ResetSourceSettings();

private:
    // The source's own values as the item's inputs, or no inputs when there is no such source.
    virtual void TakeSourceValues(ChromaticityFigure& diagram) = 0;
    virtual bool TransformSource(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting) = 0;
};

class RGBW_ExtendData : public ExtendPlotItem<RGBW_PlotData> {
public:
    RGBW_ExtendData();
    ~RGBW_ExtendData() override;

    void WriteTag(std::string& out) const override;
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;
    int GetSummaryItemNames(std::vector<std::string>& names) const override;
    void SetDefaults() override;
    std::vector<int*> ItemReferences() override { return {&referenceId, &sourceId}; }

    // Everything of `source` except its black value form and black RGB (nothing for the item
    // itself).
    void CopyFrom(const RGBW_ExtendData& source);

    // The first item with the source id when it is an RGBW item or another RGBW transformation;
    // otherwise null and the error text says why.
    RGBW_PlotData* FindSourceItem(const ChromaticityFigure& diagram);
    // The white the source is seen under, in the white form (x, y, z for chromaticity); builds the
    // adaptation matrix to the target white. `failed` is set when no white was found or the
    // matrix was refused (the white is still answered).
    Tristimulus GetSourceWhite(RGBW_PlotData* source, bool& failed);
    // Fill the item's RGBW inputs (XYZ) from the prepared source.
    bool ApplyChromaticAdaptation(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting);
    bool ApplyBlackCorrection(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting);
    // Both correction flags, the input systems set to XYZ and one of the two corrections: the
    // transformation step of a preparation, which the renderer also runs for an L*a*b* base item.
    bool ApplyTransformation(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting);

    // The RGBW_EXT block.
    void WriteText(std::string& out) const override;
    bool ReadText(QoTextFile& file) override;

    bool adaptationOn = true;
    bool whiteFromSource = false;
    bool blackCorrectionOn = false;
    int blackMode = static_cast<int>(BlackCorrectionMode::BLACK_SMP_ADD);
    BlackValueForm blackValueForm = BlackValueForm::BLACK_VAL_XYZ;
    ColorTriple blackXyz;
    ColorTriple blackRgb;

private:
    void TakeSourceValues(ChromaticityFigure& diagram) override;
    bool TransformSource(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting) override;
    // Zeroes every two- and three-component input and the W-sum flag.
    void ClearTransformedInputs();
    // Finds and prepares the source; null (inputs cleared, error text set) when either fails.
    RGBW_PlotData* PrepareSource(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting);
};

class Multi_ExtendData : public ExtendPlotItem<Multipoint_PlotData> {
public:
    Multi_ExtendData();
    ~Multi_ExtendData() override;

    void WriteTag(std::string& out) const override;
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;
    int GetSummaryItemNames(std::vector<std::string>& names) const override;
    void SetDefaults() override;
    std::vector<int*> ItemReferences() override { return {&sourceId}; }

    void CopyFrom(const Multi_ExtendData& source);

    // Fills the point list with the source's points adapted by the item's matrix.
    bool TransformSourcePoints(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting);

    // The MULTI_EXT block.
    void WriteText(std::string& out) const override;
    bool ReadText(QoTextFile& file) override;

private:
    void TakeSourceValues(ChromaticityFigure& diagram) override;
    bool TransformSource(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting) override;
    // The source's null point, outline switches and interpolation.
    void TakeSourceStyle(const Multipoint_PlotData& source);
};

extern template class ExtendPlotItem<RGBW_PlotData>;
extern template class ExtendPlotItem<Multipoint_PlotData>;

}  // namespace Brisol
