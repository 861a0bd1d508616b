// The item sheets' launcher over a recording host: which pages a sheet of each kind shows and where
// it opens, its caption, font, size and default button, and what OK and Cancel leave behind.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ScaleType.h"
#include "core/StandardRgbSystem.h"
#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/item/ItemOptionDlgLogic.h"
#include "dialogs/item/ItemSheetLauncher.h"
#include "items/BBLocus_PlotForm.h"
#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "items/SglWave_PlotForm.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"
#include "render/GraphBitmap.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

// Path of the example diagram; the host loads it into its current diagram, which then holds three
// items.
const std::string kExample = std::string(VELKORA_TEST_DATA_DIR) + "/rgb-systems-first.vkd";

// The window: the current diagram, an undo ring of copies, the view's settings.
class FakeHost final : public ItemSheetHost {
public:
    // `current` is a member initialiser, so it already owns an empty diagram when this body loads
    // the file into it.
    FakeHost() { EXPECT_TRUE(current->LoadText(kExample, true)); }

    ChromaticityFigure& Diagram() override { return *current; }
    // Records the label and makes a copy of the current diagram. The old current diagram moves
    // into the ring and the copy becomes current. After a push, Diagram() returns the copy, while
    // any pointer taken before the push, such as the runner's `diagram`, still points at the
    // diagram now in the ring.
    bool PushUndo(unsigned labelId) override
    {
        undoLabels.push_back(labelId);
        auto copy = std::make_unique<ChromaticityFigure>();
        copy->CopyFrom(*current);
        ring.push_back(std::move(current));
        current = std::move(copy);
        return true;
    }
    // Counts data-change notices; OK paths expect one and Cancel paths none.
    void PublishDataChanged() override { ++published; }
    // The stored sheet page, shared by every launch through this host; it starts at 0.
    MThreadAccData<int>& ItemSheetPage() override { return page; }
    int ItemDialogFont() const override { return font; }
    bool ItemEditOneCursor() const override { return oneCursor; }
    bool NumberByStaticId() const override { return byStaticId; }
    bool DoubleSpace() const override { return doubleSpace; }
    void SetDoubleSpace(bool on) override { doubleSpace = on; }
    GraphBitmap* MainRenderer() override { return &renderer; }
    // Runs the work at once on the calling thread with the current progress port, so the tests
    // read its reports back from their RecordingPorts. Each call counts as one progress run.
    void RunWithProgress(const std::function<void(ProgressPort& progress)>& work) override
    {
        ++progressRuns;
        work(CurrentProgressPort());
    }
    const std::vector<RgbwPreset>& RgbwPresets() override { return presets; }

    std::unique_ptr<ChromaticityFigure> current = std::make_unique<ChromaticityFigure>();
    std::vector<std::unique_ptr<ChromaticityFigure>> ring;
    std::vector<unsigned> undoLabels;
    int published = 0;
    MThreadAccData<int> page{0};
    // Defaults that tests change before launching: font 1, the one-cursor option on, numbering by
    // static id.
    int font = 1;
    bool oneCursor = true;
    bool byStaticId = true;
    bool doubleSpace = false;
    GraphBitmap renderer;
    std::vector<RgbwPreset> presets;
    int progressRuns = 0;
};

// A page of a later kind: it writes nothing back; a Multipoint data page shows its copy to the "etc."
// page; a Data Transformation page hands its copy back as a new object and may turn the item into a
// Multipoint one (no gamut).
class StandInPage final : public ItemPageLogic {
public:
    StandInPage(ItemPageKind kind, const ItemPageContext& context, int gamut)
        : ItemPageLogic(kind), copy_(context.item.Clone())
    {
        if (kind == ItemPageKind::DataTransformation && gamut >= 0) {
            context.shared.gamutItem = gamut;
        }
    }
    void WriteBack(ColorPlotData&, ItemSheetShared&) const override {}
    const ColorPlotData* WorkingItem() const override
    {
        return Kind() == ItemPageKind::MultipointData ? copy_.get() : nullptr;
    }
    std::unique_ptr<ColorPlotData> ReplacementItem() const override
    {
        return Kind() == ItemPageKind::DataTransformation ? copy_->Clone() : nullptr;
    }

private:
    std::unique_ptr<ColorPlotData> copy_;
};

