#pragma once
// "Fill Solid Color": one colour in a colour editor, over SolidColorDlgLogic; a colour picked in
// the colour dialog ends it with OK.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/option/SolidColorDlgLogic.h"

namespace Brisol {

class ColorEditDlg;

class SolidColorDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit SolidColorDlg(SolidColorDlgLogic& logic, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintInColour();

    SolidColorDlgLogic& logic_;
    ColorEditDlg* editor_ = nullptr;
};

}  // namespace Brisol
