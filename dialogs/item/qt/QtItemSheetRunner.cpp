/*
 * Turns an ItemSheet into a modal CResizeSheet. MakePage picks a widget class from the real type
 * of each page's logic. Run adds the made pages in the sheet's order, gives each its title, number
 * and output, then sets the start page, font and optional size and runs the window. A logic that
 * matches none of the known types gets no tab, so the window may hold fewer pages than the sheet
 * has logics. Run answers true only when the window is accepted.
 */
#include "dialogs/item/qt/QtItemSheetRunner.h"

#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/item/CMultipointDataDlgLogic.h"
#include "dialogs/item/ColorDiffDlg2Logic.h"
#include "dialogs/item/ColorTempPlotDlgLogic.h"
#include "dialogs/item/ItemExtensionDlgLogic.h"
#include "dialogs/item/ItemOptionDlgLogic.h"
#include "dialogs/item/ListDataEditDlgLogic.h"
#include "dialogs/item/MultiBundleDlgLogic.h"
#include "dialogs/item/OverlapAreaEditLogic.h"
#include "dialogs/item/PlotStyleEditLogic.h"
#include "dialogs/item/StringLabelDlgLogic.h"
#include "dialogs/item/WaveAndTempNameDlgLogic.h"
#include "dialogs/item/WaveLengthMarkDlgLogic.h"
#include "dialogs/item/qt/CColorPlotDataEdit.h"
#include "dialogs/item/qt/CMultipointDataDlg.h"
#include "dialogs/item/qt/ColorDiffDlg2.h"
#include "dialogs/item/qt/ColorTempPlotDlg.h"
#include "dialogs/item/qt/ItemExtensionDlg.h"
#include "dialogs/item/qt/ItemOptionDlg.h"
#include "dialogs/item/qt/ListDataEditDlg.h"
#include "dialogs/item/qt/MultiBundleDlg.h"
#include "dialogs/item/qt/OverlapAreaEdit.h"
#include "dialogs/item/qt/PlotStyleEdit.h"
#include "dialogs/item/qt/StringLabelDlg.h"
#include "dialogs/item/qt/WaveAndTempNameDlg.h"
#include "dialogs/item/qt/WaveLengthMarkDlg.h"

namespace Brisol {

namespace {

// The widget of a page's logic; null for a page without one.
CResizePage* MakePage(ItemPageLogic& logic)
{
    // Each test is a dynamic_cast on the logic's real type, and the first match wins. The widget
    // is handed the logic by reference, so the logic has to outlive the page.
    if (auto* rgbw = dynamic_cast<CColorPlotDataEditLogic*>(&logic); rgbw != nullptr) {
        return new CColorPlotDataEdit(*rgbw);
    }
    if (auto* option = dynamic_cast<ItemOptionDlgLogic*>(&logic); option != nullptr) {
        return new ItemOptionDlg(*option);
    }
    if (auto* multipoint = dynamic_cast<CMultipointDataDlgLogic*>(&logic); multipoint != nullptr) {
        return new CMultipointDataDlg(*multipoint);
    }
    if (auto* name = dynamic_cast<WaveAndTempNameDlgLogic*>(&logic); name != nullptr) {
        return new WaveAndTempNameDlg(*name);
    }
    if (auto* marking = dynamic_cast<WaveLengthMarkDlgLogic*>(&logic); marking != nullptr) {
        return new WaveLengthMarkDlg(*marking);
    }
    if (auto* duv = dynamic_cast<ColorTempPlotDlgLogic*>(&logic); duv != nullptr) {
        return new ColorTempPlotDlg(*duv);
    }
    if (auto* list = dynamic_cast<ListDataEditDlgLogic*>(&logic); list != nullptr) {
        return new ListDataEditDlg(*list);
    }
    if (auto* style = dynamic_cast<PlotStyleEditLogic*>(&logic); style != nullptr) {
        return new PlotStyleEdit(*style);
    }
    if (auto* label = dynamic_cast<StringLabelDlgLogic*>(&logic); label != nullptr) {
        return new StringLabelDlg(*label);
    }
    if (auto* pair = dynamic_cast<OverlapAreaEditLogic*>(&logic); pair != nullptr) {
        return new OverlapAreaEdit(*pair);
    }
    if (auto* formulas = dynamic_cast<ColorDiffDlg2Logic*>(&logic); formulas != nullptr) {
        return new ColorDiffDlg2(*formulas);
    }
    if (auto* bundler = dynamic_cast<MultiBundleDlgLogic*>(&logic); bundler != nullptr) {
        return new MultiBundleDlg(*bundler);
    }
    if (auto* transformation = dynamic_cast<ItemExtensionDlgLogic*>(&logic); transformation != nullptr) {
        return new ItemExtensionDlg(*transformation);
    }
    // No match: Run skips this logic and adds no tab for it.
    return nullptr;
}

}  // namespace

bool QtItemSheetRunner::Run(ItemSheet& sheet)
{
    // The window is a local, so it lasts only until Run returns, and the logics are what remain
    // afterwards.
    CResizeSheet window(sheet.caption, parent_);
    window.okDefault = sheet.defaultOk;
    for (const std::unique_ptr<ItemPageLogic>& logic : sheet.pages) {
        CResizePage* page = MakePage(*logic);
        // A skipped logic means tab positions can differ from positions in sheet.pages. That is
        // why the page's number, not its position, is what it reports.
        if (page == nullptr) {
            continue;
        }
        page->SetPageTitle(logic->tabTitle);
        window.AddPage(page);
        // The page reports its number, not its position, when it becomes active.
        page->pageIndex = logic->number;
        page->activePageOut = logic->pageIndex;
    }
    // The start page is set only after every page has been added, so it refers to the pages
    // actually made.
    window.SetStartPage(sheet.startPosition);
    window.SetSheetFont(sheet.fontFace, sheet.fontPoints);
    // A size is applied only when both sides are positive. A zero or negative width or height
    // leaves the window at its own size.
    if (sheet.width > 0 && sheet.height > 0) {
        window.SetSheetSize(sheet.width, sheet.height);
    }
    // exec blocks until the window closes. Cancel or closing the window gives a result other than
    // Accepted, so Run answers false.
    return window.exec() == QDialog::Accepted;
}

}  // namespace Brisol
