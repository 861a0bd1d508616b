// The Overlap, Color Difference and Data Transformation sheets opened from the real main window on
// the offscreen platform, on the example (sRGB 1, DCI-P3 2, Measured patches 3): the items chosen,
// the formulas set, the transformation and its dialogs, what a save keeps, and a source of the
// other kind making the item a Multipoint Data Transformation in place, and such an item's reference XYZ.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <utility>

#include "core/StringTable.h"
#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/MultipointPoint.h"
#include "items/OverlapPlotData.h"
#include "model/PointChromaData.h"
#include "model/RelativeSystemBase.h"
#include "tests/app_qt/ItemWindowFixture.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::OnNextModal;

const std::string kExample = std::string(VELKORA_TEST_DATA_DIR) + "/rgb-systems-first.vkd";

// Opens item sheets through the real window on the three-item example, where new items are
// inserted at list position 0.
class PairAndTransformSheetsTest : public ItemWindowFixture {
protected:
    PairAndTransformSheetsTest() : ItemWindowFixture(kExample) {}

    void Insert(ItemKind kind)
    {
        // The item is inserted through the command routes as the menu does, and then the test
        // waits while the view renders.
        routes_->Commands().OnInsertItem(kind);
        WaitForRender();
    }

    // Edits the item at list position 0 (where insertions go).
    void EditFirst() { EditItemAt(0); }

    template <typename Item>
    Item& First()
    {
        // Insertions go to the front. A dynamic_cast to a reference throws std::bad_cast when the
        // front item has another type, which fails the test.
        return dynamic_cast<Item&>(*doc_.Diagram().items.front());
    }

    // Selects `row` of the item-selection list on `page`.
    static void SelectRow(QWidget& page, int row)
    {
        // The list is looked up inside the given page, so the id resolves to that page's control.
        auto& list = Child<QAbstractItemView>(page, 1022);
        list.setCurrentIndex(list.model()->index(row, 0));
    }

    static QWidget& Page(QWidget& sheet, int index)
    {
        // The first tab widget of the sheet is used, and the tab is made current before its page
        // is returned, as a user would show it.
        auto* tabs = sheet.findChild<QTabWidget*>();
        tabs->setCurrentIndex(index);
        return *tabs->widget(index);
    }
};

TEST_F(PairAndTransformSheetsTest, AnOverlapItemTakesItsBaseAndTargetInTheInsertionsStep)
{
    const int steps = doc_.UndoRing().CurrentIndex();
    // The handler is registered before Insert, because the sheet is modal and Insert does not
    // return until the sheet has closed.
    OnNextModal([](QWidget& sheet) {
        QWidget& page = Page(sheet, 0);
        // Traced result: row 1 (DCI-P3, id 2) taken by 1103 becomes baseId 2, and row 0 (sRGB, id
        // 1) taken by 1102 becomes targetId 1.
        SelectRow(page, 1);  // DCI-P3
        Child<QPushButton>(page, 1103).click();
        SelectRow(page, 0);  // sRGB
        Child<QPushButton>(page, 1102).click();
        Child<QPushButton>(sheet, 1).click();
    });
    Insert(ItemKind::Overlap);
    EXPECT_EQ(First<Overlap_PlotData>().baseId, 2);
    EXPECT_EQ(First<Overlap_PlotData>().targetId, 1);
    // The new item and the choices made in its sheet form a single undo step.
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Add Overlap Item");
}

TEST_F(PairAndTransformSheetsTest, TheFormulaPageSetsParametersAndEnabledFlags)
{
    OnNextModal([](QWidget& sheet) {
        QWidget& page = Page(sheet, 1);
        EXPECT_EQ(sheet.findChild<QTabWidget*>()->tabText(1), QStringLiteral("CIELAB"));
        auto& list = Child<QListWidget>(page, 1022);
        // Row 2 is selected, so 1637 fills in equation 2's parameters; its fourth parameter shows
        // as 0.0480 and is stored as 0.048.
        list.setCurrentRow(2);
        Child<QPushButton>(page, 1637).click();  // "Set Param. Textiles"
        EXPECT_EQ(Child<QLineEdit>(page, 1496).text().trimmed(), QStringLiteral("0.0480"));
        // Unchecking row 0 turns off equation 0 only, while equation 2 stays enabled.
        list.item(0)->setCheckState(Qt::Unchecked);
        Child<QPushButton>(sheet, 1).click();
    });
    Insert(ItemKind::ColorDifference);
    const std::vector<ColorDiffEquation>& equations = First<Difference_PlotData>().equations;
    ASSERT_EQ(equations.size(), 4U);
    EXPECT_FALSE(equations[0].enabled);
    EXPECT_TRUE(equations[2].enabled);
    EXPECT_EQ(equations[2].p, (std::array<double, 5>{2.0, 1.0, 1.0, 0.048, 0.014}));
}

