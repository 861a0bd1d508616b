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

namespace Brisol {
namespace {

void OnNextModal(std::function<void(QWidget&)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(*modal);
    });
}

template <typename Widget>
Widget& Child(QWidget& window, const QString& name)
{
    auto* child = window.findChild<Widget*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return *child;
}

QString Id(int id) { return QStringLiteral("c%1").arg(id); }

TEST(OptionDialogsWindow, TheDialogsOfThisIssueExist)
{
    const QtNestedDialogs dialogs;
    for (const NestedDialog dialog : {NestedDialog::DominantWlWhite, NestedDialog::SolidColor,
                                      NestedDialog::ChromaticFill, NestedDialog::TriangleShade,
                                      NestedDialog::IntraSpace, NestedDialog::LineStyle, NestedDialog::StyleFont}) {
        EXPECT_TRUE(dialogs.Exists(dialog)) << static_cast<int>(dialog);
    }
    EXPECT_FALSE(dialogs.Exists(NestedDialog::WhitePosition));
}

TEST(OptionDialogsWindow, ThePickedColourEndsTheSolidColourDialog)
{
    QtNestedDialogs dialogs;
    SolidColorAnswer answer;
    OnNextModal([](QWidget& dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("c1168_R")).text().trimmed(), "255");
        OnNextModal([](QWidget& picker) {
            auto& colours = dynamic_cast<QColorDialog&>(picker);
            colours.setCurrentColor(QColor(1, 2, 3));
            colours.accept();
        });
        Child<QPushButton>(dialog, Id(1168)).click();
    });
    ASSERT_TRUE(dialogs.SolidColor({0x0000FF, false}, answer));
    EXPECT_EQ(answer.colour, 0x030201U);
}

TEST(OptionDialogsWindow, TheWhiteDialogGivesTheCommonWhiteAndCancelNothing)
{
    QtNestedDialogs dialogs;
    DominantWlWhiteAnswer answer;
    OnNextModal([](QWidget& dialog) {
        EXPECT_EQ(Child<QWidget>(dialog, Id(1668)).property("text").toString(), " 0.3127 , 0.3290");
        EXPECT_FALSE(Child<QPushButton>(dialog, Id(1667)).isEnabled());  // no white position dialog yet
        Child<QRadioButton>(dialog, Id(1664)).click();
        Child<QPushButton>(dialog, Id(1)).click();
    });
    ASSERT_TRUE(dialogs.DominantWlWhite({0.3127, 0.3290}, answer));
    EXPECT_EQ(answer.x, 1.0 / 3.0);
    EXPECT_EQ(answer.y, 1.0 / 3.0);
    OnNextModal([](QWidget& dialog) { Child<QPushButton>(dialog, Id(2)).click(); });
    EXPECT_FALSE(dialogs.DominantWlWhite({0.3127, 0.3290}, answer));
}

TEST(OptionDialogsWindow, TheIntraSpaceDialogReadsItsChecksAtOk)
{
    QtNestedDialogs dialogs;
    IntraSpaceRecord answer;
    OnNextModal([](QWidget& dialog) {
        Child<QRadioButton>(dialog, Id(1362)).click();
        Child<QCheckBox>(dialog, Id(1077)).setChecked(true);
        EXPECT_FALSE(Child<QLineEdit>(dialog, Id(1360)).isEnabled());
        Child<QRadioButton>(dialog, Id(1359)).click();
        EXPECT_TRUE(Child<QLineEdit>(dialog, Id(1360)).isEnabled());
        Child<QPushButton>(dialog, Id(1)).click();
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
        auto& list = Child<QListWidget>(dialog, Id(146));
        EXPECT_EQ(list.count(), 9);
        EXPECT_EQ(list.currentRow(), -1);
        list.setCurrentRow(8);
        Child<QPushButton>(dialog, Id(1)).click();
    });
    ASSERT_TRUE(dialogs.LineStyle(request, answer));
    EXPECT_EQ(answer.style, kLineArrow);
    EXPECT_EQ(answer.spare, 3.0);
}

}  // namespace
}  // namespace Brisol
