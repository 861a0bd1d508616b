#pragma once
// How the item dialogs name another item of the diagram: by its static id, or with numbering by
// position by its place in the diagram's list.
#include <string>

namespace Brisol {

class ChromaticityFigure;

// The position of the item with `staticId` in the diagram's list; -1 when no item has it.
int ItemPosition(const ChromaticityFigure* diagram, int staticId);

// The number of the item with `id`: "%d" of the id when it is 0 or more (numbering by static id),
// else "%d" of its position; empty for a negative id or, by position, an id no item has.
std::string ItemNumberText(const ChromaticityFigure* diagram, bool numberByStaticId, int id);

// The "No.%d" of an item's own number box.
std::string OwnNumberText(const ChromaticityFigure* diagram, bool numberByStaticId, int staticId);

}  // namespace Brisol
