// velkora_dialog_shots FOLDER: shows windows of the desktop program (the Bitmap condition dialog,
// the progress window part-way through a job, the legend attach-position dialog, the RGBW item
// sheet's pages, the Multipoint data page with its table menu open and the settings dialogs of its
// input systems, the RGBW paste form, the two dialogs of several RGBW items from the clipboard, the
// default-luminance dialog, the MacAdam dialogs, the paste format and white position dialogs, the
// option dialogs, the size error dialog, the ICC import dialog on the system's sRGB profile, the
// question before closing a modified diagram, the graph style sheet's pages, the legend format
// dialog, the white, fill, line style and font dialogs, the item selection dialog and the item
// list, the item-pair, formula, Data Transformation and Item Bundler pages with the adaptation,
// black-point and item-selection dialogs) and saves each as a PNG in FOLDER, in the interface
// language, for people to look at. Used by scripts/screenshot.sh under a virtual X server.
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QTabWidget>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/dialogports/ChartDialogPort.h"
#include "app/image/BmpSetSave.h"
#include "app/image/qt/BmpSetSaveDlg.h"
#include "app/image/qt/LegendAttachPosDlg.h"
#include "app/jobs/qt/CWaitMessage.h"
#include "app/window/qt/QtTranslation.h"
#include "controls/qt/CResizeSheet.h"
#include "core/SrgbTables.h"
#include "core/StandardRgbSystem.h"
#include "core/StringTable.h"
#include "dialogs/item/AdaptationDlgLogic.h"
#include "dialogs/item/BlackColorEffectDlgLogic.h"
#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/item/CMultipointDataDlgLogic.h"
#include "dialogs/item/ChromaticityCalcDlgLogic.h"
#include "dialogs/item/ColorDiffDlg2Logic.h"
#include "dialogs/item/GenericItemSelectDlgLogic.h"
#include "dialogs/item/ItemExtensionDlgLogic.h"
#include "dialogs/item/ItemOptionDlgLogic.h"
#include "dialogs/item/ItemSelectDlgLogic.h"
#include "dialogs/item/MacAdamGenLogic.h"
#include "dialogs/item/MacAdamListEditLogic.h"
#include "dialogs/item/MacadamDivGenLogic.h"
#include "dialogs/item/MultiBundleDlgLogic.h"
#include "dialogs/item/MultiPointPasteDlgLogic.h"
#include "dialogs/item/MultiRGBWgenLogic.h"
#include "dialogs/item/Multi_StdXYZ_DlgLogic.h"
#include "dialogs/item/Multipoint_MultiPasteLogic.h"
#include "dialogs/item/OverlapAreaEditLogic.h"
#include "dialogs/item/PlotStyleEditLogic.h"
#include "dialogs/item/RGBW_MultiPasteLogic.h"
#include "dialogs/item/RGBW_PasteFormLogic.h"
#include "dialogs/item/RGB_DataSetDlgLogic.h"
#include "dialogs/item/SpactrumPropDlgLogic.h"
#include "dialogs/item/StringLabelDlgLogic.h"
#include "dialogs/item/WhitePosDlgLogic.h"
#include "dialogs/item/qt/AdaptationDlg.h"
#include "dialogs/item/qt/BlackColorEffectDlg.h"
#include "dialogs/item/qt/CColorPlotDataEdit.h"
#include "dialogs/item/qt/CMultipointDataDlg.h"
#include "dialogs/item/qt/ChromaticityCalcDlg.h"
#include "dialogs/item/qt/ColorDiffDlg2.h"
#include "dialogs/item/qt/ColorTempPlotDlg.h"
#include "dialogs/item/qt/GenericItemSelectDlg.h"
#include "dialogs/item/qt/ItemExtensionDlg.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "dialogs/item/qt/ItemOptionDlg.h"
#include "dialogs/item/qt/ItemSelectDlg.h"
#include "dialogs/item/qt/ListDataEditDlg.h"
#include "dialogs/item/qt/MacAdamGen.h"
#include "dialogs/item/qt/MacAdamListEdit.h"
#include "dialogs/item/qt/MacadamDivGen.h"
#include "dialogs/item/qt/MultiBundleDlg.h"
#include "dialogs/item/qt/MultiPointPasteDlg.h"
#include "dialogs/item/qt/MultiRGBWgen.h"
#include "dialogs/item/qt/Multi_StdXYZ_Dlg.h"
#include "dialogs/item/qt/Multipoint_MultiPaste.h"
#include "dialogs/item/qt/OverlapAreaEdit.h"
#include "dialogs/item/qt/PlotStyleEdit.h"
#include "dialogs/item/qt/RGBW_MultiPaste.h"
#include "dialogs/item/qt/RGBW_PasteForm.h"
#include "dialogs/item/qt/RGB_DataSetDlg.h"
#include "dialogs/item/qt/SpactrumPropDlg.h"
#include "dialogs/item/qt/StringLabelDlg.h"
#include "dialogs/item/qt/WaveAndTempNameDlg.h"
#include "dialogs/item/qt/WaveLengthMarkDlg.h"
#include "dialogs/item/qt/WhitePosDlg.h"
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
#include "dialogs/option/qt/ItemLabSet.h"
#include "dialogs/option/qt/LAB_BaseProp.h"
#include "dialogs/option/qt/LabLightFactorDlg.h"
#include "dialogs/option/qt/IccpImportDlg.h"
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
#include "items/BBLocus_PlotForm.h"
#include "items/DifferencePlotData.h"
#include "items/MacAdamEllipse.h"
#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "items/SglWave_PlotForm.h"
#include "model/ChromaticityFigure.h"
#include "model/PlotScaleAndArea.h"
#include "model/PointChromaData.h"
#include "platform/ProgressPort.h"
#include "platform/RecordingPorts.h"
#include "platform/WaitMessageState.h"
#include "platform/qt/QtCanvas.h"

