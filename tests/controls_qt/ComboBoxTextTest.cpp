// A face box narrower than its faces' names opens a list as wide as its widest name, also under a
// style that opens a list no wider than its box, and the list stays on the screen at its right edge.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "controls/qt/FontFaceBox.h"
#include "tests/controls_qt/WidgetTestSupport.h"

namespace Brisol {
namespace {

TEST(FontFaceBox, TheOpenedListIsAsWideAsItsWidestFaceUnderEitherStyle)
{
    for (const char* name : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(name)));
        ASSERT_NE(style, nullptr) << name;
        QWidget window;
        const QRect screen = window.screen()->availableGeometry();
        for (const int left : {10, screen.width() - 80}) {
            window.setGeometry(screen.left() + left, screen.top() + 10, 70, 60);
            auto* box = new FontFaceBox(&window);
            box->setStyle(style.get());
            box->view()->setStyle(style.get());
            box->setGeometry(5, 5, 60, 30);
            box->SelectFace(QStringLiteral("Liberation Sans"));
            ShowActive(window);
            ASSERT_GT(box->count(), 0);
            box->showPopup();
            QAbstractItemView* list = box->view();
            EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << name << " at " << left;
            EXPECT_TRUE(screen.contains(list->window()->geometry())) << name << " at " << left;
            box->hidePopup();
            delete box;
        }
    }
}

}  // namespace
}  // namespace Brisol
