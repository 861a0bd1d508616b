#include "app/state/VelkoraApp.h"

#include <filesystem>

#include "platform/UserPrompt.h"

namespace Brisol {

CVelkoraApp::CVelkoraApp(CommandLine line) : line_(std::move(line)), socketPath_(InstanceSocketPath()) {}

CVelkoraApp::~CVelkoraApp() = default;

std::optional<int> CVelkoraApp::HandOverToRunningInstance()
{
    lock_ = std::make_unique<InstanceLock>(socketPath_);
    std::error_code error;
    const std::string path =
        line_.dataPath.empty() ? std::string() : std::filesystem::absolute(line_.dataPath, error).string();
    switch (Brisol::HandOverToRunningInstance(socketPath_, path.empty() ? line_.dataPath : path)) {
    case HandOverResult::Delivered:
        return 0;
    case HandOverResult::NoAnswer:
        ShowMessageBox("Velkoraは\n既に起動している？", " ", MessageIcon::Error);
        return 1;
    case HandOverResult::NoInstance:
        break;
    }
    return std::nullopt;
}

bool CVelkoraApp::ListenAsInstance(InstanceServer::Handler handler)
{
    server_ = std::make_unique<InstanceServer>(std::move(handler));
    const bool listening = server_->Listen(socketPath_);
    lock_.reset();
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
