#pragma once
// What the main console style dialog decides: the layout form, the item list's width, the item
// dialogs' font, how the screen picture is sized (from the window with two trims, or from fixed
// figures), the main graph's largest share, the anti-aliasing and the colour readout.
//
// The total width takes main width + 1 ... 10000, the height 60 ... 10000; a figure that is not a
// number beeps and keeps the value. The main width follows the total and the share (integer
// division). Bars: share 20..100 %, trims 50..200 %.
#include "dialogs/option/OptionForm.h"
#include "dialogs/option/OptionValues.h"

namespace Brisol {

class ViewOptionEditLogic final : public OptionForm {
public:
    static constexpr int kFormGroup = 1367;
    static constexpr int kForm1 = 1261;
    static constexpr int kForm2 = 1262;
    static constexpr int kListGroup = 1368;
    static constexpr int kNarrow = 1343;
    static constexpr int kStandard = 1344;
    static constexpr int kWide = 1345;
    static constexpr int kFontGroup = 1371;
    static constexpr int kGothicFont = 1351;
    static constexpr int kBoldFont = 1352;
    static constexpr int kSystemFont = 1353;
    static constexpr int kSizeGroup = 1369;
    static constexpr int kFromWindow = 1346;
    static constexpr int kTrimCaption = 1348;
    static constexpr int kWidthTrimBar = 1198;
    static constexpr int kWidthTrimText = 1199;
    static constexpr int kHeightTrimBar = 1200;
    static constexpr int kHeightTrimText = 1201;
    static constexpr int kFixedFigures = 1347;
    static constexpr int kTotalWidth = 1161;
    static constexpr int kMainWidth = 1160;
    static constexpr int kHeight = 1162;
    static constexpr int kShareCaption = 1349;
    static constexpr int kShareBar = 1194;
    static constexpr int kShareText = 1195;
    static constexpr int kAntiAliasGroup = 1370;
    static constexpr int kNoAntiAlias = 1445;
    static constexpr int kAntiAlias2 = 1446;
    static constexpr int kAntiAlias3 = 1447;
    static constexpr int kColourReadout = 1075;

    explicit ViewOptionEditLogic(const ViewOptionValues& values);

    std::string Caption() const override { return "Main Console Style"; }
    std::vector<OptionControl> Controls() const override;
    bool Checked(int id) const override;
    bool Enabled(int id) const override;
    std::optional<std::string> Text(int id) const override;
    OptionClickEnd OnClicked(int id) override;
    void OnEditDone(int id, const std::string& text) override;
    BarRange Range(int id) const override;
    int Position(int id) const override;
    void OnScroll(int id, BarCode code, int thumb) override;

    const ViewOptionValues& Values() const { return values_; }

private:
    // The main width the share bar allows in `totalWidth`.
    int MainShareOf(int totalWidth) const;

    int sharePosition_;
    int widthTrimPosition_;
    int heightTrimPosition_;
    ViewOptionValues values_;
};

}  // namespace Brisol
