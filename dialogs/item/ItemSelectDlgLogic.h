#pragma once
// What the item selection dialog decides: every item of the diagram and every user graph area as a
// row with a clear check, one flag per item and per graph area set by the checks and the Select All
// and Select Non buttons, and the auto-import check of the import.
#include <string>
#include <vector>

#include "dialogs/item/ItemSelectRecords.h"
#include "model/GraphAreaTable.h"
#include "model/ItemListTable.h"

namespace Brisol {

class ItemSelectDlgLogic {
public:
    static constexpr int kItemList = 1022;
    static constexpr int kAreaList = 1023;
    static constexpr int kAllItems = 1215;
    static constexpr int kNoItems = 1216;
    static constexpr int kAllAreas = 1218;
    static constexpr int kNoAreas = 1219;
    static constexpr int kAutoOverlap = 1075;

    explicit ItemSelectDlgLogic(const ItemSelectRequest& request);

    const std::string& Caption() const { return caption_; }
    static std::string ControlText(int id);
    // The auto-import check is shown (and on) for an import only.
    bool AutoOverlapShown() const { return autoOverlapShown_; }

    // The rows as listed: every item (bundle members too) and the user graph areas, all clear.
    const std::vector<ItemListRow>& ItemRows() const { return itemRows_; }
    const std::vector<GraphAreaRow>& AreaRows() const { return areaRows_; }

    void OnAllItems();
    void OnNoItems();
    // Ticks the user areas only: the default areas at the end have no row.
    void OnAllAreas();
    void OnNoAreas();
    void OnAutoOverlap(bool on) { answer_.autoImportOverlapSources = on; }
    // The check of the row at `row` changed by the user: it sets that row's item or area flag.
    void OnItemCheck(int row, bool checked);
    void OnAreaCheck(int row, bool checked);

    const ItemSelectAnswer& Answer() const { return answer_; }

private:
    std::string caption_;
    bool autoOverlapShown_;
    std::vector<ItemListRow> itemRows_;
    std::vector<GraphAreaRow> areaRows_;
    ItemSelectAnswer answer_;
};

}  // namespace Brisol