namespace {

constexpr unsigned kSaveQuestion = 308;
constexpr unsigned kSaveQuestionCaption = 309;

bool Shoot(QWidget& window, const QString& path)
{
    window.show();
    window.raise();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
    }
    const QPixmap shot = window.grab();
    if (shot.isNull() || !shot.save(path, "PNG")) {
        std::fprintf(stderr, "velkora_dialog_shots: could not save %s\n", qPrintable(path));
        return false;
    }
    window.hide();
    return true;
}

std::vector<RgbwPreset> StandardRgbSystems()
{
    std::vector<RgbwPreset> presets(Brisol::kStandardRgbSystemCount);
    for (int i = 0; i < Brisol::kStandardRgbSystemCount; ++i) {
        Brisol::GetStandardRgbSystem(i, presets[static_cast<std::size_t>(i)]);
    }
    return presets;
}

// An RGBW item with the primaries and white of `preset`.
void SetRgbwItem(Brisol::RGBW_PlotData& item, const RgbwPreset& preset)
{
    item.scaleType = preset.scaleType;
    item.name = preset.name;
    const ColorTriple points[] = {preset.r, preset.g, preset.b, preset.w};
    for (std::size_t i = 0; i < 4; ++i) {
        item.pairs[i] = {points[i].first, points[i].second};
    }
}

// The RGBW item sheet on an sRGB item, compact as the program opens it by default: its data page
// and its "etc." page.
bool ShootRgbwSheet(const QString& folder)
{
    const std::vector<RgbwPreset> presets = StandardRgbSystems();
    Brisol::RGBW_PlotData item;
    item.staticId = 1;
    SetRgbwItem(item, presets[0]);
    Brisol::ChromaticityFigure diagram;
    Brisol::QtNestedDialogs nested;
    Brisol::CColorPlotDataEditLogic data(item, &diagram, true, presets, nested);
    data.compact = true;
    data.sheetCaption = "RGBW Item Data No.1";
    Brisol::ItemSheetShared shared;
    shared.dataPage = &data;
    Brisol::ItemOptionDlgLogic option(item, Brisol::ItemKind::Rgbw, shared, nested);
    Brisol::CResizeSheet sheet(data.sheetCaption);
    auto* dataPage = new Brisol::CColorPlotDataEdit(data);
    dataPage->SetPageTitle("Chromaticity Coordinates ");
    sheet.AddPage(dataPage);
    auto* optionPage = new Brisol::ItemOptionDlg(option);
    optionPage->SetPageTitle("etc.");
    sheet.AddPage(optionPage);
    sheet.SetSheetFont("MS UI Gothic", 9);
    sheet.SetSheetSize(710, 570);
    bool saved = Shoot(sheet, folder + "rgbw-sheet.png");
    sheet.Tabs()->setCurrentIndex(1);
    saved = Shoot(sheet, folder + "rgbw-sheet-etc.png") && saved;
    return saved;
}

// The Multipoint data page on six XYZ patches, compact as the program opens it by default, and the
// table's context menu with two rows selected.
bool ShootMultipointSheet(const QString& folder)
{
    Brisol::Multipoint_PlotData item;
    item.staticId = 5;
    item.name = "Measured patches";
    item.scaleType = Brisol::kScaleXyz;
    item.dataForm = Brisol::MultipointDataForm::Point3D;
    item.ResetNullValues();
    const double patches[][3] = {{11.54, 10.1, 7.19},  {39.2, 35.8, 28.89},  {18.96, 19.3, 38.51},
                                 {10.63, 13.3, 7.59},  {26.84, 24.3, 50.11}, {32.77, 43.1, 49.78}};
    for (const auto& patch : patches) {
        Brisol::MultipointPoint point;
        std::copy(std::begin(patch), std::end(patch), point.s.begin() + 4);
        item.points.push_back(point);
    }
    Brisol::ChromaticityFigure diagram;
    Brisol::QtNestedDialogs nested;
    Brisol::ItemSheetShared shared;
    shared.diagram = &diagram;
    Brisol::CMultipointDataDlgLogic data(item, shared, nested);
    data.compact = true;
    data.sheetCaption = "Multipoint Item Data No.5";
    Brisol::CResizeSheet sheet(data.sheetCaption);
    auto* page = new Brisol::CMultipointDataDlg(data);
    page->SetPageTitle(Brisol::LoadResString(223));
    sheet.AddPage(page);
    sheet.SetSheetFont("MS UI Gothic", 9);
    sheet.SetSheetSize(720, 570);
    bool saved = Shoot(sheet, folder + "multipoint-sheet.png");
    sheet.show();
    QApplication::processEvents();
    page->List().selectRow(1);
    page->List().selectRow(2);
    QMenu& menu = page->PrepareMenu();
    menu.popup(page->List().viewport()->mapToGlobal(QPoint(60, 60)));
    saved = Shoot(menu, folder + "multipoint-menu.png") && saved;
    sheet.hide();
    return saved;
}

