#pragma once
// "Generate RGBW Item": random or fixed marks and lines for the items made from the clipboard, and
// whether random marks may be filled, over MultiRGBWgenLogic.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/MultiRGBWgenLogic.h"

namespace Brisol {

class MultiRGBWgen : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit MultiRGBWgen(MultiRGBWgenLogic& logic, QWidget* parent = nullptr);

private:
    MultiRGBWgenLogic& logic_;
};

}  // namespace Brisol
