// The Multipoint page's point table: columns and paste layout by data form, copy texts, pastes in
// row and column order with their modes, the spectral grid and its intensity paste, the context
// menu's enabling and row commands, and the double-spaced rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/StringTable.h"
#include "dialogs/item/CMultipointDataDlgLogic.h"
#include "platform/RecordingPorts.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using L = CMultipointDataDlgLogic;
using T = MultipointTableModel;
using F = MultipointDataForm;
using PointList = std::vector<std::vector<double>>;

// Copies each list into the slots from 0 up, in order. Only the Point2DEllipse form gets addOption
// Ellipse; every other form gets NoEffect.
std::unique_ptr<Multipoint_PlotData> MakeItem(int type, F form, const std::vector<std::vector<double>>& points = {})
{
    auto made = std::make_unique<Multipoint_PlotData>();
    Multipoint_PlotData& item = *made;
    item.scaleType = type;
    item.workingScaleType = type;
    item.dataForm = form;
    item.addOption = form == F::Point2DEllipse ? MultipointAddOption::Ellipse : MultipointAddOption::NoEffect;
    for (const std::vector<double>& values : points) {
        MultipointPoint point;
        std::copy(values.begin(), values.end(), point.s.begin());
        item.points.push_back(point);
    }
    item.ResetNullValues();
    return made;
}

// The list holds one entry more than count. Each listed row is flagged 1, and the other rows keep
// the list's initial flags.
TableLineSelectNumberList Rows(int count, std::initializer_list<int> selected)
{
    TableLineSelectNumberList selection(count + 1);
    for (const int row : selected) {
        selection.SetFlag(row, 1);
    }
    return selection;
}

class MultipointTableTest : public testing::Test {
protected:
    // Opens with no caption and no diagram. Each call replaces page, just as in the data page
    // tests.
    L& Open(const Multipoint_PlotData& item)
    {
        page = std::make_unique<L>(item, shared, nested);
        page->Initialize();
        return *page;
    }

    // The first `count` slots of every point.
    std::vector<std::vector<double>> Points(int count = 2) const
    {
        // Reads the points the page holds now, not the item handed to Open.
        std::vector<std::vector<double>> points;
        for (const MultipointPoint& point : page->Item().points) {
            points.emplace_back(point.s.begin(), point.s.begin() + count);
        }
        return points;
    }

    RecordingPorts ports;
    ItemSheetShared shared;
    FakeNestedDialogs nested;
    std::unique_ptr<L> page;
};



TEST_F(MultipointTableTest, ColumnsAndPasteLayoutFollowTheDataForm)
{
    struct Case {
        int type;
        F form;
        std::vector<std::string> headers;
        std::vector<bool> editable;
        int components;
        std::string names;
    };
    // Each name in the layout takes two characters. " x" plus " y" gives " x y", and "option" is
    // cut to "op". The spectrum shows an uneditable wavelength column, and its layout has no
    // components.
    const Case cases[] = {
        {kScaleXy, F::Point2D, {"No", " x", " y", "", "z", "z"}, {false, true, true, false, false, false}, 2, " x y"},
        {kScaleXy, F::Point2DValue, {"No", " x", " y", "option", "z", "z"}, {false, true, true, true, false, false}, 3, " x yop"},
        {kScaleLab, F::Point3D, {"No", "L*", "a*", "b*", "z", "z"}, {false, true, true, true, false, false}, 3, "L*a*b*"},
        {kScaleXyz, F::Point3DValue, {"No", "X", "Y", "Z", "option", "z"}, {false, true, true, true, true, false}, 4, " X Y Zop"},
        {kScaleXy, F::Point2DEllipse, {"No", " x", " y", "Rx", "Ry", "angle(deg)"}, {false, true, true, true, true, true}, 5, " x yRxRyan"},
        {kScaleSpectrum, F::Point2D, {"No", "length(nm)", "Intensity", "", "z", "z"}, {false, false, true, false, false, false}, 0, ""},
    };
    for (const Case& c : cases) {
        L& page = Open(*MakeItem(c.type, c.form));
        const std::vector<TableColumn>& columns = page.TableEditor().Columns();
        // The table always has six columns, whatever the form, and columns the form does not use
        // get filler titles.
        ASSERT_EQ(columns.size(), 6U);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            EXPECT_EQ(columns[k].title, c.headers[k]) << c.type << " " << k;
            EXPECT_EQ(columns[k].editable, c.editable[k]) << c.type << " " << k;
            EXPECT_EQ(columns[k].width, k == 0 ? 40 : 75);
        }
        const PasteLayout& layout = page.Table().Layout();
        EXPECT_EQ(layout.components, c.components) << c.type;
        EXPECT_EQ(layout.charsPerName, 2);
        EXPECT_EQ(layout.names, c.names) << c.type;
    }
}

