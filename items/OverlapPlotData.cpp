/*
 * Implements the Overlap item, whose outline is the intersection of the closed outlines of two
 * referenced point items. CheckReferences resolves the base and target by id and walks their own
 * references to catch cycles. Prepare readies the referenced items through PrepareReferencedItems,
 * then on a forced pass calls ComputeOverlapPoints. That intersects every base polygon with every
 * target polygon and flattens the results into the inherited point list before the Multipoint
 * preparation runs. DrawArea either fills like a Multipoint item or, with targetFill, paints both
 * this item's runs and the target's over a mask.
 */
#include "items/OverlapPlotData.h"

#include <algorithm>
#include <limits>
#include <new>

#include "core/CFormat.h"
#include "core/CpsNodeOverlapArea.h"
#include "items/PrepareReferencedItems.h"
#include "model/ChromaticityFigure.h"
#include "model/DataBlockReader.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

constexpr int kTargetFillVersion = 22;

// The overlap points are pairs of the area's plane: a*, b* of an L*a*b* area, the HS disc of an HSV
// area, the area's own pairs otherwise.
int OverlapWorkingType(int area)
{
    // Area 5 maps to 21, areas 8 and 9 map to 23, and any other value passes through unchanged,
    // e.g. 3 stays 3.
    return area == 5 ? 21 : (area == 8 || area == 9) ? 23 : area;
}

}  // namespace

Overlap_PlotData::Overlap_PlotData()
{
    SetOverlapDefaults();
}

Overlap_PlotData::~Overlap_PlotData() = default;

void Overlap_PlotData::SetOverlapDefaults()
{
    overlapDiagnostic.clear();
    busy.ClearBusy();
    // The separator between generated runs: a value no computed coordinate takes (the origin, the
    // usual null value, is a valid overlap vertex and a valid colour).
    defaultPoint.s.fill(-std::numeric_limits<double>::max());
    marker->visible = false;
    areaPainted = true;
    fillKind = ItemFillKind::Solid;
    fillSettings.transmittance = 0.3;
    fillSettings.areaColour = 0x00FFFF;
    interpolation = MultipointInterpolation::Linear;
    baseId = -1;
    targetId = -1;
    baseItem = nullptr;
    targetItem = nullptr;
    targetFill = false;
}

void Overlap_PlotData::SetDefaults()
{
    SetOverlapDefaults();
}

// Clears only the names and the base id; the target id and fill settings stay as they are.
bool Overlap_PlotData::ClearInput()
{
    name.clear();
    legendText.clear();
    baseId = -1;
    return true;
}

void Overlap_PlotData::CopyFrom(const Overlap_PlotData& source)
{
    if (&source == this) {
        return;
    }
    Multipoint_PlotData::CopyFrom(source);
    baseId = source.baseId;
    targetId = source.targetId;
    targetFill = source.targetFill;
    // The copy's referenced-item pointers would point into the source's resolution, so they are
    // cleared along with the busy flag and diagnostics.
    relativeBase.hsvBaseKind = RelativeSystemBase::kHsvExclude;
    relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
    baseItem = nullptr;
    targetItem = nullptr;
    busy.ClearBusy();
    overlapDiagnostic.clear();
}

std::unique_ptr<ColorPlotData> Overlap_PlotData::Clone() const
{
    // With nothrow allocation, a failed allocation returns an empty pointer instead of throwing.
    std::unique_ptr<Overlap_PlotData> copy(new (std::nothrow) Overlap_PlotData);
    if (copy) {
        copy->CopyFrom(*this);
    }
    return copy;
}

const char* Overlap_PlotData::GetKindName() const
{
    return "Overlap area";
}

ItemKind Overlap_PlotData::GetKind() const
{
    return ItemKind::Overlap;
}

int Overlap_PlotData::GetSummaryItemNames(std::vector<std::string>& names) const
{
    return CommonSummaryItemNames(names);
}

