// Bitmap File from the diagram view: the button opens the settings dialog, the file dialog (a fake
// here) names the file, the job runs off the user-interface thread with the busy state held, and
// a close asked for meanwhile waits for the job.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/image/BmpSetSave.h"
#include "app/image/qt/BitmapFileWindow.h"
#include "app/image/qt/ImageJobRunner.h"
#include "model/ChromaticityFigure.h"
#include "platform/qt/QtPorts.h"
#include "render/MemoryBudget.h"
#include "tests/app_qt/ViewFixture.h"

namespace Brisol {
namespace {

using D = BmpSetSave;

// Pumps the event loop in slices of at most 20 ms until `done` holds or `ms` milliseconds pass,
// then asks `done` once more, so a condition that turns true right at the deadline still counts;
// the default allows a whole minute for the image job.
bool WaitFor(const std::function<bool()>& done, int ms = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// Dialog controls are found by the object name "c" followed by their id; a failed ASSERT here
// leaves only this helper, so the calling test goes on to its next step, and the id is printed
// with the failure.
void ClickOn(QWidget& dialog, int id)
{
    QWidget* control = dialog.findChild<QWidget*>(QStringLiteral("c%1").arg(id));
    ASSERT_NE(control, nullptr) << id;
    QTest::mouseClick(control, Qt::LeftButton);
}

class ViewImageTest : public ViewTest {
protected:
    // Loads the example diagram, shows it and waits for the first render, so every test starts
    // from a drawn chart with anti-aliasing turned off in the bitmap conditions.
    CVelkoraView& ShownView()
    {
        EXPECT_TRUE(document_.Diagram().LoadText(ExamplePath(), true));
        CVelkoraView& view = MakeView();
        document_.RefreshView();
        EXPECT_TRUE(WaitForRender());
        view.BitmapConditions().current.antiAlias = false;
        // The file dialog is replaced by a lambda that returns whatever `chosen_` holds when the
        // request arrives, so a test sets `chosen_` before it clicks the button.
        view.BitmapFileHost().askSaveFileName = [this](const SaveFileRequest&) { return chosen_; };
        return view;
    }

    // Clicks Bitmap File with `drive` working the settings dialog once it is open.
    void BitmapFile(CVelkoraView& view, const std::function<void(QWidget&)>& drive)
    {
        // Queued before the click: the click opens a modal dialog with its own event loop, and
        // this zero-delay timer fires inside that loop, when the settings dialog is the active
        // modal widget. With the view as context the timer is dropped if the view goes away first.
        QTimer::singleShot(0, &view, [drive] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            drive(*dialog);
        });
        // The click returns only after the modal settings dialog has closed, so the test's next
        // line sees the state just after the job has started.
        QTest::mouseClick(view.Control(1057), Qt::LeftButton);
    }

    // Picks the direct size choice and then the width choice, replaces the pixel box text with
    // Ctrl+A followed by typing, and closes the dialog with `closeButton`, which decides what the
    // job makes: files, the main picture or the main picture with its legend.
    static void Width(QWidget& dialog, int pixels, int closeButton)
    {
        ClickOn(dialog, D::kRadioDirect);
        ClickOn(dialog, D::kRadioWidth);
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("c%1").arg(D::kEditPixels));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(pixels));
        ClickOn(dialog, closeButton);
    }

    // The name the fake file dialog hands back; empty until a test sets it.
    std::optional<std::string> chosen_;
};

TEST_F(ViewImageTest, BitmapFileWritesTheChartAndGivesTheBusyStateBack)
{
    CVelkoraView& view = ShownView();
    chosen_ = (folder_.Path() / "chart.png").string();
    BitmapFile(view, [](QWidget& dialog) { Width(dialog, 800, D::kButtonMakeFiles); });
    // The click has returned while the job still runs off the user-interface thread, so the busy
    // state must still be held here.
    EXPECT_TRUE(view.IsBusy()) << "the job holds the busy state";
    // Waits for both the job's end and the release of the busy state; either alone could show the
    // state between the two.
    ASSERT_TRUE(WaitFor([&view] { return !view.ImageJobs().IsRunning() && !view.IsBusy(); }));
    const QImage chart(QString::fromStdString(*chosen_));
    ASSERT_FALSE(chart.isNull());
    EXPECT_EQ(chart.width(), 800);
    EXPECT_EQ(chart.dotsPerMeterX(), 5714);
    // Make Files also writes a second picture, named after the chosen file with "_L" added to its
    // stem.
    EXPECT_FALSE(QImage(QString::fromStdString((folder_.Path() / "chart_L.png").string())).isNull());
    ASSERT_FALSE(ports_.StatusTexts().empty());
    // The status bar goes back to "Ready" once the job ends.
    EXPECT_EQ(ports_.StatusTexts().back(), "Ready");

    // The conditions and the output path are written with the view's settings.
    MemorySettingsStore written;
    view.WriteSettings(written);
    EXPECT_EQ(written.GetText("FileName", "OutputBitMap"), *chosen_);
    // The direct width choice is written as SIZE -1, with the pixel count under WIDTH.
    EXPECT_EQ(written.GetInt("BITMAPDEFAULT", "SIZE", 0), -1);
    EXPECT_EQ(written.GetInt("BITMAPDEFAULT", "WIDTH", 0), 800);
}

