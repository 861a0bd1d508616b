/*
 * Opens each nested dialog modally over whatever window is active, and on OK copies the logic's
 * answer into the caller's answer. Nearly every entry builds a logic from the request, some also
 * handing it this object, and passes it to RunOver with the matching dialog class. The rendering
 * colour space instead runs a one-page resizable sheet. A false return means the dialog was
 * cancelled or, for the colour space, the request lacked an item or presets; the answer is then
 * left untouched.
 */
#include "dialogs/qt/QtNestedDialogs.h"

#include <QApplication>

#include "controls/DpiScaling.h"
#include "controls/qt/CResizeSheet.h"
#include "core/StringTable.h"
#include "dialogs/item/AdaptationDlgLogic.h"
#include "dialogs/item/BlackColorEffectDlgLogic.h"
#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/item/GenericItemSelectDlgLogic.h"
#include "dialogs/item/MacadamDivGenLogic.h"
#include "dialogs/item/MultiPointPasteDlgLogic.h"
#include "dialogs/item/MultiRGBWgenLogic.h"
#include "dialogs/item/Multi_StdXYZ_DlgLogic.h"
#include "dialogs/item/Multipoint_MultiPasteLogic.h"
#include "dialogs/item/RGBW_MultiPasteLogic.h"
#include "dialogs/item/RGBW_PasteFormLogic.h"
#include "dialogs/item/RGB_DataSetDlgLogic.h"
#include "dialogs/item/SpactrumPropDlgLogic.h"
#include "dialogs/item/WhitePosDlgLogic.h"
#include "dialogs/item/qt/AdaptationDlg.h"
#include "dialogs/item/qt/BlackColorEffectDlg.h"
#include "dialogs/item/qt/CColorPlotDataEdit.h"
#include "dialogs/item/qt/GenericItemSelectDlg.h"
#include "dialogs/item/qt/MacadamDivGen.h"
#include "dialogs/item/qt/MultiPointPasteDlg.h"
#include "dialogs/item/qt/MultiRGBWgen.h"
#include "dialogs/item/qt/Multi_StdXYZ_Dlg.h"
#include "dialogs/item/qt/Multipoint_MultiPaste.h"
#include "dialogs/item/qt/RGBW_MultiPaste.h"
#include "dialogs/item/qt/RGBW_PasteForm.h"
#include "dialogs/item/qt/RGB_DataSetDlg.h"
#include "dialogs/item/qt/SpactrumPropDlg.h"
#include "dialogs/item/qt/WhitePosDlg.h"
#include "dialogs/option/DominantWL_WhiteLogic.h"
#include "dialogs/option/GLineStyleEditLogic.h"
#include "dialogs/option/HSV_BasePropLogic.h"
#include "dialogs/option/ItemLabSetLogic.h"
#include "dialogs/option/LAB_BasePropLogic.h"
#include "dialogs/option/LabLightFactorDlgLogic.h"
#include "dialogs/option/RGBpaintConditionLogic.h"
#include "dialogs/option/SolidColorDlgLogic.h"
#include "dialogs/option/StyleFontDlgLogic.h"
#include "dialogs/option/TriangleShadeLogic.h"
#include "dialogs/option/VisibleAreaPropDlgLogic.h"
#include "dialogs/option/qt/DominantWL_White.h"
#include "dialogs/option/qt/GLineStyleEdit.h"
#include "dialogs/option/qt/HSV_BaseProp.h"
#include "dialogs/option/qt/ItemLabSet.h"
#include "dialogs/option/qt/LAB_BaseProp.h"
#include "dialogs/option/qt/LabLightFactorDlg.h"
#include "dialogs/option/qt/RGBpaintCondition.h"
#include "dialogs/option/qt/SolidColorDlg.h"
#include "dialogs/option/qt/StyleFontDlg.h"
#include "dialogs/option/qt/TriangleShade.h"
#include "dialogs/option/qt/VisibleAreaPropDlg.h"

namespace Brisol {

namespace {

// String table ids for the sheet's caption and its page title.
constexpr unsigned kRenderingColorSpaceCaption = 443;
constexpr unsigned kRgbwPageTitle = 218;
// The rendering colour space's sheet is smaller than an item's.
constexpr int kReducedWidth = 680;
constexpr int kReducedHeight = 615;

// Parents a new dialog to the open modal dialog if there is one, so a dialog opened from inside
// another stays over it. Otherwise it falls back to the active window, which may be null.
QWidget* Opener()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : QApplication::activeWindow();
}

// Runs the dialog `Dialog` over `logic`; on OK the logic's answer goes into `answer`.
template <typename Dialog, typename Logic, typename Answer>
bool RunOver(Logic& logic, Answer& answer)
{
    // The dialog is built on the stack over the caller's logic, which lives until after exec
    // returns.
    Dialog dialog(logic, Opener());
    // Anything but Accepted, including closing the window, counts as a cancel and leaves answer as
    // it was.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Read only after an accepted exec, so whatever the dialog's OK handler passed to the logic is
    // part of the copied answer.
    answer = logic.Answer();
    return true;
}

}  // namespace