TEST_F(MultipointTableTest, CopyButtonAndMenuCopyWriteEveryDigit)
{
    L& page = Open(*MakeItem(kScaleXy, F::Point2D, {{0.3, 0.4}, {0.31, 0.41}, {0.32, 0.42}}));
    // The copy button ends every line with a newline. The menu copy of the same three rows leaves
    // the last newline out.
    page.OnCopyButton();
    EXPECT_EQ(ports.Clipboard(), "0.3\t0.4\n0.31\t0.41\n0.32\t0.42\n");
    ports.SetClipboard(std::nullopt);
    page.Table().RunCommand(T::kCopy, Rows(3, {0, 1, 2}));
    EXPECT_EQ(ports.Clipboard(), "0.3\t0.4\n0.31\t0.41\n0.32\t0.42");

    // The XYZ values come from slots 4 to 6 and are written with every digit, 0.123456789
    // included.
    L& precise = Open(*MakeItem(kScaleXyz, F::Point3D, {{0, 0, 0, 0, 0.123456789, 2, 3}}));
    precise.OnCopyButton();
    EXPECT_EQ(ports.Clipboard(), "0.123456789\t2\t3\n");
    precise.Table().RunCommand(T::kCopy, Rows(1, {0}));
    EXPECT_EQ(ports.Clipboard(), "0.123456789\t2\t3");
}

TEST_F(MultipointTableTest, CopyOfAnEmptyItemLeavesTheClipboard)
{
    L& page = Open(*MakeItem(kScaleXy, F::Point2D));
    // The clipboard is preset so the test can see that copying no points writes nothing.
    ports.SetClipboard("kept");
    page.OnCopyButton();
    EXPECT_EQ(ports.Clipboard(), "kept");
}

TEST_F(MultipointTableTest, RowAndColumnOrderPastes)
{
    ports.SetClipboard("1 2 3 4 5");
    // Row order fills each point before the next one, so five numbers make (1, 2), (3, 4) and then
    // 5 with a 0 for the missing value.
    Open(*MakeItem(kScaleXy, F::Point2D)).PasteByRowOrder(0);
    EXPECT_EQ(Points(), (PointList{{1, 2}, {3, 4}, {5, 0}}));
    // Column order fills each component across all points first. With two components five numbers
    // make three points: x takes 1, 2, 3 and y takes 4, 5, then 0.
    Open(*MakeItem(kScaleXy, F::Point2D)).PasteByColumnOrder(0);
    EXPECT_EQ(Points(), (PointList{{1, 4}, {2, 5}, {3, 0}}));
    // Five values a point, component by component.
    ports.SetClipboard("1 2 3 4 5 6 7 8 9 10");
    // Ten numbers give two points of five components each, so component k takes values 2k+1 and
    // 2k+2. The angle of the second point, Cell(1, 5), is 10.
    Open(*MakeItem(kScaleXy, F::Point2DEllipse)).PasteByColumnOrder(0);
    EXPECT_EQ(Points(5), (PointList{{1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}}));
    // page is the fixture's member, which here is the page of the last Open.
    EXPECT_EQ(page->TableEditor().Table().Cell(1, 5), 10);
    // Only the two pastes of five numbers left a value out.
    EXPECT_EQ(ports.Messages().size(), 2U);
}

