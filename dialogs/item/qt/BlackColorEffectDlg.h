#pragma once
// The black-point dialog over BlackColorEffectDlgLogic: the black as X, Y, Z with Copy and Paste,
// the greyed signal row, and the methods of adding it.
#include <map>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/BlackColorEffectDlgLogic.h"

namespace Brisol {

class BlackColorEffectDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit BlackColorEffectDlg(BlackColorEffectDlgLogic& logic, QWidget* parent = nullptr);

private:
    void Refresh();

    BlackColorEffectDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
};

}  // namespace Brisol
