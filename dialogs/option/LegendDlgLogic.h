#pragma once
// What the legend format dialog decides: row height, symbol width and text size on ratio rows,
// the text and background colours, fringe, overlap, spacing, order and the shadow direction, and
// the corner marks around the shadow radios.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/ViewControlPositionGroup.h"
#include "dialogs/DialogPicture.h"
#include "dialogs/option/GraphStyleRecords.h"

namespace Brisol {

class LegendDlgLogic {
public:
    static constexpr int kOverlap = 1075;
    static constexpr int kSpacing = 1076;
    static constexpr int kFringe = 1077;
    static constexpr int kReverse = 1078;
    static constexpr int kSpecifiedBackground = 1324;
    static constexpr int kSameBackground = 1326;
    static constexpr int kBackgroundGroup = 1327;
    static constexpr int kFontColourText = 1571;
    static constexpr int kShadowGroup = 1628;
    // Shadow radios of the directions 0 to 4.
    static constexpr int kShadowRadios[] = {1627, 1623, 1624, 1625, 1626};
    static constexpr int kBackgroundButton = 330;
    static constexpr int kTextColourButton = 333;
    static constexpr double kSpacingOn = 0.3;

    LegendDlgLogic(std::string caption, double fontSizeBase, const LegendFormat& format);

    const std::string& Caption() const { return caption_; }
    static std::string ControlText(int id);
    bool Checked(int id) const;
    // The background colour row only for a specified background.
    bool BackgroundRowEnabled() const { return !format_.backgroundAsGraph; }
    // The ratio rows: "Item height", "Symbol width", "Font size".
    std::vector<std::string> RowCaptions() const { return {"Item height", "Symbol width", "Font size"}; }
    std::vector<double*> RowValues() { return {&format_.itemHeight, &format_.symbolWidth, &format_.textSize}; }
    std::vector<double> RowBases() const { return {1.0, 1.0, fontSizeBase_}; }

    void OnCheck(int id, bool on);
    void OnRadio(int id);

    // The marks around the shadow radios from the rectangle they span (left a, top b, right d,
    // bottom c): a 2-pixel black polyline at each corner, 30 % of each side long.
    static DialogPicture CornerMarks(const ControlRect& marks);

    std::uint32_t backgroundColour;  // the colour rows are bound to them
    std::uint32_t textColour;
    LegendFormat Answer() const;

private:
    std::string caption_;
    double fontSizeBase_;
    LegendFormat format_;
};

}  // namespace Brisol