TEST_F(MultipointTableTest, ANumberBeyondRangeRefusesEveryPasteOfTheTable)
{
    const PointList six = {{0.1, 0.2}, {0.3, 0.4}, {0.5, 0.6}, {0.7, 0.8}, {0.9, 1.0}, {1.1, 1.2}};
    // Each text holds a number outside double's range, an infinity or a NUL byte; the fourth
    // string is given length 10 so that the NUL stays in.
    const std::string texts[] = {"0.64\t0.33\t1e400\t0.6\t0.15\t0.06", "0.64 -1e400", "inf 0.33",
                                 std::string("0.64\0 0.33", 10)};
    for (const std::string& text : texts) {
        ports.Clear();
        ports.SetClipboard(text);
        L& page = Open(*MakeItem(kScaleXy, F::Point2D, six));
        page.PasteByRowOrder(0);
        // Four pastes are tried on one page, by row order, by column order, over rows 0 and 1, and
        // below row 5. Every one of them must be refused.
        page.PasteByColumnOrder(1);
        page.Table().RunCommand(T::kPasteOver, Rows(6, {0, 1}));
        page.Table().RunCommand(T::kPasteBelow, Rows(6, {5}));
        // Each paste says once what it refused, before any question, and every point stays.
        EXPECT_EQ(ports.Messages().size(), 4U) << text;
        for (const auto& message : ports.Messages()) {
            EXPECT_NE(message.text.find("nothing was pasted"), std::string::npos) << text;
        }
        EXPECT_EQ(Points(), six) << text;
    }
    ports.Clear();
    // Here the nan refuses the whole paste as well, so the first intensity keeps the null value it
    // had and exactly one message is shown.
    ports.SetClipboard("1 nan");
    L& spectrum = Open(*MakeItem(kScaleSpectrum, F::Point2D));
    const double null = spectrum.Item().defaultPoint.s[1];
    spectrum.OnPasteButton();
    EXPECT_EQ(spectrum.Item().points[0].s[1], null);
    EXPECT_EQ(ports.MessageTexts().size(), 1U);
}

TEST_F(MultipointTableTest, APasteShortOfAWholePointSaysSo)
{
    SetUiLanguageOverride(UiLanguage::English);
    ports.SetClipboard("1 2 3");
    // Three numbers fill one XYZ point exactly, so no message is shown.
    Open(*MakeItem(kScaleXyz, F::Point3D)).PasteByRowOrder(0);
    EXPECT_EQ(Points(3), (PointList{{1, 2, 3}}));
    EXPECT_TRUE(ports.Messages().empty());
    ports.SetClipboard("1 2 3 4");
    Open(*MakeItem(kScaleXyz, F::Point3D)).PasteByRowOrder(0);
    // Four numbers need two points, that is 6 numbers. The two missing values become 0, and a
    // single message says so.
    EXPECT_EQ(Points(3), (PointList{{1, 2, 3}, {4, 0, 0}}));
    EXPECT_EQ(ports.MessageTexts(),
              std::vector<std::string>{"The clipboard held 4 of the 6 numbers needed: "
                                       "the missing values were set to 0."});
    SetUiLanguageOverride(std::nullopt);
}

