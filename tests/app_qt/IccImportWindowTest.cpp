// Import ICC Profile in the real main window on the offscreen platform, over the dialog and its
// worker: what the dialog shows of a profile, the items OK inserts as one step, the refusals, and
// the dialog held still while a long gamut search runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/CommandIds.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/FileCommandRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtIccImport.h"
#include "core/StringTable.h"
#include "dialogs/option/qt/IccpImportDlg.h"
#include "model/ChromaticityFigure.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeFilePorts.h"
#include "tests/icc/IccTestProfiles.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

using Id = IccpImportDlgLogic::ControlId;

// The button is found by the object name "c<id>". The ASSERT returns only from this helper, so the
// caller goes on after a missing control.
void Click(QWidget& dialog, int id)
{
    auto* button = dialog.findChild<QAbstractButton*>(QStringLiteral("c%1").arg(id));
    ASSERT_NE(button, nullptr) << id;
    // On the box or the text's start: a control is often wider than its text.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, button->height() / 2));
}

// No diagram is loaded, so the diagram starts empty. files_ answers the open-file question with a
// queued path, and icc_ shows the real import dialog.
class IccImportWindow : public ::testing::Test {
protected:
    IccImportWindow()
    {
        SetUiLanguageOverride(UiLanguage::English);
        view_ = new CVelkoraView(document_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        frame_.resize(1000, 760);
        ConnectFileCommands(frame_, *view_, document_, catalog_, {&files_, nullptr, &icc_});
        frame_.show();
    }
    // This restores the default language for any later test.
    ~IccImportWindow() override { SetUiLanguageOverride(std::nullopt); }

    void WaitForRender() const
    {
        // The helper returns at once when no render is running, and otherwise waits up to 20 s for
        // one to finish.
        if (view_->IsRendering()) {
            QSignalSpy finished(view_, &CVelkoraView::renderFinished);
            ASSERT_TRUE(finished.wait(20000));
        }
    }
    // Imports the profile at `path` with `drive` working the dialog (none: no dialog expected).
    void Import(const std::string& path, const std::function<void(IccpImportDlg&)>& drive)
    {
        // The next open-file question is answered with this path.
        files_.answers = {path};
        bool driven = false;
        // Owned here: a dialog that never opened leaves no timer behind for the next import.
        QObject context;
        // A zero-delay timer fires once the event loop turns, which happens inside the modal
        // dialog's own loop. So the callback runs while the dialog is open, and only if the active
        // modal widget is the import dialog.
        QTimer::singleShot(0, &context, [&] {
            auto* dialog = qobject_cast<IccpImportDlg*>(QApplication::activeModalWidget());
            if (dialog != nullptr && drive) {
                driven = true;
                drive(*dialog);
            }
        });
        // A pending render is waited out, and the command state is refreshed so the action's
        // enabled flag is current before the test checks it.
        WaitForRender();
        frame_.UpdateCommandState();
        QAction* action = frame_.Action(Command::kImportIccProfile);
        ASSERT_TRUE(action->isEnabled());
        // trigger does not return until the modal dialog, if any, has closed.
        action->trigger();
        WaitForRender();
        // Passing a null drive means no dialog is expected. In both cases, a dialog seen or missed
        // against that expectation fails the test.
        EXPECT_EQ(driven, static_cast<bool>(drive));
    }
    std::string Profile(const test::IccFixture& fixture, const char* name)
    {
        // The fixture's profile bytes are written in binary to a file inside the temp folder.
        const std::vector<std::uint8_t> bytes = test::MakeIccProfile(fixture);
        const std::string path = folder_.Folder() + name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        // Names are collected in the diagram's item order.
        for (const auto& item : document_.Diagram().items) {
            names.push_back(item->name);
        }
        return names;
    }

    // Members are built in declaration order: folder_ and store_ first, then document_, frame_,
    // and icc_ last, which is parented to frame_.
    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc document_{store_, folder_.Folder()};
    CMainFrame frame_{document_};
    CVelkoraView* view_ = nullptr;
    QtDialogCatalog catalog_;
    FakeFileDialogs files_;
    QtIccImport icc_{&frame_};
};

TEST_F(IccImportWindow, SystemSrgbShowsItsHeaderAndMakesTheGamutAndRgbwItemsAsOneStep)
{
    // The dialog's title is the profile's file name, and its header tree shows 17 rows.
    Import(test::kSystemSrgbPath, [this](IccpImportDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("sRGB.icc"));
        auto* header = dialog.findChild<QTreeWidget*>(QStringLiteral("c1022"));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->topLevelItemCount(), 17);
        Click(dialog, Id::kButtonCopy);
        const std::string copied = ports_.Clipboard().value_or("");
        // The copy button puts one line per header row on the clipboard, so the 17 rows give 17
        // newlines.
        EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 17);
        // Button 1 is OK, which inserts the gamut as a Multipoint item and then an RGBW item named
        // with its luminance.
        Click(dialog, 1);
    });
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(document_.Diagram().items[0]->GetKind(), ItemKind::Multipoint);
    EXPECT_EQ(names[1], "Real: sRGB.icc: luminance=1.000000");
    EXPECT_EQ(document_.UndoRing().Current().label, "Data Import from ICC Profile");
    // A single undo removes both items, which proves they were inserted as one step.
    ports_.QueueAnswer(MessageAnswer::Ok);
    document_.OnEditUndo();
    WaitForRender();
    EXPECT_TRUE(document_.Diagram().items.empty());
}

