#pragma once
// The view's style commands: the graph style sheet (form button 1146, the Graph Color and
// LineWidth commands, graph menu 152 and 153, a double click beside the plot frame), the legend
// format (legend menu 162, the Legend format command), the legend's Edit Item (161) and the Base
// Setting of the default luminance (form button 1147, the Standard Luminance command). A command
// whose dialog this build lacks is not offered. Qt-free.
#include <functional>

#include "app/dialogports/DialogCatalog.h"
#include "core/MThreadAccData.h"

namespace Brisol {

class CVelkoraDoc;
class ItemDialogPort;
class StyleDialogPort;

namespace StyleCommand {
inline constexpr unsigned kGraphColorStyleButton = 1146;
inline constexpr unsigned kBaseSettingButton = 1147;
}  // namespace StyleCommand

// What the commands need of the view.
class StyleView {
public:
    virtual ~StyleView() = default;
    virtual bool BeginBusy() = 0;
    virtual void EndBusy() = 0;
    virtual void UpdateGraph(int level) = 0;
    // The legend item under the pointer that the last right click in the legend stored, or -1.
    virtual int LegendItemUnderPointer() const = 0;
};

struct StyleCommandPorts {
    StyleDialogPort* style = nullptr;
    // The chromaticity calculator that Base Setting opens.
    ItemDialogPort* items = nullptr;
    const DialogCatalog* catalog = nullptr;
    // Opens the editor of the item at a diagram position (list row -1, option 0).
    std::function<void(int position)> editItemAt;
};

class StyleCommands {
public:
    StyleCommands(CVelkoraDoc& document, StyleView& view, StyleCommandPorts ports);

    // Whether command, menu entry or form button `id` is offered (its dialog exists).
    bool Enabled(unsigned id) const;
    // Carries out `id` with its busy rule; false for an id that is not one of these commands.
    bool Run(unsigned id);

    // Inside the busy state: the style sheet on the remembered page, and the editor of a legend item
    // (a double click beside the plot frame or on the legend). Nothing when the dialog is missing.
    void ShowGraphStyleSheet();
    void EditLegendItem(int position);

    // The page the style sheet opens on: 0 colour, 1 style, 2 font.
    int StyleSheetPage() const { return sheetPage_.Get(); }

private:
    bool Has(DialogKind kind) const;
    // The item at list position `position` has an editor in this build.
    bool ItemEditable(int position) const;
    // Button 1146 and the document's commands: a busy view says so in the status bar.
    void EditGraphColorStyle();
    // Graph menu 152 and 153: a busy view refuses silently.
    void OpenStyleSheetOn(int page);
    void FormatLegend();
    void OnLegendEditItem();
    void OnBaseSetting();

    CVelkoraDoc& document_;
    StyleView& view_;
    StyleCommandPorts ports_;
    MThreadAccData<int> sheetPage_{0};
};

}  // namespace Brisol
