/*
 * Turns the colour outlines of one or two referenced point items into pairs of colours and keeps
 * them as the item's point list, three points per pair, so the Multipoint base can prepare and
 * draw them. Prepare checks the references through PrepareReferencedItems. Only on a forced
 * preparation does it either reuse the stored pairs or call BuildDifferencePoints, which takes
 * each item's outline, pairs the outlines (PairTwoItems or PairOneItem) and stores the pairs with
 * StorePairs. workingScaleType carries the system of the stored values from the pairing to
 * PrepareBase and to the summary, and pairScaleType_ remembers that system for later preparations
 * that keep the geometry. The colour-difference block is written and read before the point-item
 * body.
 */
#include "items/DifferencePlotData.h"

#include <algorithm>
#include <limits>
#include <new>

#include "items/PrepareReferencedItems.h"
#include "model/ChromaticityFigure.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

constexpr int kXyzType = 3;
constexpr int kLabType = 5;

}  // namespace

Difference_PlotData::Difference_PlotData()
{
    SetDifferenceDefaults();
    ResetColorDiffEquations(equations);
}

Difference_PlotData::~Difference_PlotData() = default;

void Difference_PlotData::SetDifferenceDefaults()
{
    busy.ClearBusy();
    // The separator between generated runs: a value no computed coordinate takes (the origin, the
    // usual null value, is a valid overlap vertex and a valid colour).
    defaultPoint.s.fill(-std::numeric_limits<double>::max());
    referenceId = -1;
    sampleId = -1;
    referenceItem = nullptr;
    sampleItem = nullptr;
    oneItem = false;
    referenceFirst = true;
    interpolation = MultipointInterpolation::Linear;
    lineStyle = 9;  // an arrow from the reference to the sample
    lineColour = 0x000000;
    lineWidth = 7.0;
    // Pairs are shown by their lines alone; the marks start hidden.
    marker->visible = false;
}

void Difference_PlotData::SetDefaults()
{
    // The base defaults run first so that the difference defaults below override its line style,
    // colour, width and marker.
    Multipoint_PlotData::SetDefaults();
    SetDifferenceDefaults();
    ResetColorDiffEquations(equations);
}

bool Difference_PlotData::ClearInput()
{
    name.clear();
    legendText.clear();
    referenceId = -1;
    return true;
}

void Difference_PlotData::CopyFrom(const Difference_PlotData& source)
{
    // Copying onto itself returns at once.
    if (&source == this) {
        return;
    }
    Multipoint_PlotData::CopyFrom(source);
    referenceId = source.referenceId;
    sampleId = source.sampleId;
    oneItem = source.oneItem;
    referenceFirst = source.referenceFirst;
    relativeBase.hsvBaseKind = RelativeSystemBase::kHsvExclude;
    relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
    // The found items are not copied, so the copy looks them up again at its next preparation or
    // reference check, and its busy flag starts clear.
    referenceItem = nullptr;
    sampleItem = nullptr;
    busy.ClearBusy();
    equations = source.equations;
}

std::unique_ptr<ColorPlotData> Difference_PlotData::Clone() const
{
    // With std::nothrow a failed allocation yields null, which is returned as an empty pointer
    // instead of throwing.
    std::unique_ptr<Difference_PlotData> copy(new (std::nothrow) Difference_PlotData);
    if (copy) {
        copy->CopyFrom(*this);
    }
    return copy;
}

const char* Difference_PlotData::GetKindName() const
{
    return "Color Difference";
}

ItemKind Difference_PlotData::GetKind() const
{
    return ItemKind::ColorDifference;
}

int Difference_PlotData::GetSummaryItemNames(std::vector<std::string>& names) const
{
    return CommonSummaryItemNames(names);
}

void Difference_PlotData::ResizeEquations(int n)
{
    // A negative count is clamped to zero, so -2 empties the list.
    equations.resize(static_cast<std::size_t>(std::max(n, 0)));
}

std::unique_ptr<CpsNode2DList> Difference_PlotData::BuildOutline()
{
    return nullptr;
}

std::vector<std::vector<ColorTriple>> Difference_PlotData::BuildValueOutline(GraphBitmap& /*renderer*/,
                                                                              ChromaticityFigure& /*diagram*/,
                                                                              int& /*outlineType*/, bool /*dedupe*/)
{
    return {};
}

