// The option, style, graph-area, base and ICC import dialogs in the dialog tour.
#include <QTabWidget>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogports/ChartDialogPort.h"
#include "controls/qt/CResizeSheet.h"
#include "core/StandardRgbSystem.h"
#include "dialogs/option/ChangeColumnWidthLogic.h"
#include "dialogs/option/DominantWL_WhiteLogic.h"
#include "dialogs/option/GLineStyleEditLogic.h"
#include "dialogs/option/HSV_BasePropLogic.h"
#include "dialogs/option/ItemLabSetLogic.h"
#include "dialogs/option/LAB_BasePropLogic.h"
#include "dialogs/option/LabLightFactorDlgLogic.h"
#include "dialogs/option/LegendDlgLogic.h"
#include "dialogs/option/RGBpaintConditionLogic.h"
#include "dialogs/option/SolidColorDlgLogic.h"
#include "dialogs/option/StyleFontDlgLogic.h"
#include "dialogs/option/TriangleShadeLogic.h"
#include "dialogs/option/VisibleAreaPropDlgLogic.h"
#include "dialogs/option/qt/ChangeColumnWidth.h"
#include "dialogs/option/qt/ChartSheet.h"
#include "dialogs/option/qt/ChromaViewDlg.h"
#include "dialogs/option/qt/DominantWL_White.h"
#include "dialogs/option/qt/GLineStyleEdit.h"
#include "dialogs/option/qt/GraphStyleSheet.h"
#include "dialogs/option/qt/HSV_BaseProp.h"
#include "dialogs/option/qt/IccpImportDlg.h"
#include "dialogs/option/qt/ItemLabSet.h"
#include "dialogs/option/qt/LAB_BaseProp.h"
#include "dialogs/option/qt/LabLightFactorDlg.h"
#include "dialogs/option/qt/LegendDlg.h"
#include "dialogs/option/qt/OptionDialogs.h"
#include "dialogs/option/qt/RGBpaintCondition.h"
#include "dialogs/option/qt/SolidColorDlg.h"
#include "dialogs/option/qt/StyleFontDlg.h"
#include "dialogs/option/qt/TriangleShade.h"
#include "dialogs/option/qt/VisibleAreaPropDlg.h"
#include "dialogs/qt/QtNestedDialogs.h"
#include "icc/GetGamutDataOfIccProfile.h"
#include "icc/IccImportOptions.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "model/PlotScaleAndArea.h"
#include "tools/DialogTourGuide.h"

