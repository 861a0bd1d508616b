// The L*a*b* and HSV base dialogs as windows on the offscreen platform: the white set from an
// illuminant, the item-level dialog opening the L*a*b* base, the red parameter text, the HSV
// gamma radios and the lightness factors' boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogs/qt/QtNestedDialogs.h"
#include "items/StandardLuminance.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::OnNextModal;

// The row of list 1502 that SetD65 selects. The white values expected after it depend on that row
// being D65.
constexpr int kD65Line = 5;

// Selects D65 at level 1 and sets it, then OK.
void SetD65(QWidget& dialog)
{
    Child<QListWidget>(dialog, 1502).setCurrentRow(kD65Line);
    Child<QRadioButton>(dialog, 1481).click();
    Child<QPushButton>(dialog, 1501).click();
    // After setting, box 1069 shows Y as 1.000000 and the parameter label turns to OK.
    EXPECT_EQ(Child<QLineEdit>(dialog, 1069).text(), QStringLiteral("1.000000"));
    EXPECT_EQ(Child<QLabel>(dialog, 1285).text(), QStringLiteral(" parameter OK"));
    // Button 1 accepts the dialog; button 2 cancels it.
    Child<QPushButton>(dialog, 1).click();
}

// The standard luminance is raised to 100 here and put back to 1.0 at the end so that other tests
// see 1.0. With radio 1481 chosen over the default-luminance radio 1480, the white still comes
// back with Y = 1.0.
TEST(BaseDialogsWindow, LabBaseSetsTheWhiteFromAnIlluminant)
{
    SetStandardLuminance(100.0);
    QtNestedDialogs dialogs;
    ASSERT_TRUE(dialogs.Exists(NestedDialog::LabBaseProp));
    LabBasePropRequest request;
    // A gain method of 3 goes in, and setting the white answers 0.
    request.base.gainMethod = 3;
    RelativeSystemBase answer;
    // The callback runs on the dialog once it opens modally, so it must be registered before the
    // call that opens the dialog.
    OnNextModal([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("CIE1976L*a*b*  Base TristimulusValue"));
        const QLabel& parameter = Child<QLabel>(dialog, 1285);
        // Until a white is set, the parameter label reads NG on a red filled background.
        EXPECT_EQ(parameter.text(), QStringLiteral(" parameter NG"));
        EXPECT_TRUE(parameter.autoFillBackground());
        EXPECT_EQ(parameter.palette().color(QPalette::Window), QColor(Qt::red));
        EXPECT_TRUE(Child<QRadioButton>(dialog, 1480).isChecked());  // the default luminance
        EXPECT_EQ(Child<QListWidget>(dialog, 1301).currentRow(), 0);
        // Row 4 refuses to be chosen, and the current row stays 0.
        Child<QListWidget>(dialog, 1301).setCurrentRow(4);  // cannot be chosen
        EXPECT_EQ(Child<QListWidget>(dialog, 1301).currentRow(), 0);
        EXPECT_FALSE(Child<QPushButton>(dialog, 1261).isVisible());
        SetD65(dialog);
    });
    ASSERT_TRUE(dialogs.LabBaseProp(request, answer));
    EXPECT_NEAR(answer.whiteX, 0.95044922, 1e-8);
    EXPECT_EQ(answer.whiteY, 1.0);
    EXPECT_NEAR(answer.whiteZ, 1.08891665, 1e-8);
    EXPECT_EQ(answer.gainMethod, 0);

    // Cancelling makes the call answer false.
    OnNextModal([](QWidget& dialog) { Child<QPushButton>(dialog, 2).click(); });
    EXPECT_FALSE(dialogs.LabBaseProp(request, answer));
    SetStandardLuminance(1.0);
}

