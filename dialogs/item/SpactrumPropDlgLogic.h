#pragma once
// What the spectral-form dialog decides for spectral points: the wavelength grid (start, step and
// number of samples at regular intervals), the spectral item this item's spectrum is multiplied
// with, and through its button the reference XYZ. It works on a copy of the item's settings that
// reaches the item only when it ends with OK.
#include <string>
#include <vector>

#include "controls/EditBoxLogic.h"
#include "dialogs/NestedDialogPort.h"
#include "model/ItemSelectTable.h"
#include "model/ListColumn.h"

namespace Brisol {

class SpactrumPropDlgLogic {
public:
    static constexpr int kNormalText = 1636;
    static constexpr int kCombineHint = 1637;
    static constexpr int kLabXyz = 1635;
    static constexpr int kRegular = 1645;
    static constexpr int kIrregular = 1646;
    static constexpr int kFormatGroup = 1647;
    static constexpr int kItemSelect = 1648;
    static constexpr int kItems = 1649;
    static constexpr int kStart = 1650;
    static constexpr int kStep = 1651;
    static constexpr int kCount = 1652;
    static constexpr int kStartText = 1653;
    static constexpr int kStepText = 1654;
    static constexpr int kCountText = 1655;
    static constexpr int kErase = 1656;
    static constexpr int kCombineText = 1657;
    static constexpr int kCombineGroup = 1658;

    // The irregular form is not offered: the copy's individual-wavelength flag is turned off, and a
    // sample count below 1 becomes 1.
    SpactrumPropDlgLogic(const PointSystemRequest& request, NestedDialogPort& nested);

    const std::string& Caption() const { return request_.title; }
    static std::string ControlText(int id);
    bool Checked(int id) const { return id == kRegular; }
    bool Enabled(int id) const;

    double& Start() { return answer_.base.startWavelength; }
    double& Step() { return answer_.base.wavelengthStep; }
    // Binds the sample-count box: 1 to the most samples a spectrum item may have, clamped with a
    // beep.
    void BindCountBox(IntEditBoxLogic& box);

    // The spectral Multipoint items that may be combined with this one: not itself, and none whose
    // own chain of combinations leads back to it.
    static std::vector<ListColumn> Columns(double dpiScale);
    const std::vector<ItemSelectRow>& Rows() const { return rows_; }

    // "Item select" with list row `row` (-1: none).
    void OnItemSelect(int row);
    void OnErase();
    const std::string& CombineText() const { return combineText_; }
    // The reference XYZ, without the display white; true on OK.
    bool OnLabXyz();

    const PointSystemAnswer& Answer() const { return answer_; }

private:
    void FillItems();
    void ShowCombineItem();

    PointSystemRequest request_;
    NestedDialogPort& nested_;
    PointSystemAnswer answer_;
    std::vector<ItemSelectRow> rows_;
    std::string combineText_;
};

}  // namespace Brisol
