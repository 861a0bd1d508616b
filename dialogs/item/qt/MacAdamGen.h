#pragma once
// "Insert MacAdam Ellipses": the magnification radios with the free size's box, and the set of
// ellipses, over MacAdamGenLogic.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/MacAdamGenLogic.h"

namespace Brisol {

class MacAdamGen : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit MacAdamGen(MacAdamGenLogic& logic, QWidget* parent = nullptr);

private:
    MacAdamGenLogic& logic_;
};

}  // namespace Brisol
