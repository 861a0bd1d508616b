// The nested dialogs of this build as windows on the offscreen platform: the RGBW paste form, the
// dialog of several Multipoint items and the one-page sheet of a rendering colour space.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/StandardRgbSystem.h"
#include "core/StringTable.h"
#include "dialogs/qt/QtNestedDialogs.h"
#include "items/RGBW_Item.h"
#include "platform/RecordingPorts.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::Named;
using velkora_test::OnNextModal;

// The form opens modally inside RgbwPasteForm, so the checks and clicks are queued through
// OnNextModal before the call. The call returns true only when a form button ends the dialog, and
// the answer fields then carry what was picked in it.
TEST(NestedDialogsWindow, PasteFormAnswersTheFormPressed)
{
    QtNestedDialogs dialogs;
    ASSERT_TRUE(dialogs.Exists(NestedDialog::RgbwPasteForm));
    RgbwPasteFormAnswer answer;
    OnNextModal([](QWidget& form) {
        // This radio button is expected to be hidden for an x,y request.
        EXPECT_FALSE(Child<QRadioButton>(form, 1533).isVisible());
        Child<QRadioButton>(form, 1532).click();  // no white point
        // After the no-white-point choice, these two form buttons are expected to be disabled,
        // which leaves only the third form usable.
        EXPECT_FALSE(Child<QPushButton>(form, 1089).isEnabled());
        EXPECT_FALSE(Child<QPushButton>(form, 1091).isEnabled());
        Child<QPushButton>(form, 1090).click();  // Form3
    });
    ASSERT_TRUE(dialogs.RgbwPasteForm({kScaleXy, true}, answer));
    EXPECT_FALSE(answer.orderByColour);
    EXPECT_EQ(answer.whiteMode, 0);
    EXPECT_FALSE(answer.whitePresent);

    // Button 2 is the cancel button (its Japanese text is checked further down); it ends the form
    // with no answer, so the call returns false.
    OnNextModal([](QWidget& form) { Child<QPushButton>(form, 2).click(); });
    EXPECT_FALSE(dialogs.RgbwPasteForm({kScaleXy, true}, answer));
}

// Choosing radio 1411 both hides and disables the fill check box. Choosing 1410 shows it again
// with the state it had before it was hidden, here unchecked after the earlier click.
TEST(NestedDialogsWindow, MultipointMultiPasteHidesFillWithFixedMarks)
{
    QtNestedDialogs dialogs;
    ASSERT_TRUE(dialogs.Exists(NestedDialog::MultipointMultiPaste));
    MultipointMultiPasteChoice answer;
    OnNextModal([](QWidget& dialog) {
        EXPECT_TRUE(Child<QCheckBox>(dialog, 1077).isChecked());
        EXPECT_FALSE(Child<QCheckBox>(dialog, 1079).isChecked());
        auto& fill = Child<QCheckBox>(dialog, 1078);
        EXPECT_TRUE(fill.isVisible());
        fill.click();
        Child<QRadioButton>(dialog, 1411).click();
        EXPECT_FALSE(fill.isVisible());
        EXPECT_FALSE(fill.isEnabled());
        Child<QRadioButton>(dialog, 1410).click();
        // Back with its last state.
        EXPECT_TRUE(fill.isVisible());
        EXPECT_FALSE(fill.isChecked());
        // The later toggles and the radio choice are what the five answer fields below are checked
        // against after OK (button 1).
        Child<QCheckBox>(dialog, 1079).click();
        Child<QCheckBox>(dialog, 1077).click();
        Child<QRadioButton>(dialog, 1414).click();
        Child<QPushButton>(dialog, 1).click();
    });
    ASSERT_TRUE(dialogs.MultipointMultiPaste({"xy", {}}, answer));
    EXPECT_FALSE(answer.fillAllowed);
    EXPECT_FALSE(answer.names);
    EXPECT_TRUE(answer.randomMarks);
    EXPECT_FALSE(answer.randomLines);
    EXPECT_TRUE(answer.transpose);

    OnNextModal([](QWidget& dialog) { Child<QPushButton>(dialog, 2).click(); });
    EXPECT_FALSE(dialogs.MultipointMultiPaste({"xy", {}}, answer));
}

TEST(NestedDialogsWindow, MultipointMultiPasteShowsTheExampleHeadingOnlyOverAnExample)
{
    QtNestedDialogs dialogs;
    MultipointMultiPasteChoice answer;
    // The lambda holds letters by reference. This is valid because the modal runs and ends inside
    // the MultipointMultiPaste call of the same iteration.
    for (const std::string letters : {"xy", ""}) {
        OnNextModal([&letters](QWidget& dialog) {
            // The heading is visible for "xy" and hidden for the empty example.
            EXPECT_EQ(Child<QLabel>(dialog, 1407).isVisible(), !letters.empty()) << letters;
            Child<QPushButton>(dialog, 2).click();
        });
        EXPECT_FALSE(dialogs.MultipointMultiPaste({letters, {}}, answer));
    }
}