// The built pages, with stand-ins for every other page.
class PagesWithStandIns final : public ItemPageFactory {
public:
    bool Has(ItemPageKind) const override { return true; }
    std::unique_ptr<ItemPageLogic> Make(ItemPageKind page, const ItemPageContext& context) const override
    {
        if (built.Has(page)) {
            return built.Make(page, context);
        }
        return std::make_unique<StandInPage>(page, context, transformGamut);
    }
    BuiltItemPages built;
    int transformGamut = -1;  // -1: the Data Transformation page leaves the flag
};

// The modal sheet: shows its start page, then does what the test says.
class FakeRunner final : public ItemSheetRunner {
public:
    // Records the sheet's caption, default button, font, start position, size and page kinds, then
    // activates the start page. After that it notes which renderer the diagram was preparing with
    // while the sheet is open, runs the test's hook, and answers `ok` as the sheet's result. The
    // sheet must have a page at its start position.
    bool Run(ItemSheet& sheet) override
    {
        ++runs;
        sheetsShown.push_back({sheet.caption, sheet.defaultOk, sheet.fontFace, sheet.startPosition, sheet.width,
                               sheet.height, {}});
        for (const auto& page : sheet.pages) {
            sheetsShown.back().pages.push_back(page->Kind());
        }
        sheet.pages[static_cast<std::size_t>(sheet.startPosition)]->Activate();
        // The runner's diagram may be unset, and then no renderer is noted.
        renderedWith = diagram != nullptr ? diagram->preparingRenderer : nullptr;
        if (onRun) {
            onRun(sheet);
        }
        return ok;
    }

    struct Shown {
        std::string caption;
        bool defaultOk;
        std::string face;
        int start;
        int width;
        int height;
        std::vector<ItemPageKind> pages;
    };
    int runs = 0;
    bool ok = true;
    std::function<void(ItemSheet&)> onRun;
    std::vector<Shown> sheetsShown;
    ChromaticityFigure* diagram = nullptr;
    GraphBitmap* renderedWith = nullptr;
};

class ItemSheetLauncherTest : public testing::Test {
protected:
    // Points the runner at the diagram that is current before any undo step is taken.
    ItemSheetLauncherTest() { runner.diagram = host.current.get(); }

    // A fresh launcher for each call, holding the fixture's host, runner, nested dialogs and page
    // factory, which all outlive it.
    ItemSheetLauncher Launcher() { return ItemSheetLauncher(host, runner, nested, pages); }

    // Appends `item` and answers its list position.
    int Add(std::unique_ptr<ColorPlotData> item)
    {
        // The position is the count before insertion, so the item is appended; the first Add on
        // the example returns 3.
        const int position = static_cast<int>(host.Diagram().items.size());
        EXPECT_TRUE(host.Diagram().InsertItem(std::move(item), position));
        return position;
    }

    // Activates the page of `kind` when the sheet runs.
    void ActivateOnRun(ItemPageKind kind)
    {
        // Runs after the runner has activated the start page, so the page activated here is the
        // last active one. The kind is captured by value.
        runner.onRun = [kind](ItemSheet& sheet) {
            for (const auto& page : sheet.pages) {
                if (page->Kind() == kind) {
                    page->Activate();
                }
            }
        };
    }

    FakeHost host;
    FakeRunner runner;
    FakeNestedDialogs nested;
    PagesWithStandIns pages;
};

TEST_F(ItemSheetLauncherTest, AnIndexOutsideTheListOpensNothing)
{
    ItemSheetLauncher launcher = Launcher();
    const int count = static_cast<int>(host.Diagram().items.size());
    // Both -1 and the item count lie just outside the list.
    for (const int index : {-1, count}) {
        EXPECT_FALSE(launcher.EditRgbwItem(index, false, false)) << index;
    }
    // An index outside the list runs no sheet and pushes no undo step.
    EXPECT_EQ(runner.runs, 0);
    EXPECT_TRUE(host.undoLabels.empty());
}

