// The font dialog opens on the installed face that its start face resolves to, whatever faces the
// machine has, and gives back the face, bold and italic chosen in it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFont>
#include <QFontInfo>

#include "controls/qt/FontFaceBox.h"
#include "dialogs/option/qt/StyleFontDlg.h"

namespace Brisol {
namespace {

TEST(StyleFontDlgWidget, OpensOnTheInstalledFaceAndGivesBackTheChosenOne)
{
    StyleFontDlgLogic logic({"Arial", true, false});
    StyleFontDlg dialog(logic);
    auto* face = dialog.findChild<FontFaceBox*>(QStringLiteral("face"));
    ASSERT_NE(face, nullptr);
    ASSERT_GT(face->count(), 1);
    // "Arial" itself or its stand-in; a family of two foundries is listed with its foundry.
    const QString installed = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    EXPECT_TRUE(face->Face() == installed || face->Face().startsWith(installed + QStringLiteral(" [")))
        << face->Face().toStdString() << " for " << installed.toStdString();
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("bold"))->isChecked());

    const int other = face->currentIndex() == 0 ? 1 : 0;
    face->setCurrentIndex(other);
    dialog.findChild<QCheckBox*>(QStringLiteral("bold"))->setChecked(false);
    dialog.findChild<QCheckBox*>(QStringLiteral("italic"))->setChecked(true);
    dialog.accept();
    EXPECT_EQ(logic.Answer().faceName, face->itemText(other).toStdString());
    EXPECT_FALSE(logic.Answer().bold);
    EXPECT_TRUE(logic.Answer().italic);
}

}  // namespace
}  // namespace Brisol