TEST_F(MultipointTableTest, AWholeDataPasteNamesTheWordThatStoppedItAndTheLinesThatMovedNumbers)
{
    SetUiLanguageOverride(UiLanguage::English);
    const PointList six = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}};
    // Paste > Deleting > A over six points: the reading stops at the word, and the six points are
    // replaced by what came before it.
    ports.SetClipboard("1\t2\t3\n4\tabc\t6\n7\t8\t9");
    // Six points are already present, so a question comes first and is answered OK. That is why
    // two messages follow.
    ports.QueueAnswer(MessageAnswer::Ok);
    Open(*MakeItem(kScaleXyz, F::Point3D, six)).PasteByRowOrder(0);
    // Only 1, 2, 3 and 4 come before "abc", so the second point gets 4, 0, 0. The message still
    // counts all 8 numbers on the clipboard.
    EXPECT_EQ(Points(3), (PointList{{1, 2, 3}, {4, 0, 0}}));
    ASSERT_EQ(ports.MessageTexts().size(), 2U);  // the question, then what the paste did
    EXPECT_EQ(ports.MessageTexts()[1],
              "The clipboard held 8 numbers, but reading stopped at \"abc\" on line 2, which is not a number: what "
              "came after it was not read.\n4 of the 6 numbers needed came before it: the missing values were set "
              "to 0.");
    // A short middle line: its point takes the first number of the next line.
    ports.Clear();
    // Eight numbers read in sequence fill three points of three: the short second line takes its 6
    // from the next line, and the last point ends with a 0.
    ports.SetClipboard("1\t2\t3\n4\t5\n6\t7\t8");
    Open(*MakeItem(kScaleXyz, F::Point3D)).PasteByRowOrder(0);
    EXPECT_EQ(Points(3), (PointList{{1, 2, 3}, {4, 5, 6}, {7, 8, 0}}));
    EXPECT_EQ(ports.MessageTexts(),
              std::vector<std::string>{"The clipboard held 8 of the 9 numbers needed: the missing values were set to "
                                       "0.\nLines that held fewer numbers than a row takes: 2 (2 of 3). Numbers are "
                                       "read one after another, so such a row was filled up from the next line and "
                                       "the rows after it shifted."});
    SetUiLanguageOverride(std::nullopt);
}

TEST_F(MultipointTableTest, RowPastesOfTheContextMenuSayWhichLinesFilledUpTheirRowWithZero)
{
    SetUiLanguageOverride(UiLanguage::English);
    const std::string message =
        "Lines that held fewer numbers than a row takes, the rest of their row set to 0: 1 (2 of 3)";
    // Three values a row, as for XYZ.
    L& page = Open(*MakeItem(kScaleLab, F::Point3D, {{7, 7, 7}, {8, 8, 8}}));
    ports.SetClipboard("1\t2");
    // Overwriting row 1 with two numbers sets its third value to 0 and leaves row 0 as it was.
    page.Table().RunCommand(T::kPasteOver, Rows(2, {1}));
    EXPECT_EQ(Points(3), (PointList{{7, 7, 7}, {1, 2, 0}}));
    // Paste above inserts a new row before row 0 instead of overwriting one. The same message is
    // shown for each paste.
    page.Table().RunCommand(T::kPasteAbove, Rows(2, {0}));
    EXPECT_EQ(Points(3), (PointList{{1, 2, 0}, {7, 7, 7}, {1, 2, 0}}));
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>(2, message));
    SetUiLanguageOverride(std::nullopt);
}

TEST_F(MultipointTableTest, AppendAfterADelimiter)
{
    ports.SetClipboard("7 8");
    L& page = Open(*MakeItem(kScaleXy, F::Point2D, {{0.3, 0.4}, {0.31, 0.41}}));
    // Mode 2 appends a (0, 0) row and then the pasted point.
    page.PasteByRowOrder(2);
    EXPECT_EQ(Points(), (PointList{{0.3, 0.4}, {0.31, 0.41}, {0, 0}, {7, 8}}));
    // Mode 1 appends the pasted point directly, so five points result, with (7, 8) last.
    page.PasteByRowOrder(1);
    ASSERT_EQ(Points().size(), 5U);
    EXPECT_EQ(Points().back(), (std::vector<double>{7, 8}));
}

