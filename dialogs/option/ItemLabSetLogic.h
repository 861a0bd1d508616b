#pragma once
// What the item-level base dialog decides: whether an L*a*b* or HSV item is left untransformed
// (plotted in its chromaticity chart only) or based on a white or primaries, edited in the L*a*b*
// or HSV base dialog.
#include <string>

#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class ItemLabSetLogic {
public:
    static constexpr int kExcluded = 1329;
    static constexpr int kBased = 1330;
    static constexpr int kExcludedNote = 1331;
    static constexpr int kBaseDialog = 1260;

    ItemLabSetLogic(const ItemLabSetRequest& request, NestedDialogPort& nested);

    std::string Caption() const;
    std::string ControlText(int id) const;
    bool Checked(int id) const;
    bool Enabled(int id) const;

    void OnExcluded();
    // Leaves a base in use as it is; an excluded one becomes the values' base of the item's scale.
    void OnBased();
    // Opens the item's base dialog; true when its answer was taken.
    bool OnBaseDialog();

    ItemLabSetAnswer Answer() const { return {base_}; }

private:
    bool Lab() const;
    bool Hsv() const;
    bool Excluded() const;

    NestedDialogPort& nested_;
    int scaleType_;
    RelativeSystemBase base_;
    ChromaticityFigure* diagram_;
    bool numberByStaticId_;
    int ownId_;
};

}  // namespace Brisol
