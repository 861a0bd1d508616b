// The white, fill, line style and font dialogs as windows opened through the nested-dialog port on
// the offscreen platform: what OK and Cancel hand back, and the colour picked in the solid colour
// dialog ending it at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "dialogs/qt/QtNestedDialogs.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::OnNextModal;
using velkora_test::Named;

// Builds the object name "c<id>" that the dialogs give their controls.
QString Id(int id) { return QStringLiteral("c%1").arg(id); }

TEST(OptionDialogsWindow, TheDialogsOfThisIssueExist)
{
    const QtNestedDialogs dialogs;
    for (const NestedDialog dialog : {NestedDialog::DominantWlWhite, NestedDialog::SolidColor,
                                      NestedDialog::ChromaticFill, NestedDialog::TriangleShade,
                                      NestedDialog::IntraSpace, NestedDialog::LineStyle, NestedDialog::StyleFont,
                                      NestedDialog::WhitePosition}) {
        // The cast to int makes the failure output name the missing dialog.
        EXPECT_TRUE(dialogs.Exists(dialog)) << static_cast<int>(dialog);
    }
}

TEST(OptionDialogsWindow, ThePickedColourEndsTheSolidColourDialog)
{
    QtNestedDialogs dialogs;
    SolidColorAnswer answer;
    OnNextModal([](QWidget& dialog) {
        EXPECT_EQ(Named<QLineEdit>(dialog, QStringLiteral("c1168_R")).text().trimmed(), "255");
        // Registered before button 1168 is clicked, so it handles the colour picker that the click
        // opens as a second, inner modal.
        OnNextModal([](QWidget& picker) {
            auto& colours = dynamic_cast<QColorDialog&>(picker);
            colours.setCurrentColor(QColor(1, 2, 3));
            // Accepting the picker ends the solid colour dialog too, with no OK click in it.
            colours.accept();
        });
        Named<QPushButton>(dialog, Id(1168)).click();
    });
    ASSERT_TRUE(dialogs.SolidColor({0x0000FF, false}, answer));
    // 0x0000FF showed red 255 in the R box, and the picked colour 1, 2, 3 comes back as 0x030201.
    // The answer keeps red in the low byte and blue in the high one.
    EXPECT_EQ(answer.colour, 0x030201U);
}

TEST(OptionDialogsWindow, TheWhiteDialogGivesTheCommonWhiteAndCancelNothing)
{
    QtNestedDialogs dialogs;
    DominantWlWhiteAnswer answer;
    OnNextModal([](QWidget& dialog) {
        // The given white is shown as its x and y, each with four decimals, separated by " , ".
        EXPECT_EQ(Named<QWidget>(dialog, Id(1668)).property("text").toString(), " 0.3127 , 0.3290");
        EXPECT_TRUE(Named<QPushButton>(dialog, Id(1667)).isEnabled());  // a white of its own
        // Choosing radio 1664 disables the button for a white of its own. The answer is then x = y
        // = 1/3 instead of the white that was passed in.
        Named<QRadioButton>(dialog, Id(1664)).click();
        EXPECT_FALSE(Named<QPushButton>(dialog, Id(1667)).isEnabled());
        Named<QPushButton>(dialog, Id(1)).click();
    });
    ASSERT_TRUE(dialogs.DominantWlWhite({0.3127, 0.3290}, answer));
    EXPECT_EQ(answer.x, 1.0 / 3.0);
    EXPECT_EQ(answer.y, 1.0 / 3.0);
    OnNextModal([](QWidget& dialog) { Named<QPushButton>(dialog, Id(2)).click(); });
    // Cancel returns false.
    EXPECT_FALSE(dialogs.DominantWlWhite({0.3127, 0.3290}, answer));
}

TEST(OptionDialogsWindow, TheIntraSpaceDialogReadsItsChecksAtOk)
{
    QtNestedDialogs dialogs;
    IntraSpaceRecord answer;
    OnNextModal([](QWidget& dialog) {
        // Radio 1362 disables box 1360 and radio 1359 enables it again. Check box 1077 is ticked
        // directly with setChecked, so the three answer fields must be read at OK, not as each
        // control changes.
        Named<QRadioButton>(dialog, Id(1362)).click();
        Named<QCheckBox>(dialog, Id(1077)).setChecked(true);
        EXPECT_FALSE(Named<QLineEdit>(dialog, Id(1360)).isEnabled());
        Named<QRadioButton>(dialog, Id(1359)).click();
        EXPECT_TRUE(Named<QLineEdit>(dialog, Id(1360)).isEnabled());
        Named<QPushButton>(dialog, Id(1)).click();
    });
    ASSERT_TRUE(dialogs.IntraSpace({}, answer));
    EXPECT_EQ(answer.colourSpace, 1);
    EXPECT_TRUE(answer.maximumLuminance);
    EXPECT_EQ(answer.gammaForm, 2);
}

TEST(OptionDialogsWindow, TheLineStyleDialogTakesTheListsCode)
{
    QtNestedDialogs dialogs;
    LineStyleRequest request;
    request.line.style = kLineFigArrow1;
    request.line.spare = 3.0;
    gLineProp answer;
    OnNextModal([](QWidget& dialog) {
        auto& list = Named<QListWidget>(dialog, Id(146));
        EXPECT_EQ(list.count(), 9);
        // No row is current at first: the request's style kLineFigArrow1 is not one of the nine
        // entries.
        EXPECT_EQ(list.currentRow(), -1);
        list.setCurrentRow(8);
        Named<QPushButton>(dialog, Id(1)).click();
    });
    ASSERT_TRUE(dialogs.LineStyle(request, answer));
    EXPECT_EQ(answer.style, kLineArrow);
    // The dialog keeps the request's spare value, so only the style changes.
    EXPECT_EQ(answer.spare, 3.0);
}

}  // namespace
}  // namespace Brisol
