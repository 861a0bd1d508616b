// The Line & Mark page's decisions on its working copy of a point item.
#include "dialogs/item/PlotStyleEditLogic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>

#include "controls/DpiScaling.h"
#include "core/CFormat.h"
#include "core/FloatRandomGen.h"
#include "core/StringTable.h"
#include "dialogs/NestedDialogPort.h"
#include "dialogs/item/ItemSheetLauncher.h"
#include "dialogs/option/ItemFillCopy.h"
#include "dialogs/option/LineStyleList.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "model/DistinctMarker.h"
#include "model/OptionNameTables.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using L = PlotStyleEditLogic;

// The shape of each position of the shape list (the hexagon stands before the pentagon).
constexpr std::array<MarkerShape, 10> kShapeAtPosition{
    MarkerShape::Circle, MarkerShape::Square, MarkerShape::Triangle, MarkerShape::X,      MarkerShape::Asterisk,
    MarkerShape::Star3,  MarkerShape::Star5,  MarkerShape::Star6,    MarkerShape::Hexagon, MarkerShape::Pentagon};

// String-table id loaded by FillTransmittanceCaption, which appends " for grid" or " for
// background" to the loaded text.
constexpr unsigned kTransmittanceText = 422;
constexpr double kComplementaryLevel = 0.3;
// The page's preview side at 96 dpi and full size.
constexpr double kPreviewSide = 72.0;
// Transmittance bars run from -100 to 100 in whole percent, moving 1 per line step and 10 per page
// step.
constexpr int kTransmittanceEnd = 100;
constexpr int kTransmittancePage = 10;

// Bar settings for the three size rows: both width rows use 0 to 80 around 40 with ratio 1.1, the
// mark size row 0 to 100 around 50 with ratio 1.05.
constexpr int kWidthBarMaximum = 80;
constexpr int kWidthBarCentre = 40;
constexpr double kWidthRatio = 1.1;
constexpr int kSizeBarMaximum = 100;
constexpr int kSizeBarCentre = 50;
constexpr double kSizeRatio = 1.05;
constexpr int kSizeBarPage = 2;

// Rounds half up to a whole percent and clamps before the cast so no out-of-range double reaches
// int: 0.375 gives floor(38.0) = 38, -0.375 gives floor(-37.0) = -37, and 2.5 gives 250, clamped
// to 100.
int PositionOfTransmittance(double value)
{
    const double position = std::floor(value * 100.0 + 0.5);
    return static_cast<int>(std::clamp(position, -100.0, 100.0));
}

int ScrollTransmittance(int current, ScrollCode code, int thumb)
{
    // A horizontal bar: a line up is a step to the left.
    const long long target = ScrollTarget(code, current,
                                          {-1, -kTransmittancePage, -kTransmittanceEnd, kTransmittanceEnd, thumb});
    // The target is clamped while still a long long, so a value outside int range cannot wrap
    // before it is narrowed.
    return static_cast<int>(std::clamp<long long>(target, -kTransmittanceEnd, kTransmittanceEnd));
}

// An edging width's magnitude (its sign says whether edging is on); a width read from a file may
// be any int.
int Magnitude(int width) { return width == INT_MIN ? INT_MAX : std::abs(width); }

// The edging width that a trio's radio shows: fine below 10, medium at 10, broad above.
int EdgingRadio(int width)
{
    // INT_MIN maps to INT_MAX because std::abs(INT_MIN) overflows.
    const int w = Magnitude(width);
    // A switched-off width keeps its magnitude, so -10 still selects the medium radio; 0 to 9 give
    // 0, 10 gives 1, and 11 and above give 2.
    return w < 10 ? 0 : (w == 10 ? 1 : 2);
}

template <std::size_t N>
L::ListContent ListOf(const std::array<std::string_view, N>& names, std::size_t count, std::optional<int> selected)
{
    L::ListContent list;
    // Stops at the smaller of count and N, so FillKinds can pass 2 and list only the first two
    // names for a non-gamut item.
    for (std::size_t i = 0; i < count && i < N; ++i) {
        list.entries.emplace_back(names[i]);
    }
    list.selected = selected;
    return list;
}

