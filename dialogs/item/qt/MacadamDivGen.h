#pragma once
// "atuo fill": the four steps of the automatic MacAdam grid, over MacadamDivGenLogic.
#include <QDialog>

#include "dialogs/item/MacadamDivGenLogic.h"

namespace Brisol {

class MacadamDivGen : public QDialog {
    Q_OBJECT
public:
    explicit MacadamDivGen(MacadamDivGenLogic& logic, QWidget* parent = nullptr);

private:
    MacadamDivGenLogic& logic_;
};

}  // namespace Brisol
