#pragma once
// The item-pair page of the Overlap and Color Difference sheets over OverlapAreaEditLogic: flags,
// name and legend on top, the two selection labels and buttons beside the item list, and on the
// Color Difference sheet the stack check with its order radios.
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/OverlapAreaEditLogic.h"

namespace Brisol {

class ItemSelectListView;

class OverlapAreaEdit : public CResizePage {
    Q_OBJECT
public:
    explicit OverlapAreaEdit(OverlapAreaEditLogic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;

private:
    void Refresh();

    OverlapAreaEditLogic& logic_;
    std::map<int, QWidget*> controls_;
    ItemSelectListView* list_ = nullptr;
};

}  // namespace Brisol