bool Overlap_PlotData::CheckReferences(ChromaticityFigure& diagram, std::vector<int>& visited)
{
    // Meeting this item again on the current path is a reference cycle, so the check fails.
    if (std::find(visited.begin(), visited.end(), staticId) != visited.end()) {
        return false;
    }
    visited.push_back(staticId);
    baseItem = FindReferencedItem(diagram, baseId);
    targetItem = FindReferencedItem(diagram, targetId);
    auto* base = dynamic_cast<PointChromaData*>(baseItem);
    auto* target = dynamic_cast<PointChromaData*>(targetItem);
    if (base == nullptr || target == nullptr) {
        return false;
    }
    // Each branch has a copy of its own: a base and a target that are one item pass. One item named
    // as both is walked once, so that a chain of such items costs its length, not 2^length.
    std::vector<int> forBase = visited;
    const bool baseOk = base->CheckReferences(diagram, forBase);
    if (target == base) {
        return baseOk;
    }
    std::vector<int> forTarget = visited;
    const bool targetOk = target->CheckReferences(diagram, forTarget);
    return baseOk && targetOk;
}

bool Overlap_PlotData::Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force)
{
    scaleType = renderer.ScaleType();
    workingScaleType = OverlapWorkingType(scaleType);
    const auto paintsArea = [](const ColorPlotData& item) { return item.canPaintArea; };
    switch (PrepareReferencedItems(*this, renderer, diagram, nesting, busy, objectErrorText, "Overlap Object Error",
                                   {baseId, &baseItem}, {targetId, &targetItem}, paintsArea)) {
    case ReferencesState::LegendSample:
        return true;
    case ReferencesState::Ready:
        break;
    default:
        return false;
    }
    // An unforced pass stops once the references are ready, without touching the geometry.
    if (!force) {
        return true;
    }
    // Geometry that is already computed is reused, and the base preparation is told not to
    // rebuild.
    if (geometryKept) {
        return PrepareBase(renderer, diagram, nesting, false);
    }
    ComputeOverlapPoints(renderer, diagram);
    return PrepareBase(renderer, diagram, nesting, true);
}

void Overlap_PlotData::ComputeOverlapPoints(GraphBitmap& renderer, ChromaticityFigure& diagram)
{
    if (renderer.LegendSampleMode()) {
        return;
    }
    closed = true;
    curved = false;
    split = false;
    workingScaleType = OverlapWorkingType(renderer.ScaleType());
    const std::unique_ptr<CpsNode2DList> list = ComputeOverlapNodes(diagram);
    // This is set before the null check, so an empty result is kept as well, and later forced
    // passes reuse it while the flag stays set.
    geometryKept = true;
    if (!list) {
        AllocatePoints(0);
        return;
    }
    int nodes = 0;
    for (int i = 0; i < list->Count(); ++i) {
        nodes += (*list)[i].Count();
    }
    // One extra slot is needed between each pair of polygons; for example, polygons of 4 and 3
    // nodes give 7 + 1 = 8 points, with index 4 as the gap.
    AllocatePoints(list->Count() > 0 ? nodes + list->Count() - 1 : 0);
    std::size_t at = 0;
    for (int i = 0; i < list->Count(); ++i) {
        if (i > 0) {
            ++at;  // the null point between two polygons
        }
        // Each polygon is walked through its next links; the allocation assumes each walk yields
        // exactly Count() nodes.
        for (const CpsNode2D* node = &(*list)[i]; node != nullptr; node = node->next) {
            points[at].s[0] = node->x;
            points[at].s[1] = node->y;
            ++at;
        }
    }
}