// When the clone is a PointChromaData, it is released only after the cast has succeeded, so
// exactly one unique_ptr owns it. Otherwise a plain PointChromaData carries just the item's style,
// without the item's subclass.
std::unique_ptr<PointChromaData> WorkingCopy(const PointChromaData& item)
{
    std::unique_ptr<ColorPlotData> copy = item.Clone();
    if (auto* point = dynamic_cast<PointChromaData*>(copy.get()); point != nullptr) {
        copy.release();
        return std::unique_ptr<PointChromaData>(point);
    }
    auto plain = std::make_unique<PointChromaData>();
    plain->CopyStyle(item);
    return plain;
}

// The pointers point into working_ and its marker; ReplaceMarker frees the old marker, so the
// marker colour pointers must be fetched again after it.
std::uint32_t* ColourRef(int& colour)
{
    // The editors keep colours as unsigned 0x00BBGGRR; the item holds the same bits in an int.
    return reinterpret_cast<std::uint32_t*>(&colour);
}

}  // namespace

PlotStyleEditLogic::PlotStyleEditLogic(const PointChromaData& item, ItemSheetShared& shared, NestedDialogPort& nested,
                                       MarkerRandomSource* random)
    : ItemPageLogic(ItemPageKind::LineMark),
      kind_(item.GetKind()),
      shared_(shared),
      nested_(nested),
      random_(random),
      working_(WorkingCopy(item))
{
    // The white-only flag is read from the original RGBW item into whiteOnly_, and WriteBack
    // writes it back itself.
    if (const auto* rgbw = dynamic_cast<const RGBW_PlotData*>(&item); rgbw != nullptr) {
        whiteOnly_ = rgbw->whiteOnlyMarking;
    }
    // The excluded-area check is offered only when the item is both an Overlap_PlotData and of
    // kind Overlap; showExcluded_ also decides whether WriteBack sets targetFill.
    if (const auto* overlap = dynamic_cast<const Overlap_PlotData*>(&item);
        overlap != nullptr && kind_ == ItemKind::Overlap) {
        showExcluded_ = true;
        excluded_ = overlap->targetFill;
    }
    fillPosition_ = PositionOfTransmittance(working_->fillSettings.transmittance);
    linesPosition_ = PositionOfTransmittance(working_->transmittance);
    // RebuildFillKinds runs before Refresh, so the first control states see a fill kind this item
    // may keep.
    sizes_.pageStep = kSizeBarPage;
    CreateSizeRows();
    RebuildFillKinds();
    Refresh();
}

PlotStyleEditLogic::~PlotStyleEditLogic() = default;

void PlotStyleEditLogic::CreateSizeRows()
{
    // Rows are bound by pointer in SizeRow order: line width on the item, mark size and outline
    // width on the marker.
    PlotPointMarking& marker = *working_->marker;
    sizes_.Create({"", "", ""}, {&working_->lineWidth, &marker.size, &marker.outlineWidth},
                  {working_->GetStandardLineWidth(), working_->GetStandardMarkSize(),
                   working_->GetStandardMarkLineWidth()},
                  {{0, kWidthBarMaximum, kWidthBarCentre, kWidthRatio},
                   {0, kSizeBarMaximum, kSizeBarCentre, kSizeRatio},
                   {0, kWidthBarMaximum, kWidthBarCentre, kWidthRatio}});
}

int PlotStyleEditLogic::PreviewSize() const
{
    // 72 logical pixels times SizeFactor, then scaled to the process DPI; compact gives 72 x 0.85
    // = 61.2 before ScaleX.
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    return scale.ScaleX(kPreviewSide * SizeFactor());
}

