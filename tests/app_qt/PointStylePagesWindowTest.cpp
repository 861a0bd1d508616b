// The Line & Mark and String Label pages of point item sheets, opened from the real main window on
// the offscreen platform with the example file: a typed mark size reaches the item and the saved
// file as one undo step, Cancel after edits leaves no trace, and a label switched on at 90 degrees.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <sstream>
#include <string>

#include "controls/qt/CResizeSheet.h"
#include "core/StringTable.h"
#include "dialogs/item/ItemSheetLauncher.h"
#include "model/PointChromaData.h"
#include "tests/app_qt/ItemWindowFixture.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::OnNextModal;

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";

class PointStylePagesWindowTest : public ItemWindowFixture {
protected:
    PointStylePagesWindowTest() : ItemWindowFixture(kExample) {}

    // The items are searched linearly by name; when none matches, the name is reported as a
    // failure and -1 is returned.
    int PositionOf(const std::string& name)
    {
        const auto& items = doc_.Diagram().items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->name == name) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << name;
        return -1;
    }

    PointChromaData& Point(int position)
    {
        // A dynamic_cast to a reference throws std::bad_cast when the item at that position is not
        // a point item.
        return dynamic_cast<PointChromaData&>(*doc_.Diagram().items[static_cast<std::size_t>(position)]);
    }

    void Undo()
    {
        // The render is waited out first; the queued Ok answers the message that undo shows, and
        // only then is undo run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view_->IsRendering(); }));
        ports_.QueueAnswer(MessageAnswer::Ok);
        doc_.OnEditUndo();
    }

    // The data file as saved now.
    std::string Saved()
    {
        // The document is saved to a fixed file, and the whole file is then read back as text.
        const std::string path = folder_.Folder() + "/saved.vkd";
        EXPECT_TRUE(doc_.SaveDataFile(path));
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Shows the sheet's tab titled `title` and answers its page (the pages share control ids).
QWidget& ShowTab(QWidget& sheet, const std::string& title)
{
    auto* tabs = sheet.findChild<QTabWidget*>();
    for (int i = 0; tabs != nullptr && i < tabs->count(); ++i) {
        // Qt tab text writes "&&" for a literal "&", so the title is unescaped before comparing:
        // "Line && Mark" matches "Line & Mark". When nothing matches, a failure is recorded and
        // the sheet itself is returned.
        if (tabs->tabText(i).replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString() == title) {
            tabs->setCurrentIndex(i);
            return *tabs->widget(i);
        }
    }
    ADD_FAILURE() << title;
    return sheet;
}

// Types `text` into box `id` and leaves it with Tab.
void TypeInto(QWidget& sheet, int id, const char* text)
{
    auto& box = Child<QLineEdit>(sheet, id);
    // The box is focused and its text selected so that typing replaces the old value; Tab then
    // leaves the box, so its editing finishes.
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Tab);
}

// name finds the item and names the test case, kind decides whether the sheet opens at all, and
// undoLabel is the label expected on the undo step.
struct MarkSizeCase {
    const char* name;
    ItemKind kind;
    const char* undoLabel;
};

class MarkSizeTest : public PointStylePagesWindowTest, public ::testing::WithParamInterface<MarkSizeCase> {};

TEST_P(MarkSizeTest, TypedMarkSizeIsOneStepAndSaved)
{
    const MarkSizeCase& c = GetParam();
    // Without a sheet for this kind, no modal dialog would open and the handler registered below
    // would never run.
    if (!ItemKindHasSheet(c.kind, BuiltItemPages())) {
        GTEST_SKIP() << c.name << ": this kind's data page is not built yet, so its sheet does not open";
    }
    const int position = PositionOf(c.name);
    const int steps = doc_.UndoRing().CurrentIndex();
    const double before = Point(position).marker->size;
    OnNextModal([](QWidget& sheet) {
        TypeInto(ShowTab(sheet, "Line & Mark"), 1041, "2");
        static_cast<CResizeSheet&>(sheet).OkButton()->click();
    });
    EditItemAt(position);
    const PointChromaData& item = Point(position);
    // The box holds a multiple of the standard mark size, so typing 2 gives twice the standard
    // size.
    EXPECT_DOUBLE_EQ(item.marker->size, 2 * item.GetStandardMarkSize());
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, c.undoLabel);
    const std::string saved = Saved();
    // The expected line is built from the item's own fill and outline colours, so only its literal
    // parts are fixed. The shape word is either "circle" or "triangle".
    const std::string sizeLine =
        "\t10 " + std::to_string(item.marker->fillColour) + " " + std::to_string(item.marker->outlineColour) + "\n";
    const std::string shape = item.marker->GetShapeId() == MarkerShape::Circle ? "circle" : "triangle";
    EXPECT_NE(saved.find("MARK\n" + shape + "\n" + sizeLine), std::string::npos);
    // Undo must bring back the size from before the edit.
    Undo();
    EXPECT_DOUBLE_EQ(Point(position).marker->size, before);
}