// Scale type 5 opens with radio 1330 checked. Radio 1329 disables the base button 1260, and going
// back to 1330 enables it again. The base dialog opened from here hides list 1301 and answers the
// D65 white with the Lab kind.
TEST(BaseDialogsWindow, ItemLabSetOpensTheLabBaseWithoutTheRule)
{
    QtNestedDialogs dialogs;
    ItemLabSetRequest request;
    request.scaleType = 5;
    ItemLabSetAnswer answer;
    OnNextModal([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("L*a*b* form"));
        EXPECT_TRUE(Child<QRadioButton>(dialog, 1330).isChecked());
        Child<QRadioButton>(dialog, 1329).click();
        EXPECT_FALSE(Child<QPushButton>(dialog, 1260).isEnabled());
        Child<QRadioButton>(dialog, 1330).click();
        ASSERT_TRUE(Child<QPushButton>(dialog, 1260).isEnabled());
        // Registered before the click, because clicking 1260 blocks until this nested dialog
        // closes.
        OnNextModal([](QWidget& base) {
            EXPECT_FALSE(Child<QListWidget>(base, 1301).isVisible());
            SetD65(base);
        });
        Child<QPushButton>(dialog, 1260).click();
        Child<QPushButton>(dialog, 1).click();
    });
    ASSERT_TRUE(dialogs.ItemLabSet(request, answer));
    EXPECT_EQ(answer.base.labBaseKind, RelativeSystemBase::kLabDval);
    EXPECT_NEAR(answer.base.whiteZ, 1.08891665, 1e-8);
}

// Radio 1361 starts checked with the gamma box 1364 disabled. Radio 1363 enables the box, which
// shows 1.6000. Radio 1362 disables the box and check 1075, and the answer then carries transfer
// form 1.
TEST(BaseDialogsWindow, HsvBaseGammaRadiosAndBox)
{
    QtNestedDialogs dialogs;
    HsvBasePropRequest request;
    RelativeSystemBase answer;
    OnNextModal([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("HSV Base RGB Tristimulus Value"));
        EXPECT_TRUE(Child<QRadioButton>(dialog, 1361).isChecked());
        EXPECT_FALSE(Child<QLineEdit>(dialog, 1364).isEnabled());
        Child<QRadioButton>(dialog, 1363).click();
        EXPECT_TRUE(Child<QLineEdit>(dialog, 1364).isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(dialog, 1361).isChecked());
        EXPECT_EQ(Child<QLineEdit>(dialog, 1364).text(), QStringLiteral("1.6000"));
        Child<QRadioButton>(dialog, 1362).click();
        EXPECT_FALSE(Child<QLineEdit>(dialog, 1364).isEnabled());
        EXPECT_FALSE(Child<QCheckBox>(dialog, 1075).isEnabled());
        Child<QPushButton>(dialog, 1).click();
    });
    ASSERT_TRUE(dialogs.HsvBaseProp(request, answer));
    EXPECT_EQ(answer.hsvTransferForm, 1);
}

// Button 1426 starts disabled. Typing into box 1420 replaces its text, because it is selected
// first, and lands in factors[2]. factors[7] keeps 100, and the answer is not marked as coming
// from an item.
TEST(BaseDialogsWindow, LightFactorBoxesTakeTheTyping)
{
    QtNestedDialogs dialogs;
    LabLightFactorRequest request;
    LabLightFactorRecord answer;
    OnNextModal([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("L(a,b)"));
        EXPECT_FALSE(Child<QPushButton>(dialog, 1426).isEnabled());
        auto& c1 = Child<QLineEdit>(dialog, 1420);
        c1.setFocus();
        c1.selectAll();
        QTest::keyClicks(&c1, "2.5");
        Child<QPushButton>(dialog, 1).click();
    });
    ASSERT_TRUE(dialogs.LabLightFactor(request, answer));
    EXPECT_EQ(answer.factors[2], 2.5);
    EXPECT_EQ(answer.factors[7], 100.0);
    EXPECT_FALSE(answer.fromItem);
}

}  // namespace
}  // namespace Brisol
