// velkora_screen_grab PATH: saves the whole primary screen of the X display as a PNG at PATH.
// Used by scripts/screenshot.sh under a virtual X server.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: velkora_screen_grab PATH\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen != nullptr ? screen->grabWindow(0) : QPixmap();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "velkora_screen_grab: could not grab the screen into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
