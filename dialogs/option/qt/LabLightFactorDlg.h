#pragma once
// "L(a,b)": the factors of the lightness L* = f(a*, b*) typed in or taken from a Multipoint item,
// over LabLightFactorDlgLogic.
#include <map>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/option/LabLightFactorDlgLogic.h"

class QTreeWidget;

namespace Brisol {

class LabLightFactorDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit LabLightFactorDlg(LabLightFactorDlgLogic& logic, QWidget* parent = nullptr);

private:
    void Refresh();

    LabLightFactorDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
    QTreeWidget* items_ = nullptr;
};

}  // namespace Brisol
