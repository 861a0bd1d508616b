#pragma once
// What the RGBW paste form decides: whether the text holds a white point, the order of L, x, y for
// Lxy, which of Form1 to Form4 can be chosen, and the pictures beside them (the letters R, G, B, W
// in their colours with the coordinate names as subscripts, in reading order). A form button ends
// the dialog with OK and its reading order: Form1 W, R, G, B and Form2 R, G, B, W colour by
// colour; Form3 and Form4 the same coordinate by coordinate. Without a white point Form1 and Form3
// read R, G, B.
#include <string>
#include <vector>

#include "controls/ViewControlPositionGroup.h"
#include "dialogs/DialogPicture.h"
#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class RGBW_PasteFormLogic {
public:
    static constexpr int kForm1 = 1088;
    static constexpr int kForm2 = 1089;
    static constexpr int kForm3 = 1090;
    static constexpr int kForm4 = 1091;
    static constexpr int kWhitePresent = 1531;
    static constexpr int kNoWhite = 1532;
    static constexpr int kLxy = 1533;
    static constexpr int kXyL = 1534;
    static constexpr int kGroup = 1535;
    static constexpr int kCancel = 2;

    struct FormButton {
        int id = 0;
        ControlRect rect;
        bool enabled = true;
    };

    explicit RGBW_PasteFormLogic(const RgbwPasteFormRequest& request);

    static std::string Caption();
    // The text of the group box, the white-point and order radios and Cancel.
    static std::string ControlText(int id);
    // The radios "Lxy" and "xyL" are shown for the Lxy system only.
    bool LxyRadiosShown() const { return scaleType_ == 4; }
    bool WhitePresent() const { return answer_.whitePresent; }
    bool LFirst() const { return answer_.lFirst; }

    std::vector<FormButton> FormButtons() const;
    DialogPicture Pictures() const;

    void OnRadio(int id);
    // A form button: the answer it gives.
    void OnForm(int id);
    const RgbwPasteFormAnswer& Answer() const { return answer_; }

private:
    // The index of the coordinate names the pictures use.
    int Layout() const;

    int scaleType_;
    RgbwPasteFormAnswer answer_;
};

}  // namespace Brisol
