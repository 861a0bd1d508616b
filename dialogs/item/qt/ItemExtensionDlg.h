#pragma once
// The Data Transformation page over ItemExtensionDlgLogic: the item's head, the source label and
// button beside the candidate list, the adaptation and black-point groups with their settings
// buttons, the L*a*b* white check and the XYZ normal button. The tab and sheet titles follow the
// source's kind.
#include <map>

#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/ItemExtensionDlgLogic.h"

namespace Brisol {

class ItemSelectListView;

class ItemExtensionDlg : public CResizePage {
    Q_OBJECT
public:
    explicit ItemExtensionDlg(ItemExtensionDlgLogic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;

private:
    void Refresh();

    ItemExtensionDlgLogic& logic_;
    std::map<int, QWidget*> controls_;
    ItemSelectListView* list_ = nullptr;
};

}  // namespace Brisol
