#pragma once
// The layout dialog of several RGBW items from the clipboard: the explanation, the name and white
// checks, Form 1 to Form 4 with their pictures, over RGBW_MultiPasteLogic.
#include <map>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/RGBW_MultiPasteLogic.h"

class QAbstractButton;

namespace Brisol {

class RGBW_MultiPaste : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit RGBW_MultiPaste(RGBW_MultiPasteLogic& logic, QWidget* parent = nullptr);

    QAbstractButton* Control(int id) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();

    RGBW_MultiPasteLogic& logic_;
    std::map<int, QAbstractButton*> controls_;
};

}  // namespace Brisol