TEST_F(ItemSheetLauncherTest, TheLastActivePageIsWhereTheNextSheetOfAnyKindOpens)
{
    ItemSheetLauncher launcher = Launcher();
    const int difference = Add(std::make_unique<Difference_PlotData>());
    // The RGBW sheet opens at page 0 and the hook then activates Line & Mark; after OK the stored
    // page is 1.
    ActivateOnRun(ItemPageKind::LineMark);
    ASSERT_TRUE(launcher.EditRgbwItem(0, false, false));
    EXPECT_EQ(host.page.Get(), 1);

    runner.onRun = nullptr;
    // The Multipoint sheet opens at 1 as well. The Color Difference sheet opens at 2, where its
    // own Line & Mark page stands.
    ASSERT_TRUE(launcher.EditMultipointItem(2, false, false));
    EXPECT_EQ(runner.sheetsShown.back().start, 1);
    ASSERT_TRUE(launcher.EditColorDifferenceItem(difference, false, false));
    // Two data pages stand in front of its Line & Mark page.
    EXPECT_EQ(runner.sheetsShown.back().start, 2);
    EXPECT_EQ(runner.sheetsShown.back().pages,
              (std::vector<ItemPageKind>{ItemPageKind::Overlap, ItemPageKind::ColorDiffFormula, ItemPageKind::LineMark,
                                         ItemPageKind::StringLabel}));
}

TEST_F(ItemSheetLauncherTest, AStoredPageTheSheetLacksOpensItsFirstPage)
{
    ItemSheetLauncher launcher = Launcher();
    const int bundler = Add(std::make_unique<MultipointBundle>());
    const int spectrum = Add(std::make_unique<SglWave_PlotForm>());
    const int blackbody = Add(std::make_unique<BBLocus_PlotForm>());
    // Stored page 3, with every sheet cancelled.
    host.page.Set(3);
    runner.ok = false;
    const struct {
        int index;
        ItemKind kind;
        int start;
    } cases[] = {{bundler, ItemKind::MultiBundle, 0},
                 {spectrum, ItemKind::SpectrumLocus, 0},
                 {blackbody, ItemKind::BlackbodyLocus, 3},
                 {0, ItemKind::Rgbw, 3}};
    // The bundle and spectrum sheets have no page at position 3, so they open at 0. The blackbody
    // and RGBW sheets do, so they open at 3.
    for (const auto& c : cases) {
        EXPECT_FALSE(launcher.Edit(c.kind, c.index, false, false));
        EXPECT_EQ(runner.sheetsShown.back().start, c.start) << static_cast<int>(c.kind);
    }
    // Cancel leaves the stored page alone.
    EXPECT_EQ(host.page.Get(), 3);
}

TEST_F(ItemSheetLauncherTest, CancelLeavesNoTrace)
{
    ItemSheetLauncher launcher = Launcher();
    // The Item Option page is activated, but the sheet is cancelled.
    ActivateOnRun(ItemPageKind::ItemOption);
    runner.ok = false;
    const std::string name = host.Diagram().items[0]->name;
    EXPECT_FALSE(launcher.EditRgbwItem(0, false, false));
    EXPECT_EQ(runner.runs, 1);
    // Cancel keeps the stored page at 0, pushes no undo step, publishes nothing and leaves the
    // name as it was.
    EXPECT_EQ(host.page.Get(), 0);
    EXPECT_TRUE(host.undoLabels.empty());
    EXPECT_EQ(host.published, 0);
    EXPECT_EQ(host.Diagram().items[0]->name, name);
    // The pages drew through the main renderer while the sheet was open, and only then.
    EXPECT_EQ(runner.renderedWith, &host.renderer);
    EXPECT_EQ(host.Diagram().preparingRenderer, nullptr);
}

