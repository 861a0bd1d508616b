#pragma once
// The main window on the example (see ItemWindowFixture), for tests that open
// the Multipoint item sheet on the example's measured patches.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <string>

#include "core/StringTable.h"
#include "dialogs/item/qt/CMultipointDataDlg.h"
#include "items/Multipoint_PlotData.h"
#include "tests/app_qt/ItemWindowFixture.h"

namespace Brisol {

inline const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";

class MultipointSheetFixture : public ItemWindowFixture {
protected:
    MultipointSheetFixture() : ItemWindowFixture(kExample) {}

    // The list position of the measured patches.
    int Position()
    {
        const auto& items = doc_.Diagram().items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->GetKind() == ItemKind::Multipoint) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << "no Multipoint item";
        return 0;
    }

    Multipoint_PlotData& Patches() { return dynamic_cast<Multipoint_PlotData&>(*doc_.Diagram().items[static_cast<std::size_t>(Position())]); }

    void EditPatches() { EditItemAt(Position()); }

    static CMultipointDataDlg& Page(QWidget& sheet)
    {
        auto* page = sheet.findChild<CMultipointDataDlg*>();
        EXPECT_NE(page, nullptr);
        return *page;
    }

    // Selects data rows `first` to `last` of the page's table.
    static void SelectRows(CMultipointDataDlg& page, int first, int last)
    {
        ColFixListCtrl& list = page.List();
        list.clearSelection();
        const auto mode = list.selectionMode();
        list.setSelectionMode(QAbstractItemView::MultiSelection);
        for (int row = first; row <= last; ++row) {
            list.selectRow(row * page.Table().Editor().LinesPerRow());
        }
        list.setSelectionMode(mode);
    }
};

}  // namespace Brisol
