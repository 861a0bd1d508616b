// The faces of the dialogs whose controls depend on how they are opened, beyond the face each shows
// in the rest of the tour: the white position dialog as the Multipoint page's delimiter, with two and
// with three numbers; the RGBW paste form of a system of three numbers and of one without a white;
// the several-items layout of three coordinates; the paste format of a table with two arrangements;
// the several-Multipoint-items dialog of an item without an example; the adaptation of a Multipoint
// item by tristimulus whites; the visible-colour fill of an RGBW item; the L*a*b* base of an item,
// without the transform controls; and the one-row editor of a three-number row.
#include <QWidget>
#include <memory>
#include <utility>

#include "controls/qt/TableEditOne.h"
#include "core/ScaleType.h"
#include "dialogs/item/AdaptationDlgLogic.h"
#include "dialogs/item/MultiPointPasteDlgLogic.h"
#include "dialogs/item/Multipoint_MultiPasteLogic.h"
#include "dialogs/item/RGBW_MultiPasteLogic.h"
#include "dialogs/item/RGBW_PasteFormLogic.h"
#include "dialogs/item/WhitePosDlgLogic.h"
#include "dialogs/item/qt/AdaptationDlg.h"
#include "dialogs/item/qt/MultiPointPasteDlg.h"
#include "dialogs/item/qt/Multipoint_MultiPaste.h"
#include "dialogs/item/qt/RGBW_MultiPaste.h"
#include "dialogs/item/qt/RGBW_PasteForm.h"
#include "dialogs/item/qt/WhitePosDlg.h"
#include "dialogs/option/LAB_BasePropLogic.h"
#include "dialogs/option/VisibleAreaPropDlgLogic.h"
#include "dialogs/option/qt/LAB_BaseProp.h"
#include "dialogs/option/qt/VisibleAreaPropDlg.h"
#include "dialogs/qt/QtNestedDialogs.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "tools/DialogTourGuide.h"

namespace Brisol {
namespace {

// The white position dialog as the Multipoint page opens it for its delimiter.
bool TourDelimiterFaces(TourGuide& guide)
{
    WhitePositionRequest pair;
    pair.caption = "Delimiter";
    pair.captions = {" x", " y", ""};
    WhitePosDlgLogic pairLogic(pair);
    WhitePosDlg pairDialog(pairLogic, guide.MainWindow());
    bool shown = guide.Show(pairDialog, QStringLiteral("white-position-delimiter"));
    WhitePositionRequest triple;
    triple.caption = "Delimiter";
    triple.count = 3;
    triple.captions = {" X", " Y", " Z"};
    triple.values = {95.047, 100.0, 108.883};
    WhitePosDlgLogic tripleLogic(triple);
    WhitePosDlg tripleDialog(tripleLogic, guide.MainWindow());
    return guide.Show(tripleDialog, QStringLiteral("white-position-delimiter-xyz")) && shown;
}

bool TourPasteFaces(TourGuide& guide)
{
    RGBW_PasteFormLogic lxyLogic({kScaleLxy, true});
    RGBW_PasteForm lxy(lxyLogic, guide.MainWindow());
    bool shown = guide.Show(lxy, QStringLiteral("rgbw-paste-form-lxy"));
    RGBW_PasteFormLogic sumLogic({kScaleXyz, false});
    RGBW_PasteForm sum(sumLogic, guide.MainWindow());
    shown = guide.Show(sum, QStringLiteral("rgbw-paste-form-xyz-no-white")) && shown;
    RGBW_MultiPasteLogic threeLogic({true});
    RGBW_MultiPaste three(threeLogic, guide.MainWindow());
    shown = guide.Show(three, QStringLiteral("rgbw-multi-paste-xyz")) && shown;
    MultipointPasteFormRequest layouts;
    layouts.layout1 = PasteLayout{2, 2, " x y"};
    layouts.layout2 = PasteLayout{3, 1, "xyL"};
    layouts.mode = 2;
    MultiPointPasteDlgLogic layoutsLogic(layouts);
    MultiPointPasteDlg layoutsDialog(layoutsLogic, guide.MainWindow());
    shown = guide.Show(layoutsDialog, QStringLiteral("paste-format-two-layouts")) && shown;
    Multipoint_MultiPasteLogic bareLogic({"", {}});
    Multipoint_MultiPaste bare(bareLogic, guide.MainWindow());
    shown = guide.Show(bare, QStringLiteral("multipoint-multi-paste-no-example")) && shown;
    TableEditOne row(guide.MainWindow());
    row.logic.SetCount(3);
    row.logic.values = {95.047, 100.0, 108.883};
    row.logic.titles = {" X", " Y", " Z"};
    row.logic.title = "No.2";
    row.Build();
    return guide.Show(row, QStringLiteral("table-row-xyz")) && shown;
}

bool TourItemOptionFaces(TourGuide& guide)
{
    AdaptationRecord whites;
    whites.rgbw = false;
    whites.whiteForm = WhiteForm::Tristimulus;
    whites.sourceWhite = {95.047, 100.0, 108.883};
    whites.targetWhite = {96.422, 100.0, 82.521};
    AdaptationDlgLogic adaptationLogic(whites);
    AdaptationDlg adaptation(adaptationLogic, guide.MainWindow());
    bool shown = guide.Show(adaptation, QStringLiteral("adaptation-multipoint-xyz"));
    QtNestedDialogs nested;
    ChromaticFillRequest fill;
    fill.gamutItem = true;
    VisibleAreaPropDlgLogic fillLogic(fill, nested);
    VisibleAreaPropDlg fillDialog(fillLogic, guide.MainWindow());
    shown = guide.Show(fillDialog, QStringLiteral("fill-chromatic-rgbw")) && shown;
    ChromaticityFigure diagram;
    auto item = std::make_unique<RGBW_PlotData>();
    item->staticId = 1;
    item->name = "sRGB";
    diagram.AppendItem(std::move(item), false);
    LabBasePropRequest lab;
    lab.base.whiteX = 95.047;
    lab.base.whiteY = 100.0;
    lab.base.whiteZ = 108.883;
    lab.diagram = &diagram;
    lab.transformControls = false;
    lab.ownId = 1;
    LAB_BasePropLogic labLogic(lab, nested);
    LAB_BaseProp labDialog(labLogic, guide.MainWindow());
    return guide.Show(labDialog, QStringLiteral("lab-base-item")) && shown;
}

}  // namespace

bool TourDialogFaces(TourGuide& guide)
{
    bool shown = TourDelimiterFaces(guide);
    shown = TourPasteFaces(guide) && shown;
    return TourItemOptionFaces(guide) && shown;
}

}  // namespace Brisol
