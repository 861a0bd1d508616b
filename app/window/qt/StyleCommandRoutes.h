#pragma once
// The style commands reach the main window: the Graph Color, LineWidth, Legend format and
// Standard Luminance commands, the form's Graph Color/Style and Base Setting buttons, the graph and
// legend menus' style entries and the double clicks beside the plot frame and on the legend. What
// this build has no dialog for is greyed.
#include <memory>

#include "app/document/StyleCommands.h"

namespace Brisol {

class CMainFrame;
class CVelkoraDoc;
class CVelkoraView;
class ItemListRoutes;

class StyleCommandRoutes final : public StyleView {
public:
    StyleCommandRoutes(CVelkoraView& view, CVelkoraDoc& document, StyleCommandPorts ports);
    StyleCommands& Commands() { return commands_; }

    // StyleView
    bool BeginBusy() override;
    void EndBusy() override;
    void UpdateGraph(int level) override;
    int LegendItemUnderPointer() const override;

private:
    CVelkoraView& view_;
    StyleCommands commands_;
};

// Connects the commands with the style dialogs `style`, the calculator of `itemDialogs`, the item
// editors of `items` and the dialogs `catalog` says exist.
std::unique_ptr<StyleCommandRoutes> ConnectStyleCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                                                         ItemListRoutes& items, StyleDialogPort& style,
                                                         ItemDialogPort& itemDialogs, const DialogCatalog& catalog);
// The same while no style dialog or calculator window is built.
std::unique_ptr<StyleCommandRoutes> ConnectStyleCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                                                         ItemListRoutes& items, const DialogCatalog& catalog);

}  // namespace Brisol