TEST_F(PairAndTransformSheetsTest, ATransformationsBlackPointAdaptationAndSourceKind)
{
    OnNextModal([](QWidget& sheet) {
        QWidget& page = Page(sheet, 0);
        // Before a source is chosen, the first tab is titled "void data"; choosing the source
        // retitles it from string 405.
        EXPECT_EQ(sheet.findChild<QTabWidget*>()->tabText(0), QStringLiteral("void data"));
        SelectRow(page, 0);  // sRGB
        Child<QPushButton>(page, 1102).click();
        EXPECT_EQ(sheet.findChild<QTabWidget*>()->tabText(0), QString::fromStdString(LoadResString(405)));
        // 1611 switches black correction on; the black dialog opened by 1104 gets its handler
        // registered before that click.
        Child<QRadioButton>(page, 1611).click();
        OnNextModal([](QWidget& black) {
            for (const int id : {1595, 1596, 1597}) {
                auto& box = Child<QLineEdit>(black, id);
                box.setFocus();
                box.selectAll();
                QTest::keyClicks(&box, "0.5");
                // Tab leaves each box so that its value is taken before the next box is filled.
                QTest::keyClick(&box, Qt::Key_Tab);
            }
            // The option labelled "2." is stored as blackMode 1.
            Child<QRadioButton>(black, 1610).click();  // "2. White of the original data is maintained"
            Child<QPushButton>(black, 1).click();
        });
        Child<QPushButton>(page, 1104).click();
        Child<QPushButton>(sheet, 1).click();
    });
    Insert(ItemKind::RgbwExtend);
    // The same checks run before and after the save and reload, so every value must survive the
    // file round trip.
    auto check = [](const RGBW_ExtendData& item) {
        EXPECT_EQ(item.GetKind(), ItemKind::RgbwExtend);
        EXPECT_EQ(item.sourceId, 1);
        EXPECT_TRUE(item.blackCorrectionOn);
        EXPECT_FALSE(item.adaptationOn);
        EXPECT_EQ(item.blackMode, 1);
        EXPECT_EQ(item.blackXyz.first, 0.5);
        EXPECT_EQ(item.blackXyz.second, 0.5);
        EXPECT_EQ(item.blackXyz.third, 0.5);
    };
    check(First<RGBW_ExtendData>());
    // The staticId is kept so that the later change of source kind can be shown to keep the item's
    // identity.
    const int id = First<RGBW_ExtendData>().staticId;
    const std::string saved = folder_.Folder() + "transformed.vkd";
    ASSERT_TRUE(doc_.SaveDataFile(saved));
    ASSERT_TRUE(doc_.LoadDataFile(saved));
    WaitForRender();
    check(First<RGBW_ExtendData>());

    OnNextModal([](QWidget& sheet) {
        QWidget& page = Page(sheet, 0);
        // On this page 1610 chooses adaptation, which in turn switches black correction off.
        Child<QRadioButton>(page, 1610).click();
        OnNextModal([](QWidget& adaptation) {
            // Exactly one D65 entry must exist. 1503 applies it, which gives the target white
            // 0.312713, 0.329016 checked below.
            const QList<QListWidgetItem*> d65 = Child<QListWidget>(adaptation, 1502).findItems("D65", Qt::MatchExactly);
            ASSERT_EQ(d65.size(), 1);
            Child<QListWidget>(adaptation, 1502).setCurrentItem(d65.front());
            Child<QPushButton>(adaptation, 1503).click();
            Child<QPushButton>(adaptation, 1).click();
        });
        Child<QPushButton>(page, 1103).click();
        Child<QPushButton>(sheet, 1).click();
    });
    EditFirst();
    const RGBW_ExtendData& adapted = First<RGBW_ExtendData>();
    EXPECT_TRUE(adapted.adaptationOn);
    EXPECT_FALSE(adapted.blackCorrectionOn);
    EXPECT_EQ(adapted.targetWhite[0], 0.312713);
    EXPECT_EQ(adapted.targetWhite[1], 0.329016);

    // The name is copied now, because after the next edit the front item is a different object of
    // another type.
    const std::string name = adapted.name;
    OnNextModal([](QWidget& sheet) {
        QWidget& page = Page(sheet, 0);
        SelectRow(page, 2);  // Measured patches
        Child<QPushButton>(page, 1102).click();
        // With a multipoint source, the 1611 option is hidden.
        EXPECT_FALSE(Child<QRadioButton>(page, 1611).isVisible());
        Child<QPushButton>(sheet, 1).click();
    });
    EditFirst();
    // The same staticId, the new source 3 and the same name show that the item was converted in
    // place.
    const auto& multi = First<Multi_ExtendData>();
    EXPECT_EQ(multi.GetKind(), ItemKind::MultiExtend);
    EXPECT_EQ(multi.staticId, id);
    EXPECT_EQ(multi.sourceId, 3);
    EXPECT_EQ(multi.name, name);
}