void PlotStyleEditLogic::Initialize()
{
    // The previews are made once, at the size of that moment; later calls only redraw them.
    if (!previews_.Created()) {
        previews_.Create(PreviewSize());
    }
    Redraw();
}

void PlotStyleEditLogic::OnActivate()
{
    // The gamut flag in shared_ may have changed on another page, so the fill kind is checked
    // again before the states are recomputed.
    Activate();
    RebuildFillKinds();
    Refresh();
}

void PlotStyleEditLogic::RebuildFillKinds()
{
    // Triangle shade and intra-space fills belong to gamut items; any other item shows and keeps a
    // solid fill, as the sheet's write-back would leave it.
    const ItemFillKind kind = FillKindForItem(working_->fillKind, GamutItem());
    // A kind whose position is at or beyond FillKindCount (4 for gamut items, 2 otherwise) falls
    // back to Solid, keeping the list's selection within its entries.
    const int position = static_cast<int>(kind);
    working_->fillKind = position < FillKindCount() ? kind : ItemFillKind::Solid;
}

const PlotStyleEditLogic::ControlState& PlotStyleEditLogic::State(int id) const
{
    // Ids never passed to Set read as enabled, visible and unchecked; the static outlives every
    // call, so the returned reference stays valid.
    static const ControlState kAlways;
    const auto found = states_.find(id);
    return found != states_.end() ? found->second : kAlways;
}

void PlotStyleEditLogic::Set(int id, bool enabled, std::optional<bool> checked)
{
    // operator[] adds a default entry for a new id; visibility is untouched here, and checked
    // keeps its last value when none is given.
    ControlState& state = states_[id];
    state.enabled = enabled;
    if (checked) {
        state.checked = *checked;
    }
}