TEST_F(ItemSheetLauncherTest, OkTakesOneUndoStepAndWritesIntoTheNewCurrentDiagram)
{
    ItemSheetLauncher launcher = Launcher();
    // The hook renames the item through the data page at position 0, which is a
    // CColorPlotDataEditLogic; the dynamic_cast throws std::bad_cast if it is not.
    runner.onRun = [](ItemSheet& sheet) {
        auto& data = dynamic_cast<CColorPlotDataEditLogic&>(*sheet.pages[0]);
        data.OnNameEdited("edited");
    };
    ASSERT_TRUE(launcher.EditRgbwItem(0, false, false));
    // OK takes exactly one undo step, with label 221, and publishes once.
    EXPECT_EQ(host.undoLabels, std::vector<unsigned>{221});  // "Edit RGBW Item"
    EXPECT_EQ(host.published, 1);
    // The new name lands in the new current diagram, while the ring's copy keeps "sRGB".
    EXPECT_EQ(host.Diagram().items[0]->name, "edited");
    ASSERT_EQ(host.ring.size(), 1U);
    EXPECT_EQ(host.ring[0]->items[0]->name, "sRGB");

    // An inserted item's insertion took the step already.
    ASSERT_TRUE(launcher.EditRgbwItem(0, true, false));
    EXPECT_EQ(host.undoLabels.size(), 1U);
}

TEST_F(ItemSheetLauncherTest, CaptionNumbersTheItemByStaticIdOrPosition)
{
    auto item = std::make_unique<RGBW_PlotData>();
    ChromaticityFigure& diagram = host.Diagram();
    // A new RGBW item at position 2, given static id 7 so the two numbering forms differ.
    ASSERT_TRUE(diagram.InsertItem(std::move(item), 2));
    diagram.items[2]->staticId = 7;
    ItemSheetLauncher launcher = Launcher();
    runner.ok = false;
    launcher.EditRgbwItem(2, false, false);
    // With numbering by static id the caption shows No.7; numbering by position shows No.2.
    EXPECT_EQ(runner.sheetsShown.back().caption, "RGBW Item Data No.7");
    host.byStaticId = false;
    launcher.EditRgbwItem(2, false, false);
    EXPECT_EQ(runner.sheetsShown.back().caption, "RGBW Item Data No.2");
    // The RGBW extend item inserted at position 0 gets a caption that begins with "ext item";
    // rfind(…, 0) == 0 checks that prefix.
    diagram.InsertItem(std::make_unique<RGBW_ExtendData>(), 0);
    launcher.EditDataTransformationItem(0, false, false);
    EXPECT_EQ(runner.sheetsShown.back().caption.rfind("ext item", 0), 0U);
}

TEST_F(ItemSheetLauncherTest, DefaultButtonFontAndSize)
{
    ItemSheetLauncher launcher = Launcher();
    runner.ok = false;
    const struct {
        bool doubleClick;
        bool oneCursor;
        bool defaultOk;
    } buttons[] = {{true, true, false}, {false, true, true}, {false, false, false}};
    for (const auto& c : buttons) {
        host.oneCursor = c.oneCursor;
        launcher.EditRgbwItem(0, false, c.doubleClick);
        EXPECT_EQ(runner.sheetsShown.back().defaultOk, c.defaultOk) << c.doubleClick << c.oneCursor;
    }
    const struct {
        int font;
        int index;
        std::string face;
        int width;
        int height;
    } sizes[] = {{1, 0, "MS UI Gothic", 710, 570},
                 {1, 2, "MS UI Gothic", 720, 570},
                 {2, 0, "Meiryo UI", 710, 670},
                 {0, 0, "", 710, 670}};
    // Each case opens the item at the given position with that item's own kind. Font 1 gives "MS
    // UI Gothic" and height 570, font 2 gives "Meiryo UI", and font 0 gives no face name; both of
    // the latter have height 670. The item at position 2 widens the sheet from 710 to 720.
    for (const auto& c : sizes) {
        host.font = c.font;
        launcher.Edit(host.Diagram().items[static_cast<std::size_t>(c.index)]->GetKind(), c.index, false, false);
        const FakeRunner::Shown& shown = runner.sheetsShown.back();
        EXPECT_EQ(shown.face, c.face) << c.font;
        EXPECT_EQ(shown.width, c.width) << c.font << " " << c.index;
        EXPECT_EQ(shown.height, c.height) << c.font << " " << c.index;
    }
}

