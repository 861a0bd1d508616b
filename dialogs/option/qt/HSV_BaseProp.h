#pragma once
// "HSV Base RGB Tristimulus Value": the primaries by values or by an RGBW item and the gamma, over
// HSV_BasePropLogic.
#include <map>
#include <vector>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/option/HSV_BasePropLogic.h"

class QTreeWidget;

namespace Brisol {

class FloatEditBox;

class HSV_BaseProp : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit HSV_BaseProp(HSV_BasePropLogic& logic, QWidget* parent = nullptr);

private:
    void Refresh();

    HSV_BasePropLogic& logic_;
    std::map<int, QWidget*> controls_;
    std::vector<FloatEditBox*> primaries_;
    QTreeWidget* items_ = nullptr;
};

}  // namespace Brisol
