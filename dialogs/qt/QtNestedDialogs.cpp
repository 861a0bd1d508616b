#include "dialogs/qt/QtNestedDialogs.h"

#include <QApplication>

#include "controls/DpiScaling.h"
#include "controls/qt/CResizeSheet.h"
#include "core/StringTable.h"
#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/item/MacadamDivGenLogic.h"
#include "dialogs/item/MultiPointPasteDlgLogic.h"
#include "dialogs/item/MultiRGBWgenLogic.h"
#include "dialogs/item/RGBW_MultiPasteLogic.h"
#include "dialogs/item/RGBW_PasteFormLogic.h"
#include "dialogs/item/qt/CColorPlotDataEdit.h"
#include "dialogs/item/qt/MacadamDivGen.h"
#include "dialogs/item/qt/MultiPointPasteDlg.h"
#include "dialogs/item/qt/MultiRGBWgen.h"
#include "dialogs/item/qt/RGBW_MultiPaste.h"
#include "dialogs/item/qt/RGBW_PasteForm.h"

namespace Brisol {

namespace {

constexpr unsigned kRenderingColorSpaceCaption = 443;
constexpr unsigned kRgbwPageTitle = 218;
// The rendering colour space's sheet is smaller than an item's.
constexpr int kReducedWidth = 680;
constexpr int kReducedHeight = 615;

QWidget* Opener()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : QApplication::activeWindow();
}

}  // namespace

bool QtNestedDialogs::Exists(NestedDialog dialog) const
{
    // One case per dialog: each turns on once its window is built.
    switch (dialog) {
    case NestedDialog::RgbwPasteForm:
    case NestedDialog::RenderingColorSpace:
    case NestedDialog::RgbwMultiPaste:
    case NestedDialog::MultiRgbwGen:
    case NestedDialog::MacadamDivGen:
    case NestedDialog::MultipointPasteForm:
        return true;
    case NestedDialog::ItemLabSet:
    case NestedDialog::GenericItemSelect:
    case NestedDialog::DominantWlWhite:
    case NestedDialog::MultipointMultiPaste:
    case NestedDialog::SolidColor:
        return false;
    }
    return false;
}

bool QtNestedDialogs::RgbwPasteForm(const RgbwPasteFormRequest& request, RgbwPasteFormAnswer& answer)
{
    RGBW_PasteFormLogic logic(request);
    Brisol::RGBW_PasteForm dialog(logic, Opener());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    answer = logic.Answer();
    return true;
}

bool QtNestedDialogs::RenderingColorSpace(const RenderingColorSpaceRequest& request,
                                          RenderingColorSpaceAnswer& answer)
{
    if (!request.item || request.presets == nullptr) {
        return false;
    }
    CColorPlotDataEditLogic logic(*request.item, nullptr, true, *request.presets, *this, true);
    logic.sheetCaption = LoadResString(kRenderingColorSpaceCaption);
    CResizeSheet sheet(logic.sheetCaption, Opener());
    auto* page = new CColorPlotDataEdit(logic);
    page->SetPageTitle(LoadResString(kRgbwPageTitle));
    sheet.AddPage(page);
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    sheet.SetSheetSize(scale.ScaleX(kReducedWidth), scale.ScaleY(kReducedHeight));
    if (sheet.exec() != QDialog::Accepted) {
        return false;
    }
    answer.item = std::make_shared<RGBW_PlotData>();
    answer.item->CopyFrom(logic.Item());
    return true;
}

bool QtNestedDialogs::RgbwMultiPaste(const RgbwMultiPasteRequest& request, RgbwMultiPasteAnswer& answer)
{
    RGBW_MultiPasteLogic logic(request);
    Brisol::RGBW_MultiPaste dialog(logic, Opener());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    answer = logic.Answer();
    return true;
}

bool QtNestedDialogs::MultiRgbwGen(const MultiRgbwGenRecord& request, MultiRgbwGenRecord& answer)
{
    MultiRGBWgenLogic logic(request);
    MultiRGBWgen dialog(logic, Opener());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    answer = logic.Answer();
    return true;
}

bool QtNestedDialogs::MacadamDivGen(MacadamDivGenAnswer& answer)
{
    MacadamDivGenLogic logic;
    Brisol::MacadamDivGen dialog(logic, Opener());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    answer = logic.Answer();
    return true;
}

bool QtNestedDialogs::MultipointPasteForm(const MultipointPasteFormRequest& request, MultipointPasteFormAnswer& answer)
{
    MultiPointPasteDlgLogic logic(request);
    MultiPointPasteDlg dialog(logic, Opener());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    answer = logic.Answer();
    return true;
}

}  // namespace Brisol
