#pragma once
// What the colour-difference formula page decides: the ordered formula list of a Color Difference
// item as a checkable list (a check mark is the formula's enabled flag), the kind of the selected
// formula and its parameters in one of three rows that share one place, the two parameter sets of
// dE94 and CMC, and Add and Delete. The page works on a copy of the formulas.
#include <array>
#include <string>
#include <vector>

#include "dialogs/item/ItemPageLogic.h"
#include "dialogs/item/PageControlState.h"
#include "items/ColorDiffEquation.h"

namespace Brisol {

class Difference_PlotData;

class ColorDiffDlg2Logic final : public ItemPageLogic {
public:
    enum Control : int {
        kList = 1022,
        kChroma = 1213,
        kAdd = 1260,
        kDelete = 1261,
        kCaption = 1485,
        kDeab = 1523,
        kDe94 = 1524,
        kDe00 = 1525,
        kCmc = 1526,
        kListFrame = 1528,
        kGroup = 1529,
        kFirstSet = 1636,
        kSecondSet = 1637,
    };
    // The parameter rows: boxes, their labels and the usual values under them.
    static constexpr std::array<int, 5> kDe94Boxes{1496, 1069, 1070, 1071, 1072};
    static constexpr std::array<int, 3> kDe00Boxes{1073, 1074, 1080};
    static constexpr std::array<int, 2> kCmcBoxes{1081, 1082};
    static constexpr std::array<int, 10> kDe94Statics{1486, 1487, 1488, 1489, 1490, 1491, 1492, 1493, 1494, 1495};
    static constexpr std::array<int, 6> kDe00Statics{1497, 1498, 1499, 1500, 1501, 1502};
    static constexpr std::array<int, 4> kCmcStatics{1503, 1504, 1505, 1506};
    static constexpr const char* kBoxFormat = "%7.4f";

    // The downward arrow painted on the page: a shaft and two head strokes, in logical pixels.
    struct Arrow {
        int x = 0;
        int top = 0;
        int tip = 0;
        int headDx = 0;
        int headDy = 0;
    };

    ColorDiffDlg2Logic(const Difference_PlotData& item, bool compact);

    const std::vector<ColorDiffEquation>& Equations() const { return equations_; }
    // The list's lines in record order, and the selected line (-1: none).
    std::vector<std::string> LineTexts() const;
    int Selected() const { return selected_; }
    PageControlState State(int id) const;
    // The parameter of the selected formula behind number box `box`; null while the box is not
    // shown (no line selected, or a row of another kind).
    double* Bound(int box);
    // Every control at its place in logical pixels: the three parameter rows share the place of the
    // dE94 row.
    std::vector<PlacedControl> Layout() const;
    Arrow ArrowShape() const;

    // --- Handlers --------------------------------------------------------------------------------
    void OnSelect(int line);
    // A line's check mark: the formula's enabled flag.
    void OnCheck(int line, bool on);
    // A kind radio: 0 dE*ab, 1 dE94, 2 dE00, 3 CMC.
    void OnKind(int kind);
    void OnAdd();
    // With one formula left it says so and keeps it.
    void OnDelete();
    void OnFirstSet();
    void OnSecondSet();
    void OnChroma(bool on);

    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;

private:
    ColorDiffEquation* SelectedRecord();
    const ColorDiffEquation* SelectedRecord() const;
    // The kind's row of boxes and statics is the shown one.
    bool RowShown(ColorDiffKind kind) const;

    std::vector<ColorDiffEquation> equations_;
    int selected_ = -1;
    double heightFactor_ = 1.0;
};

}  // namespace Brisol
