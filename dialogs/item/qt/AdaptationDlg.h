#pragma once
// The chromatic adaptation dialog over AdaptationDlgLogic: the source row (its own white or values,
// Copy, Paste, "<-- List Set"), the destination row, and the standard illuminants.
#include <map>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/AdaptationDlgLogic.h"

namespace Brisol {

class AdaptationDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit AdaptationDlg(AdaptationDlgLogic& logic, QWidget* parent = nullptr);

private:
    void Refresh();

    AdaptationDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
};

}  // namespace Brisol