bool Difference_PlotData::CheckReferences(ChromaticityFigure& diagram, std::vector<int>& visited)
{
    // Finding this item already on the visited list means the references loop back to it, so the
    // check fails. The item adds itself before following its references.
    if (std::find(visited.begin(), visited.end(), staticId) != visited.end()) {
        return false;
    }
    visited.push_back(staticId);
    referenceItem = FindReferencedItem(diagram, referenceId);
    // The reference must be a PointChromaData. Any other item, or no item, fails and also clears
    // the sample pointer.
    auto* reference = dynamic_cast<PointChromaData*>(referenceItem);
    if (reference == nullptr) {
        sampleItem = nullptr;
        return false;
    }
    // In one-item mode only the reference chain is followed.
    if (oneItem) {
        sampleItem = nullptr;
        return reference->CheckReferences(diagram, visited);
    }
    sampleItem = FindReferencedItem(diagram, sampleId);
    auto* sample = dynamic_cast<PointChromaData*>(sampleItem);
    if (sample == nullptr) {
        return false;
    }
    // Both branches share the visited list: a reference and a sample that reach a common item fail.
    const bool referenceOk = reference->CheckReferences(diagram, visited);
    // Both checks run even when the first fails, because each result is computed before they are
    // combined.
    const bool sampleOk = sample->CheckReferences(diagram, visited);
    return referenceOk && sampleOk;
}

bool Difference_PlotData::Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force)
{
    // Starts from the stored scale type. The branches below replace it with 0 for a legend sample,
    // with the stored pairs' system when the geometry is kept, or with the pairing's system after
    // a rebuild.
    workingScaleType = scaleType;
    const auto drawsMarks = [](const ColorPlotData& item) { return item.canDrawMarks; };
    const ReferencesState state =
        PrepareReferencedItems(*this, renderer, diagram, nesting, busy, objectErrorText, "Difference Object Error",
                               {referenceId, &referenceItem}, {sampleId, &sampleItem, !oneItem}, drawsMarks);
    // A legend sample builds no pairs and prepares with working scale type 0.
    if (state == ReferencesState::LegendSample) {
        workingScaleType = 0;
        return true;
    }
    if (state == ReferencesState::NotReady || state == ReferencesState::Ready) {
        objectErrorText.clear();  // the items were found
    }
    // Every other state, including those that keep the error text, ends the preparation
    // unsuccessfully.
    if (state != ReferencesState::Ready) {
        return false;
    }
    // A preparation that is not forced stops once the references are ready and leaves the stored
    // points untouched.
    if (!force) {
        return true;
    }
    // Kept pairs are reused in the system they were stored in and go to PrepareBase with false
    // instead of true.
    if (geometryKept) {
        workingScaleType = pairScaleType_;
        return PrepareBase(renderer, diagram, nesting, false);
    }
    if (!BuildDifferencePoints(renderer, diagram)) {
        // A failed build drops the polylines, so no lines from earlier points remain.
        polylines.clear();
        return false;
    }
    return PrepareBase(renderer, diagram, nesting, true);
}

bool Difference_PlotData::TakeValueOutline(ColorPlotData* item, GraphBitmap& renderer, ChromaticityFigure& diagram,
                                           ValueOutline& outline, int& outlineType)
{
    auto* points = dynamic_cast<PointChromaData*>(item);
    if (points == nullptr) {
        return false;
    }
    // The referenced item's own outline is requested with dedupe off. outlineType receives the
    // system of its values, and an L*a*b* outline (kLabType) also sets the lab base kind to
    // exclude.
    outline = points->BuildValueOutline(renderer, diagram, outlineType, false);
    if (outlineType == kLabType) {
        relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
    }
    return true;
}