TEST_F(ItemSheetLauncherTest, DataTransformationOkPutsANewObjectInTheSameRow)
{
    auto item = std::make_unique<Multi_ExtendData>();
    // A Multipoint extend item with a triangle fill, appended and then edited as inserted, so the
    // edit itself takes no undo step.
    item->fillKind = ItemFillKind::TriangleShade;
    const int index = Add(std::move(item));
    const int id = host.Diagram().items[static_cast<std::size_t>(index)]->staticId;
    ItemSheetLauncher launcher = Launcher();
    // The old address is kept only to compare it with the item found afterwards.
    const ColorPlotData* before = host.Diagram().items[static_cast<std::size_t>(index)].get();
    ASSERT_TRUE(launcher.EditDataTransformationItem(index, true, false));
    const ColorPlotData& after = *host.Diagram().items[static_cast<std::size_t>(index)];
    EXPECT_NE(&after, before);
    EXPECT_EQ(after.staticId, id);
    EXPECT_EQ(after.GetKind(), ItemKind::MultiExtend);
    // A Multipoint transformation has no gamut to shade: its fill falls back to a solid one.
    EXPECT_EQ(dynamic_cast<const PointChromaData&>(after).fillKind, ItemFillKind::Solid);
}

// The paste button of the "etc." page: the layout is asked; OK ends the sheet for the launcher.
bool PressPasteButton(ItemSheet& sheet)
{
    for (const auto& page : sheet.pages) {
        if (auto* option = dynamic_cast<ItemOptionDlgLogic*>(page.get()); option != nullptr) {
            return option->OnPasteButton();
        }
    }
    ADD_FAILURE() << "no etc. page";
    return false;
}

TEST_F(ItemSheetLauncherTest, SeveralRgbwItemsComeFromTheClipboardInTheEditsStep)
{
    RecordingPorts ports;
    // Two lines, each a name and eight numbers.
    ports.SetClipboard("A\t0.64\t0.33\t0.3\t0.6\t0.15\t0.06\t0.3127\t0.329\n"
                       "B\t0.68\t0.32\t0.265\t0.69\t0.15\t0.06\t0.3127\t0.329\n");
    ItemSheetLauncher launcher = Launcher();
    // The launcher uses the paste seed set here in every paste test.
    launcher.pasteSeed = 7;
    nested.multiPaste.form = {1, true};
    bool ended = false;
    runner.onRun = [&ended](ItemSheet& sheet) { ended = PressPasteButton(sheet); };
    ASSERT_TRUE(launcher.EditRgbwItem(0, false, false));
    EXPECT_TRUE(ended);
    ASSERT_EQ(nested.multiPastes.size(), 1U);
    EXPECT_FALSE(nested.multiPastes[0].threeCoordinates);
    // "Generate RGBW Item" opened with random marks and lines, fill allowed.
    ASSERT_EQ(nested.generations.size(), 1U);
    EXPECT_TRUE(nested.generations[0].fillAllowed);
    EXPECT_TRUE(nested.generations[0].randomMarks);
    EXPECT_TRUE(nested.generations[0].randomLines);
    const auto& items = host.Diagram().items;
    // A's line takes over item 0 and keeps its static id 1, and B is inserted after it, so three
    // items become four.
    ASSERT_EQ(items.size(), 4U);
    EXPECT_EQ(items[0]->name, "A");
    EXPECT_EQ(items[0]->staticId, 1);
    EXPECT_EQ(items[1]->name, "B");
    EXPECT_EQ(dynamic_cast<const RGBW_PlotData&>(*items[1]).pairs[0].x, 0.68);
    // The edit and the paste share one undo step.
    EXPECT_EQ(host.undoLabels.size(), 1U);
    ASSERT_FALSE(ports.StatusTexts().empty());
    EXPECT_EQ(ports.StatusTexts().back(), "Data paste 2 items");
    // The paste ran under the progress window, which it told its title and its end.
    EXPECT_EQ(host.progressRuns, 1);
    const std::vector<RecordedProgress> progress = ports.Progress();
    ASSERT_FALSE(progress.empty());
    // The first progress report is the caption and the last is 100 percent.
    EXPECT_EQ(progress.front().kind, RecordedProgress::Kind::Caption);
    EXPECT_EQ(progress.front().text, "Items from the clipboard");
    EXPECT_EQ(progress.back().kind, RecordedProgress::Kind::Percent);
    EXPECT_EQ(progress.back().value, 100);
}

