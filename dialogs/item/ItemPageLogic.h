#pragma once
// One page of an item's property sheet as its launcher sees it: which page it is, the number it
// reports when it becomes the active page, its tab title, and how its working copy goes back into
// the item after OK. Pages never touch the item or the diagram while the sheet is open.
#include <memory>
#include <optional>
#include <string>

#include "dialogs/NestedDialogPort.h"
#include "model/ColorPlotData.h"

namespace Brisol {

class ChromaticityFigure;
class ItemPageLogic;

enum class ItemPageKind {
    RgbwData,
    MultipointData,
    ItemBundler,
    Overlap,
    ColorDiffFormula,
    DataTransformation,
    LineMark,
    StringLabel,
    ItemOption,
    LocusName,
    LocusMarking,
    DuvLine,
    LocusList,
};

// What the launcher keeps for the pages of one sheet and hands each of them.
struct ItemSheetShared {
    ChromaticityFigure* diagram = nullptr;
    bool numberByStaticId = true;
    bool compact = false;
    bool doubleSpace = false;  // the view's table double spacing; table pages may change it
    int gamutItem = 0;         // 1 for RGBW kinds: the Line & Mark page offers "Marking Only WhitePoint"
    const ItemPageLogic* dataPage = nullptr;  // the sheet's first page
    // The layout of the clipboard text that several RGBW items are made from, when asked for.
    std::optional<RgbwMultiPasteAnswer> rgbwPaste;
    // What several Multipoint items from the clipboard are made of, when asked for.
    std::optional<MultipointMultiPasteChoice> multipointPaste;
};

class ItemPageLogic {
public:
    explicit ItemPageLogic(ItemPageKind kind) : kind_(kind) {}
    virtual ~ItemPageLogic() = default;
    ItemPageLogic(const ItemPageLogic&) = delete;
    ItemPageLogic& operator=(const ItemPageLogic&) = delete;

    ItemPageKind Kind() const { return kind_; }

    // The page became the active page: its number goes to the launcher's slot.
    void Activate()
    {
        if (pageIndex != nullptr) {
            *pageIndex = number;
        }
    }

    // The page's part of the item after OK, written into `item` (the item of the current diagram).
    virtual void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const = 0;
    // A data page whose copy replaces the item object (Data Transformation): the new object.
    virtual std::unique_ptr<ColorPlotData> ReplacementItem() const { return nullptr; }
    // A data page's working copy of the item; null for the other pages.
    virtual const ColorPlotData* WorkingItem() const { return nullptr; }

    int number = 0;
    int* pageIndex = nullptr;
    std::string tabTitle;      // empty: the page's own caption
    std::string sheetCaption;  // the caption of the sheet the page is on
    bool compact = false;

private:
    ItemPageKind kind_;
};

}  // namespace Brisol