TEST_F(MultipointTableTest, ReplacingDataAsksFirstAndCancelChangesNothing)
{
    ports.SetClipboard("7 8");
    // An item whose only point is (0, 0) is replaced without a question.
    Open(*MakeItem(kScaleXy, F::Point2D, {{0, 0}})).PasteByRowOrder(0);
    EXPECT_TRUE(ports.Messages().empty());
    EXPECT_EQ(Points(), (PointList{{7, 8}}));

    // A point of (0, 0.1) counts as data, so the page asks first, and Cancel leaves the point as
    // it was.
    L& page = Open(*MakeItem(kScaleXy, F::Point2D, {{0, 0.1}}));
    ports.QueueAnswer(MessageAnswer::Cancel);
    page.PasteByRowOrder(0);
    ASSERT_EQ(ports.Messages().size(), 1U);
    EXPECT_EQ(ports.Messages()[0].text, LoadResString(61206));
    EXPECT_EQ(Points(), (PointList{{0, 0.1}}));
}

TEST_F(MultipointTableTest, AnEmptyClipboardIsReportedAndChangesNothing)
{
    ports.SetClipboard("no numbers");
    L& page = Open(*MakeItem(kScaleXy, F::Point2D, {{0.3, 0.4}}));
    page.PasteByColumnOrder(0);
    ASSERT_EQ(ports.Messages().size(), 1U);
    // The message names the first word that stopped the reading and the line it is on.
    EXPECT_EQ(ports.Messages()[0].text, "No text data on the Clipboard\nThe text begins with \"no\" on line 1, which is not a number.");
    EXPECT_EQ(Points(), (PointList{{0.3, 0.4}}));
}

TEST_F(MultipointTableTest, ThePasteButtonUsesThePasteFormAndKeepsTypedCells)
{
    L& page = Open(*MakeItem(kScaleXy, F::Point2D, {{0.3, 0.4}}));
    // A cell typed into the table, then the paste form cancelled: the typing stays.
    S2d_fmap typed = page.TableEditor().Table();
    typed.Cell(0, 1) = 0.35;
    page.TableEditor().ReplaceTable(typed);
    nested.ok = false;
    // Even a cancelled paste form keeps the typed 0.35, so the button must read the table into the
    // points before it opens the form.
    page.OnPasteButton();
    ASSERT_EQ(nested.pasteLayouts.size(), 1U);
    ASSERT_TRUE(nested.pasteLayouts[0].layout1.has_value());
    EXPECT_EQ(nested.pasteLayouts[0].layout1->names, " x y");
    EXPECT_EQ(Points(), (PointList{{0.35, 0.4}}));

    nested.ok = true;
    // Column order with append. "1 2 3 4" becomes the points (1, 3) and (2, 4), added after the
    // existing point.
    nested.pasteLayout = {0, 1};  // B, appended
    ports.SetClipboard("1 2 3 4");
    page.OnPasteButton();
    EXPECT_EQ(Points(), (PointList{{0.35, 0.4}, {1, 3}, {2, 4}}));
}

TEST_F(MultipointTableTest, SpectralIntensitiesFillTheGridAndNullTheRest)
{
    SetUiLanguageOverride(UiLanguage::English);
    L& page = Open(*MakeItem(kScaleSpectrum, F::Point2D));
    // A spectrum item with no points opens with the full grid of 401 points, and rows cannot be
    // added.
    ASSERT_EQ(page.Item().points.size(), 401U);
    EXPECT_FALSE(page.TableEditor().policy.addAllowed);
    ports.SetClipboard("1 2 3 4 5 6 7");
    page.OnPasteButton();
    // The paste button skips the paste form here. Seven intensities fill the first seven points,
    // and point 7 onward keep the null value.
    EXPECT_TRUE(nested.pasteLayouts.empty());
    const auto& points = page.Item().points;
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(points[i].s[1], static_cast<double>(i + 1));
    }
    EXPECT_EQ(points[7].s[1], page.Item().defaultPoint.s[1]);
    // The last point's wavelength is 380 + 400 × 1 = 780.
    EXPECT_EQ(points[400].s[0], 780);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"The clipboard held 7 of the 401 numbers needed: the "
                                                             "points without a number were set to the delimiter."});

    // A smaller count drops points; a larger one adds null points on the grid.
    page.Item().relativeBase.sampleCount = 5;
    // Reducing sampleCount to 5 and reloading keeps only the first five points.
    page.ReloadTable(false);
    EXPECT_EQ(page.Item().points.size(), 5U);
    page.Item().relativeBase.sampleCount = 401;
    // Going back to 401 keeps the five intensities. The added points begin at 380 + 5 = 385 with
    // intensity 0, and points still refers to the same page's list.
    page.ReloadTable(false);
    ASSERT_EQ(points.size(), 401U);
    EXPECT_EQ(points[4].s[1], 5);
    EXPECT_EQ(points[5].s[1], 0);
    EXPECT_EQ(points[5].s[0], 385);
    EXPECT_EQ(page.TableEditor().Rows(), 401);
    SetUiLanguageOverride(std::nullopt);
}

