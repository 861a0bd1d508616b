#pragma once
// The main window on the example, offscreen, with the item commands connected, for tests that open
// the Multipoint item sheet on the example's measured patches.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <memory>
#include <optional>
#include <string>

#include "app/dialogports/StyleDialogPort.h"
#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/document/VelkoraDoc.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtItemDialogs.h"
#include "app/window/qt/StyleCommandRoutes.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/CMultipointDataDlg.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "items/Multipoint_PlotData.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {

inline const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";

class MultipointSheetFixture : public ::testing::Test {
protected:
    MultipointSheetFixture()
    {
        SetUiLanguageOverride(UiLanguage::English);
        view_ = new CVelkoraView(doc_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        frame_.resize(1280, 900);
        frame_.show();
        EXPECT_TRUE(doc_.LoadDataFile(kExample));
        WaitForRender();
        dialogs_ = std::make_unique<QtItemDialogs>(doc_, *view_, &frame_);
        routes_ = ConnectItemCommands(frame_, *view_, doc_, *dialogs_, catalog_);
        styles_ = ConnectStyleCommands(frame_, *view_, doc_, *routes_, styleDialogs_, *dialogs_, catalog_);
    }
    ~MultipointSheetFixture() override
    {
        styles_.reset();
        routes_.reset();
        SetUiLanguageOverride(std::nullopt);
    }

    void WaitForRender()
    {
        QSignalSpy finished(view_, &CVelkoraView::renderFinished);
        if (view_->IsRendering()) {
            ASSERT_TRUE(finished.wait(20000));
        }
    }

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

    void EditPatches()
    {
        const std::vector<ItemListRow>& rows = view_->ItemList()->Model().Rows();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].itemIndex == Position()) {
                view_->ItemList()->SelectRow(static_cast<int>(row));
            }
        }
        routes_->Commands().OnEditItem(false);
        WaitForRender();
    }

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

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
    CVelkoraView* view_ = nullptr;
    std::unique_ptr<QtItemDialogs> dialogs_;
    QtDialogCatalog catalog_;
    std::unique_ptr<ItemListRoutes> routes_;
    AbsentStyleDialogs styleDialogs_;
    std::unique_ptr<StyleCommandRoutes> styles_;
};

}  // namespace Brisol