std::unique_ptr<CpsNode2DList> Overlap_PlotData::ComputeOverlapNodes(ChromaticityFigure& diagram)
{
    overlapDiagnostic.clear();
    std::vector<int> visited;
    if (!CheckReferences(diagram, visited)) {
        objectErrorText = "Overlap Object Error";
        return nullptr;
    }
    auto* base = dynamic_cast<PointChromaData*>(FindReferencedItem(diagram, baseId));
    auto* target = dynamic_cast<PointChromaData*>(FindReferencedItem(diagram, targetId));
    if (base == nullptr || target == nullptr) {
        objectErrorText = "Overlap Object Error";
        return nullptr;
    }
    const std::unique_ptr<CpsNode2DList> baseOutline = base->BuildOutline();
    const std::unique_ptr<CpsNode2DList> targetOutline = target->BuildOutline();
    if (!baseOutline || !targetOutline) {
        // A present base outline means the target's is missing ("Obj Item = 0"), a missing base
        // with a present target gives "Base Item = 0", and both missing gives the combined text.
        objectErrorText = baseOutline ? "Obj Item = 0" : targetOutline ? "Base Item = 0" : "Base & Obj Item = 0";
        overlapDiagnostic = objectErrorText;
        return nullptr;
    }
    auto result = std::make_unique<CpsNode2DList>();
    // Every pair is intersected; for example, 2 base and 3 target polygons give 6 computations. A
    // failed pair only adds a diagnostic and the rest go on.
    for (int a = 0; a < baseOutline->Count(); ++a) {
        for (int b = 0; b < targetOutline->Count(); ++b) {
            CpsNodeOverlapArea overlap;
            if (overlap.Compute((*baseOutline)[a], (*targetOutline)[b])) {
                result->TakeAll(overlap.Result());
            } else {
                overlapDiagnostic += CFormat("Error : node number A =%d   B=%d", (*baseOutline)[a].Count(),
                                             (*targetOutline)[b].Count());
            }
        }
    }
    // The error text is cleared even when some pairs left diagnostics; those remain in
    // overlapDiagnostic.
    objectErrorText.clear();
    return result;
}

std::vector<std::vector<ColorTriple>> Overlap_PlotData::BuildValueOutline(GraphBitmap& /*renderer*/,
                                                                           ChromaticityFigure& /*diagram*/,
                                                                           int& /*outlineType*/, bool /*dedupe*/)
{
    return {};
}

void Overlap_PlotData::DrawArea(GraphBitmap& renderer)
{
    if (!areaPainted) {
        return;
    }
    if (!targetFill) {
        Multipoint_PlotData::DrawArea(renderer);
        return;
    }
    auto* target = dynamic_cast<PointChromaData*>(targetItem);
    // Triangle-shade and intra-space fills are not drawn in target-fill mode.
    if (target == nullptr || fillKind == ItemFillKind::TriangleShade || fillKind == ItemFillKind::IntraSpace) {
        return;
    }
    // This item's mask is drawn as a closed outline, and closedOutline is then set back from
    // closed.
    closedOutline = true;
    DrawToMask(renderer, true);
    closedOutline = closed;
    target->DrawToMask(renderer, false);
    const ItemFillKind kept = fillKind;
    // This item's runs are painted with the Overlap fill kind. The kind is restored before the
    // target's runs, which are painted with this item's own kind.
    fillKind = ItemFillKind::Overlap;
    for (const value2DPointArray& run : polylines) {
        // A run of two or fewer points encloses no area and is skipped.
        if (run.Count() > 2) {
            PaintAreaColors(renderer, run.points.data(), run.Count());
        }
    }
    fillKind = kept;
    for (const value2DPointArray& run : target->polylines) {
        if (run.Count() > 2) {
            PaintAreaColors(renderer, run.points.data(), run.Count());
        }
    }
}

void Overlap_PlotData::WriteTag(std::string& out) const
{
    out += "OVERLAP_AREA\n";
}

void Overlap_PlotData::WriteBody(std::string& out) const
{
    out += CFormat(" %d  %d\n", baseId, targetId);
    out += CFormat(" %d\n", targetFill ? 1 : 0);
    PointChromaData::WriteBody(out);
}

bool Overlap_PlotData::ReadBody(QoTextFile& file)
{
    DataBlockReader reader(file, "ColorPlotData");
    if (!reader.ReadNumber(baseId) || !reader.ReadNumber(targetId)) {
        return reader.Fail();
    }
    targetFill = false;
    // Files older than version 22 carry no target-fill flag and read with it off.
    if (reader.Version() >= kTargetFillVersion && !reader.ReadFlag(targetFill)) {
        return reader.Fail();
    }
    return PointChromaData::ReadBody(file);
}

}  // namespace Brisol
