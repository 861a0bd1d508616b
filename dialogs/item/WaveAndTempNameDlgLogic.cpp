/*
 * Keeps copies of an item's plot flag, name and transmittance, and for NumericLabelForm items the
 * planes-only flag. Handlers change only these copies, and `WriteBack` puts them into the item.
 * The transmittance is kept both as a fraction and as a whole-percent bar position, and each bar
 * move updates both.
 */
#include "dialogs/item/WaveAndTempNameDlgLogic.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/SaturatedInt.h"
#include "items/NumericLabelForm.h"

namespace Brisol {

namespace {

constexpr int kPageStep = 10;

}  // namespace

WaveAndTempNameDlgLogic::WaveAndTempNameDlgLogic(const ColorPlotData& item, bool numberByStaticId, int listPosition)
    : ItemPageLogic(ItemPageKind::LocusName),
      plot_(item.plot),
      name_(item.name),
      numberText_(CFormat("No.%d", numberByStaticId ? item.staticId : listPosition)),
      transmittance_(item.transmittance)
{
    // For items that are not NumericLabelForm, `planesOnly_` stays true and `WriteBack` never
    // writes it.
    if (const auto* locus = dynamic_cast<const NumericLabelForm*>(&item); locus != nullptr) {
        planesOnly_ = locus->chromaticityPlanesOnly;
    }
    // Half a percent and more rounds up; the bar keeps to its ends.
    position_ = std::clamp(SaturatedInt(transmittance_ * kBarEnd + 0.5), 0, kBarEnd);
}

std::string WaveAndTempNameDlgLogic::TransmittanceText() const { return CFormat("%d %%", position_); }

int WaveAndTempNameDlgLogic::OnTransmittanceScroll(ScrollCode code, int thumb)
{
    // LineUp and PageUp are the bar's moves to the left.
    const ScrollSteps steps{-1, -kPageStep, 0, kBarEnd, thumb};
    // The target is clamped to 0..`kBarEnd`. Example: position 5 with LineUp gives 4. A LineUp at
    // 0 stays at 0.
    position_ = static_cast<int>(std::clamp<long long>(ScrollTarget(code, position_, steps), 0, kBarEnd));
    // The fraction comes from the bar, so after any scroll the transmittance is a whole percent.
    // Example: position 4 gives 0.04.
    transmittance_ = position_ / static_cast<double>(kBarEnd);
    return position_;
}

void WaveAndTempNameDlgLogic::WriteBack(ColorPlotData& item, ItemSheetShared& /*shared*/) const
{
    item.name = name_;
    item.plot = plot_;
    if (auto* locus = dynamic_cast<NumericLabelForm*>(&item); locus != nullptr) {
        locus->chromaticityPlanesOnly = planesOnly_;
    }
    item.transmittance = transmittance_;
}

}  // namespace Brisol