namespace Brisol {
namespace {

// Each option dialog on the values the program starts with, and the size error dialog.
bool TourSettingsDialogs(TourGuide& guide)
{
    // One nested-dialog host for the option forms below; of these, only `others` is given it.
    QtNestedDialogs nested;
    ViewOptionEditLogic view(ViewOptionValues{800, 550, 500, true, 0.8, 1.0, 1.0, 1, 2, 3, false, 1});
    // A `{}` argument builds the form on the values struct's default-initialised values.
    ProcessOptionDlgLogic process({});
    InputOptionDlgLogic input({});
    UpdateTimingOptionLogic update({});
    TheOthersOptionLogic others(TheOthersValues{false, true, false, true, false, false, 1, true, 0xCAECF4}, nested);
    DataSaveOptionDlgLogic save({true, false});
    InitialSetSelectLogic store(true);
    EditNewdataDlgLogic forms({});
    BitmapRenderingColorDlgLogic rendering;
    ReduceSizeBmpDlgLogic reduce(1.331, 1202, 902);
    // A local table pairs each form with the name of its shot, so that one loop can wrap every
    // form, the size error form included, in the same OptionDialog window. The table holds only
    // pointers, so the logic objects above must outlive it; they do, as they are locals declared
    // before it.
    const struct {
        OptionForm* form;
        const char* name;
    } dialogs[] = {
        {&view, "option-view"},      {&process, "option-process"}, {&input, "option-input"},
        {&update, "option-update"},  {&others, "option-etc"},      {&save, "option-save"},
        {&store, "option-registry"}, {&forms, "option-user-forms"}, {&rendering, "option-rendering"},
        {&reduce, "size-error"},
    };
    bool shown = true;
    for (const auto& entry : dialogs) {
        // A new OptionDialog on each pass, destroyed at the end of that pass, so each window is
        // gone before the next is built.
        OptionDialog dialog(*entry.form, guide.MainWindow());
        // Show comes before the &&, so a failed shot never skips the dialogs after it; every tour
        // function in this file follows the same order.
        shown = guide.Show(dialog, QString::fromLatin1(entry.name)) && shown;
    }
    return shown;
}

// The ICC import dialog as it opens on the system's sRGB profile.
bool TourIccImport(TourGuide& guide)
{
    GetGamutDataOfIccProfile reader;
    std::string reason;
    // Without the profile, the reason goes to stderr and this part counts as a failure. The later
    // parts still run, because TourOptionDialogs calls each part before its &&.
    if (!reader.Open("/usr/share/color/icc/sRGB.icc", reason)) {
        std::fprintf(stderr, "dialog tour: no sRGB profile: %s\n", reason.c_str());
        return false;
    }
    IccImportOptions options;
    options.name = "sRGB.icc";
    ChromaticityFigure diagram;
    // The logic works through these three pointers, so `options`, `diagram` and `reader` must stay
    // alive as long as `logic` and `dialog`. All of them are locals of this function.
    IccpImportDlgLogic logic(&options, &diagram, &reader);
    // The dialog is built only after Initialize succeeds; a failure here returns false without a
    // message.
    if (!logic.Initialize()) {
        return false;
    }
    IccpImportDlg dialog(logic, guide.MainWindow());
    return guide.Show(dialog, QStringLiteral("icc-import"));
}

// The pages of a sheet that is not modal, each in turn.
bool ShowSheet(TourGuide& guide, CResizeSheet& sheet, const QString& name)
{
    // The sheet is shown and hidden here rather than through Show, because VisitPages hands each
    // of its pages to the visit on its own.
    sheet.show();
    // Tabs() is dereferenced without a check, so the sheet must already have its tab widget.
    const bool shown = guide.VisitPages(sheet, *sheet.Tabs(), name);
    sheet.hide();
    return shown;
}

// The graph style sheet's three pages on a new diagram's style, and the legend format dialog.
bool TourStyleDialogs(TourGuide& guide)
{
    QtNestedDialogs nested;
    ChromaticityFigure diagram;
    // The pages start from a default-constructed diagram's style and font style.
    GraphStyleSheetPages pages{diagram.style, false, diagram.style, diagram.fontStyle};
    GraphStyleSheet sheet(pages, true, 0, nested, guide.MainWindow());
    // Sheet() gives the CResizeSheet that holds the tabs; its shots are named "graph-style-1",
    // "graph-style-2" and so on.
    bool shown = ShowSheet(guide, sheet.Sheet(), QStringLiteral("graph-style"));
    // The legend format comes from the same default style.
    LegendDlgLogic legendLogic("Legned list form", 15.0, LegendFormat::Of(diagram.style));
    LegendDlg legend(legendLogic, guide.MainWindow());
    return guide.Show(legend, QStringLiteral("legend-format")) && shown;
}

// The "Graph Scale" sheet's three pages on a new diagram's first area, its coordinate-system page
// on an L*a*b* area, and the summary table's column-width dialog.
bool TourChartDialogs(TourGuide& guide)
{
    QtNestedDialogs nested;
    ChromaticityFigure diagram;
    std::vector<RgbwPreset> presets;
    // The request keeps pointers to `diagram` and `presets`, so both must outlive the three sheets
    // built on it.
    ListStandardRgbSystems(presets);
    ChartSheetRequest request;
    request.diagram = &diagram;
    request.presets = &presets;
    // Dereferenced without a check, so a new ChromaticityFigure must already have a current graph
    // area.
    PlotScaleAndArea& area = *diagram.GetCurrentGraphArea();
    ChartSheetPages pages = ChartPagesFromArea(area);
    ChartSheet sheet(request, pages, 0, nested, guide.MainWindow());
    bool shown = ShowSheet(guide, sheet.Sheet(), QStringLiteral("graph-scale"));
    // A second ChartSheetPages taken from the same area, so the L*a*b* changes below leave `pages`
    // as it was.
    ChartSheetPages labPages = ChartPagesFromArea(area);
    labPages.axis.scaleType = kScaleLab;
    labPages.axis.relativeBase.gainMethod = 1;
    // Both axes get the same range, -150 to 150.
    labPages.axis.xMin = labPages.axis.yMin = -150.0;
    labPages.axis.xMax = labPages.axis.yMax = 150.0;
    // Handed to Show instead of ShowSheet, so this sheet gives one shot as it opens, not one shot
    // per page.
    ChartSheet labSheet(request, labPages, 1, nested, guide.MainWindow());
    shown = guide.Show(labSheet.Sheet(), QStringLiteral("graph-scale-axis-lab")) && shown;
    // The transform that the base description names as still to come.
    labPages.axis.relativeBase.gainMethod = 8;
    // The same request and pages as the previous shot, apart from gainMethod.
    ChartSheet pendingSheet(request, labPages, 1, nested, guide.MainWindow());
    shown = guide.Show(pendingSheet.Sheet(), QStringLiteral("graph-scale-axis-lab-pending")) && shown;
    ChangeColumnWidthLogic widthLogic(80);
    ChangeColumnWidth width(widthLogic, guide.MainWindow());
    return guide.Show(width, QStringLiteral("column-width")) && shown;
}

// The white, fill, line style and font dialogs on a new item's values.
bool TourItemStyleDialogs(TourGuide& guide)
{
    QtNestedDialogs nested;
    // The white given as the D65 chromaticity x,y.
    DominantWL_WhiteLogic whiteLogic({0.3127, 0.3290}, nested);
    DominantWL_White white(whiteLogic, guide.MainWindow());
    bool shown = guide.Show(white, QStringLiteral("dominant-white"));
    SolidColorDlgLogic solidLogic({0x0000FF, false});
    SolidColorDlg solid(solidLogic, guide.MainWindow());
    shown = guide.Show(solid, QStringLiteral("fill-solid")) && shown;
    VisibleAreaPropDlgLogic chromaticLogic({}, nested);
    VisibleAreaPropDlg chromatic(chromaticLogic, guide.MainWindow());
    shown = guide.Show(chromatic, QStringLiteral("fill-chromatic")) && shown;
    // Unlike the other dialogs of this file, built without the main window as its parent.
    ChromaViewDlg chromaView(nested);
    shown = guide.Show(chromaView, QStringLiteral("visible-area-window")) && shown;
    TriangleShadeLogic triangleLogic({});
    TriangleShade triangle(triangleLogic, guide.MainWindow());
    shown = guide.Show(triangle, QStringLiteral("fill-triangle")) && shown;
    RGBpaintConditionLogic intraLogic({});
    RGBpaintCondition intra(intraLogic, guide.MainWindow());
    shown = guide.Show(intra, QStringLiteral("fill-intra-space")) && shown;
    GLineStyleEditLogic lineLogic({});
    GLineStyleEdit line(lineLogic, guide.MainWindow());
    shown = guide.Show(line, QStringLiteral("line-style")) && shown;
    StyleFontDlgLogic fontLogic({"Arial", false, false});
    StyleFontDlg font(fontLogic, guide.MainWindow());
    return guide.Show(font, QStringLiteral("style-font")) && shown;
}

// The L*a*b* and HSV base dialogs of a graph area (D65 white, rule 3) over a diagram with one
// sRGB RGBW item, the lightness factors and the item-level L*a*b* choice.
bool TourBaseDialogs(TourGuide& guide)
{
    // All four dialogs below read this diagram through a pointer. It is declared first, so it is
    // destroyed after them.
    ChromaticityFigure diagram;
    auto item = std::make_unique<RGBW_PlotData>();
    item->staticId = 1;
    item->name = "sRGB";
    diagram.AppendItem(std::move(item), false);
    QtNestedDialogs nested;
    LabBasePropRequest lab;
    // The D65 white as tristimulus values, with Y at 100.
    lab.base.whiteX = 95.047;
    lab.base.whiteY = 100.0;
    lab.base.whiteZ = 108.883;
    lab.diagram = &diagram;
    LAB_BasePropLogic labLogic(lab, nested);
    LAB_BaseProp labDialog(labLogic, guide.MainWindow());
    bool shown = guide.Show(labDialog, QStringLiteral("lab-base"));
    HsvBasePropRequest hsv;
    // The sRGB primaries' X, Y and Z in groups of three for red, green and blue, followed by three
    // zeros.
    hsv.base.primaries = {0.4124, 0.2126, 0.0193, 0.3576, 0.7152, 0.1192, 0.1805, 0.0722, 0.9505, 0, 0, 0};
    hsv.diagram = &diagram;
    HSV_BasePropLogic hsvLogic(hsv);
    HSV_BaseProp hsvDialog(hsvLogic, guide.MainWindow());
    shown = guide.Show(hsvDialog, QStringLiteral("hsv-base")) && shown;
    LabLightFactorRequest factors;
    factors.diagram = &diagram;
    LabLightFactorDlgLogic factorLogic(factors);
    LabLightFactorDlg factorDialog(factorLogic, guide.MainWindow());
    shown = guide.Show(factorDialog, QStringLiteral("lab-light-factor")) && shown;
    ItemLabSetRequest itemSet;
    itemSet.diagram = &diagram;
    ItemLabSetLogic itemLogic(itemSet, nested);
    ItemLabSet itemDialog(itemLogic, guide.MainWindow());
    return guide.Show(itemDialog, QStringLiteral("item-lab-set")) && shown;
}

}  // namespace

// Each part runs before its &&, so a failing part, such as a missing ICC profile, does not stop
// the parts after it. The result is true only when all six succeed, and this order is the order in
// which the shots reach the visit.
bool TourOptionDialogs(TourGuide& guide)
{
    bool shown = TourSettingsDialogs(guide);
    shown = TourIccImport(guide) && shown;
    shown = TourStyleDialogs(guide) && shown;
    shown = TourItemStyleDialogs(guide) && shown;
    shown = TourChartDialogs(guide) && shown;
    return TourBaseDialogs(guide) && shown;
}

}  // namespace Brisol
