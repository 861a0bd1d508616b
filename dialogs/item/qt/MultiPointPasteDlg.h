#pragma once
// "Paste formatting select": the paste mode radios, the A and B buttons with their examples, over
// MultiPointPasteDlgLogic. A button ends the dialog with OK.
#include <map>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/MultiPointPasteDlgLogic.h"

class QAbstractButton;

namespace Brisol {

class MultiPointPasteDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit MultiPointPasteDlg(MultiPointPasteDlgLogic& logic, QWidget* parent = nullptr);

    QAbstractButton* Control(int id) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();

    MultiPointPasteDlgLogic& logic_;
    std::map<int, QAbstractButton*> controls_;
};

}  // namespace Brisol
