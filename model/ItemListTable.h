#pragma once
// The item table of the main window and of the item dialogs, as rows of texts: one row per item of
// the diagram (number, kind image, name, scale, the first points or the references, and the line
// and marker style), built from the model without any list widget. The widget shows the columns
// and rows these functions give.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/ItemKind.h"
#include "model/ListColumn.h"

namespace Brisol {

class ChromaticityFigure;
class GraphBitmap;

inline constexpr int kItemListColumnCount = 19;
// The kind images of the item table, in image order (icon resource ids), and the state images
// (unticked, then ticked in selection mode or otherwise).
inline constexpr std::array<int, 12> kItemListIcons = {289, 290, 291, 351, 187, 188, 319, 350, 350, 189, 190, 438};
inline constexpr int kItemListUntickedIcon = 479;
inline constexpr int kItemListTickedSelectIcon = 477;
inline constexpr int kItemListTickedIcon = 478;

struct ItemListLayout {
    std::array<ListColumn, kItemListColumnCount> columns;
    int iconSide = 16;    // side of the small and the state images in pixels
    int headImage = 0;    // the image of column 0: 2 in selection mode, else 0
    int tickedIcon = kItemListTickedIcon;
};

// The 19 columns of the item table. `widthMode` 1 and 3 are the narrow and wide name and value
// columns; the main window passes its width mode, the item dialogs 2 with `selectionMode` on.
ItemListLayout SetupItemListColumns(bool selectionMode, double dpiScale, int widthMode);

// The kind image of a row: RGBW 3, Multipoint 4, Overlap 5, Color Difference 6, RGBW Data
// Transformation 7, Multipoint Data Transformation 8, Spectrum Locus 9, Blackbody Locus 10, Item
// Bundler 11; 0 for any other kind.
int ItemListImage(ItemKind kind);

struct ItemListRow {
    int itemIndex = 0;    // position of the item in the diagram's list
    int staticId = 0;
    int image = 0;        // kind image of column 2
    bool checked = false; // the check box: the item's plot flag
    std::array<std::string, kItemListColumnCount> cells;  // columns 0 and 2 hold images only
};

// The renderer's prepare-only render of the whole diagram: prepares every shown item and marks the
// diagram's drawn-items list, painting nothing.
using PrepareOnlyRender = std::function<void(GraphBitmap& renderer, ChromaticityFigure& diagram)>;

struct ItemListFill {
    // With a renderer the items are prepared first (by `prepare`) and the Overlap rows show their
    // areas; without one no measures are shown.
    GraphBitmap* renderer = nullptr;
    PrepareOnlyRender prepare;
    // Items are numbered (and references shown) by static id, else by list position.
    bool numberByStaticId = true;
    // When given, only items of these kinds get a row.
    const std::vector<ItemKind>* acceptedKinds = nullptr;
    // Members of Item Bundlers that hide their members get no row.
    bool hideBundlerMembers = false;
    // Plotted items the last drawing left out are marked "!"; off for a diagram that was never drawn
    // (a file read for import), where every plotted item would look left out.
    bool markUndrawn = true;
};

// The rows of the item table in list order; each row carries its item's index and static id.
std::vector<ItemListRow> FillItemList(ChromaticityFigure& diagram, const ItemListFill& fill);
// The same without a renderer (`fill.renderer` is not used): the diagram is only read.
std::vector<ItemListRow> FillItemList(const ChromaticityFigure& diagram, const ItemListFill& fill);

}  // namespace Brisol
