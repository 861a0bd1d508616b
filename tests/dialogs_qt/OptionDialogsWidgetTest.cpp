// The option dialogs as widgets on the offscreen platform: a figure typed and confirmed by OK with
// the focus still in its box, the bars, the hidden save switch, the colour preview, the buttons
// that end the user-form dialog, and a selection mode outside the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "controls/DialogBackground.h"
#include "core/StringTable.h"
#include "dialogs/option/qt/OptionDialogs.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

// Finds a child by its object name "c" followed by the id. A missing child fails the test at this
// point, but the null pointer is still dereferenced on return, so callers must not go on after
// that failure.
template <typename Widget>
Widget& Child(QWidget& window, int id)
{
    auto* child = window.findChild<Widget*>(QStringLiteral("c%1").arg(id));
    EXPECT_NE(child, nullptr) << id;
    return *child;
}

class OptionDialogsWidget : public ::testing::Test {
protected:
    // Fixes English for the text checks; the destructor clears the override so it does not leak
    // into later tests.
    OptionDialogsWidget() { SetUiLanguageOverride(UiLanguage::English); }
    ~OptionDialogsWidget() override { SetUiLanguageOverride(std::nullopt); }
};

TEST_F(OptionDialogsWidget, ATotalWidthTypedIsTakenByOkWithTheFocusInItsBox)
{
    ViewOptionValues values;
    values.bitmapWidth = 800;
    values.mainWidth = 800;
    values.height = 500;
    // Automatic size is off, so the total-width box is enabled and the width trim bar is not.
    values.automaticSize = false;
    ViewOptionEditLogic logic(values);
    ViewOptionEdit dialog(logic);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto& total = Child<QLineEdit>(dialog, ViewOptionEditLogic::kTotalWidth);
    EXPECT_TRUE(total.isEnabled());
    EXPECT_FALSE(Child<QScrollBar>(dialog, ViewOptionEditLogic::kWidthTrimBar).isEnabled());
    total.setFocus();
    total.selectAll();
    QTest::keyClicks(&total, "500");
    // The focus is still in the box when OK is clicked, so OK itself must commit the typed figure,
    // with no focus-out edit to do it.
    ASSERT_TRUE(total.hasFocus());
    Child<QPushButton>(dialog, 1).click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 801 and 640 are what the logic derives from a typed total of 500; the raw 500 is stored in
    // neither field.
    EXPECT_EQ(logic.Values().bitmapWidth, 801);
    EXPECT_EQ(logic.Values().mainWidth, 640);
}

TEST_F(OptionDialogsWidget, BarsGoWhereTheFormSaysAndShowTheirShare)
{
    ViewOptionEditLogic logic(ViewOptionValues{});
    ViewOptionEdit dialog(logic);
    auto& share = Child<QScrollBar>(dialog, ViewOptionEditLogic::kShareBar);
    // The share bar starts at 80 on default values, and its minimum is 20.
    EXPECT_EQ(share.value(), 80);
    share.triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(share.value(), 20);
    EXPECT_EQ(Child<QLabel>(dialog, ViewOptionEditLogic::kShareText).text(), QStringLiteral("20 %"));
    auto& trim = Child<QScrollBar>(dialog, ViewOptionEditLogic::kHeightTrimBar);
    trim.triggerAction(QAbstractSlider::SliderToMaximum);
    // The height trim bar's maximum is 200, shown as "height 200 %" and stored as the factor 200 /
    // 100 = 2.0.
    EXPECT_EQ(trim.value(), 200);
    EXPECT_EQ(Child<QLabel>(dialog, ViewOptionEditLogic::kHeightTrimText).text(), QStringLiteral("height 200 %"));
    EXPECT_DOUBLE_EQ(logic.Values().heightTrimming, 2.0);
}

