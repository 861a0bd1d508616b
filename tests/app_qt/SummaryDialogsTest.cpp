// The output choice and the summary options dialogs driven by keys and clicks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <utility>

#include "app/dialogports/qt/QtFileDialogs.h"
#include "app/image/qt/LegendAttachPosDlg.h"
#include "app/jobs/qt/CWaitMessage.h"
#include "app/summary/qt/SelectSumOutput.h"
#include "app/summary/qt/SummOptionDlg.h"
#include "app/summary/qt/SummaryDialogs.h"
#include "app/summary/qt/SummaryViewDlg.h"
#include "controls/qt/CCREntEdit.h"
#include "core/StringTable.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

class SummaryDialogsTest : public ::testing::Test {
protected:
    // English is set for each test and lifted again afterwards; ports_ records the beeps the
    // options dialog makes.
    SummaryDialogsTest() { SetUiLanguageOverride(UiLanguage::English); }
    ~SummaryDialogsTest() override { SetUiLanguageOverride(std::nullopt); }
    RecordingPorts ports_;
};

TEST_F(SummaryDialogsTest, OutputChoiceByButtonsAndEnter)
{
    struct Case {
        const char* what;
        bool csv;
    };
    for (const Case& c : {Case{"Enter", false}, Case{"CSV file", true}}) {
        // As the checks below show, this logic starts with the instant-view box unchecked and the
        // limit box checked.
        SelectSumOutputLogic logic(false, true);
        SelectSumOutput dialog(logic);
        EXPECT_EQ(dialog.InstantViewBox().text(), QStringLiteral("Generate a simple display window"));
        EXPECT_FALSE(dialog.InstantViewBox().isChecked());
        EXPECT_TRUE(dialog.LimitBox().isChecked());
        dialog.show();
        // The click checks the instant-view box, so both ways out must report the instant view as
        // on.
        QTest::mouseClick(&dialog.InstantViewBox(), Qt::LeftButton);
        if (c.csv) {
            QTest::mouseClick(&dialog.CsvButton(), Qt::LeftButton);
        } else {
            // Return accepts the dialog and picks the clipboard, the opposite of the CSV button.
            QTest::keyClick(&dialog, Qt::Key_Return);
        }
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.what;
        EXPECT_EQ(logic.CsvChosen(), c.csv) << c.what;
        EXPECT_EQ(logic.ClipboardChosen(), !c.csv) << c.what;
        EXPECT_TRUE(logic.InstantView()) << c.what;
    }

    SelectSumOutputLogic logic(true, true);
    SelectSumOutput dialog(logic);
    dialog.show();
    // Escape rejects the dialog, and neither output is chosen.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(logic.ClipboardChosen());
    EXPECT_FALSE(logic.CsvChosen());
}

TEST_F(SummaryDialogsTest, OptionsShowTheValuesAndKeepTheirLimits)
{
    SummaryOptions options;
    options.columnWidth = 120;
    options.digits = 9;
    options.xyzForm = false;
    SummOptionDlgLogic logic(options);
    SummOptionDlg dialog(logic);
    dialog.show();
    EXPECT_EQ(dialog.Check(1280).text(), QStringLiteral("Use only table format to display summary"));
    EXPECT_TRUE(dialog.Check(1277).isChecked());
    // Box 1278 shows xyzForm, which is false here; clicking it below turns xyzForm on.
    EXPECT_FALSE(dialog.Check(1278).isChecked());
    EXPECT_EQ(dialog.WidthBox().text(), QStringLiteral("120"));
    EXPECT_EQ(dialog.DigitsBox().value(), 9);

    // The table form switches the width label and box.
    QTest::mouseClick(&dialog.Check(1275), Qt::LeftButton);
    // While the table form is on, the width box and its label are disabled; the second click turns
    // the table form off and enables them again.
    EXPECT_FALSE(dialog.WidthBox().isEnabled());
    EXPECT_FALSE(dialog.WidthLabel().isEnabled());
    QTest::mouseClick(&dialog.Check(1275), Qt::LeftButton);
    EXPECT_TRUE(dialog.WidthBox().isEnabled());

    // A width past the limit is kept at it with a beep, also when typed just before OK.
    dialog.WidthBox().setText(QStringLiteral("501"));
    // QSpinBox keeps setValue inside its range, so 20 reads back as 16; that clamp makes no beep,
    // which leaves the beep count at one.
    dialog.DigitsBox().setValue(20);
    QTest::mouseClick(&dialog.Check(1278), Qt::LeftButton);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(logic.Values().columnWidth, 500);
    EXPECT_EQ(ports_.BeepCount(), 1);
    EXPECT_EQ(logic.Values().digits, 16);
    EXPECT_TRUE(logic.Values().xyzForm);

    SummaryOptions applied;
    // ApplyTo copies the dialog's values into a fresh SummaryOptions, here the clamped width and
    // the table form.
    logic.ApplyTo(applied);
    EXPECT_EQ(applied.columnWidth, 500);
    EXPECT_TRUE(applied.tableForm);
}

