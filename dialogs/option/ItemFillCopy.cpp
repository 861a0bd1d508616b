/*
 * Copies a point item's fill settings into the fill dialogs' records and back, switching on the
 * item's fill kind so that only that kind's record is read or written and the other records keep
 * what they held. CopyItemFillToRecords runs before a fill dialog and CopyRecordsToItemFill after
 * OK. Both read item.fillKind, so the kind must stay the same between the two calls, or the record
 * written back is one that was never filled from the item. The intra-space gamma travels only for
 * an item that is an RGBW_PlotData.
 */
#include "dialogs/option/ItemFillCopy.h"

#include "items/RGBW_Item.h"
#include "model/PointChromaData.h"

namespace Brisol {

void CopyItemFillToRecords(const PointChromaData& item, ItemFillRecords& records)
{
    const VisibleColorBackProperty& f = item.fillSettings;
    switch (item.fillKind) {
    case ItemFillKind::Solid:
        records.solid = static_cast<std::uint32_t>(f.areaColour);
        break;
    case ItemFillKind::Chromatic:
        // A whole new record is assigned, so any field of ChromaticFillRecord that is not named
        // here takes its default.
        records.chromatic = {.density = f.density,
                             .centreWhity = f.centreWhity,
                             .mixRatio = f.mixRatio,
                             .paintGain = f.paintGain,
                             .gainMinimum = f.paintGainMinimum,
                             .gainMaximum = f.paintGainMaximum,
                             .cielabClip = f.cielabClip,
                             .whiteX = f.paintWhiteX,
                             .whiteY = f.paintWhiteY,
                             .centreMonoColour = f.centreMonoColour};
        break;
    case ItemFillKind::TriangleShade:
        records.triangle.corners = f.shadeColours;
        break;
    case ItemFillKind::IntraSpace: {
        IntraSpaceRecord& intra = records.intra;
        intra.colourSpace = static_cast<int>(item.intraReference);
        intra.lightnessFixed = item.intraFlag0;
        intra.hatchOutOfGamut = item.intraFlag1;
        intra.maximumLuminance = item.intraFlag2;
        // For an item that is not RGBW, gammaForm and gammaValue keep whatever the record already
        // held.
        if (const auto* rgbw = dynamic_cast<const RGBW_PlotData*>(&item)) {
            intra.gammaForm = rgbw->GammaFormValue();
            intra.gammaValue = rgbw->GammaValue();
        }
        break;
    }
    case ItemFillKind::Overlap:
        break;
    }
}

void CopyRecordsToItemFill(const ItemFillRecords& records, PointChromaData& item)
{
    VisibleColorBackProperty& f = item.fillSettings;
    switch (item.fillKind) {
    case ItemFillKind::Solid:
        f.areaColour = static_cast<int>(records.solid);
        break;
    case ItemFillKind::Chromatic: {
        const ChromaticFillRecord& c = records.chromatic;
        f.density = c.density;
        f.centreWhity = c.centreWhity;
        f.mixRatio = c.mixRatio;
        f.paintGain = c.paintGain;
        f.cielabClip = c.cielabClip;
        f.paintWhiteX = c.whiteX;
        f.paintWhiteY = c.whiteY;
        f.centreMonoColour = c.centreMonoColour;
        break;
    }
    case ItemFillKind::TriangleShade:
        f.shadeColours = records.triangle.corners;
        break;
    case ItemFillKind::IntraSpace: {
        const IntraSpaceRecord& intra = records.intra;
        item.intraReference = static_cast<IntraSpaceReference>(intra.colourSpace);
        item.intraFlag0 = intra.lightnessFixed;
        item.intraFlag1 = intra.hatchOutOfGamut;
        item.intraFlag2 = intra.maximumLuminance;
        // Form and value are written together through SetGamma, and only when the dynamic_cast
        // finds an RGBW item.
        if (auto* rgbw = dynamic_cast<RGBW_PlotData*>(&item)) {
            rgbw->SetGamma(intra.gammaForm, intra.gammaValue);
        }
        break;
    }
    case ItemFillKind::Overlap:
        break;
    }
}

}  // namespace Brisol
