/*
 * Connects the style command ids to the style dialogs and the chromaticity calculator. Enabled
 * offers a command only when its port is set and the dialog catalog lists its dialog. Run sends
 * each id to its handler. Each handler takes the view's busy state, runs the dialog, applies an
 * accepted answer to the document, redraws the graph at level 1 and gives the busy state back.
 * sheetPage_ remembers the page the style sheet last closed on with OK, for its next opening.
 */
#include "app/document/StyleCommands.h"

#include <utility>

#include "app/dialogports/ItemDialogPort.h"
#include "app/dialogports/StyleDialogPort.h"
#include "app/document/AreaCombo.h"
#include "app/document/GraphAreaCommands.h"
#include "app/document/GraphStyleApply.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "app/state/CommandIds.h"
#include "platform/StatusText.h"

namespace Brisol {

namespace {

constexpr const char* kStyleRefusal = "For data in use, edit graph-color/style has been canceled.";
constexpr const char* kLegendRefusal = "For data in use, edit legend-list form has been canceled.";
// Caption passed to the legend format dialog.
constexpr const char* kLegendCaption = "Legned list form";
// Passed as the calculator's mode for Base Setting.
constexpr int kCalculatorMode = 100;

// Page numbers kept in sheetPage_; the dialog may also hand back a page outside these two.
enum SheetPage { kColourPage = 0, kStylePage = 1 };

}  // namespace

StyleCommands::StyleCommands(CVelkoraDoc& document, StyleView& view, StyleCommandPorts ports)
    : document_(document), view_(view), ports_(std::move(ports))
{
}

bool StyleCommands::Has(DialogKind kind) const
{
    // Without a catalog, no command is offered.
    return ports_.catalog != nullptr && ports_.catalog->Exists(kind);
}

bool StyleCommands::ItemEditable(int position) const
{
    // The bounds test comes before the indexing, so -1 from LegendItemUnderPointer, or a stale
    // position after the items changed, gives false without reading the list.
    const auto& items = document_.Diagram().items;
    return ports_.catalog != nullptr && position >= 0 && position < static_cast<int>(items.size()) &&
           ports_.catalog->ItemEditorExists(items[static_cast<std::size_t>(position)]->GetKind());
}

bool StyleCommands::Enabled(unsigned id) const
{
    switch (id) {
    case StyleCommand::kGraphColorStyleButton:
    case Command::kEditGraphColor:
    case Command::kEditGraphStyle:
    case GraphCommand::kGraphColor:
    case GraphCommand::kGraphStyle:
        return ports_.style != nullptr && Has(DialogKind::GraphStyleSheet);
    case Command::kLegendFormat:
    case GraphCommand::kLegendFormat:
        return ports_.style != nullptr && Has(DialogKind::LegendFormat);
    case GraphCommand::kLegendEditItem:
        // Edit Item needs the editItemAt callback to be set, and an editor for the kind of the
        // item under the pointer.
        return static_cast<bool>(ports_.editItemAt) && ItemEditable(view_.LegendItemUnderPointer());
    case StyleCommand::kBaseSettingButton:
    case Command::kStandardLuminance:
        return ports_.items != nullptr && Has(DialogKind::ChromaticityCalc);
    default:
        return false;
    }
}

bool StyleCommands::Run(unsigned id)
{
    switch (id) {
    case StyleCommand::kGraphColorStyleButton:
        EditGraphColorStyle();
        return true;
    case Command::kEditGraphColor:
    case Command::kEditGraphStyle:
        // The page is stored before busy is tested, so a refused command still changes the page
        // the sheet next opens on.
        sheetPage_.Set(id == Command::kEditGraphColor ? kColourPage : kStylePage);
        EditGraphColorStyle();
        return true;
    case GraphCommand::kGraphColor:
    case GraphCommand::kGraphStyle:
        // Unlike the lines above, this path stores the page only after the busy state is granted.
        OpenStyleSheetOn(id == GraphCommand::kGraphColor ? kColourPage : kStylePage);
        return true;
    case Command::kLegendFormat:
    case GraphCommand::kLegendFormat:
        FormatLegend();
        return true;
    case GraphCommand::kLegendEditItem:
        OnLegendEditItem();
        return true;
    case StyleCommand::kBaseSettingButton:
    case Command::kStandardLuminance:
        OnBaseSetting();
        return true;
    default:
        return false;
    }
}

void StyleCommands::EditGraphColorStyle()
{
    if (!view_.BeginBusy()) {
        SetStatusMessage(kStyleRefusal);
        return;
    }
    ShowGraphStyleSheet();
    view_.EndBusy();
}

void StyleCommands::OpenStyleSheetOn(int page)
{
    if (!view_.BeginBusy()) {
        return;
    }
    sheetPage_.Set(page);
    ShowGraphStyleSheet();
    view_.EndBusy();
}

void StyleCommands::ShowGraphStyleSheet()
{
    // This checks Enabled again because a double click calls it directly, not through Run. The
    // check also guards the use of ports_.style below.
    if (!Enabled(StyleCommand::kGraphColorStyleButton)) {
        return;
    }
    const ChromaticityFigure& diagram = document_.Diagram();
    GraphStyleSheetPages pages{diagram.style, false, diagram.style, diagram.fontStyle};
    // The page goes in and out through the dialog, and it is kept only on OK. After Cancel the
    // sheet opens next time on the page it had before.
    int page = sheetPage_.Get();
    if (!ports_.style->RunGraphStyleSheet(pages, IsDefaultAreaCurrent(diagram), page)) {
        return;
    }
    sheetPage_.Set(page);
    ApplyGraphStyleSheet(document_, pages);
    view_.UpdateGraph(1);
}

void StyleCommands::FormatLegend()
{
    if (!view_.BeginBusy()) {
        SetStatusMessage(kLegendRefusal);
        return;
    }
    // The format is built before the Enabled check. With no legend dialog, busy is taken and given
    // back with nothing changed.
    LegendFormat format = LegendFormat::Of(document_.Diagram().style);
    if (Enabled(GraphCommand::kLegendFormat) &&
        ports_.style->RunLegendDlg(kLegendCaption, kLegendFontSizeBase, format)) {
        ApplyLegendFormat(document_, format);
        view_.UpdateGraph(1);
    }
    view_.EndBusy();
}

void StyleCommands::OnLegendEditItem()
{
    if (!view_.BeginBusy()) {
        return;
    }
    // The position is read when the command runs; -1 (no item) fails ItemEditable, so nothing
    // opens.
    EditLegendItem(view_.LegendItemUnderPointer());
    view_.EndBusy();
}

void StyleCommands::EditLegendItem(int position)
{
    if (ports_.editItemAt && ItemEditable(position)) {
        ports_.editItemAt(position);
    }
}

void StyleCommands::OnBaseSetting()
{
    if (!view_.BeginBusy()) {
        SetStatusMessage(kStyleRefusal);
        return;
    }
    ChromaticityCalcRequest request;
    request.changed = false;
    request.mode = kCalculatorMode;
    // The calculator starts from the process-wide default luminance.
    request.luminance = ProcessDefaultLuminance.load();
    ChromaticityCalcAnswer answer;
    // The luminance is stored only if the dialog returns OK and also reports a change. An OK with
    // no change neither stores nor redraws.
    if (Enabled(StyleCommand::kBaseSettingButton) && ports_.items->ChromaticityCalcDlg(request, answer) &&
        answer.changed) {
        document_.SetStandardLuminance(answer.luminance);
        view_.UpdateGraph(1);
    }
    view_.EndBusy();
}

}  // namespace Brisol
