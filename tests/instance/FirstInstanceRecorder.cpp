// The running first instance of the single-instance tests: starts as the program's window modes
// start, then prints "listening" and one "path:<path>" line for every path handed to it, and ends
// after `count` of them (or after 20 seconds). With "busy" it refuses every path, as a window with
// a dialog open does. A start that hands over prints "handed-over".
//   velkora_first_instance_recorder COUNT [busy]
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/state/RunMode.h"
#include "app/state/VelkoraApp.h"

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 1;
    const bool busy = argc > 2 && std::string(argv[2]) == "busy";
    CommandLine line;
    line.mode = RunMode::NewData;
    Brisol::CVelkoraApp application(line);
    if (const std::optional<int> ended = application.HandOverToRunningInstance()) {
        std::printf("handed-over %d\n", *ended);
        return 0;
    }
    QCoreApplication qt(argc, argv);
    int received = 0;
    const bool listening = application.ListenAsInstance([&](const std::string& path) {
        std::printf("path:%s\n", path.c_str());
        std::fflush(stdout);
        if (++received >= count) {
            QCoreApplication::quit();
        }
        return !busy;
    });
    std::printf("%s\n", listening ? "listening" : "not-listening");
    std::fflush(stdout);
    QTimer::singleShot(20000, &qt, &QCoreApplication::quit);
    return listening ? QCoreApplication::exec() : 1;
}
