#pragma once
// The spectral-form dialog: the regular wavelength grid, the spectral item to combine with and the
// reference XYZ, over SpactrumPropDlgLogic.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/SpactrumPropDlgLogic.h"

class QLabel;
class QTreeWidget;

namespace Brisol {

class SpactrumPropDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit SpactrumPropDlg(SpactrumPropDlgLogic& logic, QWidget* parent = nullptr);

private:
    QWidget* FormatGroup();
    QWidget* CombineGroup();

    SpactrumPropDlgLogic& logic_;
    QLabel* combine_ = nullptr;
    QTreeWidget* items_ = nullptr;
};

}  // namespace Brisol
