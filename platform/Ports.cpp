// The process-wide installed ports and the convenience functions that forward to them.
#include <atomic>

#include "platform/BatchPorts.h"

namespace Brisol {
namespace {

// Holds one installed pointer and a fallback port built by the slot itself. Current answers the
// installed port, or the fallback while none is installed, so callers always get a reference.
template <class Port, class Fallback>
class PortSlot {
public:
    // The slot does not own the port: its installer must install nullptr or another port before
    // destroying it, or Current hands out a reference to a destroyed object.
    void Install(Port* port) { installed_.store(port); }
    Port& Current()
    {
        // The pointer is atomic so Install and Current may run on different threads. The slot
        // takes no lock around calls on the port itself.
        Port* port = installed_.load();
        return port != nullptr ? *port : fallback_;
    }

private:
    std::atomic<Port*> installed_{nullptr};
    Fallback fallback_;
};

// There is one slot for each port kind. Each fallback lives as long as the process, so a reference
// from Current to a fallback stays valid.
PortSlot<PromptPort, BatchPromptPort> g_prompt;
PortSlot<StatusPort, BatchStatusPort> g_status;
PortSlot<ClipboardPort, BatchClipboardPort> g_clipboard;
PortSlot<ProgressPort, BatchProgressPort> g_progress;

}  // namespace

void InstallPromptPort(PromptPort* port) { g_prompt.Install(port); }
PromptPort& CurrentPromptPort() { return g_prompt.Current(); }

// The answer of an Ok box is discarded. The Ask functions differ only in the button set they pass
// and return the port's answer.
void ShowMessageBox(std::string_view text, std::string_view caption, MessageIcon icon)
{
    g_prompt.Current().ShowMessage(text, caption, MessageButtons::Ok, icon);
}

MessageAnswer AskOkCancel(std::string_view text, std::string_view caption, MessageIcon icon)
{
    return g_prompt.Current().ShowMessage(text, caption, MessageButtons::OkCancel, icon);
}

MessageAnswer AskYesNo(std::string_view text, std::string_view caption, MessageIcon icon)
{
    return g_prompt.Current().ShowMessage(text, caption, MessageButtons::YesNo, icon);
}

MessageAnswer AskYesNoCancel(std::string_view text, std::string_view caption, MessageIcon icon)
{
    return g_prompt.Current().ShowMessage(text, caption, MessageButtons::YesNoCancel, icon);
}

void Beep() { g_prompt.Current().Beep(); }

void InstallStatusPort(StatusPort* port) { g_status.Install(port); }
StatusPort& CurrentStatusPort() { return g_status.Current(); }
// skipRepeat is passed through unchanged; what it does is up to the installed port.
void SetStatusMessage(std::string_view text, bool skipRepeat) { g_status.Current().SetStatusMessage(text, skipRepeat); }

void InstallClipboardPort(ClipboardPort* port) { g_clipboard.Install(port); }
ClipboardPort& CurrentClipboardPort() { return g_clipboard.Current(); }

void InstallProgressPort(ProgressPort* port) { g_progress.Install(port); }
ProgressPort& CurrentProgressPort() { return g_progress.Current(); }

}  // namespace Brisol
