#pragma once
// What the RGBW data page decides: the item's name, legend and flags, the input system and its
// R, G, B, W values (two components per point in chromaticity systems, three in the others, each
// set kept apart in the item), the display digits, the base check of relative systems, the
// reference to another item, presets, and the paste and copy of the four points. The page works on
// its own copy of the item; the grid of typed values goes into that copy on OK and when the input
// system changes between two and three components. Handlers are named after the page's controls.
#include <array>
#include <string>
#include <vector>

#include "controls/ViewControlPositionGroup.h"
#include "dialogs/item/ItemPageLogic.h"
#include "dialogs/item/PageControlState.h"
#include "items/RGBW_Item.h"

struct RgbwPreset;

namespace Brisol {

class NestedDialogPort;

class CColorPlotDataEditLogic final : public ItemPageLogic {
public:
    // Controls, by their ids.
    enum Control : int {
        kNumber = 1035,
        kName = 1029,
        kNameCaption = 1505,
        kPlot = 1073,
        kLegend = 1075,
        kNameAsLegend = 1074,
        kLegendText = 1030,
        kLegendCaption = 1506,
        kSystemCaption = 1266,
        kSystemList = 1070,
        kSystemName = 1334,
        kReference = 1260,
        kBase = 1094,
        kColumn1 = 1071,
        kColumn2 = 1072,
        kColumn3 = 1076,
        kRowR = 1508,
        kRowG = 1509,
        kRowB = 1510,
        kRowW = 1511,
        kWhiteSum = 1214,
        kNotPlotted = 1365,
        kDigitsSpin = 1345,  // with its number shown in it
        kDigitsCaption = 1512,
        kPointGroup = 1507,
        kPresetGroup = 1513,
        kPresetNote = 1514,
        kPresetList = 1043,
        kPresetSet = 1044,
        kSetLuminance = 1213,
        kLuminance100 = 1480,
        kLuminance1 = 1481,
        kClipboardGroup = 1516,
        kPaste = 1092,
        kCopy = 1093,
        kPasteArrow = 1515,
        kPasteArrow2 = 1517,
        kCopyArrow = 1518,
        kCielabWhite = 1077,
        kCielabCaption = 1366,
    };
    // The twelve number boxes, row by row (R, G, B, W), three columns each.
    static constexpr std::array<int, 12> kGridBoxes{1023, 1024, 1031, 1025, 1026, 1034,
                                                    1027, 1028, 1036, 1032, 1033, 1037};
    static constexpr int kMaxDigits = 20;
    static constexpr std::uint32_t kEmptyRowColour = 0xA6EAA6;  // RGB(166, 234, 166) as 0x00BBGGRR

    // `diagram` is null and `reduced` true for a graph area's rendering colour space.
    CColorPlotDataEditLogic(const RGBW_PlotData& item, ChromaticityFigure* diagram, bool numberByStaticId,
                            const std::vector<RgbwPreset>& presets, NestedDialogPort& nested, bool reduced = false);

    // The dialog initialisation's decisions: the grid from the item, the luminance radio from the
    // standard luminance, the base check.
    void Initialize();

    RGBW_PlotData& Item() { return item_; }
    const RGBW_PlotData& Item() const { return item_; }
    bool Reduced() const { return reduced_; }

    PageControlState State(int id) const;
    // The input-system list and its selected position.
    std::vector<std::string> SystemListTexts() const;
    int SystemListPosition() const;
    std::vector<std::string> PresetNames() const;
    // The grid's value `box` (0 to 11, row by row).
    double& GridValue(int box) { return grid_[static_cast<std::size_t>(box)]; }
    double GridValue(int box) const { return grid_[static_cast<std::size_t>(box)]; }
    // The number boxes' format, "%<digits + 4>.<digits>f".
    std::string BoxFormat() const;
    int Digits() const { return item_.digitsValue; }
    // A row (0 R, 1 G, 2 B, 3 W) with a value other than 0; the others are shown on kEmptyRowColour.
    bool RowFilled(int row) const;
    // The boxes that Enter and Tab go through, in order; the last leads back to the first.
    std::vector<int> FocusRing() const;
    // Every placed control at its place, scaled (the vertical also by 0.97, and 0.85 when compact).
    std::vector<PlacedControl> Layout() const;
    // The sheet's title: its caption, with the warning while the base cannot be configured; the
    // title flashes while the warning stands.
    std::string SheetTitle() const;
    bool TitleFlashing() const { return !baseValid_; }

    // --- Handlers --------------------------------------------------------------------------------
    void OnNameEdited(const std::string& text) { item_.name = text; }
    void OnLegendTextEdited(const std::string& text) { item_.legendText = text; }
    void OnPlot(bool on) { item_.plot = on; }
    void OnLegend(bool on) { item_.legend = on; }
    void OnNameAsLegend(bool on) { item_.nameAsLegend = on; }
    void OnSystemSelected(int position);
    void OnBaseButton();
    void OnReference();
    // "Set" with preset `selected` of the list (-1: none).
    void OnPreset(int selected);
    void OnSetLuminance(bool on) { setLuminance_ = on; }
    void OnLuminanceRadio(double value)
    {
        luminance_ = value;
        luminanceShown_ = true;
    }
    void OnWhiteSum(bool on) { item_.whiteSum = on; }
    void OnCielabWhite(bool on) { item_.labPlot = on; }
    // The spin box moved to `position`: the digits, at least 0.
    void OnDigits(int position);
    void OnPaste();
    void OnCopy();
    // OK: the typed grid goes into the item and the working system follows the input system.
    void OkStep();

    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;
    const ColorPlotData* WorkingItem() const override { return &item_; }

private:
    bool ThreeComponents() const;
    void LoadGrid();
    void StoreGrid();
    void CheckBase();
    void ApplyLuminanceStep();
    bool ControlEnabledByReference(int id) const;

    RGBW_PlotData item_;
    ChromaticityFigure* diagram_;
    bool numberByStaticId_;
    const std::vector<RgbwPreset>& presets_;
    NestedDialogPort& nested_;
    bool reduced_;
    std::array<double, 12> grid_{};
    double luminance_ = 1.0;
    bool luminanceShown_ = false;
    bool setLuminance_ = false;
    bool baseValid_ = true;
};

}  // namespace Brisol
