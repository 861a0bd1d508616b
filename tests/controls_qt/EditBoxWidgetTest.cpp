// Number boxes driven by keys in a dialog: commits on Enter and on accept, focus moves, Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "controls/qt/BGColorFixDlg.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColorRefQt.h"
#include "core/ProcessSharedValues.h"
#include "platform/RecordingPorts.h"
#include "tests/controls_qt/WidgetTestSupport.h"

namespace Brisol {
namespace {

// A dialog with a float box (0..10), an int box, a plain box and OK as the default button.
struct BoxDialog {
    // The float box is bound to `number` and limited to 0..10, the int box is bound to `whole`,
    // and the tab order runs value, count, plain, OK. Each box shows its bound value at once: 4 in
    // the float box, 3 in the int box.
    BoxDialog()
    {
        ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        value = new FloatEditBox(&dialog);
        value->setObjectName(QStringLiteral("c1087"));
        value->logic().bound = &number;
        value->logic().minimum = 0.0;
        value->logic().maximum = 10.0;
        value->ShowBoundValue();
        count = new IntEditBox(&dialog);
        count->logic().bound = &whole;
        count->ShowBoundValue();
        plain = new CCREntEdit(&dialog);
        QWidget::setTabOrder(value, count);
        QWidget::setTabOrder(count, plain);
        QWidget::setTabOrder(plain, ok);
        value->move(0, 0);
        count->move(0, 30);
        plain->move(0, 60);
        ok->move(0, 90);
    }

    // Declared before the dialog, the ports are built first and destroyed last, so they outlive
    // every widget that beeps or posts a message.
    RecordingPorts ports;
    double number = 4.0;
    int whole = 3;
    // Parent of every widget below; Qt deletes children with their parent, so the raw pointers are
    // the dialog's to delete.
    BGColorFixDlg dialog;
    QPushButton* ok = nullptr;
    FloatEditBox* value = nullptr;
    IntEditBox* count = nullptr;
    CCREntEdit* plain = nullptr;
};

TEST(EditBoxWidgets, EnterWithOkAsDefaultCommitsBeforeTheDialogReadsTheValue)
{
    BoxDialog d;
    ShowActive(d.dialog);
    // 12 is above the maximum of 10; Enter commits 10 with one beep before OK's default action
    // accepts, so the bound value is already clamped when the dialog reports Accepted.
    TypeInto(d.value, QStringLiteral("12"));
    QTest::keyClick(d.value, Qt::Key_Return);
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.number, 10.0);
    EXPECT_EQ(d.ports.BeepCount(), 1);
}

TEST(EditBoxWidgets, AClickOnOkCommitsTheTypedValue)
{
    BoxDialog d;
    ShowActive(d.dialog);
    TypeInto(d.value, QStringLiteral("3.5"));
    // The typed 3.5 was never confirmed with Enter, yet clicking OK still commits it.
    QTest::mouseClick(d.ok, Qt::LeftButton);
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.number, 3.5);
}

TEST(EditBoxWidgets, CancelAndEscapeCommitNothing)
{
    BoxDialog d;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &d.dialog);
    // A button with only tab focus does not take focus on a click, so the box keeps focus and no
    // focus-out commit can hide whether rejecting commits.
    cancel->setFocusPolicy(Qt::TabFocus);
    cancel->move(100, 90);
    QObject::connect(cancel, &QPushButton::clicked, &d.dialog, &QDialog::reject);
    ShowActive(d.dialog);
    TypeInto(d.value, QStringLiteral("7"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(d.dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_EQ(d.number, 4.0);

    ShowActive(d.dialog);
    TypeInto(d.count, QStringLiteral("9"));
    // Escape in the int box closes the dialog and leaves `whole` at 3.
    QTest::keyClick(d.count, Qt::Key_Escape);
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_EQ(d.whole, 3);
}

TEST(EditBoxWidgets, TabFollowsExplicitTargetsElseTheDialogOrder)
{
    BoxDialog d;
    ShowActive(d.dialog);
    d.value->setFocus();
    QTest::keyClick(d.value, Qt::Key_Tab);
    // Focus changes arrive through the event loop, so the test waits for them instead of checking
    // at once.
    ASSERT_TRUE(WaitUntil([&] { return d.count->hasFocus(); }));
    QTest::keyClick(d.count, Qt::Key_Backtab);
    ASSERT_TRUE(WaitUntil([&] { return d.value->hasFocus(); }));

    // Explicit targets override the dialog's order: Tab from value skips count for plain, and
    // Backtab from plain goes to OK instead of count.
    d.value->next = d.plain;
    d.plain->previous = d.ok;
    QTest::keyClick(d.value, Qt::Key_Tab);
    ASSERT_TRUE(WaitUntil([&] { return d.plain->hasFocus(); }));
    QTest::keyClick(d.plain, Qt::Key_Backtab);
    EXPECT_TRUE(WaitUntil([&] { return d.ok->hasFocus(); }));
}

TEST(EditBoxWidgets, IntBoxTypedThroughTheFocus)
{
    BoxDialog d;
    ShowActive(d.dialog);
    // "010" commits as 8 on focus-out, the leading zero reading the digits as octal.
    TypeInto(d.count, QStringLiteral("010"));
    QTest::keyClick(d.count, Qt::Key_Tab);
    ASSERT_TRUE(WaitUntil([&] { return !d.count->hasFocus(); }));
    EXPECT_EQ(d.whole, 8);
    // Non-numeric text is rejected on focus-out: the bound value stays 8, the box shows "8" again,
    // and this rejection is the single beep counted.
    TypeInto(d.count, QStringLiteral("abc"));
    d.plain->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return d.plain->hasFocus(); }));
    EXPECT_EQ(d.whole, 8);
    EXPECT_EQ(d.count->text(), QStringLiteral("8"));
    EXPECT_EQ(d.ports.BeepCount(), 1);
}