TEST(NestedDialogsWindow, PasteFormsAreWordedInJapanese)
{
    // The override is global. Every check below is an EXPECT, which never returns early, so the
    // reset at the end always runs and later tests see the default language again.
    SetUiLanguageOverride(UiLanguage::Japanese);
    QtNestedDialogs dialogs;
    RgbwPasteFormAnswer rgbw;
    OnNextModal([](QWidget& form) {
        EXPECT_EQ(Child<QRadioButton>(form, 1531).text(), QStringLiteral("白色点あり"));
        EXPECT_EQ(Child<QPushButton>(form, 2).text(), QStringLiteral("キャンセル"));
        Child<QPushButton>(form, 2).click();
    });
    EXPECT_FALSE(dialogs.RgbwPasteForm({kScaleXy, true}, rgbw));
    MultipointPasteFormAnswer multipoint;
    OnNextModal([](QWidget& form) {
        EXPECT_EQ(Child<QPushButton>(form, 2).text(), QStringLiteral("キャンセル"));
        Child<QPushButton>(form, 2).click();
    });
    // An empty request is enough for the Multipoint paste form to open and show its translated
    // cancel button.
    EXPECT_FALSE(dialogs.MultipointPasteForm({}, multipoint));
    SetUiLanguageOverride(std::nullopt);
}

TEST(NestedDialogsWindow, RenderingColorSpaceIsTheReducedRgbwPage)
{
    QtNestedDialogs dialogs;
    std::vector<RgbwPreset> presets(1);
    // Fills the single preset from the standard RGB system table. The dialog gets a pointer to
    // this vector, so the vector must outlive the call.
    GetStandardRgbSystem(2, presets[0]);
    auto item = std::make_shared<RGBW_PlotData>();
    item->scaleType = kScaleXy;
    item->name = "ROMM RGB";
    RenderingColorSpaceAnswer answer;
    OnNextModal([](QWidget& sheet) {
        // The reduced size, widened as far as the page's clipboard group needs.
        EXPECT_EQ(sheet.height(), 615);
        EXPECT_GE(sheet.width(), 680);
        const QWidget& clipboard = Child<QWidget>(sheet, 1516);
        // Maps the group's top-left corner into sheet coordinates, then requires its whole
        // rectangle to lie inside the sheet.
        EXPECT_TRUE(sheet.rect().contains(QRect(clipboard.mapTo(&sheet, QPoint(0, 0)), clipboard.size())));
        EXPECT_EQ(Child<QListWidget>(sheet, 1070).count(), 2);
        EXPECT_FALSE(Child<QWidget>(sheet, 1073).isVisible());
        Child<QPushButton>(sheet, 1044).click();  // the preset
        // Return accepts the sheet through its default button once the preset has been applied.
        QTest::keyClick(&sheet, Qt::Key_Return);
    });
    // The answer holds a new item with the preset's name and its red x as the first pair. The
    // request's item keeps "ROMM RGB", so the sheet edits a copy.
    ASSERT_TRUE(dialogs.RenderingColorSpace({item, &presets}, answer));
    ASSERT_NE(answer.item, nullptr);
    EXPECT_EQ(answer.item->name, presets[0].name);
    EXPECT_EQ(answer.item->pairs[0].x, presets[0].r.first);
    EXPECT_EQ(item->name, "ROMM RGB");
}

TEST(NestedDialogsWindow, WhitePositionSetsAnIlluminantOrTakesTheTyping)
{
    QtNestedDialogs dialogs;
    ASSERT_TRUE(dialogs.Exists(NestedDialog::WhitePosition));
    WhitePositionAnswer answer;
    OnNextModal([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("White Position"));
        // Picks row 5 of the illuminant list, then button 1501 copies its coordinates into the
        // value boxes. The exact equalities below require those coordinates to be stored with no
        // rounding.
        Child<QListWidget>(dialog, 1502).setCurrentRow(5);  // D65
        Child<QPushButton>(dialog, 1501).click();
        Child<QPushButton>(dialog, 1).click();
    });
    ASSERT_TRUE(dialogs.WhitePosition(WhitePointRequest(0.0, 0.0), answer));
    EXPECT_EQ(answer.values[0], 0.312713);
    EXPECT_EQ(answer.values[1], 0.329016);

    OnNextModal([](QWidget& dialog) {
        auto& x = Named<QLineEdit>(dialog, QStringLiteral("value0"));
        x.setFocus();
        x.selectAll();
        // Typing over the selected text replaces the whole box, so only 0.3 reaches the answer.
        QTest::keyClicks(&x, "0.3");
        Child<QPushButton>(dialog, 1).click();
    });
    ASSERT_TRUE(dialogs.WhitePosition(WhitePointRequest(0.0, 0.0), answer));
    EXPECT_EQ(answer.values[0], 0.3);

    // A number beyond double's range stops at the box's limit with a beep, never at 0.
    RecordingPorts ports;
    OnNextModal([](QWidget& dialog) {
        auto& x = Named<QLineEdit>(dialog, QStringLiteral("value0"));
        x.setFocus();
        x.selectAll();
        QTest::keyClicks(&x, "1e400");
        Child<QPushButton>(dialog, 1).click();
    });
    ASSERT_TRUE(dialogs.WhitePosition(WhitePointRequest(0.0, 0.0), answer));
    // 1e400 overflows double, and the box is expected to clamp it to its limit of 1e305 instead of
    // reading it as 0.
    EXPECT_EQ(answer.values[0], 1e305);
    EXPECT_EQ(ports.BeepCount(), 1);
}

}  // namespace
}  // namespace Brisol
