/*
 * Implements the guard with a process-wide Qt message handler. While a guard lives, each toolkit
 * message is copied into a list. A fatal message instead becomes one line naming the display that
 * could not be reached, and the process ends with the failure code. The destructor restores the
 * earlier handler and replays the copies in the order they arrived.
 */
#include "app/window/qt/DisplayOpenGuard.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/batch/CommandLineRun.h"
#include "app/batch/ProcessEnd.h"
#include "app/state/DisplayEnvironment.h"

namespace Brisol {
namespace {

// A message of the toolkit held back, with what its context named.
struct HeldMessage {
    QtMsgType type;
    // The context's strings are copied because its pointers are only valid during the handler
    // call.
    QByteArray file;
    QByteArray function;
    QByteArray category;
    int line;
    QString text;
};

// The guard's messages and the handler before it; one guard at a time.
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A fatal message while the guard lives is reported as the display failure, in place of the
    // toolkit's own abort.
    if (type == QtFatalMsg) {
        const std::string reason = UnreachableDisplayReason([](const char* name) { return std::getenv(name); });
        std::fprintf(stderr, "%s\n", reason.c_str());
        EndProcessNow(kExitFailed);
    }
    heldMessages.push_back({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

DisplayOpenGuard::DisplayOpenGuard()
{
    previousHandler = qInstallMessageHandler(HoldOrEnd);
}

DisplayOpenGuard::~DisplayOpenGuard()
{
    // The earlier handler is restored before the replay, so qt_message_output delivers the held
    // messages to it rather than back into HoldOrEnd.
    qInstallMessageHandler(previousHandler);
    // The list is moved out and cleared, which leaves it empty for a later guard.
    const std::vector<HeldMessage> held = std::move(heldMessages);
    heldMessages.clear();
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace Brisol