void PlotStyleEditLogic::Refresh()
{
    const PointChromaData& item = *working_;
    const PlotPointMarking& marker = *item.marker;
    const bool line = item.lineShown;
    const bool marks = marker.visible;
    const bool area = item.areaPainted;
    // The sign of an edging width is its on flag: a positive shadow means edging is drawn, and a
    // negative one keeps the width for when it is switched back on.
    const bool lineEdging = item.shadow1 > 0;
    const bool markEdging = item.shadow2 > 0;
    const MarkerPaintMode form = marker.paintMode;

    Set(kLineDrawn, true, line);
    for (const int id : {kLineWidthBar, kLineWidthBox, kLineStyleList, kLineWidthLabel}) {
        Set(id, line);
    }
    Set(kLineFollowsMarks, true, item.lineColourFromMarker);
    // The line colour is editable only while the line is drawn and its colour is its own: it does
    // not follow the marks, or the marks are off.
    Set(kLineColour, line && (!item.lineColourFromMarker || !marks));
    Set(kLineEdging, line, lineEdging);
    for (std::size_t i = 0; i < kLineEdgingRadios.size(); ++i) {
        // Each radio is checked by the stored width even while disabled, so switching edging on
        // shows the width it will use.
        Set(kLineEdgingRadios[i], line && lineEdging, EdgingRadio(item.shadow1) == static_cast<int>(i));
    }

    Set(kMarksDrawn, true, marks);
    for (const int id : {kShapeList, kPaintFormList, kMarkSizeBar, kMarkSizeBox, kMarkSizeLabel, kRandomReset}) {
        Set(id, marks);
    }
    Set(kAutoWidth, marks, marker.automaticOutlineWidth);
    for (const int id : {kOutlineWidthBar, kOutlineWidthBox, kOutlineWidthLabel}) {
        Set(id, marks && !marker.automaticOutlineWidth);
    }
    Set(kFillColour, marks && form != MarkerPaintMode::Outline);
    Set(kOutlineColour, marks && form != MarkerPaintMode::Fill);
    Set(kMarkEdging, marks, markEdging);
    for (std::size_t i = 0; i < kMarkEdgingRadios.size(); ++i) {
        Set(kMarkEdgingRadios[i], marks && markEdging, EdgingRadio(item.shadow2) == static_cast<int>(i));
    }
    // The white-only check is shown and enabled only for gamut items; its checked state comes from
    // whiteOnly_, not from the copy.
    Set(kWhiteOnly, marks && GamutItem(), whiteOnly_);
    states_[kWhiteOnly].visible = GamutItem();

    // Color Difference items have no area fill of their own.
    const bool fillControls = kind_ != ItemKind::ColorDifference;
    Set(kAreaFill, fillControls, area);
    // Without fill controls, the kind list, dialog button and note are hidden and disabled; with
    // them, they follow the area check.
    for (const int id : {kFillKindList, kFillDialog, kHsvNote}) {
        Set(id, fillControls && area);
        states_[id].visible = fillControls;
    }
    states_[kAreaFill].visible = fillControls;
    if (fillControls && area) {
        const ItemFillKind kind = item.fillKind;
        const bool gamutOnly = kind == ItemFillKind::TriangleShade || kind == ItemFillKind::IntraSpace;
        const NestedDialog dialogs[] = {NestedDialog::SolidColor, NestedDialog::ChromaticFill,
                                        NestedDialog::TriangleShade, NestedDialog::IntraSpace};
        const int k = static_cast<int>(kind);
        // The button needs a kind at positions 0 to 3, a gamut item for the triangle and
        // intra-space kinds, and an existing nested dialog. The bounds test runs first, so dialogs
        // is never read out of range.
        states_[kFillDialog].enabled = k >= 0 && k < 4 && (!gamutOnly || GamutItem()) &&
                                       nested_.Exists(dialogs[static_cast<std::size_t>(k)]);
    }
    for (const int id : {kFillTransmittanceLabel, kFillTransmittanceBar, kFillPercent, kFillScale}) {
        Set(id, area);
    }
    Set(kExcludedArea, showExcluded_ && area, excluded_);
    states_[kExcludedArea].visible = showExcluded_;

    // Edging and the complementary background exclude each other; the box shows the stored level
    // whenever it can be used.
    const bool complementaryUsable = !lineEdging && !markEdging;
    // A stored overlay counts only while no edging is on: with shadow1 = 10 the check is disabled
    // and clear even if lineOverlay is 0.3, and the transmittance controls stay enabled.
    const bool complementary = complementaryUsable && item.lineOverlay > 0.0;
    Set(kComplementary, complementaryUsable, complementary);
    for (const int id : {kTransmittanceLabel, kTransmittanceBar, kTransmittancePercent}) {
        Set(id, !complementary);
    }
}

void PlotStyleEditLogic::Redraw()
{
    if (!previews_.Created()) {
        return;
    }
    ChromaticityFigure fallback;
    // Without a diagram, the previews are drawn against a default-constructed figure that lives
    // only for this call.
    ChromaticityFigure& diagram = shared_.diagram != nullptr ? *shared_.diagram : fallback;
    previews_.DrawLine(*working_, diagram);
    previews_.DrawMarks(*working_, diagram);
}

L::ListContent PlotStyleEditLogic::Shapes() const
{
    const MarkerShape shape = working_->marker->GetShapeId();
    // A shape missing from kShapeAtPosition selects position 0; OnShape maps a position back
    // through the same array.
    const auto found = std::find(kShapeAtPosition.begin(), kShapeAtPosition.end(), shape);
    return ListOf(kMarkerShapeNames, kMarkerShapeNames.size(),
                  found != kShapeAtPosition.end() ? static_cast<int>(found - kShapeAtPosition.begin()) : 0);
}

L::ListContent PlotStyleEditLogic::PaintForms() const
{
    const int form = static_cast<int>(working_->marker->paintMode);
    return ListOf(kDrawingFormNames, kDrawingFormNames.size(), form >= 0 && form <= 2 ? form : 0);
}

L::ListContent PlotStyleEditLogic::FillKinds() const
{
    return ListOf(kFillKindNames, static_cast<std::size_t>(FillKindCount()), static_cast<int>(working_->fillKind));
}

