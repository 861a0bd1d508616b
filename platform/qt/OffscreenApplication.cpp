#include "platform/qt/OffscreenApplication.h"

#include <QGuiApplication>
#include <clocale>
#include <string>

namespace Brisol {

// Qt keeps the argument count and vector it is given for the application's lifetime.
struct OffscreenApplication::State {
    explicit State(const char* programName) : name(programName), application(argc, argv) {}

    std::string name;
    char* argv[2] = {name.data(), nullptr};
    int argc = 1;
    QGuiApplication application;
};

OffscreenApplication::OffscreenApplication(const char* programName)
    : state_(std::make_unique<State>(programName))
{
    std::setlocale(LC_NUMERIC, "C");
}

OffscreenApplication::~OffscreenApplication() = default;

}  // namespace Brisol
