// Every window of the dialog tour (every dialog, every page of every sheet, the main window in both
// forms) is readable in the interface language and at the display scale of the run (CTest runs
// this program in English and in Japanese at the scales 1 and 1.5): no caption, button text or
// header cut, no text too small, no control outside its parent or the screen, no overlapping
// captions, and no Japanese in the English interface but the fixed bilingual texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "app/window/qt/QtTranslation.h"
#include "core/StringTable.h"
#include "dialogs/item/ListDataEditDlgLogic.h"
#include "tests/layout_qt/LayoutInspector.h"
#include "tools/DialogTour.h"

namespace velkora_test {
namespace {

TEST(DialogLayoutTest, EveryWindowOfTheTourIsReadable)
{
    Brisol::InstallQtTranslation(*qApp);
    LayoutRules rules;
    rules.english = Brisol::CurrentUiLanguage() == Brisol::UiLanguage::English;
    // The list pages' context menu is bilingual in both interfaces.
    rules.fixedTexts = Brisol::ListDataEditDlgLogic::MenuTexts();
    int windows = 0;
    const bool toured = Brisol::TourDialogs(VELKORA_SOURCE_DIR, [&](QWidget& window, const QString& name) {
        ++windows;
        std::string report;
        for (const std::string& fault : InspectLayout(window, rules)) {
            report += "\n  " + fault;
        }
        EXPECT_TRUE(report.empty()) << name.toStdString() << ":" << report;
        return true;
    });
    EXPECT_TRUE(toured);
    EXPECT_GT(windows, 0);
}

}  // namespace
}  // namespace velkora_test