TEST(EditBoxWidgets, EscapeInAFloatBoxRestoresAndSignals)
{
    BoxDialog d;
    // With notify set, Escape puts back the bound value as "4.000000", six decimals, and emits
    // notified once; the box takes the key, so the dialog stays open.
    d.value->logic().notify = true;
    ShowActive(d.dialog);
    QSignalSpy notified(d.value, &CCREntEdit::notified);
    TypeInto(d.value, QStringLiteral("9"));
    QTest::keyClick(d.value, Qt::Key_Escape);
    EXPECT_EQ(d.value->text(), QStringLiteral("4.000000"));
    EXPECT_EQ(notified.count(), 1);
    EXPECT_TRUE(d.dialog.isVisible());  // Escape stayed in the box
    EXPECT_EQ(d.number, 4.0);
}

TEST(EditBoxWidgets, CtrlASelectsEverything)
{
    BoxDialog d;
    ShowActive(d.dialog);
    d.plain->setText(QStringLiteral("abc"));
    d.plain->setFocus();
    // Clearing the selection first makes Ctrl+A's effect visible.
    d.plain->deselect();
    QTest::keyClick(d.plain, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(d.plain->selectedText(), QStringLiteral("abc"));
}

TEST(BGColorFixDlg, AFixedDialogTakesTheSharedColourOnce)
{
    // The shared colour's low byte is red: 0xD8E9EC gives red 236, green 233, blue 216.
    DialogBackgroundColour.Set(0xD8E9ECUL);
    DialogColourFixed.Set(true);
    BGColorFixDlg fixed;
    EXPECT_EQ(fixed.palette().color(QPalette::Window), QColor(236, 233, 216));
    // A change after construction does not reach a dialog already built, since it took the colour
    // once.
    DialogBackgroundColour.Set(0x0000FFUL);
    EXPECT_EQ(fixed.palette().color(QPalette::Window), QColor(236, 233, 216));
    // Without the fixed flag the dialog fills no background of its own.
    DialogColourFixed.Set(false);
    BGColorFixDlg plain;
    EXPECT_FALSE(plain.autoFillBackground());
    // These values are shared by the whole process, so the test sets them back for the tests that
    // follow.
    DialogBackgroundColour.Set(14215660UL);
    DialogColourFixed.Set(true);
}

// The fixed text colour is for live captions: a greyed check box or radio keeps the style's
// disabled colour, so that it reads as greyed on the coloured dialog.
TEST(BGColorFixDlg, GreyedCaptionsKeepTheDisabledTextColour)
{
    DialogColourFixed.Set(true);
    BGColorFixDlg dialog;
    auto* live = new QCheckBox(QStringLiteral("Auto adjust"), &dialog);
    auto* greyed = new QRadioButton(QStringLiteral("Quality 75"), &dialog);
    greyed->setEnabled(false);
    const QColor text = FromColorRef(dialog.Background().textColour);
    const QColor styleGrey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    // The fixed caption colour must differ from the style's grey, or the checks below could not
    // tell the two apart.
    ASSERT_NE(styleGrey, text);
    // Live captions take the fixed colour in both active and inactive windows, while the greyed
    // button's disabled colour stays the style's grey.
    EXPECT_EQ(live->palette().color(QPalette::Active, live->foregroundRole()), text);
    EXPECT_EQ(live->palette().color(QPalette::Inactive, live->foregroundRole()), text);
    EXPECT_EQ(greyed->palette().color(QPalette::Disabled, greyed->foregroundRole()), styleGrey);
}

}  // namespace
}  // namespace Brisol
