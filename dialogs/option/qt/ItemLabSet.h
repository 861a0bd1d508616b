#pragma once
// "L*a*b* system": an item's base left out or set, and the base dialog opened, over
// ItemLabSetLogic.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/option/ItemLabSetLogic.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace Brisol {

class ItemLabSet : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit ItemLabSet(ItemLabSetLogic& logic, QWidget* parent = nullptr);

private:
    void Refresh();

    ItemLabSetLogic& logic_;
    QRadioButton* excluded_ = nullptr;
    QRadioButton* based_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* baseDialog_ = nullptr;
};

}  // namespace Brisol
