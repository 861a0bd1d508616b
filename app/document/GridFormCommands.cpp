/*
 * Grid commands for the diagram. The main and sub grid flags, the element size and the fine-grid
 * step each go through GridStep, which pushes the undo step, edits the diagram, re-derives the
 * default areas' grid and publishes. The fineness choice instead writes the current area's x-grid
 * fineness and leaves the default-area grid alone. Choices index three-entry tables of undo labels
 * and values, and an index outside 0..2 is ignored before any undo step.
 */
#include "app/document/GridFormCommands.h"

#include <array>

#include "app/document/VelkoraDoc.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {
namespace {

constexpr unsigned kUndoMainGrid = 281;
constexpr unsigned kUndoSubGrid = 282;
constexpr unsigned kUndoElementsSize = 327;
constexpr std::array<unsigned, 3> kUndoGridStep{285, 286, 287};
constexpr std::array<double, 3> kGridSteps{0.01, 0.02, 0.05};
constexpr std::array<unsigned, 3> kUndoFineness{474, 475, 476};
constexpr std::array<double, 3> kFineness{0.5, 2.0, 30.0};

bool ValidChoice(int choice)
{
    return choice >= 0 && choice < 3;
}

// One undo step, the edit on the diagram of the new step, the default areas' grid, published.
template <typename Edit>
void GridStep(CVelkoraDoc& document, unsigned label, Edit edit)
{
    document.PushUndo(label);
    edit(document.Diagram());
    ApplyDefaultAreaGrid(document);
    document.PublishDataChanged();
}

}  // namespace

void ApplyDefaultAreaGrid(CVelkoraDoc& document)
{
    ChromaticityFigure& diagram = document.Diagram();
    // Rounds 0.1 / step to the nearest integer, so 0.01 gives 10, 0.02 gives 5 and 0.05 gives 2;
    // the + 0.5 keeps a quotient such as 4.9999 from truncating to 4.
    const int divisions = static_cast<int>(0.1 / diagram.fineGridStep + 0.5);
    diagram.SetDefaultAreaGrid(diagram.mainGrid, diagram.subGrid, divisions, diagram.elementSize);
}

void SetMainGrid(CVelkoraDoc& document, bool on)
{
    GridStep(document, kUndoMainGrid, [on](ChromaticityFigure& diagram) { diagram.mainGrid = on; });
}

void SetSubGrid(CVelkoraDoc& document, bool on)
{
    GridStep(document, kUndoSubGrid, [on](ChromaticityFigure& diagram) { diagram.subGrid = on; });
}

void SetElementsSize(CVelkoraDoc& document, bool large)
{
    GridStep(document, kUndoElementsSize, [large](ChromaticityFigure& diagram) { diagram.elementSize = large ? 2 : 1; });
}

void SetFineGridStep(CVelkoraDoc& document, int choice)
{
    if (!ValidChoice(choice)) {
        return;
    }
    const auto index = static_cast<std::size_t>(choice);
    GridStep(document, kUndoGridStep[index],
             [index](ChromaticityFigure& diagram) { diagram.fineGridStep = kGridSteps[index]; });
}

void SetGridFineness(CVelkoraDoc& document, int choice)
{
    if (!ValidChoice(choice)) {
        return;
    }
    const auto index = static_cast<std::size_t>(choice);
    document.PushUndo(kUndoFineness[index]);
    // With no current area, the undo step is still pushed and the change is still published.
    if (PlotScaleAndArea* area = document.Diagram().GetCurrentGraphArea()) {
        area->xGrid.fineness = kFineness[index];
    }
    document.PublishDataChanged();
}

}  // namespace Brisol
