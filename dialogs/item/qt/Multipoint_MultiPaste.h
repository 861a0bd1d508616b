#pragma once
// "Multipint paste": names and transpose checks, random or fixed marks and lines, and the painted
// example of the clipboard text, over Multipoint_MultiPasteLogic.
#include <map>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/Multipoint_MultiPasteLogic.h"

class QAbstractButton;

namespace Brisol {

class Multipoint_MultiPaste : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit Multipoint_MultiPaste(Multipoint_MultiPasteLogic& logic, QWidget* parent = nullptr);

    QAbstractButton* Control(int id) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Checks, radios and "Fill" as the logic says; repaints the example.
    void Refresh();

    Multipoint_MultiPasteLogic& logic_;
    std::map<int, QAbstractButton*> controls_;
};

}  // namespace Brisol
