#include "tools/DialogTour.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/dialogports/ItemDialogPort.h"
#include "app/document/VelkoraDoc.h"
#include "app/image/BmpSetSave.h"
#include "app/image/qt/BmpSetSaveDlg.h"
#include "app/image/qt/LegendAttachPosDlg.h"
#include "app/jobs/qt/CWaitMessage.h"
#include "app/summary/SelectSumOutputLogic.h"
#include "app/summary/SummOptionDlgLogic.h"
#include "app/summary/qt/SelectSumOutput.h"
#include "app/summary/qt/SummOptionDlg.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/AboutBox.h"
#include "app/window/qt/AboutDlg.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtItemDialogs.h"
#include "core/MThreadAccData.h"
#include "core/ResampleTables.h"
#include "core/SrgbTables.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/CMultipointDataDlg.h"
#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "model/SummaryOptions.h"
#include "platform/MemorySettingsStore.h"
#include "platform/ProgressPort.h"
#include "platform/RecordingPorts.h"
#include "platform/WaitMessageState.h"
#include "platform/qt/QtCanvas.h"
#include "tools/DialogTourGuide.h"

namespace Brisol {
namespace {

constexpr unsigned kSaveQuestion = 308;
constexpr unsigned kSaveQuestionCaption = 309;
// How long the view may take to draw the example.
constexpr int kRenderWaitMs = 30000;
// The view counts its size as settled this long after it last changed.
constexpr int kSettleWaitMs = CVelkoraView::kSizeSettleMs + 100;

// Runs the events for `ms` milliseconds, or until `done` says so.
bool WaitFor(int ms, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    return done();
}

// The desktop program's main window on the example diagram, maximised as on a desktop, with the
// item dialogs as the program opens them.
class TourMainWindow {
public:
    explicit TourMainWindow(const std::string& example) : view_(new CVelkoraView(document_, frame_))
    {
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        frame_.showMaximized();
        loaded_ = document_.LoadDataFile(example);
        WaitForView();
    }

    bool Loaded() const { return loaded_; }
    QWidget& Frame() { return frame_; }
    CVelkoraView& View() { return *view_; }
    CVelkoraDoc& Document() { return document_; }
    ItemDialogPort& ItemDialogs() { return items_; }