TEST_F(IccImportWindow, ABlackPointDisplayWithTheBlackModelAddsTheTransformation)
{
    // With the black model chosen, a third item, the RgbwExtend transformation, sits between the
    // gamut and the RGBW item.
    Import(Profile(test::MatrixDisplayWithBlackPoint(), "bkpt.icc"), [](IccpImportDlg& dialog) {
        Click(dialog, Id::kRadioBlackModel);
        Click(dialog, 1);
    });
    ASSERT_EQ(document_.Diagram().items.size(), 3u);
    EXPECT_EQ(document_.Diagram().items[0]->GetKind(), ItemKind::Multipoint);
    EXPECT_EQ(document_.Diagram().items[1]->GetKind(), ItemKind::RgbwExtend);
    EXPECT_EQ(document_.Diagram().items[2]->GetKind(), ItemKind::Rgbw);
}

TEST_F(IccImportWindow, RefusalsBothBoxesOffAndCancelMakeNothing)
{
    // The scanner profile is refused before any dialog opens, with exactly one message that names
    // InputClass.
    Import(Profile(test::MatrixScanner(), "scanner.icc"), nullptr);
    ASSERT_EQ(ports_.MessageTexts().size(), 1u);
    EXPECT_NE(ports_.MessageTexts()[0].find("InputClass"), std::string::npos);

    // Both create boxes are switched off and then OK is clicked, so nothing is made.
    Import(test::kSystemSrgbPath, [](IccpImportDlg& dialog) {
        Click(dialog, Id::kCheckCreateRgbw);
        Click(dialog, Id::kCheckCreateGamut);
        Click(dialog, 1);
    });
    // Button 2 is Cancel.
    Import(test::kSystemSrgbPath, [](IccpImportDlg& dialog) { Click(dialog, 2); });
    EXPECT_TRUE(document_.Diagram().items.empty());
    // CanUndo being false shows that none of the three imports left an undo step.
    EXPECT_FALSE(document_.UndoRing().CanUndo());
}

TEST_F(IccImportWindow, ALongSearchHoldsTheDialogStillAndShowsItsProgress)
{
    // Flags that must hold on every poll start true and are ANDed. Flags that need to hold only
    // once start false and are ORed. The progress values stay -1 until the first poll.
    struct Seen {
        int polls = 0;
        bool controlsOff = true;
        bool waitCursor = false;
        bool stayedOpen = true;
        int firstProgress = -1;
        int lastProgress = -1;
    } seen;
    Import(test::kSystemSrgbPath, [&seen](IccpImportDlg& dialog) {
        // The large trial with 360 samples makes the search run long enough to be polled several
        // times, and it yields 360 gamut points.
        Click(dialog, Id::kRadioTrialLarge);
        Click(dialog, Id::kRadioSampling360);
        Click(dialog, 1);
        // The timer is parented to the dialog, so it dies with the dialog. Polls outside the
        // search are skipped.
        auto* watch = new QTimer(&dialog);
        QObject::connect(watch, &QTimer::timeout, [&seen, &dialog] {
            if (!dialog.Running()) {
                return;
            }
            ++seen.polls;
            // Both the RGBW box and button c2 must stay disabled during the search.
            seen.controlsOff = seen.controlsOff && !dialog.Control(Id::kCheckCreateRgbw)->isEnabled() &&
                               !dialog.findChild<QPushButton*>(QStringLiteral("c2"))->isEnabled();
            if (const QCursor* cursor = QApplication::overrideCursor()) {
                seen.waitCursor = seen.waitCursor || cursor->shape() == Qt::WaitCursor;
            }
            const int progress = dialog.findChild<QProgressBar*>(QStringLiteral("progress"))->value();
            if (seen.firstProgress < 0) {
                seen.firstProgress = progress;
            }
            seen.lastProgress = progress;
            // Escape is pressed on every poll, and the dialog must still be visible right after
            // each press.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            seen.stayedOpen = seen.stayedOpen && dialog.isVisible();
        });
        watch->start(20);
    });
    EXPECT_GT(seen.polls, 2);
    EXPECT_TRUE(seen.controlsOff);
    EXPECT_TRUE(seen.waitCursor);
    EXPECT_TRUE(seen.stayedOpen);
    // The progress must have moved forward between the first and the last poll.
    EXPECT_GT(seen.lastProgress, seen.firstProgress);
    // The wait cursor is gone once the import ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(document_.Diagram().items.size(), 2u);
    EXPECT_EQ(static_cast<const Multipoint_PlotData&>(*document_.Diagram().items[0]).points.size(), 360u);
}

}  // namespace
}  // namespace Brisol
