// velkora_dialog_shots FOLDER: shows the windows of the desktop program's dialog tour (every dialog,
// every page of every sheet, the Multipoint table's menu and the main window in its two forms, see
// tools/DialogTour.h) and saves each as NAME.png in FOLDER, in the interface language, for people to
// look at. Used by scripts/screenshot.sh under a virtual X server.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <clocale>
#include <cstdio>

#include "app/window/qt/QtTranslation.h"
#include "tools/DialogTour.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: velkora_dialog_shots FOLDER\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Brisol::InstallQtTranslation(application);
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const bool saved = Brisol::TourDialogs(VELKORA_SOURCE_DIR, [&folder](QWidget& window, const QString& name) {
        const QString path = folder + name + QStringLiteral(".png");
        const QPixmap shot = window.grab();
        if (shot.isNull() || !shot.save(path, "PNG")) {
            std::fprintf(stderr, "velkora_dialog_shots: could not save %s\n", qPrintable(path));
            return false;
        }
        return true;
    });
    return saved ? 0 : 1;
}