TEST_F(ViewImageTest, MainAndLegendAsksWhereTheLegendGoesWithoutAFrame)
{
    // The real Qt clipboard port replaces the recording one, so the copies reach QGuiApplication's
    // clipboard; the recording port is put back at the test's end.
    QtClipboardPort clipboard;
    InstallClipboardPort(&clipboard);
    CVelkoraView& view = ShownView();
    // Clears the clipboard first so that an image left over from the previous copy cannot pass,
    // then converts the result to RGB888 so that the two pictures compare pixel by pixel whatever
    // format the clipboard gave.
    const auto copy = [&](int closeButton, int attachButton) {
        QGuiApplication::clipboard()->clear();
        BitmapFile(view, [closeButton, attachButton](QWidget& dialog) {
            // A zero `attachButton` means no attach-position dialog is expected, as for the main
            // picture alone.
            if (attachButton != 0) {
                // The attach-position dialog opens over the settings dialog.
                QTimer::singleShot(0, [attachButton] {
                    QWidget* ask = QApplication::activeModalWidget();
                    ASSERT_NE(ask, nullptr);
                    EXPECT_EQ(ask->objectName(), "LegendAttachPosDlg");
                    ClickOn(*ask, attachButton);
                });
            }
            Width(dialog, 600, closeButton);
        });
        EXPECT_TRUE(WaitFor([&view] { return !view.ImageJobs().IsRunning() && !view.IsBusy(); }));
        return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888);
    };
    const QImage main = copy(D::kButtonMain, 0);
    // Button 1263 of the attach dialog; the check at the end expects the attach position to be
    // stored as 4 afterwards.
    const QImage withLegend = copy(D::kButtonMainAndLegend, 1263);
    ASSERT_FALSE(main.isNull());
    ASSERT_EQ(withLegend.size(), main.size());
    // Right Bottom: the legend covers the lower right corner; the upper left stays the diagram.
    EXPECT_EQ(withLegend.copy(0, 0, 100, 100), main.copy(0, 0, 100, 100));
    // With the picture 600 pixels wide, this region spans x 300 to 599 from y 300 down to the
    // bottom, the lower right quarter where the legend lies.
    EXPECT_NE(withLegend.copy(300, 300, 300, main.height() - 300), main.copy(300, 300, 300, main.height() - 300));
    EXPECT_EQ(view.BitmapConditions().current.attachPosition, 4);
    InstallClipboardPort(&ports_);
}

TEST_F(ViewImageTest, MainGoesToTheClipboardAndACloseWaitsForTheJob)
{
    QtClipboardPort clipboard;
    InstallClipboardPort(&clipboard);
    QGuiApplication::clipboard()->clear();
    CVelkoraView& view = ShownView();
    BitmapFile(view, [](QWidget& dialog) { Width(dialog, 600, D::kButtonMain); });
    // The job is still running once the click returns, so the close below is asked for while it
    // runs.
    ASSERT_TRUE(view.ImageJobs().IsRunning());
    // The close is refused while the job runs; the check on visibility below shows that it is
    // carried out once the job ends.
    EXPECT_FALSE(document_.CanCloseDocument()) << "the close waits for the job";
    ASSERT_TRUE(WaitFor([&view] { return !view.ImageJobs().IsRunning() && !view.IsBusy(); }));
    const QImage picture = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 600);
    EXPECT_FALSE(view.isVisible()) << "the window was closed at the job's end";
    InstallClipboardPort(&ports_);
}

TEST_F(ViewImageTest, AnImageThatFitsOnlySmallerAsksFirstAndNoWritesNoFile)
{
    CVelkoraView& view = ShownView();
    // Runs the refusal first and then the acceptance, each with its own file name, so the check
    // that no file exists cannot see the file written by the other run.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        chosen_ = (folder_.Path() / (yes ? "smaller.png" : "refused.png")).string();
        QString factor;
        QString size;
        // The size question opens at a moment the test cannot time, so a 20 ms timer looks for a
        // modal titled "Size error"; it stops itself before clicking, so each run answers only
        // once, and it copies the two label texts before button 1 (yes) or 2 (no) closes the
        // dialog.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* ask = QApplication::activeModalWidget();
            if (ask == nullptr || ask->windowTitle() != QStringLiteral("Size error")) {
                return;
            }
            poll.stop();
            factor = ask->findChild<QLabel*>(QStringLiteral("c1350"))->text();
            size = ask->findChild<QLabel*>(QStringLiteral("c1351"))->text();
            ClickOn(*ask, yes ? 1 : 2);
        });
        // Room for the picture's layers at a fraction of the size asked only.
        SetMemoryBudgetOverride(8'000'000);
        poll.start();
        BitmapFile(view, [](QWidget& dialog) { Width(dialog, 1600, D::kButtonMakeFiles); });
        const bool ended = WaitFor([&view] { return !view.ImageJobs().IsRunning() && !view.IsBusy(); });
        SetMemoryBudgetOverride(std::nullopt);
        ASSERT_TRUE(ended);
        EXPECT_TRUE(factor.startsWith(QStringLiteral("size reduce ---> 1/"))) << factor.toStdString();
        int width = 0;
        int height = 0;
        // The blanks in the sscanf format match any run of white space in the label, and exactly
        // two numbers must be read.
        ASSERT_EQ(std::sscanf(size.toLatin1().constData(), "bitmap size  %d x %d", &width, &height), 2)
            << size.toStdString();
        // The size offered is smaller than the 1600 pixels asked for.
        EXPECT_LT(width, 1600);
        const QImage chart(QString::fromStdString(*chosen_));
        // Yes writes the picture at the offered size; no writes no file at all and still brings
        // the status back to "Ready".
        if (yes) {
            ASSERT_FALSE(chart.isNull());
            EXPECT_EQ(chart.width(), width);
            EXPECT_EQ(chart.height(), height);
        } else {
            EXPECT_TRUE(chart.isNull());
            EXPECT_FALSE(std::filesystem::exists(*chosen_));
            ASSERT_FALSE(ports_.StatusTexts().empty());
            EXPECT_EQ(ports_.StatusTexts().back(), "Ready");
        }
    }
}

}  // namespace
}  // namespace Brisol
