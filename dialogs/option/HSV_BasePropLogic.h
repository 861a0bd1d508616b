#pragma once
// What the HSV base dialog decides: the XYZ of the three primaries given by values (typed or
// pasted) or by an RGBW item, and the gamma with which the RGB values are encoded.
#include <array>
#include <optional>
#include <string>

#include "dialogs/NestedDialogPort.h"
#include "dialogs/option/BaseDialogParts.h"

namespace Brisol {

class HSV_BasePropLogic {
public:
    static constexpr int kByValues = 1285;
    static constexpr int kByItem = 1287;
    // The nine boxes: X, Y, Z of R, of G and of B.
    static constexpr std::array<int, 9> kPrimaryBoxes = {1286, 1288, 1292, 1293, 1294, 1295, 1296, 1297, 1298};
    static constexpr int kCopy = 1262;
    static constexpr int kPaste = 1263;
    static constexpr int kParameterText = 1299;
    static constexpr int kItemText = 1289;
    static constexpr int kItems = 1290;
    static constexpr int kItemSelect = 1291;
    static constexpr int kGammaGroup = 1639;
    static constexpr int kSrgb = 1361;
    static constexpr int kGamma22 = 1362;
    static constexpr int kGammaValue = 1363;
    static constexpr int kGammaBox = 1364;
    static constexpr int kValueFollows = 1075;

    explicit HSV_BasePropLogic(const HsvBasePropRequest& request);

    std::string Caption() const { return caption_.empty() ? "HSV Base RGB Tristimulus Value" : caption_; }
    BaseControlState State(int id) const;
    // The nine primaries (0 to 8) and the gamma value, bound to the number boxes.
    double& Primary(int index) { return base_.primaries[static_cast<std::size_t>(index)]; }
    double& Gamma() { return base_.gamma; }
    const BaseItemList& Items() const { return items_; }

    void OnByValues();
    void OnByItem();
    // A primary's text changed (the stored values are checked).
    void OnPrimaryChanged() { CheckParameters(); }
    // The three rows "%.15g\t%.15g\t%.15g", a line end after R and G.
    std::string CopyText() const;
    void OnCopy() const;
    // Fills the boxes in order with up to nine clipboard numbers.
    void OnPaste();
    // "Item Select" with the item list's row `row` (-1: none).
    void OnItemSelect(int row);
    // "sRGB", "2.2" or "value".
    void OnGammaForm(int radio);

    const RelativeSystemBase& Answer() const { return base_; }

private:
    void CheckParameters();
    void CheckItem();
    void ShowItemInfo();
    void UpdateControls();

    RelativeSystemBase base_;
    std::string caption_;
    ChromaticityFigure* diagram_;
    bool numberByStaticId_;
    BaseItemList items_;
    int position_ = -1;
    bool parametersOk_ = false;
    bool itemOk_ = false;
    std::string itemText_;
    // The base mode whose control states show; none until mode 0 or 1 was shown.
    std::optional<int> shownMode_;
};

}  // namespace Brisol
