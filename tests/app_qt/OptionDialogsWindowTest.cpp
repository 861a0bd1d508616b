// The Option menu in the real main window on the offscreen platform: each command opens its dialog,
// OK takes what was clicked and typed there into the view, the document or the store, and Cancel
// changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/document/VelkoraDoc.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/EditCommandRoutes.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtOptionDialogs.h"
#include "core/ProcessSharedValues.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/dialogs/FakeNestedDialogs.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

using velkora_test::Child;

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";

// Clicks the controls named by id (1 is OK, 2 Cancel) in the dialog that `command` opens.
using Drive = std::function<void(QWidget& dialog)>;

// Child looks the button up by its id inside the dialog, and QTest sends a real left press and
// release, so the button's clicked signal and the dialog's own handling run as they would for a
// user.
void Click(QWidget& dialog, int id) { QTest::mouseClick(&Child<QAbstractButton>(dialog, id), Qt::LeftButton); }

// Builds the real main frame, view and document on the example file, with the Qt option dialogs
// wired into the edit commands, so each test works through the menu exactly as a user would.
class OptionWindowTest : public ::testing::Test {
protected:
    OptionWindowTest()
    {
        // English is forced so that compared titles such as "Process" hold in any locale; the
        // destructor clears the override again.
        SetUiLanguageOverride(UiLanguage::English);
        // The dialogs change these three process-wide values, and those values outlive the
        // fixture, so they are saved here and put back in the destructor for the tests that
        // follow.
        savedColour_ = DialogBackgroundColour.Get();
        savedFixed_ = DialogColourFixed.Get();
        savedWorkers_ = WorkerThreadCount.Get();
        view_ = new CVelkoraView(doc_, frame_);
        // The view takes its settings from store_ before its first update, and the frame gets the
        // view before the command routes are connected to it.
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        itemRoutes_ = ConnectItemCommands(frame_, *view_, doc_);
        ConnectEditCommands(frame_, *view_, doc_, *itemRoutes_,
                            {.catalog = &catalog_, .options = &options_, .registryInUse = true});
        frame_.resize(1280, 900);
        frame_.show();
        // The example is loaded and its render waited for, so the first command does not meet a
        // busy view.
        EXPECT_TRUE(doc_.LoadDataFile(kExample));
        WaitForRender();
    }
    ~OptionWindowTest() override
    {
        DialogBackgroundColour.Set(savedColour_);
        DialogColourFixed.Set(savedFixed_);
        WorkerThreadCount.Set(savedWorkers_);
        SetUiLanguageOverride(std::nullopt);
    }

    // Runs `command` from its menu entry with `drive` working its dialog; answers the dialog's
    // background colour.
    QColor Run(unsigned command, const Drive& drive)
    {
        // The zero timer is queued before trigger(); trigger() opens the modal dialog and blocks
        // in that dialog's event loop, where the timer fires and finds the dialog as the active
        // modal widget. The lambda captures locals by reference and runs while trigger() is still
        // inside Run.
        QColor background;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << command;
            // The background is read before drive runs, so it is the colour the dialog opened
            // with.
            background = dialog->palette().color(QPalette::Window);
            drive(*dialog);
        });
        QAction* action = frame_.Action(command);
        // A disabled action would open no dialog, and the timer would then find no modal widget.
        EXPECT_TRUE(action->isEnabled()) << command;
        action->trigger();
        WaitForRender();
        return background;
    }
    // The view is busy while it renders: the commands wait for it as a user would.
    void WaitForRender()
    {
        // This returns at once when nothing renders; otherwise it waits up to 20000 ms for
        // renderFinished and fails if the signal does not come.
        if (view_->IsRendering()) {
            QSignalSpy finished(view_, &CVelkoraView::renderFinished);
            EXPECT_TRUE(finished.wait(20000));
        }
    }
    MemorySettingsStore& Written()
    {
        // The view's and then the document's settings are written into store_ first, so any read
        // that follows sees what the dialogs left behind.
        view_->WriteSettings(store_);
        doc_.SaveSettings(store_);
        return store_;
    }
    std::string Dump()
    {
        // Each stored entry is flattened to one "section/key=value" line, so that two dumps can be
        // compared as plain strings.
        Written().Save();
        std::string text;
        for (const auto& [key, value] : store_.Stored()) {
            text += key.first + "/" + key.second + "=" + value + "\n";
        }
        return text;
    }

    // doc_ is built from store_ and folder_, frame_ from doc_, and options_ from nested_ and
    // frame_, so each member is declared after the members it uses.
    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
    CVelkoraView* view_ = nullptr;
    QtDialogCatalog catalog_;
    FakeNestedDialogs nested_;
    QtOptionDialogs options_{nested_, &frame_};
    std::unique_ptr<ItemListRoutes> itemRoutes_;
    unsigned long savedColour_ = 0;
    bool savedFixed_ = false;
    int savedWorkers_ = 1;
};

TEST_F(OptionWindowTest, ProcessingOneWorkerWithoutHighPrecisionActsAtOnceAndIsStored)
{
    // After OK, the stored values must match the live ones. The default of -1 passed to GetInt
    // makes a missing key fail instead of passing by chance.
    Run(32867, [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Process"));
        Click(dialog, 1555);  // always 1
        Click(dialog, 1077);
        Click(dialog, 1);
    });
    EXPECT_EQ(WorkerThreadCount.Get(), 1);
    EXPECT_FALSE(view_->Settings().hiPrecision);
    EXPECT_EQ(Written().GetInt("MULTI_THREAD", "CALC_THREAD_LIMIT", -1), 1);
    EXPECT_EQ(Written().GetInt("BITMAPPAINT", "HI_PRECISION", -1), 0);
}