INSTANTIATE_TEST_SUITE_P(PointItems, MarkSizeTest,
                         ::testing::Values(MarkSizeCase{"sRGB", ItemKind::Rgbw, "Edit RGBW Item"},
                                           MarkSizeCase{"Measured patches", ItemKind::Multipoint,
                                                        "Update Multipoint Data"}),
                         [](const ::testing::TestParamInfo<MarkSizeCase>& info) {
                             // Google Test allows only letters, digits and underscores in
                             // parameter names, so spaces are dropped: "Measured patches" becomes
                             // "Measuredpatches".
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(PointStylePagesWindowTest, CancelAfterEditsLeavesNoStep)
{
    const int position = PositionOf("sRGB");
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& sheet) {
        QWidget& style = ShowTab(sheet, "Line & Mark");
        // Edits are made on two pages before Cancel, and none of them may reach the item.
        TypeInto(style, 1068, "3");
        Child<QCheckBox>(style, 1076).click();
        Child<QCheckBox>(ShowTab(sheet, "String Label"), 1075).click();
        static_cast<CResizeSheet&>(sheet).CancelButton()->click();
    });
    EditItemAt(position);
    // These are the values the example file holds for sRGB.
    EXPECT_DOUBLE_EQ(Point(position).lineWidth, 7.0);
    EXPECT_TRUE(Point(position).marker->visible);
    EXPECT_FALSE(Point(position).label.plot);
    // Cancel adds no undo step.
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps);
}

TEST_F(PointStylePagesWindowTest, DigitsSetOnTheDataPageSurviveTheLineAndMarkPage)
{
    const int position = PositionOf("sRGB");
    const int digits = Point(position).digitsValue;
    OnNextModal([digits](QWidget& sheet) {
        // The trailing space is part of the tab's title.
        QWidget& data = ShowTab(sheet, "Chromaticity Coordinates ");
        Child<QSpinBox>(data, 1345).setValue(digits + 2);
        // The data page is edited first and the Line & Mark page after it; both values must reach
        // the item, so the later page does not overwrite the earlier one.
        Child<QCheckBox>(ShowTab(sheet, "Line & Mark"), 1074).click();
        static_cast<CResizeSheet&>(sheet).OkButton()->click();
    });
    EditItemAt(position);
    EXPECT_EQ(Point(position).digitsValue, digits + 2);
    EXPECT_FALSE(Point(position).lineShown);
}

TEST_F(PointStylePagesWindowTest, LabelsOnAtNinetyDegrees)
{
    const int position = PositionOf("sRGB");
    ASSERT_FALSE(Point(position).label.plot);
    OnNextModal([](QWidget& sheet) {
        QWidget& page = ShowTab(sheet, "String Label");
        // The label is switched on and the 90 option is picked; a fixed angle also turns automatic
        // direction off.
        Child<QCheckBox>(page, 1075).click();
        auto& ninety = Child<QRadioButton>(page, 1201);
        EXPECT_EQ(ninety.text(), "90");
        ninety.click();
        static_cast<CResizeSheet&>(sheet).OkButton()->click();
    });
    EditItemAt(position);
    const PlotPointString& label = Point(position).label;
    EXPECT_TRUE(label.plot);
    EXPECT_DOUBLE_EQ(label.angle, 90.0);
    EXPECT_FALSE(label.automaticDirection);
}

}  // namespace
}  // namespace Brisol
