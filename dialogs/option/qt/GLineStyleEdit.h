#pragma once
// "Line Style": width, pattern and colour of one line style record, over GLineStyleEditLogic.
#include "controls/qt/BGColorFixDlg.h"
#include "controls/qt/RatioEditDlg.h"
#include "dialogs/option/GLineStyleEditLogic.h"

namespace Brisol {

class ColorEditDlg;

class GLineStyleEdit : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit GLineStyleEdit(GLineStyleEditLogic& logic, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RatioEditDlg width_;
    ColorEditDlg* colour_ = nullptr;
};

}  // namespace Brisol