TEST_F(OptionWindowTest, InputFixedStepIsStoredAsItsSixteenByteRecord)
{
    Run(32779, [](QWidget& dialog) {
        // Choosing row 2 is what enables the step box, and the stored mode then equals the row
        // index, 2.
        Child<QListWidget>(dialog, 1022).setCurrentRow(2);
        auto& step = Child<QLineEdit>(dialog, 1176);
        ASSERT_TRUE(step.isEnabled());
        step.setFocus();
        // The old text is selected first, so the typed "0.5" replaces it instead of being added to
        // it.
        step.selectAll();
        QTest::keyClicks(&step, "0.5");
        Click(dialog, 1);
    });
    // The record is 16 bytes: an int mode at offset 0 and a double step at offset 8. memcpy reads
    // both without relying on the alignment of the byte buffer.
    const std::vector<unsigned char> record = Written().GetBinary("MOUSEINPUT", "GraphArea_Accuracy");
    ASSERT_EQ(record.size(), 16u);
    int mode = 0;
    double step = 0.0;
    std::memcpy(&mode, record.data(), sizeof mode);
    std::memcpy(&step, record.data() + 8, sizeof step);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(step, 0.5);
}

TEST_F(OptionWindowTest, EtcLongPatternAndCustomColourReachTheViewAndTheNextDialog)
{
    Run(32816, [](QWidget& dialog) {
        Click(dialog, 1442);  // Long
        // The box is clicked only while unchecked, so it ends up checked whatever its stored
        // starting state was.
        if (!Child<QCheckBox>(dialog, 1271).isChecked()) {
            Click(dialog, 1271);
        }
        Click(dialog, 1261);  // Custom
        // The dialog repaints in the custom colour as soon as 1261 is clicked, before OK.
        EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(230, 240, 250));
        Click(dialog, 1);
    });
    EXPECT_EQ(view_->Settings().LinePatternBaseSize(), 4.0);
    // The stored value keeps red in the low byte: 0xFAF0E6 gives red 0xE6 = 230, green 0xF0 = 240
    // and blue 0xFA = 250, the palette colour checked above.
    EXPECT_EQ(DialogBackgroundColour.Get(), 0xFAF0E6UL);
    // A second dialog is opened and cancelled only to read its background, which shows that the
    // stored colour reaches other dialogs.
    const QColor next = Run(32844, [](QWidget& dialog) { Click(dialog, 2); });
    EXPECT_EQ(next, QColor(230, 240, 250));
}

TEST_F(OptionWindowTest, SaveOptionRegistryAndUserFormsDoTheirWork)
{
    // The flag is cleared first, so a stored 1 can only have come from the dialog.
    doc_.createBackup = false;
    Run(32844, [](QWidget& dialog) {
        Click(dialog, 1075);
        Click(dialog, 1);
    });
    EXPECT_EQ(Written().GetInt("FileSave", "CreateBackup", -1), 1);

    Run(32862, [](QWidget& dialog) {
        EXPECT_TRUE(Child<QRadioButton>(dialog, 1542).isChecked());
        Click(dialog, 1543);
        Click(dialog, 1);
    });
    // The file is read in binary mode, so the text is compared byte for byte with no newline
    // translation.
    std::ifstream envloc(folder_.Folder() + "envloc.ini", std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(envloc), std::istreambuf_iterator<char>()};
    EXPECT_EQ(written, "1 // Apply the ini-file");

    // No OK is clicked here: 1261 itself saves and closes the dialog, since otherwise trigger()
    // inside Run would not return.
    Run(32859, [](QWidget& dialog) { Click(dialog, 1261); });  // save the new-data form
    EXPECT_TRUE(std::filesystem::exists(folder_.Folder() + "newData.vkd"));
    EXPECT_EQ(frame_.PaneText(0), QStringLiteral("File was Saved"));
}

TEST_F(OptionWindowTest, VisibleTakesATotalWidthTypedWithTheFocusInItsBox)
{
    Run(32778, [](QWidget& dialog) {
        Click(dialog, 1347);  // fixed figures
        Click(dialog, 1345);  // wide
        auto& total = Child<QLineEdit>(dialog, 1161);
        total.setFocus();
        total.selectAll();
        QTest::keyClicks(&total, "1000");
        // Return is pressed while the box still has focus; the dialog takes it as OK, and the
        // typed width reaches the view without the box ever being left.
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(view_->Settings().screenBitmapWidth, 1000);
    EXPECT_FALSE(view_->Settings().automaticSize);
    EXPECT_EQ(view_->Settings().itemListWidth, 3);
}

TEST_F(OptionWindowTest, CancelInEachDialogChangesNothing)
{
    // The snapshot goes through Dump as well, so both sides are written to the store in the same
    // way.
    const std::string before = Dump();
    const struct {
        unsigned command;
        int control;
    } cases[] = {{32778, 1345}, {32867, 1555}, {32779, 1075}, {32827, 1320},
                 {32816, 1442}, {32844, 1075}, {32862, 1543}, {32859, 1075}};
    // Each case first clicks one control, so that the dialog holds an unapplied change when Cancel
    // (2) is pressed.
    for (const auto& c : cases) {
        Run(c.command, [&c](QWidget& dialog) {
            Click(dialog, c.control);
            Click(dialog, 2);
        });
    }
    EXPECT_EQ(Dump(), before);
    // The cancelled 32862 dialog must not have written the file that its OK creates in the save
    // test.
    EXPECT_FALSE(std::filesystem::exists(folder_.Folder() + "envloc.ini"));
}

}  // namespace
}  // namespace Brisol