// The pages of a locus sheet on a new item of its kind, as the New Data command opens them:
// locus-<name>-<page>.png.
bool ShootLocusSheet(const QString& folder, const Brisol::NumericLabelForm& locus, const char* name,
                     const std::string& caption, const std::vector<std::string>& titles)
{
    Brisol::QtNestedDialogs nested;
    Brisol::ItemSheetShared shared;
    Brisol::WaveAndTempNameDlgLogic nameLogic(locus, true, 0);
    Brisol::WaveLengthMarkDlgLogic markLogic(locus);
    Brisol::ListDataEditDlgLogic listLogic(locus, shared);
    const auto* blackbody = dynamic_cast<const Brisol::BBLocus_PlotForm*>(&locus);
    std::unique_ptr<Brisol::ColorTempPlotDlgLogic> duvLogic;
    Brisol::CResizeSheet sheet(caption);
    std::vector<Brisol::CResizePage*> pages{new Brisol::WaveAndTempNameDlg(nameLogic),
                                            new Brisol::WaveLengthMarkDlg(markLogic)};
    if (blackbody != nullptr) {
        duvLogic = std::make_unique<Brisol::ColorTempPlotDlgLogic>(*blackbody, nested);
        pages.push_back(new Brisol::ColorTempPlotDlg(*duvLogic));
    }
    pages.push_back(new Brisol::ListDataEditDlg(listLogic));
    for (std::size_t i = 0; i < pages.size() && i < titles.size(); ++i) {
        pages[i]->SetPageTitle(titles[i]);
        sheet.AddPage(pages[i]);
    }
    sheet.SetSheetFont("MS UI Gothic", 9);
    sheet.SetSheetSize(710, 570);
    bool saved = true;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        sheet.Tabs()->setCurrentIndex(i);
        saved = Shoot(sheet, folder + QStringLiteral("locus-%1-%2.png").arg(name).arg(i + 1)) && saved;
    }
    return saved;
}

bool ShootLocusSheets(const QString& folder)
{
    using Brisol::LoadResString;
    const Brisol::SglWave_PlotForm spectrum;
    const Brisol::BBLocus_PlotForm blackbody;
    const bool saved = ShootLocusSheet(folder, spectrum, "spectrum", LoadResString(228) + " Data No.1",
                                       {"Item Name", LoadResString(229), LoadResString(234)});
    return ShootLocusSheet(folder, blackbody, "blackbody", LoadResString(231) + " Data No.2",
                           {"Item Name", LoadResString(232), "duv Line", LoadResString(235)}) &&
           saved;
}

