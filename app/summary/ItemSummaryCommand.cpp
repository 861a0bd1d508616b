/*
 * Runs the view's two commands on the item selected in the list: its summary text goes to the
 * clipboard, the summary window and the status line, and its figure as polyline text goes to the
 * clipboard. Both find the row's item with LookUpSelectedItem and pass the diagram work to the
 * view's RunPreparation. The view runs the first lambda where it renders and then the second
 * lambda on the user-interface thread. The two lambdas share their result through a shared Made
 * record, because both run after this function has returned. Every early return calls `done`;
 * otherwise the second lambda calls it.
 */
#include "app/summary/ItemSummaryCommand.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/document/VelkoraDoc.h"
#include "app/summary/SummaryPorts.h"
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

// The diagram's item index of the selected row.
Selected LookUpSelectedItem(const ChromaticityFigure& diagram, const ItemListSelection& selection, int& index)
{
    // A negative row (nothing selected) or a row past the table's end gives NoRow and leaves
    // `index` untouched. NoItem means the table gave an index outside the diagram's items, e.g. 5
    // when there are 5 items.
    if (selection.row < 0 || static_cast<std::size_t>(selection.row) >= selection.rowToItem.size()) {
        return Selected::NoRow;
    }
    index = selection.rowToItem[static_cast<std::size_t>(selection.row)];
    return index >= 0 && index < static_cast<int>(diagram.items.size()) ? Selected::Item : Selected::NoItem;
}

// A row that names no item says so in a message box.
void SaySelectionError(Selected selected)
{
    // Only NoItem gets a message box; NoRow stays silent here, and only the callers' titles and
    // status texts report it.
    if (selected == Selected::NoItem) {
        ShowMessageBox(LoadResString(kNotAValidItem));
    }
}

// The number messages give an item: its static id, or its list position.
int ItemNumber(const ChromaticityFigure& diagram, int index)
{
    // The options are loaded from the settings on each call, so the numbering follows the current
    // setting.
    SummaryOptions options;
    options.Load(CurrentSettingsStore());
    return options.numberByStaticId ? diagram.items[static_cast<std::size_t>(index)]->staticId : index;
}

}  // namespace

void SummarizeSelectedItem(CVelkoraDoc& doc, SummaryViewPort& view, const ItemListSelection& selection,
                           std::function<void()> done)
{
    // Without a renderer the command only calls `done`: no window, title or status text. The
    // summary window is raised only after this check.
    GraphBitmap* renderer = view.MainRenderer();
    if (renderer == nullptr) {
        done();
        return;
    }
    view.ShowSummaryWindow();
    int index = -1;
    const Selected selected = LookUpSelectedItem(doc.Diagram(), selection, index);
    struct Made {
        bool prepared = false;
        std::optional<std::string> text;
    };
    // Shared, because the work lambda fills it where the view renders and the finishing lambda
    // reads it later on the user-interface thread.
    auto made = std::make_shared<Made>();
    CVelkoraDoc::SummaryMaker maker;
    // A maker is only asked for when the selection names a valid item; otherwise it stays empty,
    // and the work lambda only runs the preparation.
    if (selected == Selected::Item) {
        maker = doc.SummaryTextMaker(false, index);
    }
    view.RunPreparation(
        [made, maker, renderer](const SummaryViewPort::PrepareStep& prepare) {
            // The text is only made on a prepared diagram; with no maker, or a maker that gives
            // nothing, `text` stays unset.
            made->prepared = prepare();
            if (made->prepared && maker) {
                made->text = maker(*renderer);
            }
        },
        [&doc, &view, made, selected, index, done = std::move(done)] {
            std::string title;
            // A failed preparation outranks a selection error: when both happen, the title names
            // the graph status and no message box appears.
            if (!made->prepared) {
                title = "Summary : Graph Status Error";
            } else if (selected != Selected::Item) {
                SaySelectionError(selected);
                title = "Summary : Item Select Error";
            } else {
                const int number = ItemNumber(doc.Diagram(), index);
                if (made->text) {
                    // Only a made text reaches the clipboard; on failure the window still gets the
                    // title, with an empty text.
                    CurrentClipboardPort().SetText(*made->text);
                    title = CFormat("Summary : Item No.%d", number);
                } else {
                    title = CFormat("Summary Fail: Item No.%d", number);
                }
            }
            view.SendSummaryToWindow(title, made->text.value_or(std::string()));
            SetStatusMessage(title);
            done();
        });
}

void CopySelectedItemShape(CVelkoraDoc& doc, SummaryViewPort& view, const ItemListSelection& selection,
                           std::function<void()> done)
{
    ChromaticityFigure& diagram = doc.Diagram();
    int index = -1;
    // Unlike the summary, this checks the selection before the renderer, so a bad row is reported
    // even when there is no renderer.
    const Selected selected = LookUpSelectedItem(diagram, selection, index);
    if (selected != Selected::Item) {
        SaySelectionError(selected);
        SetStatusMessage("copy figure: Item Select Error");
        done();
        return;
    }
    GraphBitmap* renderer = view.MainRenderer();
    if (renderer == nullptr) {
        done();
        return;
    }
    struct Made {
        const char* error = nullptr;
        std::string text;
    };
    auto made = std::make_shared<Made>();
    view.RunPreparation(
        [made, &diagram, renderer, index](const SummaryViewPort::PrepareStep& prepare) {
            if (!prepare()) {
                made->error = "Figure : Graph Status Error";
                return;
            }
            // The scale type is read before the full render and is 0 when there is no current
            // graph area.
            const ScaleType scale = diagram.GetCurrentGraphArea() != nullptr ? diagram.CurrentAreaScaleType() : 0;
            // Every item computed for the current area, as a render would leave it.
            renderer->Render(diagram, nullptr, true);
            // The preparation runs again after the render, and each failure gives its own status
            // text.
            if (!prepare()) {
                made->error = "Copy figure : Graph Status Error";
                return;
            }
            ColorPlotData& item = *diagram.items[static_cast<std::size_t>(index)];
            auto* figure = dynamic_cast<PointChromaData*>(&item);
            // The point items have a figure; the loci and labels do not.
            if (!IsPointItemKind(item.GetKind()) || figure == nullptr) {
                made->error = "copy error: not effective item";
            } else if (!item.Prepare(*renderer, diagram, 0, true) || figure->ExportPolylinesText(scale, made->text) <= 0) {
                made->error = "copy error: no figure";
            }
        },
        [&diagram, made, index, done = std::move(done)] {
            // `error` holds only string literals, so it is still valid here; the clipboard is
            // touched only on success.
            if (made->error != nullptr) {
                SetStatusMessage(made->error);
            } else {
                CurrentClipboardPort().SetText(made->text);
                SetStatusMessage(CFormat("Copy figure of No.%d", ItemNumber(diagram, index)));
            }
            done();
        });
}

}  // namespace Brisol