L::ListContent PlotStyleEditLogic::LineStyles() const
{
    LineStyleListContent content = LineStyleListOf(working_->lineStyle);
    return {std::move(content.entries), content.selected};
}

std::string PlotStyleEditLogic::FillTransmittanceCaption() const
{
    return LoadResString(kTransmittanceText) +
           (working_->fillKind == ItemFillKind::IntraSpace ? " for grid" : " for background");
}

std::string PlotStyleEditLogic::FillPercentText() const { return CFormat("%d %%", fillPosition_); }

std::string PlotStyleEditLogic::TransmittancePercentText() const { return CFormat("%d %%", linesPosition_); }

std::uint32_t* PlotStyleEditLogic::LineColour() { return ColourRef(working_->lineColour); }

std::uint32_t* PlotStyleEditLogic::MarkFillColour() { return ColourRef(working_->marker->fillColour); }

std::uint32_t* PlotStyleEditLogic::MarkOutlineColour() { return ColourRef(working_->marker->outlineColour); }

void PlotStyleEditLogic::OnLineDrawn(bool on)
{
    working_->lineShown = on;
    Refresh();
    Redraw();
}

void PlotStyleEditLogic::OnMarksDrawn(bool on)
{
    PointChromaData& item = *working_;
    item.marker->visible = on;
    if (!on && item.lineColourFromMarker) {
        // Without marks the line keeps the colour it showed.
        item.lineColourFromMarker = false;
        item.lineColour = item.marker->outlineColour;
    }
    Refresh();
    Redraw();
}

void PlotStyleEditLogic::OnLineFollowsMarks(bool on)
{
    PointChromaData& item = *working_;
    if (!on) {
        const PlotPointMarking& marker = *item.marker;
        // Leaving the marks' colour, the line keeps the colour the marks show: the fill colour for
        // fill-only marks, otherwise the outline colour.
        item.lineColour = marker.paintMode == MarkerPaintMode::Fill ? marker.fillColour : marker.outlineColour;
    }
    item.lineColourFromMarker = on;
    Refresh();
    Redraw();
}

void PlotStyleEditLogic::OnAutoWidth(bool on)
{
    working_->marker->automaticOutlineWidth = on;
    Refresh();
    Redraw();
}

void PlotStyleEditLogic::OnLineEdging(bool on)
{
    int& width = working_->shadow1;
    // Switching flips only the sign, so the magnitude survives: -10 turned on gives 10 and, turned
    // off again, -10; a zero width turned on becomes 3.
    width = on ? Magnitude(width) : -Magnitude(width);
    if (on && width < 1) {
        width = kEdgingWidths[0];
    }
    Refresh();
    Redraw();
}

void PlotStyleEditLogic::OnMarkEdging(bool on)
{
    int& width = working_->shadow2;
    width = on ? Magnitude(width) : -Magnitude(width);
    // Unlike the line, marks turned on get at least 3: a stored 2 becomes 3 here, while the line
    // would keep 2.
    if (on && width <= kEdgingWidths[0]) {
        width = kEdgingWidths[0];
    }
    Refresh();
    Redraw();
}

void PlotStyleEditLogic::OnLineEdgingRadio(int index)
{
    // An out-of-range index changes nothing, yet Refresh still runs so the radios show the stored
    // width again.
    if (index >= 0 && index < static_cast<int>(kEdgingWidths.size())) {
        working_->shadow1 = kEdgingWidths[static_cast<std::size_t>(index)];
    }
    Refresh();
    Redraw();
}

void PlotStyleEditLogic::OnMarkEdgingRadio(int index)
{
    if (index >= 0 && index < static_cast<int>(kEdgingWidths.size())) {
        working_->shadow2 = kEdgingWidths[static_cast<std::size_t>(index)];
    }
    Refresh();
    Redraw();
}

