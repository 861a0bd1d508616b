#pragma once
// "CIE1976L*a*b*  Base TristimulusValue": the base white by values, illuminant or RGBW item and the
// lightness rule, over LAB_BasePropLogic.
#include <map>
#include <vector>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/option/LAB_BasePropLogic.h"

class QListWidget;
class QTreeWidget;

namespace Brisol {

class FloatEditBox;

class LAB_BaseProp : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit LAB_BaseProp(LAB_BasePropLogic& logic, QWidget* parent = nullptr);

private:
    template <typename Widget>
    Widget* Add(Widget* widget, int id);
    void ShowValues();
    void Refresh();

    LAB_BasePropLogic& logic_;
    std::map<int, QWidget*> controls_;
    std::vector<FloatEditBox*> values_;
    QListWidget* rules_ = nullptr;
    QTreeWidget* items_ = nullptr;
};

}  // namespace Brisol
