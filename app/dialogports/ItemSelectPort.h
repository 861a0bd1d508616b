#pragma once
// The item selection dialog, as the Import and Delete Selection commands open it.
#include <string>
#include <vector>

namespace Brisol {

class ChromaticityFigure;

struct ItemSelectRequest {
    const ChromaticityFigure* diagram = nullptr;  // its items and graph areas are listed
    bool importMode = true;                       // false: delete mode
    std::string title;                            // "Import Item Selection" / "Delete Item Selection"
    bool idealNumbers = false;                    // the view's "ITEMLIST_FORM" / "IDEAL_NUMBER"
};

struct ItemSelectAnswer {
    std::vector<bool> items;  // one flag per item of the diagram
    std::vector<bool> areas;  // one flag per graph area
    bool autoImportOverlapSources = true;
};

class ItemSelectPort {
public:
    virtual ~ItemSelectPort() = default;
    // The user's choice, or false on Cancel.
    virtual bool RunItemSelect(const ItemSelectRequest& request, ItemSelectAnswer& answer) = 0;
};

}  // namespace Brisol