void PlotStyleEditLogic::OnComplementary(bool on)
{
    // Switching on always writes 0.3, replacing any other stored level.
    working_->lineOverlay = on ? kComplementaryLevel : 0.0;
    Refresh();
    Redraw();
}

void PlotStyleEditLogic::OnAreaFill(bool on)
{
    working_->areaPainted = on;
    Refresh();
}

void PlotStyleEditLogic::OnFillKind(int position)
{
    // Positions the list cannot hold are reported and leave the fill kind as it was.
    if (position < 0 || position >= FillKindCount()) {
        ShowMessageBox(" OnLbnSelchangeListMarkstyle select error");
        return;
    }
    working_->fillKind = static_cast<ItemFillKind>(position);
    Refresh();
}

void PlotStyleEditLogic::OnFillDialog()
{
    PointChromaData& item = *working_;
    // The fill goes to records for the nested dialog and comes back only when that dialog answers
    // ok, so a cancel leaves the copy untouched.
    ItemFillRecords records;
    CopyItemFillToRecords(item, records);
    bool ok = false;
    switch (item.fillKind) {
    case ItemFillKind::Solid: {
        SolidColorAnswer answer;
        ok = nested_.SolidColor({records.solid, false}, answer);
        records.solid = answer.colour;
        break;
    }
    case ItemFillKind::Chromatic:
        ok = nested_.ChromaticFill({records.chromatic, GamutItem()}, records.chromatic);
        break;
    case ItemFillKind::TriangleShade:
        // For a non-gamut item, the && skips the dialog and ok stays false.
        ok = GamutItem() && nested_.TriangleShade(records.triangle, records.triangle);
        break;
    case ItemFillKind::IntraSpace:
        ok = GamutItem() && nested_.IntraSpace(records.intra, records.intra);
        // An accepted intra-space dialog is remembered so WriteBack passes the gamma to an RGBW
        // item; a later cancel does not clear it.
        gammaEdited_ = gammaEdited_ || ok;
        break;
    case ItemFillKind::Overlap:
        break;
    }
    if (ok) {
        CopyRecordsToItemFill(records, item);
    }
}

void PlotStyleEditLogic::ReplaceMarker(std::unique_ptr<PlotPointMarking> next, bool keepLook)
{
    // old refers to the marker freed by the move below, so every read of it comes first.
    const PlotPointMarking& old = *working_->marker;
    next->visible = old.visible;
    next->size = old.size;
    next->automaticOutlineWidth = old.automaticOutlineWidth;
    next->outlineWidth = old.outlineWidth;
    std::copy(std::begin(old.reserved), std::end(old.reserved), std::begin(next->reserved));
    if (keepLook) {
        next->fillColour = old.fillColour;
        next->outlineColour = old.outlineColour;
        next->paintMode = old.paintMode;
    }
    working_->marker = std::move(next);
    // The size rows point into the marker: bind them to the new one, values as they were.
    for (const auto& [row, value] : {std::pair{kMarkSizeRow, &working_->marker->size},
                                     std::pair{kOutlineWidthRow, &working_->marker->outlineWidth}}) {
        // Only the mark size and outline width rows point into the marker; the line width row
        // stays bound to the item.
        RatioRow& bound = sizes_.rows[static_cast<std::size_t>(row)];
        bound.bound = value;
        bound.box.bound = value;
    }
    Refresh();
    Redraw();
}

void PlotStyleEditLogic::OnShape(int position)
{
    if (position < 0 || position >= static_cast<int>(kShapeAtPosition.size())) {
        ShowMessageBox("OnLbnSelchangeListMarkform select error");
        return;
    }
    ReplaceMarker(MakePlotPointMarking(kShapeAtPosition[static_cast<std::size_t>(position)]), true);
}

void PlotStyleEditLogic::OnPaintForm(int position)
{
    if (position < 0 || position > 2) {
        ShowMessageBox(" OnLbnSelchangeListMarkstyle select error");
        return;
    }
    working_->marker->paintMode = static_cast<MarkerPaintMode>(position);
    Refresh();
    Redraw();
}

