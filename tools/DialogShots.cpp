// velkora_dialog_shots FOLDER: shows the image-making windows of the desktop program (the Bitmap
// condition dialog, the progress window part-way through a job, the legend attach-position
// dialog) and saves each as a PNG in FOLDER, for people to look at. Used by scripts/screenshot.sh
// under a virtual X server.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <clocale>
#include <cstdio>

#include "app/image/BmpSetSave.h"
#include "app/image/qt/BmpSetSaveDlg.h"
#include "app/image/qt/CWaitMessage.h"
#include "app/image/qt/LegendAttachPosDlg.h"
#include "platform/WaitMessageState.h"

namespace {

bool Shoot(QWidget& window, const QString& path)
{
    window.show();
    window.raise();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
    }
    const QPixmap shot = window.grab();
    if (shot.isNull() || !shot.save(path, "PNG")) {
        std::fprintf(stderr, "velkora_dialog_shots: could not save %s\n", qPrintable(path));
        return false;
    }
    window.hide();
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: velkora_dialog_shots FOLDER\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    bool saved = true;

    Brisol::BmpSetSave logic(Brisol::BitmapMakingCondition::ProgramDefault(), true, false);
    Brisol::BmpSetSaveDlg settings(logic, nullptr);
    saved = Shoot(settings, folder + "bitmap-dialog.png") && saved;

    // Part-way through a job's legend: the third of its eight stages, half done.
    Brisol::WaitMessageState state;
    state.SetCaption(0, "chart.png");
    state.SetCaption(1, "Create Legend");
    state.SetCaption(2, "Legend: 3 items");
    state.NextStage();
    state.NextStage();
    state.SetPercent(50);
    Brisol::CWaitMessage progress;
    progress.Show(state);
    saved = Shoot(progress, folder + "progress-window.png") && saved;
    progress.Finish();

    Brisol::LegendAttachPosDlg attach;
    saved = Shoot(attach, folder + "legend-attach.png") && saved;
    return saved ? 0 : 1;
}