TEST_F(PairAndTransformSheetsTest, AMultipointTransformationTakesItsReferenceXyzAndASolidFill)
{
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& sheet) {
        auto* tabs = sheet.findChild<QTabWidget*>();
        QWidget& page = Page(sheet, 0);
        SelectRow(page, 0);  // sRGB: an RGBW working item, whose fills include the triangle shade
        Child<QPushButton>(page, 1102).click();
        // The style tab is found by its title, because its index is not fixed.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->tabText(tab) == QStringLiteral("Line & Mark")) {
                QWidget& style = Page(sheet, tab);
                Child<QCheckBox>(style, 1077).setChecked(true);
                // Triangle shade is offered only while the source is RGBW; once the source is
                // switched to the multipoint one, the fill ends up Solid.
                Child<QListWidget>(style, 1033).setCurrentRow(static_cast<int>(ItemFillKind::TriangleShade));
            }
        }
        // The test returns to the first page to switch the source to the measured patches.
        QWidget& again = Page(sheet, 0);
        SelectRow(again, 2);  // Measured patches
        Child<QPushButton>(again, 1102).click();
        // The handler is registered before 1332 opens the reference dialog; the three typed values
        // become whiteX, whiteY and whiteZ.
        OnNextModal([](QWidget& reference) {
            Child<QRadioButton>(reference, 1636).click();
            const std::pair<int, const char*> values[] = {{1284, "96.422"}, {1069, "100"}, {1070, "82.521"}};
            for (const auto& [id, text] : values) {
                auto& box = Child<QLineEdit>(reference, id);
                box.setFocus();
                box.selectAll();
                QTest::keyClicks(&box, text);
                QTest::keyClick(&box, Qt::Key_Tab);
            }
            Child<QPushButton>(reference, 1).click();
        });
        Child<QPushButton>(again, 1332).click();
        Child<QPushButton>(sheet, 1).click();
    });
    Insert(ItemKind::RgbwExtend);
    const auto& item = First<Multi_ExtendData>();
    EXPECT_EQ(item.sourceId, 3);
    EXPECT_EQ(item.relativeBase.whiteX, 96.422);
    EXPECT_EQ(item.relativeBase.whiteY, 100.0);
    EXPECT_EQ(item.relativeBase.whiteZ, 82.521);
    EXPECT_EQ(item.xyzStdValApply, static_cast<XyzStdValApply>(2));
    EXPECT_EQ(item.relativeBase.labBaseKind, RelativeSystemBase::kLabExclude);
    EXPECT_EQ(item.fillKind, ItemFillKind::Solid);
    // The source switch and the nested dialog still make only one undo step.
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Insert the extension RGBW item");
}

TEST_F(PairAndTransformSheetsTest, SelectAllInANewItemBundlerHidesItsMembers)
{
    OnNextModal([](QWidget& sheet) {
        QWidget& page = Page(sheet, 0);
        Child<QPushButton>(page, 1260).click();  // "Select All"
        Child<QPushButton>(sheet, 1).click();
    });
    Insert(ItemKind::MultiBundle);
    // Only the item with staticId 3 is taken as a member.
    EXPECT_EQ(First<MultipointBundle>().memberIds, std::vector<int>{3});
    // This scans the rows of the item list for staticId 3.
    const auto listed = [this] {
        for (const ItemListRow& row : view_->ItemList()->Model().Rows()) {
            if (row.staticId == 3) {
                return true;
            }
        }
        return false;
    };
    // qWaitFor polls for up to 5 s by default, because the list may drop the hidden member only
    // after later events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listed(); }));
}

}  // namespace
}  // namespace Brisol
