// The legend attach-position dialog on the offscreen platform: each of its twelve buttons chooses
// its place and closes it; Cancel and Esc choose none.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "app/image/qt/LegendAttachPosDlg.h"
#include "core/StringTable.h"

namespace Brisol {
namespace {

class LegendAttachPos : public ::testing::Test {
protected:
    LegendAttachPos() { SetUiLanguageOverride(UiLanguage::English); }
    ~LegendAttachPos() override { SetUiLanguageOverride(std::nullopt); }

    // Buttons are found by the object name "c" followed by the id, so id 1260 is looked up as
    // "c1260". A missing button gives null.
    static QAbstractButton* Button(LegendAttachPosDlg& dialog, int id)
    {
        return dialog.findChild<QAbstractButton*>(QStringLiteral("c%1").arg(id));
    }
};

TEST_F(LegendAttachPos, EachButtonChoosesItsPlaceAndCloses)
{
    struct Case {
        int id;
        int position;
        const char* caption;
    };
    // Each case gives a control id, the Position() its click must report and its caption. Only the
    // four corner buttons carry text; the other eight are blank.
    const Case cases[] = {
        {1260, 1, "Left Top"}, {1261, 2, "Right Top"}, {1262, 3, "Left Bottom"}, {1263, 4, "Right Bottom"},
        {1266, 5, ""},         {1268, 6, ""},          {1264, 7, ""},            {1269, 8, ""},
        {1267, 9, ""},         {1270, 10, ""},         {1265, 11, ""},           {1271, 12, ""},
    };
    for (const Case& c : cases) {
        // A fresh dialog is made for each case, because a click accepts the dialog and closes it.
        LegendAttachPosDlg dialog;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Select the location of legend-bitmap");
        QAbstractButton* button = Button(dialog, c.id);
        ASSERT_NE(button, nullptr) << c.id;
        EXPECT_EQ(button->text(), c.caption) << c.id;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.id;
        EXPECT_EQ(dialog.Position(), c.position) << c.id;
    }
}

TEST_F(LegendAttachPos, TheCornersFrameTheEdgeButtons)
{
    LegendAttachPosDlg dialog;
    dialog.show();
    const QRect topLeft = Button(dialog, 1260)->geometry();
    const QRect bottomRight = Button(dialog, 1263)->geometry();
    // The eight non-corner buttons each share the top of the top-left corner, the bottom of the
    // bottom-right corner, or one of their outer sides, so they lie on the frame the two corners
    // span.
    for (const int id : {1266, 1264, 1268, 1269, 1270, 1271, 1267, 1265}) {
        const QRect edge = Button(dialog, id)->geometry();
        const bool onAnEdge = edge.top() == topLeft.top() || edge.bottom() == bottomRight.bottom() ||
                              edge.left() == topLeft.left() || edge.right() == bottomRight.right();
        EXPECT_TRUE(onAnEdge) << id;
    }
}

TEST_F(LegendAttachPos, CancelAndEscapeChooseNone)
{
    {
        LegendAttachPosDlg dialog;
        dialog.show();
        // The button named "c2" is Cancel here. Rejecting leaves Position() at 0, the value for no
        // place chosen.
        QTest::mouseClick(Button(dialog, 2), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(dialog.Position(), 0);
    }
    {
        LegendAttachPosDlg dialog;
        dialog.show();
        // Escape is sent to the dialog itself, which QDialog treats as a reject.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(dialog.Position(), 0);
    }
}

}  // namespace
}  // namespace Brisol
