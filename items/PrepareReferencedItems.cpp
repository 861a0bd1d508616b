/*
 * Carries out the first part of preparing an item that takes points from up to two other items,
 * and reports how far it got. The order is fixed: the plot-item base preparation and nesting
 * check, counting this level, clearing the can-draw flags, the legend-sample exit, taking the busy
 * mark, finding the wanted items, and preparing each found one. The busy mark is released on every
 * return after it is taken. Within one diagram preparation pass, the recorded result of an already
 * prepared item is reused.
 */
#include "items/PrepareReferencedItems.h"

#include <cstdint>

#include "items/Multipoint_PlotData.h"
#include "model/ChromaticityFigure.h"
#include "render/GraphBitmap.h"

namespace Brisol {

ReferencesState PrepareReferencedItems(Multipoint_PlotData& item, GraphBitmap& renderer, ChromaticityFigure& diagram,
                                       int& nesting, MThreadFlag& busy, std::string& objectErrorText,
                                       const char* missingText, ReferencedItem first, ReferencedItem second,
                                       bool (*ready)(const ColorPlotData& referenced))
{
    // The plot-item base builds the number format and refuses a nesting counter above the limit.
    if (!item.ColorPlotData::Prepare(renderer, diagram, nesting, true)) {
        return ReferencesState::Failed;
    }
    // The counter is taken by reference and is not decremented here, so the referenced items are
    // prepared one level deeper and the caller sees the raised count.
    ++nesting;
    // Every return below leaves the three flags false. Only the caller, after Ready, can set them
    // again.
    item.canDrawMarks = item.canDrawLines = item.canPaintArea = false;
    if (renderer.LegendSampleMode()) {
        return ReferencesState::LegendSample;
    }
    // Example of a cycle: item A references B, and B references A. Preparing A prepares B, which
    // reaches A again while A is still marked busy, so that inner call returns Failed.
    if (!busy.TryMarkBusy()) {
        return ReferencesState::Failed;  // reached again through its own references
    }
    ReferencedItem* const both[] = {&first, &second};
    bool missing = false;
    for (ReferencedItem* reference : both) {
        *reference->found = reference->wanted ? item.FindReferencedItem(diagram, reference->id) : nullptr;
        missing = missing || (reference->wanted && *reference->found == nullptr);
    }
    if (missing) {
        objectErrorText = missingText;
        busy.ClearBusy();
        return ReferencesState::Missing;
    }
    // Within a preparation pass an item reached by several paths is prepared on the first only.
    const std::uint64_t pass = diagram.preparePass;
    const auto prepared = [&](ColorPlotData* referenced) {
        if (referenced == nullptr) {
            return true;
        }
        bool ok = referenced->passPrepareResult;
        // Pass 0 turns the cache off: the item is prepared each time and nothing is recorded.
        // Example: if both references name one item in pass 7, the first call prepares it and
        // records 7, and the second call only reads the stored result.
        if (pass == 0 || referenced->preparedInPass != pass) {
            ok = referenced->Prepare(renderer, diagram, nesting, true);
            if (pass != 0) {
                referenced->preparedInPass = pass;
                referenced->passPrepareResult = ok;
            }
        }
        // `ready` is asked on every call, including when the preparation result comes from the
        // cache.
        return ok && ready(*referenced);
    };
    // The && skips preparing the second item when the first one fails.
    const bool allReady = prepared(*first.found) && prepared(*second.found);
    busy.ClearBusy();
    if (!allReady) {
        return ReferencesState::NotReady;
    }
    item.areaGainMethod = renderer.AreaGainMethod();
    return ReferencesState::Ready;
}

}  // namespace Brisol
