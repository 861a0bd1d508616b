/*
 * Carries a start through the single-instance steps. The constructor finds the socket path once.
 * HandOverToRunningInstance then takes the start lock and offers the data path to a running
 * instance, and ListenAsInstance makes this start the server and gives the lock back. Without a
 * socket path, both steps say why on stderr, once, and do nothing more.
 */
#include "app/state/VelkoraApp.h"

#include <cstdio>
#include <filesystem>

#include "core/StringTable.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// One line each, in the language of the interface: an instance that does not answer, and one
// whose window is busy and refused the file.
constexpr unsigned kNoAnswerText = 14001;
constexpr unsigned kBusyText = 14002;

}  // namespace

// offReason_ is declared before socketPath_, so it is already constructed when InstanceSocketPath
// writes its reason into it.
CVelkoraApp::CVelkoraApp(CommandLine line) : line_(std::move(line)), socketPath_(InstanceSocketPath(offReason_)) {}

CVelkoraApp::~CVelkoraApp() = default;

void CVelkoraApp::SayHandOverOff(const std::string& reason)
{
    if (saidOff_) {
        return;
    }
    saidOff_ = true;
    std::fprintf(stderr, "velkora: later starts will open windows of their own (no single instance): %s\n",
                 reason.c_str());
}

std::optional<int> CVelkoraApp::HandOverToRunningInstance()
{
    if (socketPath_.empty()) {
        SayHandOverOff(offReason_);
        return std::nullopt;
    }
    // The lock is taken before the attempt and kept after NoInstance, so no other start can also
    // find no instance and listen before this one does.
    lock_ = std::make_unique<InstanceLock>(socketPath_);
    std::error_code error;
    const std::string path =
        line_.dataPath.empty() ? std::string() : std::filesystem::absolute(line_.dataPath, error).string();
    switch (Brisol::HandOverToRunningInstance(socketPath_, path.empty() ? line_.dataPath : path)) {
    case HandOverResult::Delivered:
        return 0;
    case HandOverResult::Refused:
        ShowMessageBox(LoadResString(kBusyText), {}, MessageIcon::Error);
        return 1;
    case HandOverResult::NoAnswer:
        ShowMessageBox(LoadResString(kNoAnswerText), {}, MessageIcon::Error);
        return 1;
    case HandOverResult::NoInstance:
        break;
    }
    return std::nullopt;
}

bool CVelkoraApp::ListenAsInstance(InstanceServer::Handler handler)
{
    if (socketPath_.empty()) {
        SayHandOverOff(offReason_);
        return false;
    }
    server_ = std::make_unique<InstanceServer>(std::move(handler));
    const bool listening = server_->Listen(socketPath_);
    // The lock is given back only after Listen has run, whether it succeeded or not.
    lock_.reset();
    if (!listening) {
        SayHandOverOff(InstanceSocketObstacle(socketPath_));
    }
    return listening;
}

void CVelkoraApp::ReleaseSingleInstance()
{
    if (AskOkCancel("Exclude single activation attributes.", {}, MessageIcon::Question) != MessageAnswer::Ok) {
        return;
    }
    if (server_ != nullptr) {
        server_->Close();
    }
}

}  // namespace Brisol