// The Line & Mark and String Label pages on the example's items, as their sheets show them: an
// RGBW gamut (four fill kinds, "Plot only white point") and the measured Multipoint patches.
bool ShootPointStylePages(const QString& folder)
{
    Brisol::ChromaticityFigure diagram;
    std::string failure;
    if (!diagram.LoadText(std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd", true, &failure)) {
        std::fprintf(stderr, "velkora_dialog_shots: the example could not be read: %s\n", failure.c_str());
        return false;
    }
    Brisol::QtNestedDialogs nested;
    bool saved = true;
    for (const auto& [name, shot, gamut] : {std::tuple{"sRGB", "line-mark-rgbw", 1},
                                            std::tuple{"Measured patches", "line-mark-multipoint", 0}}) {
        const Brisol::PointChromaData* item = nullptr;
        for (const auto& candidate : diagram.items) {
            if (candidate->name == name) {
                item = dynamic_cast<const Brisol::PointChromaData*>(candidate.get());
            }
        }
        if (item == nullptr) {
            std::fprintf(stderr, "velkora_dialog_shots: the example has no item %s\n", name);
            saved = false;
            continue;
        }
        Brisol::ItemSheetShared shared;
        shared.diagram = &diagram;
        shared.gamutItem = gamut;
        Brisol::PlotStyleEditLogic style(*item, shared, nested);
        Brisol::StringLabelDlgLogic label(item->label);
        Brisol::CResizeSheet sheet(std::string(name) + " Data No.1");
        auto* stylePage = new Brisol::PlotStyleEdit(style);
        stylePage->SetPageTitle(Brisol::LoadResString(219));
        sheet.AddPage(stylePage);
        auto* labelPage = new Brisol::StringLabelDlg(label);
        labelPage->SetPageTitle(Brisol::LoadResString(220));
        sheet.AddPage(labelPage);
        sheet.SetSheetFont("MS UI Gothic", 9);
        sheet.SetSheetSize(710, 670);
        saved = Shoot(sheet, folder + shot + ".png") && saved;
        if (gamut == 0) {
            sheet.Tabs()->setCurrentIndex(1);
            saved = Shoot(sheet, folder + "string-label.png") && saved;
        }
    }
    return saved;
}

// The settings dialogs of the Multipoint page's input systems for the example's measured patches
// (item 5): the reference XYZ in mode 2 at D65, the RGB data dialog, and the spectral form with two
// other spectra to combine with.
bool ShootPointSystemDialogs(const QString& folder)
{
    Brisol::QtNestedDialogs nested;
    Brisol::Multi_StdXYZ_DlgLogic xyzLogic({{95.047, 100, 108.883}, 2, false});
    Brisol::Multi_StdXYZ_Dlg xyz(xyzLogic);
    bool saved = Shoot(xyz, folder + "reference-xyz.png");
    Brisol::ChromaticityFigure diagram;
    for (const int id : {6, 7}) {
        auto spectrum = std::make_unique<Brisol::Multipoint_PlotData>();
        spectrum->staticId = id;
        spectrum->name = id == 6 ? "Illuminant" : "Filter";
        spectrum->scaleType = Brisol::kScaleSpectrum;
        diagram.AppendItem(std::move(spectrum), false);
    }
    Brisol::PointSystemRequest request;
    request.diagram = &diagram;
    request.ownId = 5;
    Brisol::RGB_DataSetDlgLogic rgbLogic(request, nested);
    Brisol::RGB_DataSetDlg rgb(rgbLogic);
    saved = Shoot(rgb, folder + "rgb-data.png") && saved;
    request.title = "Spectral Intensity";
    request.base.spectrumItem = 6;
    Brisol::SpactrumPropDlgLogic spectrumLogic(request, nested);
    Brisol::SpactrumPropDlg spectrum(spectrumLogic);
    saved = Shoot(spectrum, folder + "spectral-form.png") && saved;
    return saved;
}

// The dialogs of Base Setting and of the MacAdam commands, and the paste format dialog of an x,y
// Multipoint table.
bool ShootItemCommandDialogs(const QString& folder)
{
    Brisol::ChromaticityCalcDlgLogic luminanceLogic(100.0);
    Brisol::ChromaticityCalcDlg luminance(luminanceLogic);
    bool saved = Shoot(luminance, folder + "default-luminance.png");
    Brisol::MacAdamGenLogic setLogic(7.0, 5.3, false);
    Brisol::MacAdamGen set(setLogic);
    saved = Shoot(set, folder + "macadam-set.png") && saved;
    Brisol::QtNestedDialogs nested;
    Brisol::MacAdamListEditLogic listLogic(Brisol::MacAdamGridPoints(4, 4), false, nested);
    Brisol::MacAdamListEdit list(listLogic);
    saved = Shoot(list, folder + "macadam-positions.png") && saved;
    Brisol::MacadamDivGenLogic gridLogic;
    Brisol::MacadamDivGen grid(gridLogic);
    saved = Shoot(grid, folder + "macadam-grid.png") && saved;
    Brisol::MultipointPasteFormRequest layout;
    layout.layout1 = Brisol::PasteLayout{2, 2, " x y"};
    Brisol::MultiPointPasteDlgLogic pasteLogic(layout);
    Brisol::MultiPointPasteDlg paste(pasteLogic);
    saved = Shoot(paste, folder + "paste-format.png") && saved;
    Brisol::WhitePosDlgLogic whiteLogic(Brisol::WhitePointRequest(0.3127, 0.329));
    Brisol::WhitePosDlg white(whiteLogic);
    saved = Shoot(white, folder + "white-position.png") && saved;
    return saved;
}

// The item selection dialog of Import over five standard RGB systems and two user graph areas, the
// second item ticked; and the item list as the main window shows it, its second row current, the
// third plotted but not drawn, the fourth not plotted and the last with a name too long for its
// column.
bool ShootItemLists(const QString& folder)
{
    const std::vector<RgbwPreset> presets = StandardRgbSystems();
    Brisol::ChromaticityFigure diagram;
    for (std::size_t i = 0; i < 5; ++i) {
        auto item = std::make_unique<Brisol::RGBW_PlotData>();
        SetRgbwItem(*item, presets[i]);
        diagram.AppendItem(std::move(item), true);
    }
    diagram.items.back()->name += " as measured on the second display of the studio, after calibration";
    diagram.InsertGraphArea();
    diagram.InsertGraphArea();
    Brisol::ItemSelectRequest request;
    request.diagram = &diagram;
    request.title = "Import Item Selection";
    Brisol::ItemSelectDlgLogic selectLogic(request);
    selectLogic.OnItemCheck(1, true);
    Brisol::ItemSelectDlg select(selectLogic);
    bool saved = Shoot(select, folder + "item-select.png");

    // As after a render that drew every item.
    diagram.drawnItems = Brisol::SelectNumberList::FromFlags(std::vector<bool>(diagram.items.size(), true));
    std::vector<Brisol::ItemListRow> rows = Brisol::FillItemList(std::as_const(diagram), Brisol::ItemListFill{});
    rows[2].cells[1][0] = '!';
    rows[3].checked = false;
    Brisol::ItemListCtrl list;
    list.SetupColumns(1.0, 1);
    list.SetRows(std::move(rows));
    list.setColumnWidth(3, 160);
    list.resize(900, 150);
    list.SelectRow(1);
    saved = Shoot(list, folder + "item-list.png") && saved;
    return saved;
}

// Each option dialog on the values the program starts with, and the size error dialog.
bool ShootOptionDialogs(const QString& folder)
{
    Brisol::QtNestedDialogs nested;
    Brisol::ViewOptionEditLogic view(Brisol::ViewOptionValues{800, 550, 500, true, 0.8, 1.0, 1.0, 1, 2, 3, false, 1});
    Brisol::ProcessOptionDlgLogic process({});
    Brisol::InputOptionDlgLogic input({});
    Brisol::UpdateTimingOptionLogic update({});
    Brisol::TheOthersOptionLogic others(Brisol::TheOthersValues{false, true, false, true, false, false, 1, true, 0xCAECF4},
                                        nested);
    Brisol::DataSaveOptionDlgLogic save({true, false});
    Brisol::InitialSetSelectLogic store(true);
    Brisol::EditNewdataDlgLogic forms({});
    Brisol::BitmapRenderingColorDlgLogic rendering;
    Brisol::ReduceSizeBmpDlgLogic reduce(1.331, 1202, 902);
    const struct {
        Brisol::OptionForm* form;
        const char* file;
    } shots[] = {
        {&view, "option-view.png"},       {&process, "option-process.png"}, {&input, "option-input.png"},
        {&update, "option-update.png"},   {&others, "option-etc.png"},      {&save, "option-save.png"},
        {&store, "option-registry.png"},  {&forms, "option-user-forms.png"}, {&rendering, "option-rendering.png"},
        {&reduce, "size-error.png"},
    };
    bool saved = true;
    for (const auto& shot : shots) {
        Brisol::OptionDialog dialog(*shot.form);
        saved = Shoot(dialog, folder + QString::fromLatin1(shot.file)) && saved;
    }
    return saved;
}

// The ICC import dialog as it opens on the system's sRGB profile.
bool ShootIccImport(const QString& folder)
{
    Brisol::GetGamutDataOfIccProfile reader;
    std::string reason;
    if (!reader.Open("/usr/share/color/icc/sRGB.icc", reason)) {
        std::fprintf(stderr, "velkora_dialog_shots: no sRGB profile: %s\n", reason.c_str());
        return false;
    }
    Brisol::IccImportOptions options;
    options.name = "sRGB.icc";
    Brisol::ChromaticityFigure diagram;
    Brisol::IccpImportDlgLogic logic(&options, &diagram, &reader);
    if (!logic.Initialize()) {
        return false;
    }
    Brisol::IccpImportDlg dialog(logic);
    return Shoot(dialog, folder + "icc-import.png");
}

// The graph style sheet's three pages on a new diagram's style, and the legend format dialog.
bool ShootStyleDialogs(const QString& folder)
{
    Brisol::QtNestedDialogs nested;
    Brisol::ChromaticityFigure diagram;
    Brisol::GraphStyleSheetPages pages{diagram.style, false, diagram.style, diagram.fontStyle};
    Brisol::GraphStyleSheet sheet(pages, true, 0, nested, nullptr);
    bool saved = true;
    for (const auto& [index, name] : {std::pair{0, "graph-style-colour.png"}, std::pair{1, "graph-style-style.png"},
                                      std::pair{2, "graph-style-font.png"}}) {
        if (index > 0) {
            sheet.Sheet().Tabs()->setCurrentIndex(index);
        }
        saved = Shoot(sheet.Sheet(), folder + name) && saved;
    }
    Brisol::LegendDlgLogic legendLogic("Legned list form", 15.0, Brisol::LegendFormat::Of(diagram.style));
    Brisol::LegendDlg legend(legendLogic);
    return Shoot(legend, folder + "legend-format.png") && saved;
}

// The "Graph Scale" sheet's three pages on a new diagram's first area, its coordinate-system page
// on an L*a*b* area, and the summary table's column-width dialog.
bool ShootChartDialogs(const QString& folder)
{
    Brisol::QtNestedDialogs nested;
    Brisol::ChromaticityFigure diagram;
    std::vector<RgbwPreset> presets;
    Brisol::ListStandardRgbSystems(presets);
    Brisol::ChartSheetRequest request;
    request.diagram = &diagram;
    request.presets = &presets;
    Brisol::PlotScaleAndArea& area = *diagram.GetCurrentGraphArea();
    Brisol::ChartSheetPages pages = Brisol::ChartPagesFromArea(area);
    Brisol::ChartSheet sheet(request, pages, 0, nested, nullptr);
    bool saved = true;
    for (const auto& [index, name] : {std::pair{0, "graph-scale-name.png"}, std::pair{1, "graph-scale-axis.png"},
                                      std::pair{2, "graph-scale-grid.png"}}) {
        if (index > 0) {
            sheet.Sheet().Tabs()->setCurrentIndex(index);
        }
        saved = Shoot(sheet.Sheet(), folder + name) && saved;
    }
    Brisol::ChartSheetPages labPages = Brisol::ChartPagesFromArea(area);
    labPages.axis.scaleType = Brisol::kScaleLab;
    labPages.axis.relativeBase.gainMethod = 1;
    labPages.axis.xMin = labPages.axis.yMin = -150.0;
    labPages.axis.xMax = labPages.axis.yMax = 150.0;
    Brisol::ChartSheet labSheet(request, labPages, 1, nested, nullptr);
    saved = Shoot(labSheet.Sheet(), folder + "graph-scale-axis-lab.png") && saved;
    Brisol::ChangeColumnWidthLogic widthLogic(80);
    Brisol::ChangeColumnWidth width(widthLogic);
    return Shoot(width, folder + "column-width.png") && saved;
}

// The white, fill, line style and font dialogs on a new item's values.
bool ShootItemStyleDialogs(const QString& folder)
{
    Brisol::QtNestedDialogs nested;
    bool saved = true;
    Brisol::DominantWL_WhiteLogic whiteLogic({0.3127, 0.3290}, nested);
    Brisol::DominantWL_White white(whiteLogic);
    saved = Shoot(white, folder + "dominant-white.png") && saved;
    Brisol::SolidColorDlgLogic solidLogic({0x0000FF, false});
    Brisol::SolidColorDlg solid(solidLogic);
    saved = Shoot(solid, folder + "fill-solid.png") && saved;
    Brisol::VisibleAreaPropDlgLogic chromaticLogic({}, nested);
    Brisol::VisibleAreaPropDlg chromatic(chromaticLogic);
    saved = Shoot(chromatic, folder + "fill-chromatic.png") && saved;
    Brisol::ChromaViewDlg chromaView(nested);
    saved = Shoot(chromaView, folder + "visible-area-window.png") && saved;
    Brisol::TriangleShadeLogic triangleLogic({});
    Brisol::TriangleShade triangle(triangleLogic);
    saved = Shoot(triangle, folder + "fill-triangle.png") && saved;
    Brisol::RGBpaintConditionLogic intraLogic({});
    Brisol::RGBpaintCondition intra(intraLogic);
    saved = Shoot(intra, folder + "fill-intra-space.png") && saved;
    Brisol::GLineStyleEditLogic lineLogic({});
    Brisol::GLineStyleEdit line(lineLogic);
    saved = Shoot(line, folder + "line-style.png") && saved;
    Brisol::StyleFontDlgLogic fontLogic({"Arial", false, false});
    Brisol::StyleFontDlg font(fontLogic);
    return Shoot(font, folder + "style-font.png") && saved;
}

// The L*a*b* and HSV base dialogs of a graph area (D65 white, rule 3) over a diagram with one
// sRGB RGBW item, the lightness factors and the item-level L*a*b* choice.
bool ShootBaseDialogs(const QString& folder)
{
    Brisol::ChromaticityFigure diagram;
    auto item = std::make_unique<Brisol::RGBW_PlotData>();
    item->staticId = 1;
    item->name = "sRGB";
    diagram.AppendItem(std::move(item), false);
    Brisol::QtNestedDialogs nested;
    Brisol::LabBasePropRequest lab;
    lab.base.whiteX = 95.047;
    lab.base.whiteY = 100.0;
    lab.base.whiteZ = 108.883;
    lab.diagram = &diagram;
    Brisol::LAB_BasePropLogic labLogic(lab, nested);
    Brisol::LAB_BaseProp labDialog(labLogic);
    bool saved = Shoot(labDialog, folder + "lab-base.png");
    Brisol::HsvBasePropRequest hsv;
    hsv.base.primaries = {0.4124, 0.2126, 0.0193, 0.3576, 0.7152, 0.1192, 0.1805, 0.0722, 0.9505, 0, 0, 0};
    hsv.diagram = &diagram;
    Brisol::HSV_BasePropLogic hsvLogic(hsv);
    Brisol::HSV_BaseProp hsvDialog(hsvLogic);
    saved = Shoot(hsvDialog, folder + "hsv-base.png") && saved;
    Brisol::LabLightFactorRequest factors;
    factors.diagram = &diagram;
    Brisol::LabLightFactorDlgLogic factorLogic(factors);
    Brisol::LabLightFactorDlg factorDialog(factorLogic);
    saved = Shoot(factorDialog, folder + "lab-light-factor.png") && saved;
    Brisol::ItemLabSetRequest itemSet;
    itemSet.diagram = &diagram;
    Brisol::ItemLabSetLogic itemLogic(itemSet, nested);
    Brisol::ItemLabSet itemDialog(itemLogic);
    return Shoot(itemDialog, folder + "item-lab-set.png") && saved;
    }
// A diagram of two RGBW items and a Multipoint item for the pages that choose items.
void FillChoiceDiagram(Brisol::ChromaticityFigure& diagram)
{
    for (const char* name : {"sRGB", "DCI-P3"}) {
        auto item = std::make_unique<Brisol::RGBW_PlotData>();
        item->name = name;
        diagram.AppendItem(std::move(item), true);
    }
    auto patches = std::make_unique<Brisol::Multipoint_PlotData>();
    patches->name = "Measured patches";
    diagram.AppendItem(std::move(patches), true);
}

// One page of a one-page sheet at the item sheets' size.
bool ShootPage(Brisol::CResizePage* page, const std::string& caption, const std::string& title, const QString& path)
{
    Brisol::CResizeSheet sheet(caption);
    page->SetPageTitle(title);
    sheet.AddPage(page);
    sheet.SetSheetFont("MS UI Gothic", 9);
    sheet.SetSheetSize(710, 570);
    return Shoot(sheet, path);
}

// The Overlap and Color Difference item-pair pages, the formula page on dE94, the Data
// Transformation page on an RGBW source, its two dialogs and the item-selection dialog.
bool ShootPairAndTransformDialogs(const QString& folder)
{
    Brisol::ChromaticityFigure diagram;
    FillChoiceDiagram(diagram);
    Brisol::QtNestedDialogs nested;
    Brisol::ItemSheetShared shared;
    shared.diagram = &diagram;
    Brisol::Overlap_PlotData overlap;
    overlap.staticId = 4;
    overlap.baseId = 1;
    overlap.targetId = 2;
    Brisol::OverlapAreaEditLogic overlapLogic(overlap, shared);
    overlapLogic.compact = true;
    bool saved = ShootPage(new Brisol::OverlapAreaEdit(overlapLogic), "Overlap Item Data No.4", "Overlap Area",
                           folder + "overlap-page.png");
    Brisol::Difference_PlotData difference;
    difference.staticId = 4;
    difference.referenceId = 1;
    difference.oneItem = true;
    Brisol::OverlapAreaEditLogic pairLogic(difference, shared);
    pairLogic.compact = true;
    saved = ShootPage(new Brisol::OverlapAreaEdit(pairLogic), "Color Difference Item Data No.4", "Select Item",
                      folder + "color-difference-pair.png") && saved;
    Brisol::ColorDiffDlg2Logic formulaLogic(difference, true);
    formulaLogic.OnSelect(2);
    saved = ShootPage(new Brisol::ColorDiffDlg2(formulaLogic), "Color Difference Item Data No.4", "CIELAB",
                      folder + "color-difference-formulas.png") && saved;
    Brisol::RGBW_ExtendData transformed;
    transformed.staticId = 4;
    transformed.sourceId = 1;
    Brisol::ItemExtensionDlgLogic transformLogic(transformed, shared, nested);
    transformLogic.compact = true;
    saved = ShootPage(new Brisol::ItemExtensionDlg(transformLogic), "ext item Data No.4", "Extension Item of RGBW",
                      folder + "transformation-page.png") && saved;
    Brisol::AdaptationRecord whites;
    whites.rgbw = true;
    whites.sourceWhite = {0.3127, 0.329, 0.0};
    whites.targetWhite = {0.3457, 0.3585, 0.0};
    Brisol::AdaptationDlgLogic adaptationLogic(whites);
    Brisol::AdaptationDlg adaptation(adaptationLogic);
    saved = Shoot(adaptation, folder + "adaptation.png") && saved;
    Brisol::BlackColorEffectDlgLogic blackLogic({{0.5, 0.5, 0.5}, 1});
    Brisol::BlackColorEffectDlg black(blackLogic);
    saved = Shoot(black, folder + "black-point.png") && saved;
    Brisol::MultipointBundle bundle;
    bundle.staticId = 5;
    bundle.memberIds = {3};
    Brisol::MultiBundleDlgLogic bundlerLogic(bundle, shared);
    bundlerLogic.compact = true;
    saved = ShootPage(new Brisol::MultiBundleDlg(bundlerLogic), "Item Bundler Data No.5", "Item Bundler",
                      folder + "item-bundler.png") && saved;
    Brisol::GenericItemSelectRequest select;
    select.diagram = &diagram;
    select.chosenId = 2;
    Brisol::GenericItemSelectDlgLogic selectLogic(select);
    Brisol::GenericItemSelectDlg selection(selectLogic);
    return Shoot(selection, folder + "generic-item-select.png") && saved;
}

// What the progress window keeps of a job's progress up to `lastPercent`, for a shot part-way.
class ProgressUpTo final : public Brisol::ProgressPort {
public:
    explicit ProgressUpTo(int lastPercent) : last_(lastPercent) {}
    void SetPercent(int percent) override
    {
        if (percent <= last_) {
            state.SetPercent(percent);
        }
    }
    void SetCaption(int slot, std::string_view text) override { state.SetCaption(slot, text); }
    void NextStage() override { state.NextStage(); }

    Brisol::WaitMessageState state{1};

private:
    int last_;
};

// Several Multipoint items from 200 clipboard lines into a diagram with room for two more items:
// the paste's progress window part-way and its message of the lines left out.
bool ShootSeveralItemsPaste(const QString& folder)
{
    Brisol::ChromaticityFigure diagram;
    for (int id = 1; id <= Brisol::ChromaticityFigure::kMaxStaticId - 2; ++id) {
        auto item = std::make_unique<Brisol::Multipoint_PlotData>();
        item->staticId = id;
        diagram.items.push_back(std::move(item));
    }
    Brisol::RecordingPorts ports;
    std::string text;
    for (int line = 0; line < 200; ++line) {
        text += "0.3127\t0.329\n";
    }
    ports.SetClipboard(text);
    ProgressUpTo progress(40);
    Brisol::ChromaticityFigure::PasteOptions options;
    options.progress = &progress;
    diagram.PasteMultipointByRows(0, static_cast<Brisol::Multipoint_PlotData&>(*diagram.items.front()), options);

    Brisol::CWaitMessage window;
    window.Show(progress.state);
    bool saved = Shoot(window, folder + "paste-progress.png");
    window.Finish();
    const std::vector<std::string> messages = ports.MessageTexts();
    QMessageBox leftOut(QMessageBox::NoIcon, QApplication::applicationName(),
                        QString::fromStdString(messages.empty() ? std::string() : messages.back()), QMessageBox::Ok);
    return Shoot(leftOut, folder + "paste-left-out.png") && saved;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: velkora_dialog_shots FOLDER\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Brisol::InstallQtTranslation(application);
    // The font page's sample and the Line & Mark previews render as the program draws.
    Brisol::InstallCanvasFactory(&Brisol::QtCanvasFactory());
    Brisol::BuildSrgbTables();
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    bool saved = true;

    Brisol::BmpSetSave logic(Brisol::BitmapMakingCondition::ProgramDefault(), true, false);
    Brisol::BmpSetSaveDlg settings(logic, nullptr);
    saved = Shoot(settings, folder + "bitmap-dialog.png") && saved;

    // Part-way through a job's legend: the third of its eight stages, half done.
    Brisol::WaitMessageState state;
    state.SetCaption(0, "chart.png");
    state.SetCaption(1, "Create Legend");
    state.SetCaption(2, "Legend: 3 items");
    state.NextStage();
    state.NextStage();
    state.SetPercent(50);
    Brisol::CWaitMessage progress;
    progress.Show(state);
    saved = Shoot(progress, folder + "progress-window.png") && saved;
    progress.Finish();
    saved = ShootSeveralItemsPaste(folder) && saved;

    Brisol::LegendAttachPosDlg attach;
    saved = Shoot(attach, folder + "legend-attach.png") && saved;

    saved = ShootRgbwSheet(folder) && saved;
    saved = ShootMultipointSheet(folder) && saved;
    saved = ShootLocusSheets(folder) && saved;
    saved = ShootPointStylePages(folder) && saved;
    saved = ShootPointSystemDialogs(folder) && saved;
    Brisol::RGBW_PasteFormLogic pasteLogic({Brisol::kScaleXy, true});
    Brisol::RGBW_PasteForm paste(pasteLogic);
    saved = Shoot(paste, folder + "rgbw-paste-form.png") && saved;
    Brisol::RGBW_MultiPasteLogic layoutLogic({false});
    Brisol::RGBW_MultiPaste layout(layoutLogic);
    saved = Shoot(layout, folder + "rgbw-multi-paste.png") && saved;
    Brisol::MultiRGBWgenLogic generationLogic({});
    Brisol::MultiRGBWgen generation(generationLogic);
    saved = Shoot(generation, folder + "rgbw-generate.png") && saved;
    Brisol::Multipoint_MultiPasteLogic multipointLogic({"xy", {}});
    Brisol::Multipoint_MultiPaste multipoint(multipointLogic);
    saved = Shoot(multipoint, folder + "multipoint-multi-paste.png") && saved;
    saved = ShootItemCommandDialogs(folder) && saved;
    saved = ShootItemLists(folder) && saved;
    saved = ShootOptionDialogs(folder) && saved;
    saved = ShootIccImport(folder) && saved;
    saved = ShootStyleDialogs(folder) && saved;
    saved = ShootItemStyleDialogs(folder) && saved;
    saved = ShootChartDialogs(folder) && saved;
    saved = ShootBaseDialogs(folder) && saved;
    saved = ShootPairAndTransformDialogs(folder) && saved;

    // The question before closing a modified diagram, with Qt's own Yes, No and Cancel.
    QMessageBox question(QMessageBox::Question, QString::fromStdString(Brisol::LoadResString(kSaveQuestionCaption)),
                         QString::fromStdString(Brisol::LoadResString(kSaveQuestion)),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    saved = Shoot(question, folder + "save-question.png") && saved;
    return saved ? 0 : 1;
}