TEST_F(ItemSheetLauncherTest, CancelOnTheRoadToSeveralItemsLeavesNoTrace)
{
    ItemSheetLauncher launcher = Launcher();
    // The layout dialog cancelled: the sheet stays open and nothing is asked for.
    nested.multiPasteOk = false;
    runner.ok = false;
    runner.onRun = [](ItemSheet& sheet) { EXPECT_FALSE(PressPasteButton(sheet)); };
    EXPECT_FALSE(launcher.EditRgbwItem(0, false, false));
    EXPECT_TRUE(nested.generations.empty());

    // "Generate RGBW Item" cancelled after the sheet's OK: the edit is dropped whole.
    nested.multiPasteOk = true;
    nested.generationOk = false;
    runner.ok = true;
    // This time the hook activates the last page, renames the item and presses paste; the
    // generation dialog then cancels after the sheet's OK.
    runner.onRun = [](ItemSheet& sheet) {
        sheet.pages.back()->Activate();
        dynamic_cast<CColorPlotDataEditLogic&>(*sheet.pages[0]).OnNameEdited("edited");
        PressPasteButton(sheet);
    };
    EXPECT_FALSE(launcher.EditRgbwItem(0, false, false));
    EXPECT_EQ(nested.generations.size(), 1U);
    // The rename is dropped and the list keeps its three items. No undo step is taken, and the
    // stored page stays 0 although the last page was activated.
    EXPECT_EQ(host.Diagram().items[0]->name, "sRGB");
    EXPECT_EQ(host.Diagram().items.size(), 3U);
    EXPECT_TRUE(host.undoLabels.empty());
    EXPECT_EQ(host.page.Get(), 0);
}

// The X, Y, Z input of each point of the Multipoint item at `position`.
std::vector<std::array<double, 3>> XyzPoints(const ChromaticityFigure& diagram, int position)
{
    std::vector<std::array<double, 3>> values;
    for (const MultipointPoint& point :
         dynamic_cast<const Multipoint_PlotData&>(*diagram.items[static_cast<std::size_t>(position)]).points) {
        values.push_back({point.s[4], point.s[5], point.s[6]});
    }
    return values;
}

using Triples = std::vector<std::array<double, 3>>;