TEST_F(MultipointTableTest, MenuEnablingBySelectionAndSystem)
{
    L& xy = Open(*MakeItem(kScaleXy, F::Point2D, {{0.3, 0.4}, {0.31, 0.41}}));
    const std::vector<int> all{T::kEdit, T::kCut, T::kCopy, T::kPasteOver, T::kPasteAbove, T::kPasteBelow,
                               T::kDelete, T::kInsertAbove, T::kInsertBelow, T::kSelectAll};
    for (const int id : all) {
        // With nothing selected, only Select All is enabled. Selecting row 1 enables every
        // command.
        EXPECT_EQ(xy.Table().CommandEnabled(id, Rows(2, {})), id == T::kSelectAll) << id;
        EXPECT_TRUE(xy.Table().CommandEnabled(id, Rows(2, {1}))) << id;
    }
    L& spectrum = Open(*MakeItem(kScaleSpectrum, F::Point2D));
    for (const int id : all) {
        // On the spectral grid, only Edit, Copy, Paste Over and Select All are enabled.
        const bool enabled = id == T::kEdit || id == T::kCopy || id == T::kPasteOver || id == T::kSelectAll;
        EXPECT_EQ(spectrum.Table().CommandEnabled(id, Rows(401, {3})), enabled) << id;
    }
    // A greyed command does nothing even when asked.
    EXPECT_EQ(spectrum.Table().RunCommand(T::kDelete, Rows(401, {3})), -1);
    EXPECT_EQ(spectrum.Item().points.size(), 401U);
}

TEST_F(MultipointTableTest, TheDeleteKeyNeverMovesAnIntensityToAnotherWavelength)
{
    // On a grid of equal steps the rows are fixed: the key is refused before any question, and
    // the status text says why.
    L& grid = Open(*MakeItem(kScaleSpectrum, F::Point2D));
    ports.SetClipboard("5 6 7");
    grid.OnPasteButton();
    ports.Clear();
    ports.QueueAnswer(MessageAnswer::Yes);
    // The Yes answer is queued but never used, because the delete key is refused before any
    // question. A status text is set instead, and the pasted 5, 6 and 7 stay at 380, 381 and 382.
    EXPECT_EQ(grid.Table().OnDeleteKey(Rows(401, {1})), -1);
    EXPECT_TRUE(ports.Messages().empty());
    EXPECT_EQ(ports.StatusTexts(), std::vector<std::string>{LoadResString(14308)});
    ASSERT_EQ(grid.Item().points.size(), 401U);
    const PointList points = Points();
    EXPECT_EQ(PointList(points.begin(), points.begin() + 3), (PointList{{380, 5}, {381, 6}, {382, 7}}));

    ports.Clear();

    // Spectra with their own wavelengths keep the key: nothing shifts there.
    auto pairs = MakeItem(kScaleSpectrum, F::Point2D, {{0, 0, 0, 0, 400, 1}, {0, 0, 0, 0, 500, 2}, {0, 0, 0, 0, 600, 3}});
    pairs->relativeBase.wavelengthPairs = true;
    L& own = Open(*pairs);
    ports.QueueAnswer(MessageAnswer::Yes);
    // The key returns the deleted row, 1, so the 600 nm point moves up with its own wavelength.
    EXPECT_EQ(own.Table().OnDeleteKey(Rows(3, {1})), 1);
    EXPECT_EQ(Points(), (PointList{{400, 1}, {600, 3}}));
    EXPECT_TRUE(ports.StatusTexts().empty());
}

