#pragma once
// An item's property sheet as its launcher builds it, and what shows it modally.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/item/ItemPageLogic.h"

namespace Brisol {

struct ItemSheet {
    std::string caption;
    // Enter presses OK; otherwise the sheet has no default button.
    bool defaultOk = true;
    // The face of every page (empty: the pages' own) and its size in points.
    std::string fontFace;
    int fontPoints = 9;
    // The page shown first, by its position among the pages.
    int startPosition = 0;
    // The size the pages ask for in logical pixels; 0 leaves the sheet its natural size.
    int width = 0;
    int height = 0;
    std::vector<std::unique_ptr<ItemPageLogic>> pages;
};

class ItemSheetRunner {
public:
    virtual ~ItemSheetRunner() = default;
    // Shows the sheet modally; true when it ended with OK (every shown page then ran its OK step).
    virtual bool Run(ItemSheet& sheet) = 0;
};

}  // namespace Brisol
