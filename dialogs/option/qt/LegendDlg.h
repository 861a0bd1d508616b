#pragma once
// The legend format dialog: ratio rows of row height, symbol width and text size, the text and
// background colours, the legend switches and the shadow direction, over LegendDlgLogic.
#include "controls/qt/BGColorFixDlg.h"
#include "controls/qt/RatioEditDlg.h"
#include "dialogs/option/LegendDlgLogic.h"

namespace Brisol {

class ColorEditDlg;

class LegendDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit LegendDlg(LegendDlgLogic& logic, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LegendDlgLogic& logic_;
    RatioEditDlg rows_;
    ColorEditDlg* background_ = nullptr;
    ColorEditDlg* text_ = nullptr;
    ControlRect marks_;
};

}  // namespace Brisol