TEST(InterfaceLanguage, TheSummaryAndImageWindowsShowTheirCaptionsAndButtonsInIt)
{
    struct Case {
        UiLanguage language;
        const char* select;
        const char* clipboard;
        const char* summary;
        const char* copy;
        const char* cancel;
    };
    const Case cases[] = {
        {UiLanguage::English, "Select Output direction", "Clipboard", "Summary", "Copy", "Cancel"},
        {UiLanguage::Japanese, "出力先の選択", "クリップボード", "サマリー", "コピー", "キャンセル"},
    };
    for (const Case& c : cases) {
        // Every window in a round is built after the override is set, so each caption comes from
        // that round's language.
        SetUiLanguageOverride(c.language);
        SelectSumOutputLogic choice(false, true);
        const SelectSumOutput select(choice);
        EXPECT_EQ(select.windowTitle(), QString::fromUtf8(c.select));
        // The first push button in the dialog's children is expected to be the clipboard button.
        EXPECT_EQ(select.findChildren<QPushButton*>().constFirst()->text(), QString::fromUtf8(c.clipboard));
        SummaryOptions options;
        SummOptionDlgLogic optionLogic(options);
        EXPECT_EQ(SummOptionDlg(optionLogic).windowTitle(), QString::fromUtf8(c.summary));
        const SummaryViewDlg view(80);
        EXPECT_EQ(view.windowTitle(), QString::fromUtf8(c.summary));
        EXPECT_EQ(view.findChild<QPushButton*>()->text(), QString::fromUtf8(c.copy));
        const CWaitMessage progress;
        // Both dialogs' cancel buttons are found by their object names, c1260 and c2.
        EXPECT_EQ(progress.findChild<QPushButton*>(QStringLiteral("c1260"))->text(), QString::fromUtf8(c.cancel));
        const LegendAttachPosDlg attach;
        EXPECT_EQ(attach.findChild<QPushButton*>(QStringLiteral("c2"))->text(), QString::fromUtf8(c.cancel));
    }
    SetUiLanguageOverride(std::nullopt);
}

TEST(SummaryDialogs, FileFiltersReadAsTheDialogWantsThem)
{
    // A name that carries its own patterns shows them once.
    const std::pair<const char*, const char*> cases[] = {
        {"CSV(*.CSV)|*.CSV||", "CSV (*.CSV)"},
        {"A|*.a;*.b|B|*.c||", "A (*.a *.b);;B (*.c)"},
        {"Velkoraデータ(*.vkd)|*.vkd||", "Velkoraデータ (*.vkd)"},
        {"icc profile(*.icc; *.icm)|*.icc; *.icm|All Files (*.*)|*.*||", "icc profile (*.icc *.icm);;All Files (*.*)"},
        {"(x)|*.x||", "(x) (*.x)"},
        {"", ""},
    };
    // Filters come in as name|patterns pairs ending in ||; each name shows its patterns with
    // spaces instead of semicolons, and pairs are joined by ;; as in A (*.a *.b);;B (*.c).
    for (const auto& [filter, shown] : cases) {
        EXPECT_EQ(FileDialogFilter(filter), QString::fromUtf8(shown)) << filter;
    }
}

}  // namespace
}  // namespace Brisol
