// The dialogs of the item pages and of the item commands in the dialog tour.
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "controls/qt/TableEditOne.h"
#include "core/StandardRgbSystem.h"
#include "dialogs/item/AdaptationDlgLogic.h"
#include "dialogs/item/BlackColorEffectDlgLogic.h"
#include "dialogs/item/ChromaticityCalcDlgLogic.h"
#include "dialogs/item/GenericItemSelectDlgLogic.h"
#include "dialogs/item/ItemListCtrlLogic.h"
#include "dialogs/item/ItemSelectDlgLogic.h"
#include "dialogs/item/MacAdamGenLogic.h"
#include "dialogs/item/MacAdamListEditLogic.h"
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
#include "dialogs/item/qt/ChromaticityCalcDlg.h"
#include "dialogs/item/qt/GenericItemSelectDlg.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "dialogs/item/qt/ItemSelectDlg.h"
#include "dialogs/item/qt/MacAdamGen.h"
#include "dialogs/item/qt/MacAdamListEdit.h"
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
#include "dialogs/qt/QtNestedDialogs.h"
#include "items/MacAdamEllipse.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "tools/DialogTourGuide.h"

namespace Brisol {
namespace {

std::vector<RgbwPreset> StandardRgbSystems()
{
    std::vector<RgbwPreset> presets(kStandardRgbSystemCount);
    for (int i = 0; i < kStandardRgbSystemCount; ++i) {
        GetStandardRgbSystem(i, presets[static_cast<std::size_t>(i)]);
    }
    return presets;
}

// An RGBW item with the primaries and white of `preset`.
void SetRgbwItem(RGBW_PlotData& item, const RgbwPreset& preset)
{
    item.scaleType = preset.scaleType;
    item.name = preset.name;
    const ColorTriple points[] = {preset.r, preset.g, preset.b, preset.w};
    for (std::size_t i = 0; i < 4; ++i) {
        item.pairs[i] = {points[i].first, points[i].second};
    }
}

// A diagram of two RGBW items and a Multipoint item for the dialogs that choose items.
void FillChoiceDiagram(ChromaticityFigure& diagram)
{
    for (const char* name : {"sRGB", "DCI-P3"}) {
        auto item = std::make_unique<RGBW_PlotData>();
        item->name = name;
        diagram.AppendItem(std::move(item), true);
    }
    auto patches = std::make_unique<Multipoint_PlotData>();
    patches->name = "Measured patches";
    diagram.AppendItem(std::move(patches), true);
}

// The settings dialogs of the Multipoint page's input systems for the measured patches (item 5):
// the reference XYZ in mode 2 at D65, the RGB data dialog, and the spectral form with two other
// spectra to combine with.
bool TourPointSystemDialogs(TourGuide& guide)
{
    QtNestedDialogs nested;
    Multi_StdXYZ_DlgLogic xyzLogic({{95.047, 100, 108.883}, 2, false});
    Multi_StdXYZ_Dlg xyz(xyzLogic, guide.MainWindow());
    bool shown = guide.Show(xyz, QStringLiteral("reference-xyz"));
    ChromaticityFigure diagram;
    for (const int id : {6, 7}) {
        auto spectrum = std::make_unique<Multipoint_PlotData>();
        spectrum->staticId = id;
        spectrum->name = id == 6 ? "Illuminant" : "Filter";
        spectrum->scaleType = kScaleSpectrum;
        diagram.AppendItem(std::move(spectrum), false);
    }
    PointSystemRequest request;
    request.diagram = &diagram;
    request.ownId = 5;
    RGB_DataSetDlgLogic rgbLogic(request, nested);
    RGB_DataSetDlg rgb(rgbLogic, guide.MainWindow());
    shown = guide.Show(rgb, QStringLiteral("rgb-data")) && shown;
    request.title = "Spectral Intensity";
    request.base.spectrumItem = 6;
    SpactrumPropDlgLogic spectrumLogic(request, nested);
    SpactrumPropDlg spectrum(spectrumLogic, guide.MainWindow());
    return guide.Show(spectrum, QStringLiteral("spectral-form")) && shown;
}

// The dialogs of Base Setting and of the MacAdam commands, the paste format dialog of an x,y
// Multipoint table, the white position dialog and the one-row editor of an x,y table row.
bool TourItemCommandDialogs(TourGuide& guide)
{
    ChromaticityCalcDlgLogic luminanceLogic(100.0);
    ChromaticityCalcDlg luminance(luminanceLogic, guide.MainWindow());
    bool shown = guide.Show(luminance, QStringLiteral("default-luminance"));
    MacAdamGenLogic setLogic(7.0, 5.3, false);
    MacAdamGen set(setLogic, guide.MainWindow());
    shown = guide.Show(set, QStringLiteral("macadam-set")) && shown;
    QtNestedDialogs nested;
    MacAdamListEditLogic listLogic(MacAdamGridPoints(4, 4), false, nested);
    MacAdamListEdit list(listLogic, guide.MainWindow());
    shown = guide.Show(list, QStringLiteral("macadam-positions")) && shown;
    MacadamDivGenLogic gridLogic;
    MacadamDivGen grid(gridLogic, guide.MainWindow());
    shown = guide.Show(grid, QStringLiteral("macadam-grid")) && shown;
    MultipointPasteFormRequest layout;
    layout.layout1 = PasteLayout{2, 2, " x y"};
    MultiPointPasteDlgLogic pasteLogic(layout);
    MultiPointPasteDlg paste(pasteLogic, guide.MainWindow());
    shown = guide.Show(paste, QStringLiteral("paste-format")) && shown;
    WhitePosDlgLogic whiteLogic(WhitePointRequest(0.3127, 0.329));
    WhitePosDlg white(whiteLogic, guide.MainWindow());
    shown = guide.Show(white, QStringLiteral("white-position")) && shown;
    TableEditOne row(guide.MainWindow());
    row.logic.SetCount(2);
    row.logic.values = {0.3127, 0.329};
    row.logic.titles = {" x", " y"};
    row.logic.title = "No.2";
    row.Build();
    return guide.Show(row, QStringLiteral("table-row")) && shown;
}

// The dialogs of the RGBW data page and of several items from the clipboard.
bool TourPasteDialogs(TourGuide& guide)
{
    RGBW_PasteFormLogic pasteLogic({kScaleXy, true});
    RGBW_PasteForm paste(pasteLogic, guide.MainWindow());
    bool shown = guide.Show(paste, QStringLiteral("rgbw-paste-form"));
    RGBW_MultiPasteLogic layoutLogic({false});
    RGBW_MultiPaste layout(layoutLogic, guide.MainWindow());
    shown = guide.Show(layout, QStringLiteral("rgbw-multi-paste")) && shown;
    MultiRGBWgenLogic generationLogic({});
    MultiRGBWgen generation(generationLogic, guide.MainWindow());
    shown = guide.Show(generation, QStringLiteral("rgbw-generate")) && shown;
    Multipoint_MultiPasteLogic multipointLogic({"xy", {}});
    Multipoint_MultiPaste multipoint(multipointLogic, guide.MainWindow());
    shown = guide.Show(multipoint, QStringLiteral("multipoint-multi-paste")) && shown;
    // The rendering colour space of a graph area: the RGBW data page in its reduced sheet.
    QtNestedDialogs nested;
    const std::vector<RgbwPreset> presets = StandardRgbSystems();
    auto space = std::make_shared<RGBW_PlotData>();
    SetRgbwItem(*space, presets[0]);
    RenderingColorSpaceAnswer answer;
    return guide.InsideModal([&] { nested.RenderingColorSpace({space, &presets}, answer); },
                             [&](QWidget& sheet) { return guide.Visit(sheet, QStringLiteral("rendering-color-space")); }) &&
           shown;
}

// The item selection dialog of Import over five standard RGB systems and two user graph areas, the
// second item ticked; and the item list as the main window shows it, its second row current, the
// third plotted but not drawn, the fourth not plotted and the last with a name too long for its
// column.
bool TourItemLists(TourGuide& guide)
{
    const std::vector<RgbwPreset> presets = StandardRgbSystems();
    ChromaticityFigure diagram;
    for (std::size_t i = 0; i < 5; ++i) {
        auto item = std::make_unique<RGBW_PlotData>();
        SetRgbwItem(*item, presets[i]);
        diagram.AppendItem(std::move(item), true);
    }
    diagram.items.back()->name += " as measured on the second display of the studio, after calibration";
    diagram.InsertGraphArea();
    diagram.InsertGraphArea();
    ItemSelectRequest request;
    request.diagram = &diagram;
    request.title = "Import Item Selection";
    ItemSelectDlgLogic selectLogic(request);
    selectLogic.OnItemCheck(1, true);
    ItemSelectDlg select(selectLogic, guide.MainWindow());
    bool shown = guide.Show(select, QStringLiteral("item-select"));

    // As after a render that drew every item.
    diagram.drawnItems = SelectNumberList::FromFlags(std::vector<bool>(diagram.items.size(), true));
    std::vector<ItemListRow> rows = FillItemList(std::as_const(diagram), ItemListFill{});
    rows[2].cells[1][0] = '!';
    rows[3].checked = false;
    ItemListCtrl list;
    list.SetupColumns(1.0, 1);
    list.SetRows(std::move(rows));
    list.setColumnWidth(3, 160);
    list.resize(900, 150);
    list.SelectRow(1);
    return guide.Show(list, QStringLiteral("item-list")) && shown;
}

// The adaptation and black-point dialogs of the Data Transformation page, and the item-selection
// dialog.
bool TourTransformDialogs(TourGuide& guide)
{
    AdaptationRecord whites;
    whites.rgbw = true;
    whites.sourceWhite = {0.3127, 0.329, 0.0};
    whites.targetWhite = {0.3457, 0.3585, 0.0};
    AdaptationDlgLogic adaptationLogic(whites);
    AdaptationDlg adaptation(adaptationLogic, guide.MainWindow());
    bool shown = guide.Show(adaptation, QStringLiteral("adaptation"));
    BlackColorEffectDlgLogic blackLogic({{0.5, 0.5, 0.5}, 1});
    BlackColorEffectDlg black(blackLogic, guide.MainWindow());
    shown = guide.Show(black, QStringLiteral("black-point")) && shown;
    ChromaticityFigure diagram;
    FillChoiceDiagram(diagram);
    GenericItemSelectRequest select;
    select.diagram = &diagram;
    select.chosenId = 2;
    GenericItemSelectDlgLogic selectLogic(select);
    GenericItemSelectDlg selection(selectLogic, guide.MainWindow());
    return guide.Show(selection, QStringLiteral("generic-item-select")) && shown;
}

}  // namespace

bool TourItemDialogs(TourGuide& guide)
{
    bool shown = TourPointSystemDialogs(guide);
    shown = TourItemCommandDialogs(guide) && shown;
    shown = TourPasteDialogs(guide) && shown;
    shown = TourItemLists(guide) && shown;
    return TourTransformDialogs(guide) && shown;
}

}  // namespace Brisol