TEST_F(MultipointTableTest, RowCommandsKeepPointsAndTableTogether)
{
    L& page = Open(*MakeItem(kScaleLab, F::Point3D, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}));
    // Inserting above row 2 returns 2 and adds a point of -1s. Column 0 is then renumbered for
    // every row, and the unused column 4 of the new row holds 0.
    EXPECT_EQ(page.Table().RunCommand(T::kInsertAbove, Rows(4, {2})), 2);
    EXPECT_EQ(Points(3), (PointList{{1, 1, 1}, {2, 2, 2}, {-1, -1, -1}, {3, 3, 3}, {4, 4, 4}}));
    const S2d_fmap& table = page.TableEditor().Table();
    for (int r = 0; r < table.Rows(); ++r) {
        EXPECT_EQ(table.Cell(r, 0), r);
    }
    EXPECT_EQ(table.Cell(2, 4), 0);

    // Cut two rows, then insert them at the top.
    EXPECT_EQ(page.Table().RunCommand(T::kCut, Rows(5, {3, 4})), 3);
    EXPECT_EQ(ports.Clipboard(), "3\t3\t3\n4\t4\t4");
    EXPECT_EQ(page.Table().RunCommand(T::kPasteAbove, Rows(3, {0})), 0);
    EXPECT_EQ(Points(3), (PointList{{3, 3, 3}, {4, 4, 4}, {1, 1, 1}, {2, 2, 2}, {-1, -1, -1}}));

    // Overwrite lays the clipboard rows onto the selected points only.
    ports.SetClipboard("7\t8\t9\n");
    // With a single clipboard row, only the first selected point, row 1, is overwritten. Row 3
    // keeps (2, 2, 2).
    page.Table().RunCommand(T::kPasteOver, Rows(5, {1, 3}));
    const PointList overwritten = Points(3);
    ASSERT_EQ(overwritten.size(), 5U);
    EXPECT_EQ(overwritten[1], (std::vector<double>{7, 8, 9}));
    EXPECT_EQ(overwritten[3], (std::vector<double>{2, 2, 2}));

    // Delete asks first.
    ports.QueueAnswer(MessageAnswer::No);
    // The answer No cancels, so the key returns -1. The question reads "Delete " followed by
    // resource string 131.
    EXPECT_EQ(page.Table().OnDeleteKey(Rows(5, {0})), -1);
    ASSERT_FALSE(ports.Messages().empty());
    EXPECT_EQ(ports.Messages().back().text, "Delete " + LoadResString(131));
    ports.QueueAnswer(MessageAnswer::Yes);
    // The answer Yes deletes row 0 and returns 0, so (7, 8, 9) becomes the first point.
    EXPECT_EQ(page.Table().OnDeleteKey(Rows(5, {0})), 0);
    EXPECT_EQ(Points(3).front(), (std::vector<double>{7, 8, 9}));
}

TEST_F(MultipointTableTest, DoubleSpacedRowsOpenTheEditorOnlyOnTheirFirstLine)
{
    shared.doubleSpace = true;
    L& page = Open(*MakeItem(kScaleXy, F::Point2D, {{0.3, 0.4}, {0.31, 0.41}}));
    EXPECT_EQ(page.TableEditor().LinesPerRow(), 2);
    EXPECT_TRUE(page.Table().OpensRowEditor(0));
    EXPECT_FALSE(page.Table().OpensRowEditor(1));
    EXPECT_TRUE(page.Table().OpensRowEditor(2));
    EXPECT_TRUE(page.Table().OpensRowEditor(4));  // the add-new line
    // The double-spacing switch writes back into shared, so the next page opened would take it
    // over.
    page.OnDoubleSpace(false);
    EXPECT_FALSE(shared.doubleSpace);
    EXPECT_EQ(page.TableEditor().LinesPerRow(), 1);
}

}  // namespace
}  // namespace Brisol
