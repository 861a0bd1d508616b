#pragma once
// The item selection dialog, as the Import and Delete Selection commands open it.
#include "dialogs/item/ItemSelectRecords.h"

namespace Brisol {

class ItemSelectPort {
public:
    virtual ~ItemSelectPort() = default;
    // The user's choice, or false on Cancel.
    virtual bool RunItemSelect(const ItemSelectRequest& request, ItemSelectAnswer& answer) = 0;
};

}  // namespace Brisol