TEST_F(OptionDialogsWidget, SaveOptionHidesTheNoQuestionSwitchWhileNoBackupIsMade)
{
    // Both backup and force-overwrite start on.
    DataSaveOptionDlgLogic logic(DataSaveOptionValues{true, true});
    DataSaveOptionDlg dialog(logic);
    dialog.show();
    auto& second = Child<QCheckBox>(dialog, DataSaveOptionDlgLogic::kForceOverwrite);
    EXPECT_TRUE(second.isVisible());
    Child<QCheckBox>(dialog, DataSaveOptionDlgLogic::kCreateBackup).click();
    // Turning backup off only hides the force-overwrite box. It stays checked and the stored value
    // stays true.
    EXPECT_FALSE(second.isVisible());
    EXPECT_TRUE(second.isChecked());
    EXPECT_TRUE(logic.Values().forceOverwrite);
}

TEST_F(OptionDialogsWidget, CustomColourRepaintsTheDialogAndEditTheColorIsGreyedWithoutItsDialog)
{
    FakeNestedDialogs nested;
    // Marking the solid colour dialog as missing makes the edit-colour button disabled from the
    // start.
    nested.missing.insert(NestedDialog::SolidColor);
    TheOthersValues values;
    values.dialogColourFixed = true;
    values.dialogColour = 0xCAECF4;
    TheOthersOptionLogic logic(values, nested);
    TheOthersOption dialog(logic);
    EXPECT_FALSE(Child<QPushButton>(dialog, TheOthersOptionLogic::kEditColour).isEnabled());
    Child<QPushButton>(dialog, TheOthersOptionLogic::kCustom).click();
    // After Custom, the window colour is expected to be 230, 240, 250, not the starting
    // dialogColour.
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(230, 240, 250));
    // Switching the fixed colour off previews the plain dialog.
    Child<QCheckBox>(dialog, TheOthersOptionLogic::kColourFixed).click();
    // With the fixed colour off, the dialog stops filling its own background and Custom is
    // disabled.
    EXPECT_FALSE(dialog.autoFillBackground());
    EXPECT_FALSE(Child<QPushButton>(dialog, TheOthersOptionLogic::kCustom).isEnabled());
}

TEST_F(OptionDialogsWidget, UserFormButtonsEndTheDialogAsOk)
{
    EditNewdataDlgLogic logic(EditNewdataValues{});
    EditNewdataDlg dialog(logic);
    // Button 1262 accepts the dialog and records action 4. Cancel (button 2) rejects it and
    // records action 7.
    Child<QPushButton>(dialog, 1262).click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(logic.Values().action, 4);

    EditNewdataDlgLogic cancelled(EditNewdataValues{});
    EditNewdataDlg second(cancelled);
    Child<QPushButton>(second, 2).click();
    EXPECT_EQ(second.result(), QDialog::Rejected);
    EXPECT_EQ(cancelled.Values().action, 7);
}

TEST_F(OptionDialogsWidget, AModeOutsideTheListShowsItsFirstEntryAndStays)
{
    // Accuracy mode 7 is past the three list entries. The list shows row 0, yet OK keeps 7 because
    // the row was never changed by the user.
    InputOptionDlgLogic logic(InputOptionValues{7, 0.5, false, true});
    InputOptionDlg dialog(logic);
    auto& list = Child<QListWidget>(dialog, InputOptionDlgLogic::kModeList);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.currentRow(), 0);
    Child<QPushButton>(dialog, 1).click();
    EXPECT_EQ(logic.Values().accuracyMode, 7);

    InputOptionDlgLogic picked(InputOptionValues{0, 0.5, false, true});
    InputOptionDlg second(picked);
    auto& step = Child<QLineEdit>(second, InputOptionDlgLogic::kStep);
    // The step box is disabled for mode 0 and becomes enabled for row 2, showing the 0.5 it was
    // given.
    EXPECT_FALSE(step.isEnabled());
    Child<QListWidget>(second, InputOptionDlgLogic::kModeList).setCurrentRow(2);
    EXPECT_TRUE(step.isEnabled());
    EXPECT_EQ(step.text(), QStringLiteral("0.5"));
}

}  // namespace
}  // namespace Brisol
