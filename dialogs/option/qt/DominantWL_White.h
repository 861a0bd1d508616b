#pragma once
// "White point of Dominant wave length": the common white or a specified one, over
// DominantWL_WhiteLogic.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/option/DominantWL_WhiteLogic.h"

class QLabel;
class QPushButton;

namespace Brisol {

class DominantWL_White : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit DominantWL_White(DominantWL_WhiteLogic& logic, QWidget* parent = nullptr);

private:
    void Refresh();

    DominantWL_WhiteLogic& logic_;
    QPushButton* setWhite_ = nullptr;
    QLabel* white_ = nullptr;
};

}  // namespace Brisol