    // Waits until the view has settled its size and drawn the diagram.
    bool WaitForView()
    {
        WaitFor(kSettleWaitMs, [] { return false; });
        return WaitFor(kRenderWaitMs, [this] { return !view_->IsRendering(); });
    }

private:
    QTemporaryDir folder_;
    MemorySettingsStore store_;
    CVelkoraDoc document_{store_, folder_.path().toStdString()};
    CMainFrame frame_{document_};
    CVelkoraView* view_;
    QtItemDialogs items_{document_, *view_, &frame_};
    bool loaded_ = false;
};

// While it lives, the diagram's current area is a new one whose name is as wide as the names that
// the program gives new areas can be, and its last item is named as a profile's description can
// name an imported item: wider than the area box and than the legend's room beside the picture.
class LongNames {
public:
    explicit LongNames(ChromaticityFigure& diagram)
        : diagram_(diagram), current_(diagram.currentArea), item_(*diagram.items.back()), name_(item_.name),
          legendText_(item_.legendText)
    {
        diagram_.InsertGraphArea();
        diagram_.areas.front().name = "GraphArea_523_004";
        item_.name = "Measured patches of the reference display after its calibration to D65 at 120 cd/m2 (ICC v4)";
        item_.legendText = item_.name;
    }
    ~LongNames()
    {
        diagram_.RemoveCurrentGraphArea();
        diagram_.currentArea = current_;
        item_.name = name_;
        item_.legendText = legendText_;
    }
    LongNames(const LongNames&) = delete;
    LongNames& operator=(const LongNames&) = delete;

private:
    ChromaticityFigure& diagram_;
    int current_;
    ColorPlotData& item_;
    std::string name_;
    std::string legendText_;
};

// The main window in its two forms: main-form-1 and main-form-2, and with long names
// main-form-1-long-names and main-form-2-long-names.
bool TourMainForms(TourGuide& guide, TourMainWindow& main)
{
    const auto visitForms = [&](const QString& suffix) {
        bool shown = true;
        for (const int form : {1, 2}) {
            main.View().SetLayoutMode(form, true);
            main.WaitForView();
            shown = guide.Visit(main.Frame(), QStringLiteral("main-form-%1").arg(form) + suffix) && shown;
        }
        return shown;
    };
    bool shown = visitForms(QString());
    {
        const LongNames names(main.Document().Diagram());
        shown = visitForms(QStringLiteral("-long-names")) && shown;
    }
    main.View().SetLayoutMode(1, true);
    main.WaitForView();
    return shown;
}

// Three MacAdam ellipses as a Multipoint item of ellipse data: radii of five and more digits, in
// cells narrower than their text.
std::unique_ptr<Multipoint_PlotData> MacAdamEllipses()
{
    auto ellipses = std::make_unique<Multipoint_PlotData>();
    ellipses->name = "MacAdam ellipses";
    ellipses->dataForm = MultipointDataForm::Point2DEllipse;
    ellipses->addOption = MultipointAddOption::Ellipse;
    const double rows[][5] = {{0.160, 0.057, 0.00085, 0.00035, 62.5},
                              {0.305, 0.323, 0.004471081, 0.0011856321, 58.0},
                              {0.475, 0.399, 0.0028947, 0.0010763, 83.7}};
    for (const auto& row : rows) {
        MultipointPoint point;
        std::copy(std::begin(row), std::end(row), point.s.begin());
        ellipses->points.push_back(point);
    }
    ellipses->ResetNullValues();
    return ellipses;
}

// An item of each kind that the example lacks: the overlap of its sRGB (static id 3) and DCI-P3
// (4) gamuts, a colour difference to sRGB, a bundle of the measured patches (5), the Data
// Transformations of sRGB and of the patches, an RGBW item of XYZ, a Multipoint item of x, y and
// Multipoint ellipses.
void AddItemsOfEveryKind(ChromaticityFigure& diagram)
{
    auto overlap = std::make_unique<Overlap_PlotData>();
    overlap->name = "sRGB in DCI-P3";
    overlap->baseId = 3;
    overlap->targetId = 4;
    diagram.AppendItem(std::move(overlap), true);
    auto difference = std::make_unique<Difference_PlotData>();
    difference->name = "Patches to sRGB";
    difference->referenceId = 3;
    difference->oneItem = true;
    diagram.AppendItem(std::move(difference), true);
    auto bundle = std::make_unique<MultipointBundle>();
    bundle->name = "Bundled patches";
    bundle->memberIds = {5};
    diagram.AppendItem(std::move(bundle), true);
    auto rgbw = std::make_unique<RGBW_ExtendData>();
    rgbw->name = "sRGB transformed";
    rgbw->sourceId = 3;
    diagram.AppendItem(std::move(rgbw), true);
    auto patches = std::make_unique<Multi_ExtendData>();
    patches->name = "Patches transformed";
    patches->sourceId = 5;
    diagram.AppendItem(std::move(patches), true);
    // sRGB by the XYZ of its primaries and white, whose page offers W = R + G + B.
    auto tristimulus = std::make_unique<RGBW_PlotData>();
    tristimulus->name = "sRGB XYZ";
    tristimulus->scaleType = kScaleXyz;
    tristimulus->triples = {{{41.24, 21.26, 1.93}, {35.76, 71.52, 11.92}, {18.05, 7.22, 95.05}, {95.05, 100.0, 108.9}}};
    diagram.AppendItem(std::move(tristimulus), true);
    // Patches by their x, y, whose page shows two numbers a point and a delimiter of two (the
    // example's measured patches are XYZ).
    auto patchesXy = std::make_unique<Multipoint_PlotData>();
    patchesXy->name = "Patches xy";
    patchesXy->scaleType = kScaleXy;
    patchesXy->points = {{{0.64, 0.33}}, {{0.3, 0.6}}, {{0.15, 0.06}}};
    diagram.AppendItem(std::move(patchesXy), true);
    diagram.AppendItem(MacAdamEllipses(), true);
}

// The Multipoint table's context menu with two rows selected, as "<sheet>-menu".
bool VisitTableMenu(TourGuide& guide, CMultipointDataDlg& page, const QString& sheet)
{
    page.List().selectRow(1);
    page.List().selectRow(2);
    QMenu& menu = page.PrepareMenu();
    menu.popup(page.List().viewport()->mapToGlobal(QPoint(60, 60)));
    const bool visited = guide.Visit(menu, sheet + QStringLiteral("-menu"));
    menu.hide();
    return visited;
}

// Every item kind's sheet, as the launcher opens it over the main window, each of its pages in
// turn: <name>-1.png, <name>-2.png, ...
bool TourItemSheets(TourGuide& guide, TourMainWindow& main)
{
    ChromaticityFigure& diagram = main.Document().Diagram();
    AddItemsOfEveryKind(diagram);
    // Each sheet on the first item of its kind, or on the item of that name.
    const struct {
        ItemKind kind;
        const char* name;
        const char* item;
    } sheets[] = {
        {ItemKind::Rgbw, "rgbw-sheet", nullptr},
        {ItemKind::Rgbw, "rgbw-xyz-sheet", "sRGB XYZ"},
        {ItemKind::Multipoint, "multipoint-sheet", nullptr},
        {ItemKind::Multipoint, "multipoint-xy-sheet", "Patches xy"},
        {ItemKind::Multipoint, "multipoint-ellipse-sheet", "MacAdam ellipses"},
        {ItemKind::MultiBundle, "item-bundler-sheet", nullptr},
        {ItemKind::Overlap, "overlap-sheet", nullptr},
        {ItemKind::ColorDifference, "color-difference-sheet", nullptr},
        {ItemKind::RgbwExtend, "transformation-rgbw-sheet", nullptr},
        {ItemKind::MultiExtend, "transformation-multipoint-sheet", nullptr},
        {ItemKind::SpectrumLocus, "locus-spectrum", nullptr},
        {ItemKind::BlackbodyLocus, "locus-blackbody", nullptr},
    };
    MThreadAccData<int> startPage(0);
    bool shown = true;
    for (const auto& sheet : sheets) {
        int position = -1;
        for (std::size_t i = 0; i < diagram.items.size() && position < 0; ++i) {
            const ColorPlotData& item = *diagram.items[i];
            if (item.GetKind() == sheet.kind && (sheet.item == nullptr || item.name == sheet.item)) {
                position = static_cast<int>(i);
            }
        }
        const QString name = QString::fromLatin1(sheet.name);
        if (position < 0) {
            std::fprintf(stderr, "dialog tour: no item for %s\n", sheet.name);
            shown = false;
            continue;
        }
        startPage.Set(0);
        const ItemEditRequest request{&diagram, position, sheet.kind, false, false, &startPage};
        shown = guide.InsideModal([&] { main.ItemDialogs().EditItem(request); },
                                  [&](QWidget& window) {
                                      auto* tabs = window.findChild<QTabWidget*>();
                                      if (tabs == nullptr) {
                                          return false;
                                      }
                                      bool visited = guide.VisitPages(window, *tabs, name);
                                      if (auto* page = dynamic_cast<CMultipointDataDlg*>(tabs->widget(0))) {
                                          tabs->setCurrentIndex(0);
                                          visited = VisitTableMenu(guide, *page, name) && visited;
                                      }
                                      return visited;
                                  }) &&
                shown;
    }
    return shown;
}

// What the progress window keeps of a job's progress up to `lastPercent`, for a look part-way.
class ProgressUpTo final : public ProgressPort {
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

