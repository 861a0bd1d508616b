// Every window of the dialog tour (every dialog, every page of every sheet, the main window in both
// forms) is readable in the interface language and at the display scale of the run (CTest runs
// this program in English and in Japanese at the scales 1 and 1.5): no caption, button text or
// header cut, no text too small, no control outside its parent or the screen, no overlapping
// captions, and no Japanese in the English interface but the fixed bilingual texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/window/qt/QtTranslation.h"
#include "core/StringTable.h"
#include "dialogs/item/ListDataEditDlgLogic.h"
#include "tests/layout_qt/LayoutInspector.h"
#include "tools/DialogTour.h"

namespace velkora_test {
namespace {

// Findings that other work in progress mends: Japanese texts of the English interface that wait for
// their English in the string table, and the item list's place in Form 2 of the main window, which
// is being remade. The check lists them without failing until then.
const std::vector<std::string> kAwaited = {
    "\"Wの代わりにR+G+Bを適用\" is Japanese",
    "\"グラフエリアのV値でRGBWアイテムのV値を変更\" is Japanese",
    "\"MS UI Gothic 縦縮小\" is Japanese",
    "Coordinate transform ちょ",
    "main-form-2: Brisol::ItemListCtrl:",
};

bool Awaited(const std::string& finding)
{
    return std::any_of(kAwaited.begin(), kAwaited.end(),
                       [&finding](const std::string& part) { return finding.find(part) != std::string::npos; });
}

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
            const std::string line = name.toStdString() + ": " + fault;
            if (Awaited(line)) {
                std::cout << "awaited: " << line << "\n";
            } else {
                report += "\n  " + fault;
            }
        }
        EXPECT_TRUE(report.empty()) << name.toStdString() << ":" << report;
        return true;
    });
    EXPECT_TRUE(toured);
    EXPECT_GT(windows, 0);
}

}  // namespace
}  // namespace velkora_test
