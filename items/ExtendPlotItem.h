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

class RGBW_ExtendData : public RGBW_PlotData {
public:
    RGBW_ExtendData();
    ~RGBW_ExtendData() override;

    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override;
    void WriteTag(std::string& out) const override;
    void WriteBody(std::string& out) const override;
    bool ReadBody(QoTextFile& file) override;
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;
    int GetSummaryItemNames(std::vector<std::string>& names) const override;
    void SetDefaults() override;

    // Everything of `source` except its black value form and black RGB (nothing for the item
    // itself).
    void CopyFrom(const RGBW_ExtendData& source);

    // The first item with the source id when it is an RGBW item or another RGBW transformation;
    // otherwise null and the error text says why.
    RGBW_PlotData* FindSourceItem(ChromaticityFigure& diagram);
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
    void WriteText(std::string& out) const;
    bool ReadText(QoTextFile& file);

    int sourceId = -1;
    bool adaptationOn = true;
    Tristimulus sourceWhite{};
    Tristimulus targetWhite{};
    bool whiteFromSource = false;
    WhiteForm whiteForm = WhiteForm::Chromaticity;
    bool blackCorrectionOn = false;
    int blackMode = static_cast<int>(BlackCorrectionMode::BLACK_SMP_ADD);
    BlackValueForm blackValueForm = BlackValueForm::BLACK_VAL_XYZ;
    ColorTriple blackXyz;
    ColorTriple blackRgb;

private:
    // Zeroes every two- and three-component input and the W-sum flag.
    void ClearTransformedInputs();
    // Finds and prepares the source; null (inputs cleared, error text set) when either fails.
    RGBW_PlotData* PrepareSource(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting);
};

class Multi_ExtendData : public Multipoint_PlotData {
public:
    Multi_ExtendData();
    ~Multi_ExtendData() override;

    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override;
    void WriteTag(std::string& out) const override;
    void WriteBody(std::string& out) const override;
    bool ReadBody(QoTextFile& file) override;
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap& renderer, std::string& text) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;
    int GetSummaryItemNames(std::vector<std::string>& names) const override;
    void SetDefaults() override;

    void CopyFrom(const Multi_ExtendData& source);

    // Fills the point list with the source's points adapted by the item's matrix.
    bool TransformSourcePoints(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting);

    // The MULTI_EXT block.
    void WriteText(std::string& out) const;
    bool ReadText(QoTextFile& file);

    int sourceId = -1;
    Tristimulus sourceWhite{};
    Tristimulus targetWhite{};
    WhiteForm whiteForm = WhiteForm::Chromaticity;
};

}  // namespace Brisol