// Each listed dialog answers true; the final return covers only a value outside the enumeration.
bool QtNestedDialogs::Exists(NestedDialog dialog) const
{
    // One case per dialog, so a dialog added to the interface is answered here on purpose.
    switch (dialog) {
    case NestedDialog::RgbwPasteForm:
    case NestedDialog::RenderingColorSpace:
    case NestedDialog::RgbwMultiPaste:
    case NestedDialog::MultiRgbwGen:
    case NestedDialog::MacadamDivGen:
    case NestedDialog::MultipointPasteForm:
    case NestedDialog::DominantWlWhite:
    case NestedDialog::SolidColor:
    case NestedDialog::ChromaticFill:
    case NestedDialog::TriangleShade:
    case NestedDialog::IntraSpace:
    case NestedDialog::LineStyle:
    case NestedDialog::StyleFont:
    case NestedDialog::WhitePosition:
    case NestedDialog::MultipointMultiPaste:
    case NestedDialog::ItemLabSet:
    case NestedDialog::LabBaseProp:
    case NestedDialog::HsvBaseProp:
    case NestedDialog::LabLightFactor:
    case NestedDialog::GenericItemSelect:
    case NestedDialog::Adaptation:
    case NestedDialog::BlackPoint:
    case NestedDialog::MultiStdXyz:
    case NestedDialog::RgbDataSet:
    case NestedDialog::SpectrumProp:
        return true;
    }
    return false;
}

bool QtNestedDialogs::RgbwPasteForm(const RgbwPasteFormRequest& request, RgbwPasteFormAnswer& answer)
{
    // Every entry below follows this shape, except RenderingColorSpace: a logic built from the
    // request, then RunOver with the matching dialog class.
    RGBW_PasteFormLogic logic(request);
    return RunOver<Brisol::RGBW_PasteForm>(logic, answer);
}

bool QtNestedDialogs::RenderingColorSpace(const RenderingColorSpaceRequest& request,
                                          RenderingColorSpaceAnswer& answer)
{
    // Both pointers are dereferenced below, so a request missing either is refused before any
    // window opens.
    if (!request.item || request.presets == nullptr) {
        return false;
    }
    CColorPlotDataEditLogic logic(*request.item, nullptr, true, *request.presets, *this, true);
    // The caption is kept in the logic and also given to the sheet.
    logic.sheetCaption = LoadResString(kRenderingColorSpaceCaption);
    CResizeSheet sheet(logic.sheetCaption, Opener());
    auto* page = new CColorPlotDataEdit(logic);
    page->SetPageTitle(LoadResString(kRgbwPageTitle));
    sheet.AddPage(page);
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    // The sheet is sized 680 by 615 before scaling, so at a scale of 1.5 it comes to roughly 1020
    // by 922.
    sheet.SetSheetSize(scale.ScaleX(kReducedWidth), scale.ScaleY(kReducedHeight));
    if (sheet.exec() != QDialog::Accepted) {
        return false;
    }
    // The answer gets a newly made item filled by CopyFrom from the logic's item, not the
    // request's item pointer.
    answer.item = std::make_shared<RGBW_PlotData>();
    answer.item->CopyFrom(logic.Item());
    return true;
}

bool QtNestedDialogs::RgbwMultiPaste(const RgbwMultiPasteRequest& request, RgbwMultiPasteAnswer& answer)
{
    RGBW_MultiPasteLogic logic(request);
    return RunOver<Brisol::RGBW_MultiPaste>(logic, answer);
}

// Request and answer share one record type here, and the whole answer is replaced by the logic's
// Answer().
bool QtNestedDialogs::MultiRgbwGen(const MultiRgbwGenRecord& request, MultiRgbwGenRecord& answer)
{
    MultiRGBWgenLogic logic(request);
    return RunOver<Brisol::MultiRGBWgen>(logic, answer);
}

bool QtNestedDialogs::MultipointMultiPaste(const MultipointMultiPasteRequest& request,
                                           MultipointMultiPasteChoice& answer)
{
    Multipoint_MultiPasteLogic logic(request);
    return RunOver<Multipoint_MultiPaste>(logic, answer);
}

bool QtNestedDialogs::DominantWlWhite(const DominantWlWhiteRequest& request, DominantWlWhiteAnswer& answer)
{
    // This logic also takes this object, as do the chromatic fill, item Lab set, Lab base, RGB
    // data set and spectrum logics.
    DominantWL_WhiteLogic logic(request, *this);
    return RunOver<DominantWL_White>(logic, answer);
}

bool QtNestedDialogs::SolidColor(const SolidColorRequest& request, SolidColorAnswer& answer)
{
    SolidColorDlgLogic logic(request);
    return RunOver<SolidColorDlg>(logic, answer);
}

