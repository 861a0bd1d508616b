/*
 * Builds the real main window and view on a data file given by the subclass, waits for the load's
 * render, and then connects the item dialogs, item commands and style commands, in that order,
 * since each takes the ones made before it. Subclasses open item sheets through EditItemAt and
 * wait for redraws with WaitForRender. The destructor drops the style routes before the item
 * routes they were built from, then clears the language override.
 */
#pragma once
// The main window on a data file, offscreen, with the item and style commands connected: the
// common ground of the tests that open item sheets from the real window.
#include <gtest/gtest.h>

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
#include "dialogs/item/qt/ItemListCtrl.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {

class ItemWindowFixture : public ::testing::Test {
protected:
    // The file is loaded and drawn before the dialogs and routes exist, so the routes start on the
    // loaded document.
    explicit ItemWindowFixture(const std::string& file)
    {
        SetUiLanguageOverride(UiLanguage::English);
        view_ = new CVelkoraView(doc_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        frame_.resize(1280, 900);
        frame_.show();
        EXPECT_TRUE(doc_.LoadDataFile(file));
        WaitForRender();
        dialogs_ = std::make_unique<QtItemDialogs>(doc_, *view_, &frame_);
        routes_ = ConnectItemCommands(frame_, *view_, doc_, *dialogs_, catalog_);
        styles_ = ConnectStyleCommands(frame_, *view_, doc_, *routes_, styleDialogs_, *dialogs_, catalog_);
    }
    ~ItemWindowFixture() override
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

    // Selects the main list's row of the item at list position `position` and runs Edit Item.
    void EditItemAt(int position)
    {
        // Each row whose itemIndex matches is selected in turn, so the last match wins. A position
        // with no row selects nothing and leaves the earlier selection in place for Edit Item.
        const std::vector<ItemListRow>& rows = view_->ItemList()->Model().Rows();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].itemIndex == position) {
                view_->ItemList()->SelectRow(static_cast<int>(row));
            }
        }
        routes_->Commands().OnEditItem(false);
        WaitForRender();
    }

    // Declaration order is initialisation order: folder_ and store_ must come before doc_, and
    // doc_ before frame_.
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
