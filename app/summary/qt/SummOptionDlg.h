#pragma once
// The summary options: table form with its initial column width, header, CCT by JIS Z 8725, XYZ,
// digits (3 to 16), area ratios in percent and table-only output.
#include "app/summary/SummOptionDlgLogic.h"
#include "controls/qt/BGColorFixDlg.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace Brisol {

class IntEditBox;

class SummOptionDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    SummOptionDlg(SummOptionDlgLogic& logic, QWidget* parent = nullptr);

    QCheckBox& Check(int controlId);
    IntEditBox& WidthBox() { return *width_; }
    QLabel& WidthLabel() { return *widthLabel_; }
    QSpinBox& DigitsBox() { return *digits_; }

    void accept() override;

private:
    void ShowWidthState();

    SummOptionDlgLogic& logic_;
    IntEditBox* width_;
    QLabel* widthLabel_;
    QSpinBox* digits_;
};

}  // namespace Brisol
