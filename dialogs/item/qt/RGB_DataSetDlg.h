#pragma once
// "RGB data": the maximum levels of R, G and B, the display primaries and the reference XYZ, over
// RGB_DataSetDlgLogic.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/RGB_DataSetDlgLogic.h"

namespace Brisol {

class RGB_DataSetDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit RGB_DataSetDlg(RGB_DataSetDlgLogic& logic, QWidget* parent = nullptr);

private:
    RGB_DataSetDlgLogic& logic_;
};

}  // namespace Brisol
