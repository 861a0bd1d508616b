#pragma once
// The system clipboard's text (UTF-8).
#include <optional>
#include <string>
#include <string_view>

namespace Brisol {

class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    // The clipboard's text, or nothing when it holds no text or cannot be opened.
    virtual std::optional<std::string> GetText() = 0;
    // Replaces the clipboard's content by `text`; false when the clipboard cannot be written.
    virtual bool SetText(std::string_view text) = 0;
};

// Installs `port` for the whole process (nullptr restores the batch port, which has no clipboard).
void InstallClipboardPort(ClipboardPort* port);
ClipboardPort& CurrentClipboardPort();

}  // namespace Brisol