bool QtNestedDialogs::ChromaticFill(const ChromaticFillRequest& request, ChromaticFillRecord& answer)
{
    VisibleAreaPropDlgLogic logic(request, *this);
    return RunOver<VisibleAreaPropDlg>(logic, answer);
}

bool QtNestedDialogs::TriangleShade(const TriangleShadeRecord& request, TriangleShadeRecord& answer)
{
    TriangleShadeLogic logic(request);
    // Qualified because, inside the member function of the same name, the bare name would find the
    // member and not the class. The same holds for MacadamDivGen and ItemLabSet.
    return RunOver<Brisol::TriangleShade>(logic, answer);
}

bool QtNestedDialogs::IntraSpace(const IntraSpaceRecord& request, IntraSpaceRecord& answer)
{
    RGBpaintConditionLogic logic(request);
    // The dialog passes its check boxes to the logic in its own accept, before exec returns, so
    // the answer copied here includes them.
    return RunOver<RGBpaintCondition>(logic, answer);
}

bool QtNestedDialogs::LineStyle(const LineStyleRequest& request, gLineProp& answer)
{
    GLineStyleEditLogic logic(request);
    return RunOver<GLineStyleEdit>(logic, answer);
}

bool QtNestedDialogs::StyleFont(const StyleFontRecord& request, StyleFontRecord& answer)
{
    StyleFontDlgLogic logic(request);
    return RunOver<StyleFontDlg>(logic, answer);
}

bool QtNestedDialogs::MacadamDivGen(MacadamDivGenAnswer& answer)
{
    // No request: the logic is default-constructed and the dialog starts from it.
    MacadamDivGenLogic logic;
    return RunOver<Brisol::MacadamDivGen>(logic, answer);
}

bool QtNestedDialogs::MultipointPasteForm(const MultipointPasteFormRequest& request, MultipointPasteFormAnswer& answer)
{
    MultiPointPasteDlgLogic logic(request);
    return RunOver<MultiPointPasteDlg>(logic, answer);
}

bool QtNestedDialogs::WhitePosition(const WhitePositionRequest& request, WhitePositionAnswer& answer)
{
    WhitePosDlgLogic logic(request);
    return RunOver<WhitePosDlg>(logic, answer);
}

bool QtNestedDialogs::ItemLabSet(const ItemLabSetRequest& request, ItemLabSetAnswer& answer)
{
    ItemLabSetLogic logic(request, *this);
    return RunOver<Brisol::ItemLabSet>(logic, answer);
}

bool QtNestedDialogs::LabBaseProp(const LabBasePropRequest& request, RelativeSystemBase& answer)
{
    // LabBaseProp and HsvBaseProp both answer with a RelativeSystemBase, but only the Lab logic
    // also takes this object.
    LAB_BasePropLogic logic(request, *this);
    return RunOver<LAB_BaseProp>(logic, answer);
}

bool QtNestedDialogs::HsvBaseProp(const HsvBasePropRequest& request, RelativeSystemBase& answer)
{
    HSV_BasePropLogic logic(request);
    return RunOver<HSV_BaseProp>(logic, answer);
}

bool QtNestedDialogs::LabLightFactor(const LabLightFactorRequest& request, LabLightFactorRecord& answer)
{
    LabLightFactorDlgLogic logic(request);
    return RunOver<LabLightFactorDlg>(logic, answer);
}

bool QtNestedDialogs::MultiStdXyz(const MultiStdXyzRecord& request, MultiStdXyzRecord& answer)
{
    Multi_StdXYZ_DlgLogic logic(request);
    return RunOver<Multi_StdXYZ_Dlg>(logic, answer);
}

bool QtNestedDialogs::RgbDataSet(const PointSystemRequest& request, PointSystemAnswer& answer)
{
    // RgbDataSet and SpectrumProp share request and answer types and differ only in logic and
    // dialog class.
    RGB_DataSetDlgLogic logic(request, *this);
    return RunOver<RGB_DataSetDlg>(logic, answer);
}

bool QtNestedDialogs::SpectrumProp(const PointSystemRequest& request, PointSystemAnswer& answer)
{
    SpactrumPropDlgLogic logic(request, *this);
    return RunOver<SpactrumPropDlg>(logic, answer);
}

bool QtNestedDialogs::GenericItemSelect(const GenericItemSelectRequest& request, GenericItemSelectAnswer& answer)
{
    GenericItemSelectDlgLogic logic(request);
    return RunOver<GenericItemSelectDlg>(logic, answer);
}

bool QtNestedDialogs::Adaptation(const AdaptationRecord& request, AdaptationRecord& answer)
{
    // Request and answer are the same record type, as for BlackPoint below.
    AdaptationDlgLogic logic(request);
    return RunOver<AdaptationDlg>(logic, answer);
}

bool QtNestedDialogs::BlackPoint(const BlackPointRecord& request, BlackPointRecord& answer)
{
    BlackColorEffectDlgLogic logic(request);
    return RunOver<BlackColorEffectDlg>(logic, answer);
}

}  // namespace Brisol
