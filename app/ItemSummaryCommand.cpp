/*
 * Serves the item list's Summary and copy-figure commands. Both map the selected row to an item
 * index through the selection's row map, and both need the view's main renderer prepared for the
 * list. They report each outcome in the status line. On success, the summary text or the figure's
 * polylines text goes to the clipboard, and the summary also goes to the summary window, whose
 * title tells which step failed.
 */
#include "app/ItemSummaryCommand.h"

#include <optional>
#include <string>

#include "app/SummaryPorts.h"
#include "app/VelkoraDoc.h"
#include "core/CFormat.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "model/ItemKind.h"
#include "model/PointChromaData.h"
#include "model/SummaryOptions.h"
#include "platform/ClipboardPort.h"
#include "platform/SettingsStore.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

constexpr unsigned kNotAValidItem = 127;

enum class Selected { Item, NoRow, NoItem };

// The diagram's item index of the selected row; a row that names no item says so in a message box.
Selected FindSelectedItem(const ChromaticityFigure& diagram, const ItemListSelection& selection, int& index)
{
    // A row of -1 or past the row map counts as no selection and returns without a message box.
    if (selection.row < 0 || static_cast<std::size_t>(selection.row) >= selection.rowToItem.size()) {
        return Selected::NoRow;
    }
    index = selection.rowToItem[static_cast<std::size_t>(selection.row)];
    if (index < 0 || index >= static_cast<int>(diagram.items.size())) {
        ShowMessageBox(LoadResString(kNotAValidItem));
        return Selected::NoItem;
    }
    return Selected::Item;
}

// The number messages give an item: its static id, or its list position.
int ItemNumber(const ChromaticityFigure& diagram, int index)
{
    SummaryOptions options;
    options.Load(CurrentSettingsStore());
    // Reads the option from the settings store on every call, so a changed setting shows in the
    // next message.
    return options.numberByStaticId ? diagram.items[static_cast<std::size_t>(index)]->staticId : index;
}

}  // namespace

void SummarizeSelectedItem(CVelkoraDoc& doc, SummaryViewPort& view, const ItemListSelection& selection)
{
    GraphBitmap* renderer = view.MainRenderer();
    // Without a main renderer nothing happens: no window, no status text and no clipboard change.
    if (renderer == nullptr) {
        return;
    }
    // The window is shown before the checks, so each failure title below also reaches it, with
    // empty text.
    view.ShowSummaryWindow();
    std::string title;
    std::string text;
    int index = -1;
    if (!view.PrepareListRenderer(*renderer)) {
        title = "Summary : Graph Status Error";
    } else if (FindSelectedItem(doc.Diagram(), selection, index) != Selected::Item) {
        title = "Summary : Item Select Error";
    } else {
        const int number = ItemNumber(doc.Diagram(), index);
        // Only a built summary reaches the clipboard, and the window then shows it under a title
        // such as "Summary : Item No.7".
        if (const std::optional<std::string> made = doc.BuildSummaryText(*renderer, false, index)) {
            CurrentClipboardPort().SetText(*made);
            title = CFormat("Summary : Item No.%d", number);
            text = *made;
        } else {
            title = CFormat("Summary Fail: Item No.%d", number);
        }
    }
    view.SendSummaryToWindow(title, text);
    SetStatusMessage(title);
}

void CopySelectedItemShape(CVelkoraDoc& doc, SummaryViewPort& view, const ItemListSelection& selection)
{
    ChromaticityFigure& diagram = doc.Diagram();
    int index = -1;
    // Unlike the summary, this command checks the selection before the renderer, so a bad row is
    // reported even without a main renderer.
    if (FindSelectedItem(diagram, selection, index) != Selected::Item) {
        SetStatusMessage("copy figure: Item Select Error");
        return;
    }
    GraphBitmap* renderer = view.MainRenderer();
    if (renderer == nullptr) {
        return;
    }
    if (!view.PrepareListRenderer(*renderer)) {
        SetStatusMessage("Figure : Graph Status Error");
        return;
    }
    // Read before the render; without a current graph area, scale type 0 is passed to the export.
    const ScaleType scale = diagram.GetCurrentGraphArea() != nullptr ? diagram.CurrentAreaScaleType() : 0;
    // Every item computed for the current area, as a render would leave it.
    renderer->Render(diagram, nullptr, true);
    // The check after the render has its own status text, so the two preparation failures can be
    // told apart.
    if (!view.PrepareListRenderer(*renderer)) {
        SetStatusMessage("Copy figure : Graph Status Error");
        return;
    }
    ColorPlotData& item = *diagram.items[static_cast<std::size_t>(index)];
    auto* figure = dynamic_cast<PointChromaData*>(&item);
    // The point items have a figure; the loci and labels do not.
    if (!IsPointItemKind(item.GetKind()) || figure == nullptr) {
        SetStatusMessage("copy error: not effective item");
        return;
    }
    std::string text;
    // Both the item's preparation and a positive answer from the export are needed; an answer of 0
    // or less counts as no figure.
    if (item.Prepare(*renderer, diagram, 0, true) && figure->ExportPolylinesText(scale, text) > 0) {
        CurrentClipboardPort().SetText(text);
        SetStatusMessage(CFormat("Copy figure of No.%d", ItemNumber(diagram, index)));
    } else {
        SetStatusMessage("copy error: no figure");
    }
}

}  // namespace Brisol