void PlotStyleEditLogic::OnLineStyle(int position)
{
    working_->lineStyle = ListIndexToLineStyle(position);
    Redraw();
}

void PlotStyleEditLogic::OnRandomReset()
{
    // A new outline-only marker that differs from the diagram's others, from a reseeded generator
    // without the six fixed markers first.
    constexpr int kOutlineOnly = 1;
    std::unique_ptr<PlotPointMarking> next;
    // With no injected source, the diagram makes the marker itself. Otherwise, or without a
    // diagram, the injected source or a local generator draws one against the diagram's items, or
    // an empty span.
    if (random_ == nullptr && shared_.diagram != nullptr) {
        next = shared_.diagram->MakeDistinctMarker(kOutlineOnly, true, false);
    } else {
        FloatRandomGen generator;
        GeneratorRandomSource own(generator);
        std::span<const std::unique_ptr<ColorPlotData>> items;
        if (shared_.diagram != nullptr) {
            items = shared_.diagram->items;
        }
        next = MakeDistinctMarker(items, random_ != nullptr ? *random_ : own, kOutlineOnly, true, false);
    }
    // A null marker leaves the current one in place; a new one keeps sizes and widths but brings
    // its own colours and paint form.
    if (next != nullptr) {
        ReplaceMarker(std::move(next), false);
    }
}

void PlotStyleEditLogic::OnWhiteOnly(bool on)
{
    whiteOnly_ = on;
    Refresh();
}

void PlotStyleEditLogic::OnExcludedArea(bool on)
{
    excluded_ = on;
    Refresh();
}

const std::string& PlotStyleEditLogic::OnSizeScroll(int row, ScrollCode code, int thumb)
{
    const std::string& text = sizes_.OnScroll(row, code, thumb);
    Redraw();
    return text;
}

void PlotStyleEditLogic::OnSizeCommitted() { Redraw(); }

void PlotStyleEditLogic::OnFillTransmittanceScroll(ScrollCode code, int thumb)
{
    fillPosition_ = ScrollTransmittance(fillPosition_, code, thumb);
    // Position 37 stores 0.37; the previews are not redrawn for the fill transmittance.
    working_->fillSettings.transmittance = fillPosition_ / 100.0;
}

void PlotStyleEditLogic::OnTransmittanceScroll(ScrollCode code, int thumb)
{
    linesPosition_ = ScrollTransmittance(linesPosition_, code, thumb);
    working_->transmittance = linesPosition_ / 100.0;
    Redraw();
}

void PlotStyleEditLogic::OnColourChanged() { Redraw(); }

void PlotStyleEditLogic::WriteBack(ColorPlotData& item, ItemSheetShared&) const
{
    auto* point = dynamic_cast<PointChromaData*>(&item);
    if (point == nullptr) {
        return;
    }
    // The data page, written back first, owns the number of digits and whether the outline is
    // closed: the style copy leaves them as that page left them.
    const int digits = point->digitsValue;
    const bool closed = point->closedOutline;
    point->CopyStyle(*working_);
    point->digitsValue = digits;
    point->closedOutline = closed;
    // The white-only flag is written to every RGBW item, but the gamma only after an accepted
    // intra-space dialog and when the copy itself is an RGBW item.
    if (auto* rgbw = dynamic_cast<RGBW_PlotData*>(&item); rgbw != nullptr) {
        rgbw->whiteOnlyMarking = whiteOnly_;
        const auto* working = dynamic_cast<const RGBW_PlotData*>(working_.get());
        if (gammaEdited_ && working != nullptr) {
            rgbw->SetGamma(working->GammaFormValue(), working->GammaValue());
        }
    }
    if (auto* overlap = dynamic_cast<Overlap_PlotData*>(&item); overlap != nullptr && showExcluded_) {
        overlap->targetFill = excluded_;
    }
}

}  // namespace Brisol
