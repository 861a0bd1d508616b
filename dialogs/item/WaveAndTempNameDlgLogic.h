#pragma once
// The first page of both locus sheets: whether the item is drawn, its name, its number, its
// transmittance on a bar of whole percents and whether it is drawn on chromaticity planes only.
// OK writes the four values into the item; the number is only shown.
#include <string>
#include <string_view>

#include "controls/BoundScrollBars.h"
#include "dialogs/item/ItemPageLogic.h"

namespace Brisol {

class WaveAndTempNameDlgLogic final : public ItemPageLogic {
public:
    static constexpr int kPlot = 1181;
    static constexpr int kNumber = 1182;
    static constexpr int kName = 1183;
    static constexpr int kPlanesOnly = 1184;
    static constexpr int kTransmittanceBar = 1156;
    static constexpr int kTransmittanceText = 1264;
    static constexpr int kBarEnd = 100;

    // `listPosition`: the item's place in the item list, shown when items are numbered by it.
    WaveAndTempNameDlgLogic(const ColorPlotData& item, bool numberByStaticId, int listPosition);

    bool Plot() const { return plot_; }
    const std::string& Name() const { return name_; }
    // "No.%d" of the static id or of the list position.
    const std::string& NumberText() const { return numberText_; }
    bool PlanesOnly() const { return planesOnly_; }
    double Transmittance() const { return transmittance_; }
    int TransmittancePosition() const { return position_; }
    // "%d %" of the bar position.
    std::string TransmittanceText() const;

    void OnPlot(bool on) { plot_ = on; }
    void OnPlanesOnly(bool on) { planesOnly_ = on; }
    // The name box's text, taken only when the user edited it.
    void OnNameEdited(std::string_view text) { name_ = std::string(text); }
    // A move of the transmittance bar: its new position.
    int OnTransmittanceScroll(ScrollCode code, int thumb);

    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;

private:
    bool plot_;
    std::string name_;
    std::string numberText_;
    bool planesOnly_ = true;
    double transmittance_;
    int position_;
};

}  // namespace Brisol
