#include "platform/qt/DisplayProbe.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cerrno>

namespace Brisol {

namespace {

// In the child: the toolkit's messages are not the user's; a fatal one is the answer.
void EndAtFatal(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg) {
        ::_exit(1);
    }
}

}  // namespace

bool DisplayCanBeOpened()
{
    const pid_t child = ::fork();
    if (child < 0) {
        return true;
    }
    if (child == 0) {
        qInstallMessageHandler(EndAtFatal);
        char name[] = "velkora";
        char* argv[] = {name, nullptr};
        int argc = 1;
        const QGuiApplication application(argc, argv);
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return true;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Brisol