bool Difference_PlotData::BuildDifferencePoints(GraphBitmap& renderer, ChromaticityFigure& diagram)
{
    // A rebuilt point list is drawn open, straight and unsplit.
    closed = curved = split = false;
    geometryKept = true;
    ValueOutline reference;
    if (referenceItem == nullptr ||
        !TakeValueOutline(referenceItem, renderer, diagram, reference, referenceOutlineType)) {
        // When the reference is missing or has no outline, the point list is emptied before
        // failing.
        AllocatePoints(0);
        return false;
    }
    if (oneItem) {
        // One item supplies both sides of every pair, so both sides share its system.
        sampleOutlineType = referenceOutlineType;
        return PairOneItem(reference);
    }
    ValueOutline sample;
    if (sampleItem == nullptr || !TakeValueOutline(sampleItem, renderer, diagram, sample, sampleOutlineType)) {
        AllocatePoints(0);
        return false;
    }
    // For an RGBW reference, the primary polygon is passed with the sample outline to
    // LengthenPrimaryPolygon before pairing.
    if (referenceItem->GetKind() == ItemKind::Rgbw) {
        LengthenPrimaryPolygon(reference, sample);
    }
    // Each side keeps its own item's engine for the conversion in PairTwoItems.
    return PairTwoItems(std::move(reference), referenceItem->engine, std::move(sample), sampleItem->engine);
}

void Difference_PlotData::StorePairs(const std::vector<ColorPair>& pairs)
{
    // Records the system of the stored values so that a later preparation keeping the geometry
    // restores it as the working scale type.
    pairScaleType_ = workingScaleType;
    // Three points per pair: 2 pairs allocate 6 points, with the reference at 0 and 3 and the
    // sample at 1 and 4. Points 2 and 5 are not written here.
    AllocatePoints(static_cast<int>(pairs.size() * 3));
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto store = [](MultipointPoint& point, const ColorTriple& value) {
            point.s[0] = value.first;
            point.s[1] = value.second;
            point.s[2] = value.third;
        };
        store(points[3 * k], pairs[k].reference);
        store(points[3 * k + 1], pairs[k].sample);
    }
}

bool Difference_PlotData::PairTwoItems(ValueOutline reference, const ColorSystemExchange& referenceEngine,
                                       ValueOutline sample, const ColorSystemExchange& sampleEngine)
{
    // The pairs hold values in each side's own outline system until they are converted below.
    std::vector<ColorPair> pairs = PairOutlines(reference, sample);
    if (referenceOutlineType == sampleOutlineType) {
        // When both sides share a system, the values are stored unconverted in that system.
        workingScaleType = referenceOutlineType;
    } else {
        // Different systems meet in XYZ.
        workingScaleType = kXyzType;
        const auto toXyz = [](const ColorSystemExchange& engine, int from) {
            // The engine is copied because SelectConverter changes it and the parameter is const.
            // When the engine does not own its input side, the copy is given that input side
            // explicitly.
            ColorSystemExchange copy(engine);
            if (!engine.IsOwnInputSide()) {
                copy.SetInputSide(engine.InputSide());
            }
            copy.SelectConverter(from, kXyzType);
            return copy;
        };
        const ColorSystemExchange referenceCopy = toXyz(referenceEngine, referenceOutlineType);
        const ColorSystemExchange sampleCopy = toXyz(sampleEngine, sampleOutlineType);
        for (ColorPair& pair : pairs) {
            pair.reference = referenceCopy.Convert(pair.reference.first, pair.reference.second, pair.reference.third);
            pair.sample = sampleCopy.Convert(pair.sample.first, pair.sample.second, pair.sample.third);
        }
    }
    StorePairs(pairs);
    return true;
}

bool Difference_PlotData::PairOneItem(const ValueOutline& outline)
{
    workingScaleType = referenceOutlineType;
    // referenceFirst tells PairWithinOutline which colour of each pair within the one outline is
    // the reference.
    StorePairs(PairWithinOutline(outline, referenceFirst));
    return true;
}

void Difference_PlotData::WriteTag(std::string& out) const
{
    out += "COLOR_DIFF\n";
}

void Difference_PlotData::WriteBody(std::string& out) const
{
    // The difference block goes before the point body, the order ReadBody expects.
    WriteColorDiffBlock(out, {referenceId, sampleId, oneItem, referenceFirst, equations});
    PointChromaData::WriteBody(out);
}

bool Difference_PlotData::ReadBody(QoTextFile& file)
{
    ColorDiffBlock block;
    // Only an outright failure aborts; any other read result is taken as a block.
    if (ReadColorDiffBlock(file, block) == ColorDiffReadResult::Failed) {
        return false;
    }
    referenceId = block.referenceId;
    sampleId = block.sampleId;
    oneItem = block.oneItem;
    referenceFirst = block.referenceFirst;
    equations = std::move(block.equations);
    return PointChromaData::ReadBody(file);
}

}  // namespace Brisol
