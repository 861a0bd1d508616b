#pragma once
// The item pages this build has: which exist, and a page's logic made from the edited item. A
// sheet shows the pages that exist; a kind whose data page is missing has no editor.
#include <memory>
#include <vector>

#include "dialogs/item/ItemPageLogic.h"
#include "model/ItemKind.h"

struct RgbwPreset;

namespace Brisol {

class NestedDialogPort;

// What a page is made from.
struct ItemPageContext {
    const ColorPlotData& item;
    ItemKind kind;
    ItemSheetShared& shared;
    NestedDialogPort& nested;
    const std::vector<RgbwPreset>& presets;
};

class ItemPageFactory {
public:
    virtual ~ItemPageFactory() = default;
    virtual bool Has(ItemPageKind page) const = 0;
    // The page's logic with its working copy; null for a page this build lacks.
    virtual std::unique_ptr<ItemPageLogic> Make(ItemPageKind page, const ItemPageContext& context) const = 0;
};

// The pages built so far.
class BuiltItemPages final : public ItemPageFactory {
public:
    bool Has(ItemPageKind page) const override;
    std::unique_ptr<ItemPageLogic> Make(ItemPageKind page, const ItemPageContext& context) const override;
};

}  // namespace Brisol
