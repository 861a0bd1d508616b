/*
 * Stands in for every nested dialog a dialog logic can open. Each call appends its request to the
 * vector named for that dialog, or counts the call when there is no request. It then copies a
 * scripted answer field into the answer and returns a scripted flag. Tests set the answer fields
 * and flags before acting, then read the vectors to see what was asked and how often. The missing
 * set changes only Exists: a missing dialog's method still records and answers if something calls
 * it.
 */
#pragma once
// The nested dialogs as tests see them: every call recorded with its request, answers scripted,
// and any dialog can be missing.
#include <functional>
#include <set>
#include <vector>

#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class FakeNestedDialogs final : public NestedDialogPort {
public:
    // A dialog reports as present unless the test has put it in missing.
    bool Exists(NestedDialog dialog) const override { return missing.count(dialog) == 0; }

    bool RgbwPasteForm(const RgbwPasteFormRequest& request, RgbwPasteFormAnswer& answer) override
    {
        pasteForms.push_back(request);
        answer = pasteForm;
        return ok;
    }
    bool RenderingColorSpace(const RenderingColorSpaceRequest&, RenderingColorSpaceAnswer&) override
    {
        // Counts the call only; the answer is left as the caller passed it.
        ++renderingSpaces;
        return ok;
    }
    bool ItemLabSet(const ItemLabSetRequest& request, ItemLabSetAnswer& answer) override
    {
        labSets.push_back(request);
        // Only the base part of the answer is written.
        answer.base = labSetAnswer;
        return ok;
    }
    bool GenericItemSelect(const GenericItemSelectRequest& request, GenericItemSelectAnswer& answer) override
    {
        itemSelects.push_back(request);
        // Only chosenId is written; its default of -1 is what a caller gets when the test sets
        // nothing.
        answer.chosenId = chosenId;
        return ok;
    }
    bool DominantWlWhite(const DominantWlWhiteRequest& request, DominantWlWhiteAnswer& answer) override
    {
        whites.push_back(request);
        answer = white;
        return ok;
    }

    // Returns its own flag, multiPasteOk, not ok. A test can so refuse this paste while the other
    // dialogs still answer OK.
    bool RgbwMultiPaste(const RgbwMultiPasteRequest& request, RgbwMultiPasteAnswer& answer) override
    {
        multiPastes.push_back(request);
        answer = multiPaste;
        return multiPasteOk;
    }
    bool MultiRgbwGen(const MultiRgbwGenRecord& request, MultiRgbwGenRecord& answer) override
    {
        generations.push_back(request);
        answer = generation;
        // The result comes from generationOk, not ok.
        return generationOk;
    }

    bool MultipointMultiPaste(const MultipointMultiPasteRequest& request, MultipointMultiPasteChoice& answer) override
    {
        multipointPastes.push_back(request);
        answer = multipointPaste;
        // The result comes from multipointPasteOk, not ok.
        return multipointPasteOk;
    }

    bool SolidColor(const SolidColorRequest& request, SolidColorAnswer& answer) override
    {
        solidColors.push_back(request);
        answer = solidColor;
        return ok;
    }

    bool MacadamDivGen(MacadamDivGenAnswer& answer) override
    {
        // Takes no request, so the call count is all a test can check.
        ++divGens;
        answer = divGen;
        return ok;
    }
    bool WhitePosition(const WhitePositionRequest& request, WhitePositionAnswer& answer) override
    {
        whitePositions.push_back(request);
        answer = whitePosition;
        return ok;
    }
    bool ChromaticFill(const ChromaticFillRequest& request, ChromaticFillRecord& answer) override
    {
        chromaticFills.push_back(request);
        answer = chromaticFill;
        return ok;
    }
    bool TriangleShade(const TriangleShadeRecord& request, TriangleShadeRecord& answer) override
    {
        triangleShades.push_back(request);
        answer = triangleShade;
        return ok;
    }
    bool IntraSpace(const IntraSpaceRecord& request, IntraSpaceRecord& answer) override
    {
        intraSpaces.push_back(request);
        answer = intraSpace;
        return ok;
    }
    bool LineStyle(const LineStyleRequest& request, gLineProp& answer) override
    {
        lineStyles.push_back(request);
        answer = lineStyle;
        return ok;
    }
    bool StyleFont(const StyleFontRecord& request, StyleFontRecord& answer) override
    {
        styleFonts.push_back(request);
        answer = styleFont;
        return ok;
    }

    bool MultipointPasteForm(const MultipointPasteFormRequest& request, MultipointPasteFormAnswer& answer) override
    {
        pasteLayouts.push_back(request);
        answer = pasteLayout;
        return ok;
    }

    bool MultiStdXyz(const MultiStdXyzRecord& request, MultiStdXyzRecord& answer) override
    {
        stdXyzs.push_back(request);
        answer = stdXyz;
        return ok;
    }
    bool RgbDataSet(const PointSystemRequest& request, PointSystemAnswer& answer) override
    {
        rgbDataSets.push_back(request);
        // RgbDataSet and SpectrumProp answer with the same pointSystem field but record into
        // separate vectors.
        answer = pointSystem;
        return ok;
    }
    bool SpectrumProp(const PointSystemRequest& request, PointSystemAnswer& answer) override
    {
        spectrumProps.push_back(request);
        answer = pointSystem;
        return ok;
    }
    bool LabBaseProp(const LabBasePropRequest& request, RelativeSystemBase& answer) override
    {
        labBaseProps.push_back(request);
        // LabBaseProp and HsvBaseProp both answer with the same baseAnswer field.
        answer = baseAnswer;
        return ok;
    }
    bool HsvBaseProp(const HsvBasePropRequest& request, RelativeSystemBase& answer) override
    {
        hsvBaseProps.push_back(request);
        answer = baseAnswer;
        return ok;
    }
    bool LabLightFactor(const LabLightFactorRequest& request, LabLightFactorRecord& answer) override
    {
        lightFactors.push_back(request);
        answer = lightFactor;
        return ok;
    }

    bool Adaptation(const AdaptationRecord& request, AdaptationRecord& answer) override
    {
        adaptations.push_back(request);
        answer = adaptation;
        return ok;
    }
    bool BlackPoint(const BlackPointRecord& request, BlackPointRecord& answer) override
    {
        blackPoints.push_back(request);
        answer = blackPoint;
        return ok;
    }

    // Every dialog answers OK unless this is false.
    bool ok = true;
    // Dialogs in this set report as not existing; the set affects Exists only.
    std::set<NestedDialog> missing;
    RgbwPasteFormAnswer pasteForm;
    RelativeSystemBase labSetAnswer;
    int chosenId = -1;
    DominantWlWhiteAnswer white;
    RgbwMultiPasteAnswer multiPaste;
    bool multiPasteOk = true;
    MultiRgbwGenRecord generation;
    bool generationOk = true;
    MultipointMultiPasteChoice multipointPaste;
    bool multipointPasteOk = true;
    SolidColorAnswer solidColor;
    MacadamDivGenAnswer divGen;
    MultipointPasteFormAnswer pasteLayout;
    WhitePositionAnswer whitePosition;
    ChromaticFillRecord chromaticFill;
    TriangleShadeRecord triangleShade;
    IntraSpaceRecord intraSpace;
    gLineProp lineStyle;
    StyleFontRecord styleFont;
    MultiStdXyzRecord stdXyz;
    PointSystemAnswer pointSystem;
    RelativeSystemBase baseAnswer;
    LabLightFactorRecord lightFactor;
    AdaptationRecord adaptation;
    BlackPointRecord blackPoint;

    // Requests are kept in call order, one entry per call; the two int fields count calls of the
    // dialogs that take no request.
    std::vector<RgbwPasteFormRequest> pasteForms;
    int renderingSpaces = 0;
    std::vector<ItemLabSetRequest> labSets;
    std::vector<GenericItemSelectRequest> itemSelects;
    std::vector<DominantWlWhiteRequest> whites;
    std::vector<RgbwMultiPasteRequest> multiPastes;
    std::vector<MultiRgbwGenRecord> generations;
    std::vector<MultipointMultiPasteRequest> multipointPastes;
    std::vector<SolidColorRequest> solidColors;
    int divGens = 0;
    std::vector<MultipointPasteFormRequest> pasteLayouts;
    std::vector<WhitePositionRequest> whitePositions;
    std::vector<ChromaticFillRequest> chromaticFills;
    std::vector<TriangleShadeRecord> triangleShades;
    std::vector<IntraSpaceRecord> intraSpaces;
    std::vector<LineStyleRequest> lineStyles;
    std::vector<StyleFontRecord> styleFonts;
    std::vector<MultiStdXyzRecord> stdXyzs;
    std::vector<PointSystemRequest> rgbDataSets;
    std::vector<PointSystemRequest> spectrumProps;
    std::vector<LabBasePropRequest> labBaseProps;
    std::vector<HsvBasePropRequest> hsvBaseProps;
    std::vector<LabLightFactorRequest> lightFactors;
    std::vector<AdaptationRecord> adaptations;
    std::vector<BlackPointRecord> blackPoints;
};

}  // namespace Brisol
