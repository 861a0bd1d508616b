// "Item Select" as a window: the label of the item it opens on, a row taken as soon as it is
// clicked, "Rest Item", numbering by position, and what OK answers in each case.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <string>

#include "dialogs/qt/QtNestedDialogs.h"
#include "model/ChromaticityFigure.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::OnNextModal;

const std::string kExample = std::string(VELKORA_TEST_DATA_DIR) + "/rgb-systems-first.vkd";

class ItemSelectWindowTest : public testing::Test {
protected:
    ItemSelectWindowTest() { EXPECT_TRUE(diagram.LoadText(kExample, true)); }

    // Opens the dialog on `chosenId`, runs `action` in it and presses OK; the answered id.
    int Run(int chosenId, bool byStaticId, const std::function<void(QWidget&)>& action)
    {
        GenericItemSelectRequest request;
        request.diagram = &diagram;
        request.numberByStaticId = byStaticId;
        request.chosenId = chosenId;
        request.excludedId = 1;
        GenericItemSelectAnswer answer;
        answer.chosenId = -99;
        OnNextModal([action](QWidget& dialog) {
            action(dialog);
            Child<QPushButton>(dialog, 1).click();
        });
        EXPECT_TRUE(dialogs.GenericItemSelect(request, answer));
        return answer.chosenId;
    }

    static QString Label(QWidget& dialog) { return Child<QLabel>(dialog, 1545).text(); }

    // Clicks row `row` of the list.
    static void ClickRow(QWidget& dialog, int row)
    {
        auto& list = Child<QTreeView>(dialog, 1022);
        const QRect cell = list.visualRect(list.model()->index(row, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    }

    ChromaticityFigure diagram;
    QtNestedDialogs dialogs;
};

TEST_F(ItemSelectWindowTest, OkAnswersTheItemOpenedOnOnlyWhenAnItemCarriesIt)
{
    ASSERT_TRUE(dialogs.Exists(NestedDialog::GenericItemSelect));
    EXPECT_EQ(Run(2, true, [](QWidget& dialog) {
                  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Item Select"));
                  EXPECT_EQ(Label(dialog), QStringLiteral("2"));
                  // The opener's own item is not listed; the kind column is.
                  auto& list = Child<QTreeView>(dialog, 1022);
                  EXPECT_EQ(list.model()->rowCount(), 2);
                  EXPECT_EQ(list.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("item"));
              }),
              2);
    EXPECT_EQ(Run(7, true, [](QWidget& dialog) { EXPECT_TRUE(Label(dialog).isEmpty()); }), -1);
    EXPECT_EQ(Run(-1, true, [](QWidget& dialog) { EXPECT_TRUE(Label(dialog).isEmpty()); }), -1);
}

TEST_F(ItemSelectWindowTest, AClickedRowIsTakenAtOnceAndRestItemChoosesNone)
{
    EXPECT_EQ(Run(-1, true, [](QWidget& dialog) {
                  ClickRow(dialog, 1);  // Measured patches, item 3
                  EXPECT_EQ(Label(dialog), QStringLiteral("3"));
              }),
              3);
    EXPECT_EQ(Run(2, true, [](QWidget& dialog) {
                  ClickRow(dialog, 1);
                  Child<QPushButton>(dialog, 1102).click();
                  EXPECT_TRUE(Label(dialog).isEmpty());
              }),
              -1);
    // Numbered by position, the label shows where the item stands.
    EXPECT_EQ(Run(3, false, [](QWidget& dialog) {
                  EXPECT_EQ(Label(dialog), QStringLiteral("2"));
                  ClickRow(dialog, 0);
                  EXPECT_EQ(Label(dialog), QStringLiteral("1"));
              }),
              2);
}

}  // namespace
}  // namespace Brisol