TEST_F(ItemSheetLauncherTest, SeveralMultipointItemsComeFromTheClipboardByLines)
{
    RecordingPorts ports;
    // Each line is one item. With the letters "XYZ", every three numbers make one point, so p gets
    // two points and q gets one.
    ports.SetClipboard("p\t1\t2\t3\t4\t5\t6\nq\t7\t8\t9\n");
    ItemSheetLauncher launcher = Launcher();
    launcher.pasteSeed = 7;
    bool ended = false;
    runner.onRun = [&ended](ItemSheet& sheet) { ended = PressPasteButton(sheet); };
    ASSERT_TRUE(launcher.EditMultipointItem(2, false, false));
    EXPECT_TRUE(ended);
    ASSERT_EQ(nested.multipointPastes.size(), 1U);
    EXPECT_EQ(nested.multipointPastes[0].letters, "XYZ");
    // No second dialog follows.
    EXPECT_TRUE(nested.generations.empty());
    const ChromaticityFigure& diagram = host.Diagram();
    ASSERT_EQ(diagram.items.size(), 4U);
    // p takes over the edited item at position 2 and keeps static id 3; q is inserted after it.
    EXPECT_EQ(diagram.items[2]->name, "p");
    EXPECT_EQ(diagram.items[2]->staticId, 3);
    EXPECT_EQ(XyzPoints(diagram, 2), (Triples{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(diagram.items[3]->name, "q");
    EXPECT_EQ(XyzPoints(diagram, 3), (Triples{{7, 8, 9}}));
    // Random marks may be filled (the edited item's are outlined only).
    EXPECT_EQ(dynamic_cast<const PointChromaData&>(*diagram.items[3]).marker->paintMode, MarkerPaintMode::FillAndOutline);
    // One undo step, with label 224, for the edit and the paste together.
    EXPECT_EQ(host.undoLabels, std::vector<unsigned>{224});
    EXPECT_EQ(host.published, 1);
    EXPECT_EQ(host.progressRuns, 1);
    // The diagram before the edit is the undo step's.
    ASSERT_EQ(host.ring.size(), 1U);
    ASSERT_EQ(host.ring.back()->items.size(), 3U);
    EXPECT_EQ(host.ring.back()->items[2]->name, "Measured patches");
}

TEST_F(ItemSheetLauncherTest, SeveralMultipointItemsTransposedStandInFront)
{
    RecordingPorts ports;
    // Transposed, each column is an item: p gets 1, 2, 3 and q gets 7, 8, 9.
    ports.SetClipboard("p\tq\n1\t7\n2\t8\n3\t9\n");
    ItemSheetLauncher launcher = Launcher();
    launcher.pasteSeed = 7;
    nested.multipointPaste.transpose = true;
    nested.multipointPaste.fillAllowed = false;
    nested.multipointPaste.randomLines = false;
    runner.onRun = [](ItemSheet& sheet) { PressPasteButton(sheet); };
    ASSERT_TRUE(launcher.EditMultipointItem(2, false, false));
    const ChromaticityFigure& diagram = host.Diagram();
    ASSERT_EQ(diagram.items.size(), 4U);
    // The new item q stands in front at position 2; the edited item p moves to position 3 with its
    // static id 3.
    EXPECT_EQ(diagram.items[2]->name, "q");
    EXPECT_EQ(XyzPoints(diagram, 2), (Triples{{7, 8, 9}}));
    EXPECT_EQ(diagram.items[3]->name, "p");
    EXPECT_EQ(diagram.items[3]->staticId, 3);
    EXPECT_EQ(XyzPoints(diagram, 3), (Triples{{1, 2, 3}}));
    // The copy's new marker is outlined only, its line the edited item's.
    const auto& copy = dynamic_cast<const PointChromaData&>(*diagram.items[2]);
    const auto& edited = dynamic_cast<const PointChromaData&>(*diagram.items[3]);
    // With fill not allowed the new marker is outlined only, and with random lines off the new
    // item copies the edited item's line colour and style.
    EXPECT_EQ(copy.marker->paintMode, MarkerPaintMode::Outline);
    EXPECT_EQ(copy.lineColour, edited.lineColour);
    EXPECT_EQ(copy.lineStyle, edited.lineStyle);
}

TEST_F(ItemSheetLauncherTest, ALineOfTooManyNumbersIsCutAndSaysSo)
{
    auto xy = std::make_unique<Multipoint_PlotData>();
    xy->scaleType = kScaleXy;
    // An item on the xy scale, so the paste dialog reports the letters "xy" and each two numbers
    // make one point.
    xy->ResetNullValues();
    const int index = Add(std::move(xy));
    std::string line;
    // Six thousand numbers on a single line, with no name column because names are off.
    for (int i = 1; i <= 6000; ++i) {
        line += std::to_string(i) + "\t";
    }
    RecordingPorts ports;
    ports.SetClipboard(line + "\n");
    ItemSheetLauncher launcher = Launcher();
    nested.multipointPaste.names = false;
    runner.onRun = [](ItemSheet& sheet) { PressPasteButton(sheet); };
    ASSERT_TRUE(launcher.EditMultipointItem(index, false, false));
    ASSERT_EQ(nested.multipointPastes.size(), 1U);
    EXPECT_EQ(nested.multipointPastes.back().letters, "xy");
    const auto& item = dynamic_cast<const Multipoint_PlotData&>(*host.Diagram().items[static_cast<std::size_t>(index)]);
    // The line is cut at 3000 numbers, which make 1500 points; the last point's second number is
    // 3000.
    ASSERT_EQ(item.StoredCount(), 1500);
    EXPECT_EQ(item.points.back().s[1], 3000.0);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"A line held more than 3000 numbers: the rest was not pasted"});
}

TEST_F(ItemSheetLauncherTest, MultipointPasteCancelledOrWithoutTextChangesNoPoint)
{
    RecordingPorts ports;
    ports.SetClipboard("p\t1\t2\t3\n");
    ItemSheetLauncher launcher = Launcher();
    // The dialog cancelled and then the sheet: nothing asked, nothing pasted.
    nested.multipointPasteOk = false;
    runner.ok = false;
    runner.onRun = [](ItemSheet& sheet) { EXPECT_FALSE(PressPasteButton(sheet)); };
    EXPECT_FALSE(launcher.EditMultipointItem(2, false, false));
    EXPECT_EQ(host.Diagram().items[2]->name, "Measured patches");
    EXPECT_TRUE(host.undoLabels.empty());

    // An empty clipboard: the message, the item's points as they were, the one undo step of the edit.
    const Triples before = XyzPoints(host.Diagram(), 2);
    // With an empty clipboard, the paste button still answers true and the sheet is then
    // confirmed.
    ports.SetClipboard("");
    nested.multipointPasteOk = true;
    runner.ok = true;
    runner.onRun = [](ItemSheet& sheet) { EXPECT_TRUE(PressPasteButton(sheet)); };
    ASSERT_TRUE(launcher.EditMultipointItem(2, false, false));
    ASSERT_FALSE(ports.MessageTexts().empty());
    EXPECT_EQ(ports.MessageTexts().back(), "fail in getting clipboard (NULL)");
    EXPECT_EQ(XyzPoints(host.Diagram(), 2), before);
    EXPECT_EQ(host.Diagram().items.size(), 3U);
    // The points and the item count stay as they were, but the sheet's OK still takes the edit's
    // one undo step.
    EXPECT_EQ(host.undoLabels, std::vector<unsigned>{224});
}

TEST(FillKindForItem, GamutFillsStayOnGamutItemsOnly)
{
    const struct {
        ItemFillKind kind;
        bool gamut;
        ItemFillKind kept;
    } cases[] = {
        {ItemFillKind::TriangleShade, false, ItemFillKind::Solid}, {ItemFillKind::IntraSpace, false, ItemFillKind::Solid},
        {ItemFillKind::Chromatic, false, ItemFillKind::Chromatic}, {ItemFillKind::TriangleShade, true, ItemFillKind::TriangleShade},
        {ItemFillKind::IntraSpace, true, ItemFillKind::IntraSpace},
    };
    // Triangle and intra-space fills fall back to Solid on an item with no gamut. Chromatic stays
    // on any item, and every fill stays on a gamut item.
    for (const auto& c : cases) {
        EXPECT_EQ(FillKindForItem(c.kind, c.gamut), c.kept) << static_cast<int>(c.kind) << c.gamut;
    }
}

TEST(ItemKindHasSheet, KindsWithTheirDataPageHaveASheet)
{
    const BuiltItemPages built;
    for (const ItemKind kind : {ItemKind::Rgbw, ItemKind::Multipoint, ItemKind::SpectrumLocus, ItemKind::BlackbodyLocus,
                                ItemKind::Overlap, ItemKind::ColorDifference, ItemKind::RgbwExtend, ItemKind::MultiExtend,
                                ItemKind::MultiBundle}) {
        // Each of these nine kinds has a sheet with the built pages; the base kind has none.
        EXPECT_TRUE(ItemKindHasSheet(kind, built)) << static_cast<int>(kind);
    }
    EXPECT_FALSE(ItemKindHasSheet(ItemKind::Base, built));
}

}  // namespace
}  // namespace Brisol
