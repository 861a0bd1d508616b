// The font page of the graph style sheet paints its live sample beside the controls and paints it
// anew when the size ratio is typed.
#include <gtest/gtest.h>

#include <QImage>
#include <QTabWidget>
#include <QTest>

#include "controls/qt/CCREntEdit.h"
#include "core/SrgbTables.h"
#include "dialogs/option/qt/GraphStyleSheet.h"
#include "model/ChromaticityFigure.h"
#include "platform/qt/QtCanvas.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

TEST(FontPageSample, TypingASizeRatioPaintsTheSampleAnew)
{
    InstallCanvasFactory(&QtCanvasFactory());
    BuildSrgbTables();
    ChromaticityFigure diagram;
    GraphStyleSheetPages pages{diagram.style, false, diagram.style, diagram.fontStyle};
    FakeNestedDialogs nested;
    GraphStyleSheet sheet(pages, true, 2, nested, nullptr);
    sheet.Sheet().show();
    QWidget* page = sheet.Sheet().Tabs()->currentWidget();
    ASSERT_NE(page, nullptr);
    QTest::qWait(50);
    // The sample stands right of the controls, from (250, 20).
    const QRect sample(250, 20, 360, 360);
    const QImage before = page->grab(sample).toImage();
    int marked = 0;
    for (int y = 0; y < before.height(); y += 4) {
        for (int x = 0; x < before.width(); x += 4) {
            marked += qGray(before.pixel(x, y)) < 160 ? 1 : 0;
        }
    }
    EXPECT_GT(marked, 50) << "the sample is painted";

    auto* size = page->findChild<FloatEditBox*>(QStringLiteral("sizeRatio"));
    ASSERT_NE(size, nullptr);
    size->setText(QStringLiteral("2"));
    size->CommitTyping();
    EXPECT_EQ(pages.fontPage.sizeRatio, 2.0);
    QTest::qWait(50);
    EXPECT_NE(page->grab(sample).toImage(), before);
    InstallCanvasFactory(nullptr);
}

}  // namespace
}  // namespace Brisol
