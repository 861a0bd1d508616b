#pragma once
// The application object: how the program was started and its standing as the user's one running
// instance.
#include <memory>
#include <optional>
#include <string>

#include "app/state/RunMode.h"
#include "app/state/SingleInstance.h"

namespace Brisol {

class CVelkoraApp {
public:
    explicit CVelkoraApp(CommandLine line);
    ~CVelkoraApp();
    CVelkoraApp(const CVelkoraApp&) = delete;
    CVelkoraApp& operator=(const CVelkoraApp&) = delete;

    const CommandLine& Line() const { return line_; }

    // For the window modes, before any Qt object: hands the data file (made absolute; empty without
    // one) to a running instance. The exit code when this start ends here: 0 when it was taken, 1
    // after a one-line message (in the language of the interface) when the instance refused it
    // because its window is busy, or did not answer. Nothing when this start is to become the
    // instance; the start lock is then held until ListenAsInstance.
    // Without a place for the socket there is no hand-over: that is said on stderr, once.
    std::optional<int> HandOverToRunningInstance();
    // Listens as the one instance (the Qt application object exists); every path handed over goes
    // to `handler`, whose answer (taken or refused) goes back to the start that sent it. Gives the start lock back. False when it cannot listen, which is said on stderr
    // with what stands in the socket's place, once.
    bool ListenAsInstance(InstanceServer::Handler handler);
    // Asks "Exclude single activation attributes."; on OK stops listening, so that a later start
    // runs on its own.
    void ReleaseSingleInstance();

private:
    // Says on stderr, the first time only, that later starts open windows of their own, and why.
    void SayHandOverOff(const std::string& reason);

    CommandLine line_;
    std::string offReason_;  // why there is no socket path
    std::string socketPath_;
    bool saidOff_ = false;
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<InstanceServer> server_;
};

}  // namespace Brisol
