#pragma once
// "Chromatic Color": how the visible colours fill a point item, over VisibleAreaPropDlgLogic.
#include <QMap>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/option/VisibleAreaPropDlgLogic.h"

class QLabel;

namespace Brisol {

class BoundScrollBar;

class VisibleAreaPropDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit VisibleAreaPropDlg(VisibleAreaPropDlgLogic& logic, QWidget* parent = nullptr);

private:
    BoundScrollBar* AddBar(int id, const BdVScrollBar& bound);
    void Refresh();

    VisibleAreaPropDlgLogic& logic_;
    QMap<int, QLabel*> texts_;
};

}  // namespace Brisol
