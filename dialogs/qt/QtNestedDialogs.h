/*
 * Implements NestedDialogPort with one override per nested dialog: each reads a request passed by
 * const reference, fills an answer passed by reference and returns a bool, and a const Exists
 * query is keyed by NestedDialog.
 */
#pragma once
// The dialogs that pages and dialogs open, as this build has them: each opens modally over the
// window that is active when it is asked for.
#include "dialogs/NestedDialogPort.h"

namespace Brisol {

// Declared final, so callers that hold a NestedDialogPort reach these overrides and no subclass
// can replace them.
class QtNestedDialogs final : public NestedDialogPort {
public:
    bool Exists(NestedDialog dialog) const override;

    bool RgbwPasteForm(const RgbwPasteFormRequest& request, RgbwPasteFormAnswer& answer) override;
    bool RenderingColorSpace(const RenderingColorSpaceRequest& request, RenderingColorSpaceAnswer& answer) override;
    bool ItemLabSet(const ItemLabSetRequest& request, ItemLabSetAnswer& answer) override;
    bool GenericItemSelect(const GenericItemSelectRequest& request, GenericItemSelectAnswer& answer) override;
    bool DominantWlWhite(const DominantWlWhiteRequest& request, DominantWlWhiteAnswer& answer) override;
    bool RgbwMultiPaste(const RgbwMultiPasteRequest& request, RgbwMultiPasteAnswer& answer) override;
    // Here the request and the answer are the same record type, MultiRgbwGenRecord; TriangleShade,
    // IntraSpace, StyleFont, MultiStdXyz, Adaptation and BlackPoint follow the same pattern.
    bool MultiRgbwGen(const MultiRgbwGenRecord& request, MultiRgbwGenRecord& answer) override;
    bool MultipointMultiPaste(const MultipointMultiPasteRequest& request, MultipointMultiPasteChoice& answer) override;
    bool SolidColor(const SolidColorRequest& request, SolidColorAnswer& answer) override;
    bool WhitePosition(const WhitePositionRequest& request, WhitePositionAnswer& answer) override;
    bool ChromaticFill(const ChromaticFillRequest& request, ChromaticFillRecord& answer) override;
    bool TriangleShade(const TriangleShadeRecord& request, TriangleShadeRecord& answer) override;
    bool IntraSpace(const IntraSpaceRecord& request, IntraSpaceRecord& answer) override;
    bool LineStyle(const LineStyleRequest& request, gLineProp& answer) override;
    bool StyleFont(const StyleFontRecord& request, StyleFontRecord& answer) override;
    // Unlike the other dialogs, this one takes no request and only fills its answer.
    bool MacadamDivGen(MacadamDivGenAnswer& answer) override;
    bool MultipointPasteForm(const MultipointPasteFormRequest& request, MultipointPasteFormAnswer& answer) override;
    bool MultiStdXyz(const MultiStdXyzRecord& request, MultiStdXyzRecord& answer) override;
    bool RgbDataSet(const PointSystemRequest& request, PointSystemAnswer& answer) override;
    bool SpectrumProp(const PointSystemRequest& request, PointSystemAnswer& answer) override;
    bool LabBaseProp(const LabBasePropRequest& request, RelativeSystemBase& answer) override;
    bool HsvBaseProp(const HsvBasePropRequest& request, RelativeSystemBase& answer) override;
    bool LabLightFactor(const LabLightFactorRequest& request, LabLightFactorRecord& answer) override;
    bool Adaptation(const AdaptationRecord& request, AdaptationRecord& answer) override;
    bool BlackPoint(const BlackPointRecord& request, BlackPointRecord& answer) override;
};

}  // namespace Brisol
