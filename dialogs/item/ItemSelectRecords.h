#pragma once
// The records of the item selection dialog, as the Import and Delete Selection commands open it.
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

}  // namespace Brisol