    WaitMessageState state{1};

private:
    int last_;
};

// Several Multipoint items from 200 clipboard lines into a diagram with room for two more items:
// the paste's progress window part-way and its message of the lines left out.
bool TourSeveralItemsPaste(TourGuide& guide)
{
    ChromaticityFigure diagram;
    for (int id = 1; id <= ChromaticityFigure::kMaxStaticId - 2; ++id) {
        auto item = std::make_unique<Multipoint_PlotData>();
        item->staticId = id;
        diagram.items.push_back(std::move(item));
    }
    RecordingPorts ports;
    std::string text;
    for (int line = 0; line < 200; ++line) {
        text += "0.3127\t0.329\n";
    }
    ports.SetClipboard(text);
    ProgressUpTo progress(40);
    ChromaticityFigure::PasteOptions options;
    options.progress = &progress;
    diagram.PasteMultipointByRows(0, static_cast<Multipoint_PlotData&>(*diagram.items.front()), options);

    CWaitMessage window(guide.MainWindow());
    window.Show(progress.state);
    bool shown = guide.Show(window, QStringLiteral("paste-progress"));
    window.Finish();
    const std::vector<std::string> messages = ports.MessageTexts();
    QMessageBox leftOut(QMessageBox::NoIcon, QApplication::applicationName(),
                        QString::fromStdString(messages.empty() ? std::string() : messages.back()), QMessageBox::Ok,
                        guide.MainWindow());
    return guide.Show(leftOut, QStringLiteral("paste-left-out")) && shown;
}

// The windows of image making, of the summary and of the Help menu, and the question before
// closing a modified diagram.
bool TourProgramDialogs(TourGuide& guide, CVelkoraDoc& document)
{
    QWidget* parent = guide.MainWindow();
    BmpSetSave logic(BitmapMakingCondition::ProgramDefault(), true, false);
    BmpSetSaveDlg settings(logic, nullptr, parent);
    bool shown = guide.Show(settings, QStringLiteral("bitmap-dialog"));

    // Part-way through a job's legend: the third of its eight stages, half done.
    WaitMessageState state;
    state.SetCaption(0, "chart.png");
    state.SetCaption(1, "Create Legend");
    state.SetCaption(2, "Legend: 3 items");
    state.NextStage();
    state.NextStage();
    state.SetPercent(50);
    CWaitMessage progress(parent);
    progress.Show(state);
    shown = guide.Show(progress, QStringLiteral("progress-window")) && shown;
    progress.Finish();
    shown = TourSeveralItemsPaste(guide) && shown;

    LegendAttachPosDlg attach(parent);
    shown = guide.Show(attach, QStringLiteral("legend-attach")) && shown;
    SelectSumOutputLogic outputLogic(true, true);
    SelectSumOutput output(outputLogic, parent);
    shown = guide.Show(output, QStringLiteral("summary-output")) && shown;
    SummOptionDlgLogic optionLogic{SummaryOptions{}};
    SummOptionDlg options(optionLogic, parent);
    shown = guide.Show(options, QStringLiteral("summary-options")) && shown;
    CAboutDlg about(MakeAboutBoxText(document.VersionText()), parent);
    shown = guide.Show(about, QStringLiteral("about")) && shown;

    // With Qt's own Yes, No and Cancel.
    QMessageBox question(QMessageBox::Question, QString::fromStdString(LoadResString(kSaveQuestionCaption)),
                         QString::fromStdString(LoadResString(kSaveQuestion)),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    return guide.Show(question, QStringLiteral("save-question")) && shown;
}

}  // namespace

bool TourDialogs(const std::string& sourceDir, const DialogVisit& visit)
{
    // The previews and the font page's sample render as the program draws.
    InstallCanvasFactory(&QtCanvasFactory());
    BuildSrgbTables();
    InitResampleTables();
    TourMainWindow main(sourceDir + "/examples/rgb-systems.vkd");
    if (!main.Loaded()) {
        std::fputs("dialog tour: the example could not be read\n", stderr);
        return false;
    }
    TourGuide guide(visit, &main.Frame());
    bool shown = TourMainForms(guide, main);
    shown = TourProgramDialogs(guide, main.Document()) && shown;
    shown = TourItemDialogs(guide) && shown;
    shown = TourOptionDialogs(guide) && shown;
    shown = TourDialogFaces(guide) && shown;
    return TourItemSheets(guide, main) && shown;
}

}  // namespace Brisol
