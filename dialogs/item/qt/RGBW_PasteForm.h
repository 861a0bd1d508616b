#pragma once
// The RGBW paste form: the white-point and Lxy radios, Form1 to Form4 and the pictures of their
// reading orders, over RGBW_PasteFormLogic. A form button ends the dialog with OK.
#include <map>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/RGBW_PasteFormLogic.h"

class QAbstractButton;

namespace Brisol {

class RGBW_PasteForm : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit RGBW_PasteForm(RGBW_PasteFormLogic& logic, QWidget* parent = nullptr);

    QAbstractButton* Control(int id) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();

    RGBW_PasteFormLogic& logic_;
    std::map<int, QAbstractButton*> controls_;
};

}  // namespace Brisol
