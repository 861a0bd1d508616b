#pragma once
// The Item Bundler page over MultiBundleDlgLogic: the bundle's head, its execute radios and hide
// check, the settings it gives its members, and the item table with a check box per row and
// "Select All" / "Select Non".
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/MultiBundleDlgLogic.h"

namespace Brisol {

class ItemListCtrl;

class MultiBundleDlg : public CResizePage {
    Q_OBJECT
public:
    explicit MultiBundleDlg(MultiBundleDlgLogic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;
    void OkStep() override { logic_.OkStep(); }

private:
    void Refresh();

    MultiBundleDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
    ItemListCtrl* list_ = nullptr;
};

}  // namespace Brisol
