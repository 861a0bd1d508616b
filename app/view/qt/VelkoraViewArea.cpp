// The view's graph areas: the area box, the current area and its background, and the area
// ranges that zoom, cut and selection give.
#include <QLabel>

#include "app/document/AreaCombo.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "app/view/GraphDragStep.h"
#include "app/view/MouseEditing.h"
#include "app/view/StatusSink.h"
#include "app/view/qt/PreUpdateCBox.h"
#include "app/view/qt/VelkoraView.h"
#include "core/CFormat.h"
#include "core/ColorMatchingFunctions.h"
#include "core/ObserverTables.h"
#include "model/ChromaDiagramProperty.h"
#include "model/ChromaticityFigure.h"
#include "platform/UserPrompt.h"

namespace Brisol {

bool CVelkoraView::IsDefaultAreaCurrent()
{
    return Brisol::IsDefaultAreaCurrent(document_.Diagram());
}

// Rebuilds the area combo from AreaComboRows, adding each row at its own index so that a combo
// index and a row index name the same area. It returns false at the first row InsertRow rejects
// with a negative result. In that case the rows already added stay, and neither the selection nor
// the observer field is set. On success it selects diagram.currentArea and applies the observer
// field of the current area's background.
bool CVelkoraView::FillAreaCombo()
{
    ChromaticityFigure& diagram = document_.Diagram();
    areaBox_->ClearRows();
    const std::vector<AreaComboRow> rows = AreaComboRows(diagram);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (areaBox_->InsertRow(static_cast<int>(i), QString::fromStdString(rows[i].name),
                                QString::fromStdString(rows[i].keyword)) < 0) {
            return false;
        }
    }
    areaBox_->SelectRow(diagram.currentArea);
    if (const PlotScaleAndArea* area = diagram.GetCurrentGraphArea()) {
        ApplyObserverField(area->background.observerField);
    }
    return true;
}

// Only the 2 and 10 observer fields are accepted; any other value shows a message and changes
// nothing. The colour matching functions and locus tables are reloaded only when the loaded
// standard observer differs. The shared ObserverField and the status readout are updated on every
// accepted call.
void CVelkoraView::ApplyObserverField(int field)
{
    if (field != 2 && field != 10) {
        ShowMessageBox("Bad field : Only 2 or 10");
        return;
    }
    if (StandardObserver() != field) {
        LoadColorMatchingFunctions(field == 10, field);
        RefreshLocusTables();
    }
    ObserverField.Set(field);
    status_.SetObserverField(field);
}

// The order matters here. The chosen area becomes current first, so ShowPaintState reads its
// background and may switch the observer field. Only then is that background copied into the
// shared property, and the colour window is told to reload.
void CVelkoraView::SelectAreaFromCombo()
{
    MakeAreaCurrent(document_, areaBox_->currentIndex());
    ShowPaintState();
    PublishAreaBackground();
}

void CVelkoraView::SelectGraphArea(bool redraw)
{
    SelectAreaFromCombo();
    RemoveSelectionFrame();
    if (redraw) {
        UpdateGraph(2);
    }
    RefreshFormControls();
}

// While the view is busy, the change is dropped.
void CVelkoraView::OnAreaComboSelChange(int)
{
    if (!BeginBusy(false)) {
        return;
    }
    SelectGraphArea(true);
    EndBusy();
}

// The shared property is left as it was when there is no current area. The notification is still
// sent in that case.
void CVelkoraView::PublishAreaBackground()
{
    if (const PlotScaleAndArea* area = document_.Diagram().GetCurrentGraphArea()) {
        SharedChromaDiagramProperty().Set(area->background);
    }
    areaCommands_.NotifyAreaBackground();
}

// The label shows whether the current area's background is painted, along with its field. For
// example, a painted background with field 2 shows "  Paint  : Field 2". When the shared
// ObserverField differs from the background's field, that field is applied first.
void CVelkoraView::ShowPaintState()
{
    const PlotScaleAndArea* area = document_.Diagram().GetCurrentGraphArea();
    if (area == nullptr) {
        return;
    }
    const int field = area->background.observerField;
    if (ObserverField.Get() != field) {
        ApplyObserverField(field);
    }
    static_cast<QLabel*>(Control(1256))
        ->setText(QString::fromStdString(
            CFormat(area->background.paint ? "  Paint  : Field %d\n" : "Not Paint: Field %d\n", field)));
}

// Returns nullptr for any index outside the items, including a negative one. Otherwise it returns
// a pointer to the item, which the diagram still owns.
ColorPlotData* CVelkoraView::GetItemAt(int index)
{
    ChromaticityFigure& diagram = document_.Diagram();
    if (index < 0 || index >= static_cast<int>(diagram.items.size())) {
        return nullptr;
    }
    return diagram.items[static_cast<std::size_t>(index)].get();
}

// When there is no picture this returns an empty mapping. Otherwise it returns the picture's
// origin and its units per pixel on each axis.
PixelMapping CVelkoraView::GraphMapping() const
{
    if (!picture_) {
        return {};
    }
    return {picture_->originX, picture_->originY, picture_->unitsPerPixelX, picture_->unitsPerPixelY};
}

// A refused zoom beeps and reports the limit in the status readout. A zoom that changes the range
// redraws the graph region, and an unchanged range does nothing.
void CVelkoraView::ZoomGraphArea(QPoint offset, double exponent)
{
    if (!picture_) {
        return;
    }
    switch (Brisol::ZoomGraphArea(document_, GraphMapping(), offset.x(), offset.y(), exponent, settings_.zoomLimit)) {
    case ZoomResult::kRefused:
        Beep();
        status_.SetReadoutText("Fail:graph range over(limitation=true)");
        break;
    case ZoomResult::kZoomed:
        RedrawGraphRegion();
        break;
    case ZoomResult::kUnchanged:
        break;
    }
}

// The selection rectangle is in view coordinates and is shifted so that it is relative to the
// graph. For example, a left edge of 150 with the graph rectangle's left at 100 becomes 50. There
// is no range while the selection is hidden or there is no picture.
std::optional<AreaRange> CVelkoraView::SelectionToAreaRange() const
{
    if (!selection_.Shown() || !picture_) {
        return std::nullopt;
    }
    const std::array<int, 4> rect = selection_.Rect();
    const int gx = graphRect_.left();
    const int gy = graphRect_.top();
    return SelectionRange(GraphMapping(), rect[0] - gx, rect[1] - gy, rect[2] - gx, rect[3] - gy,
                          {settings_.areaAccuracyMode, settings_.areaAccuracyStep});
}

// There is no corner while the selection is hidden or still pressed. Otherwise the selection's
// top-left corner is returned relative to the graph rectangle.
std::optional<std::pair<int, int>> CVelkoraView::LegendFrameCorner() const
{
    if (!selection_.Shown() || selection_.Pressed()) {
        return std::nullopt;
    }
    const std::array<int, 4> rect = selection_.Rect();
    return std::pair{rect[0] - graphRect_.left(), rect[1] - graphRect_.top()};
}

// The graph region is redrawn only when the cut or extension reports a change.
void CVelkoraView::CutExtendGraphArea(double dx, double dy)
{
    if (Brisol::CutExtendGraphArea(document_, dx, dy)) {
        RedrawGraphRegion();
    }
}

}  // namespace Brisol
