#pragma once
// "White Position": the value boxes with their captions in an Enter/Tab ring, and the standard
// illuminants with "Set" or the rewrite check, over WhitePosDlgLogic.
#include <QDialog>
#include <vector>

#include "dialogs/item/WhitePosDlgLogic.h"

namespace Brisol {

class FloatEditBox;

class WhitePosDlg : public QDialog {
    Q_OBJECT
public:
    explicit WhitePosDlg(WhitePosDlgLogic& logic, QWidget* parent = nullptr);

    FloatEditBox& ValueBox(int index) const { return *values_[static_cast<std::size_t>(index)]; }
    void accept() override;

private:
    WhitePosDlgLogic& logic_;
    std::vector<FloatEditBox*> values_;
};

}  // namespace Brisol
