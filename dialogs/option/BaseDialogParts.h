#pragma once
// What the base dialogs of L*a*b* and HSV systems share: the state of one control, the list of the
// items that can give a base (with the table from its rows to item positions), the number text of
// the chosen item and the check of a base through a temporary colour engine.
#include <string>
#include <vector>

#include "model/ItemKind.h"
#include "model/ItemSelectTable.h"
#include "model/ListColumn.h"

namespace Brisol {

class ChromaticityFigure;
class RelativeSystemBase;

// How one control shows; `red` statics are drawn black on red.
struct BaseControlState {
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool red = false;
    std::string text;
};

// The items of `kinds` in `diagram` except the one with static id `ownId`: the columns and the rows
// (each row's item position in the diagram's list).
struct BaseItemList {
    std::vector<ListColumn> columns;
    std::vector<ItemSelectRow> rows;
};

BaseItemList ListBaseItems(const ChromaticityFigure* diagram, bool numberByStaticId, int ownId,
                           const std::vector<ItemKind>& kinds);

// The kinds whose white or primaries can serve as a base: RGBW and RGBW Data Transformation.
std::vector<ItemKind> RgbwBaseKinds();

// The position in the diagram's item list of the item with `staticId`; -1 when there is none.
int ItemPositionOf(const ChromaticityFigure* diagram, int staticId);

// The static id of the item at `position`, or -1 for a position outside the list.
int StaticIdAt(const ChromaticityFigure* diagram, int position);

// "Item No.= _" outside the list, else `format` with the item's static id or, by
// `numberByStaticId`, its position.
std::string ItemNumberText(const ChromaticityFigure* diagram, int position, bool numberByStaticId,
                           const char* format);

// Whether the engine takes `base` for the output scale `scaleType` (depth 0).
bool CheckBase(ChromaticityFigure* diagram, const RelativeSystemBase& base, int scaleType);

// Whether the item at `position` holds values with luminance (its scale type is one of 3 to 9).
bool ItemHasLuminance(const ChromaticityFigure* diagram, int position);

}  // namespace Brisol
