#pragma once
// The colour-difference formula page over ColorDiffDlg2Logic: the checkable formula list with Add
// and Delete, the kind radios and the selected formula's parameter row, each control at the place
// the logic gives, and the arrow from the list down to the settings.
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/ColorDiffDlg2Logic.h"

class QListWidget;

namespace Brisol {

class ColorDiffDlg2 : public CResizePage {
    Q_OBJECT
public:
    explicit ColorDiffDlg2(ColorDiffDlg2Logic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The list from the formulas, then every control and box binding.
    void Refill();
    void Refresh();

    ColorDiffDlg2Logic& logic_;
    std::map<int, QWidget*> controls_;
    QListWidget* list_ = nullptr;
    bool refilling_ = false;
};

}  // namespace Brisol
