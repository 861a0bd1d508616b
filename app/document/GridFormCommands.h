#pragma once
// The form's grid controls: the main and sub grid and the element size of the three default
// areas, the sub grid's step, and the automatic grid density of the current area. Each is one
// undo step and is published; none renders (the Draw->Screen button blinks until the next graph
// update). The caller holds the busy state. Qt-free.
namespace Brisol {

class CVelkoraDoc;

// The grid of the default areas from the diagram's grid settings: main and sub grid flags, the
// sub divisions 0.1 / fine-grid step (rounded) and the axis size.
void ApplyDefaultAreaGrid(CVelkoraDoc& document);

// Check box "MainGrid", "SubGrid", "Elements Size" (axis size 2 when ticked, 1 when not).
void SetMainGrid(CVelkoraDoc& document, bool on);
void SetSubGrid(CVelkoraDoc& document, bool on);
void SetElementsSize(CVelkoraDoc& document, bool large);

// The sub grid's step: 0 for 0.01, 1 for 0.02, 2 for 0.05.
void SetFineGridStep(CVelkoraDoc& document, int choice);

// The current area's automatic grid density: 0 fine (0.5), 1 normal (2.0), 2 rough (30.0).
void SetGridFineness(CVelkoraDoc& document, int choice);

}  // namespace Brisol
