#pragma once
// What the String Label page decides: whether an item labels its points, with which text (graph or
// original coordinates, name, option value, point number or nothing), the number format and fixed
// digits, where the text stands (form, angle, offset, direction), its size, colour and bordering,
// and a lead line and frame box. The page edits a copy of the item's label; it goes back after OK.
// Every control state follows from the copy.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "controls/BoundScrollBars.h"
#include "controls/RatioRows.h"
#include "dialogs/item/ItemPageLogic.h"
#include "model/PlotPointString.h"

namespace Brisol {

class StringLabelDlgLogic final : public ItemPageLogic {
public:
    static constexpr int kLabelsDrawn = 1075;
    static constexpr int kTextSourceList = 1024;
    static constexpr int kNumberStyleList = 1023;
    static constexpr int kNumberStyleLabel = 1661;
    static constexpr int kColumnFix = 1213;
    static constexpr int kDigitsBox = 1211;
    static constexpr int kDigitsSpin = 1212;
    static constexpr int kIndexBox = 1659;
    static constexpr int kIndexLabel = 1660;
    static constexpr int kTextFormList = 1022;
    static constexpr std::array<int, 8> kAngleRadios{1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206};
    static constexpr int kAutoAngle = 1207;
    static constexpr int kInverse = 1208;
    static constexpr int kSizeHeading = 1662;
    static constexpr int kBordering = 1215;
    // Fine, Medium, Broad.
    static constexpr std::array<int, 3> kBorderingRadios{1218, 1220, 1219};
    static constexpr std::array<int, 3> kBorderingWidths{10, 20, 40};
    static constexpr int kLeadLine = 1209;
    static constexpr int kFrameBox = 1210;
    static constexpr int kFrameLine = 1216;
    static constexpr int kFrameFill = 1217;
    static constexpr int kSameColour = 1214;
    static constexpr int kFrameColour = 138;
    static constexpr int kFontColour = 137;
    static constexpr int kDigitsMaximum = 20;

    // The rows of Ratios().
    enum RatioRowIndex { kFontSizeRow = 0, kOffsetRow = 1, kLineWidthRow = 2 };

    struct ControlState {
        bool enabled = true;
        bool checked = false;
    };
    struct ListContent {
        std::vector<std::string> entries;
        std::optional<int> selected;
    };

    explicit StringLabelDlgLogic(const PlotPointString& label);

    // The page is shown for the first time; only then does OK take the digits and index boxes.
    void Initialize();
    double SizeFactor() const { return compact ? 0.85 : 1.0; }

    const ControlState& State(int id) const;
    // Whether the ratio rows and their heading can be used.
    bool RatiosEnabled() const { return label_.plot; }
    ListContent TextSources() const;
    ListContent NumberStyles() const;
    ListContent TextForms() const;
    RatioEditRows& Ratios() { return ratios_; }
    std::uint32_t* FontColour();
    std::uint32_t* FrameColour();
    int DigitsPosition() const { return digitsPosition_; }
    const std::string& IndexText() const { return indexText_; }

    // --- Handlers ------------------------------------------------------------------------------------
    void OnLabelsDrawn(bool on);
    void OnTextSource(int position);
    void OnNumberStyle(int position);
    void OnTextForm(int position);
    void OnAngle(int index);
    void OnAutoAngle();
    void OnInverse(bool on);
    void OnLeadLine(bool on);
    void OnFrameBox(bool on);
    void OnFrameFilled(bool filled);
    void OnSameColour(bool on);
    void OnBordering(bool on);
    void OnBorderingRadio(int index);
    void OnColumnFix(bool on);
    void OnDigitsSpin(int position);
    void OnIndexText(std::string text);
    const std::string& OnRatioScroll(int row, ScrollCode code, int thumb);
    // OK: the digits from the spin, the first point number from its box.
    void OkStep();

    const PlotPointString& Label() const { return label_; }
    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;

private:
    bool NumberStyleApplies() const;
    void Refresh();
    void Set(int id, bool enabled, std::optional<bool> checked = std::nullopt);

    PlotPointString label_;
    PlotPointString defaults_;  // the bases of the ratio rows
    RatioEditRows ratios_;
    std::map<int, ControlState> states_;
    int digitsPosition_ = 0;
    std::string indexText_;
    bool initialized_ = false;
};

}  // namespace Brisol
