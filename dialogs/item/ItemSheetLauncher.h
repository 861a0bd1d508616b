#pragma once
// Opens an item's property sheet: the pages of its kind, each on a working copy of the item, on the
// page last closed with OK, with the view's font and default button. OK takes the undo step (unless
// the item was just inserted, whose insertion took it), writes the pages' copies back into the item
// of the current diagram in the kind's order and publishes the change; Cancel leaves no trace. The
// launcher never redraws: its callers do.
#include <optional>

#include "dialogs/item/ItemPageFactory.h"
#include "dialogs/item/ItemSheetHost.h"
#include "dialogs/item/ItemSheetRunner.h"
#include "model/ItemKind.h"
#include "model/PointChromaData.h"

namespace Brisol {

class NestedDialogPort;

// The fill kind that an item keeps when its sheet closes: the triangle-shade and intra-space fills
// belong to RGBW gamuts, so any other item falls back to a solid fill.
ItemFillKind FillKindForItem(ItemFillKind kind, bool gamutItem);

// Whether items of `kind` have a sheet: its data page is among `pages`.
bool ItemKindHasSheet(ItemKind kind, const ItemPageFactory& pages);

class ItemSheetLauncher {
public:
    ItemSheetLauncher(ItemSheetHost& host, ItemSheetRunner& runner, NestedDialogPort& nested,
                      const ItemPageFactory& pages);

    // The sheet of the item at list position `index`, by its kind; false for a kind without one.
    bool Edit(ItemKind kind, int index, bool fromInsert, bool noDefaultButton);

    // One entry per kind. `fromInsert`: the item was just inserted and its insertion owns the undo
    // step; `noDefaultButton`: a double click in the item list opened it, so Enter presses nothing.
    // True when the sheet ended with OK and the item was written back.
    bool EditRgbwItem(int index, bool fromInsert, bool noDefaultButton);
    bool EditMultipointItem(int index, bool fromInsert, bool noDefaultButton);
    bool EditItemBundler(int index, bool fromInsert, bool noDefaultButton);
    bool EditOverlapItem(int index, bool fromInsert, bool noDefaultButton);
    bool EditColorDifferenceItem(int index, bool fromInsert, bool noDefaultButton);
    bool EditDataTransformationItem(int index, bool fromInsert, bool noDefaultButton);
    bool EditSpectrumLocusItem(int index, bool fromInsert, bool noDefaultButton);
    bool EditBlackbodyLocusItem(int index, bool fromInsert, bool noDefaultButton);

    struct SheetKind;

    // The seed of the random marks and lines of items made from the clipboard; none: the clock's.
    std::optional<int> pasteSeed;

private:
    bool Launch(const SheetKind& kind, int index, bool fromInsert, bool noDefaultButton);
    // The pages' copies back into the item at `index` of the current diagram.
    void WriteBack(const SheetKind& kind, const ItemSheet& sheet, int index, ItemSheetShared& shared);
    // Several RGBW items from the clipboard, made from the item at `index` as its sheet asked.
    void PasteRgbwItems(int index, const RgbwMultiPasteAnswer& layout, const MultiRgbwGenRecord& generation);
    // Several Multipoint items from the clipboard, made from the item at `index` by lines or, transposed,
    // by columns.
    void PasteMultipointItems(int index, const MultipointMultiPasteChoice& choice);

    ItemSheetHost& host_;
    ItemSheetRunner& runner_;
    NestedDialogPort& nested_;
    const ItemPageFactory& pages_;
};

}  // namespace Brisol
