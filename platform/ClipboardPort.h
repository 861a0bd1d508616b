#pragma once
// The system clipboard: text (UTF-8) and images.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brisol {

// An image as the clipboard holds it: the format's name and its bytes. "CF_DIB" is a device-
// independent bitmap (the 40-byte info header and the rows from the bottom up); "PNG" and "JFIF"
// are the bytes of a whole PNG or JPEG file.
struct ClipboardImage {
    std::string format;
    std::vector<std::uint8_t> bytes;
};

class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    // The clipboard's text, or nothing when it holds no text or cannot be opened.
    virtual std::optional<std::string> GetText() = 0;
    // Replaces the clipboard's content by `text`; false when the clipboard cannot be written.
    virtual bool SetText(std::string_view text) = 0;
    // Replaces the clipboard's content by one image; false when the clipboard cannot be written.
    virtual bool SetImage(ClipboardImage image) = 0;
};

// Installs `port` for the whole process (nullptr restores the batch port, which keeps what it is
// given inside the process and never reaches the system clipboard).
void InstallClipboardPort(ClipboardPort* port);
ClipboardPort& CurrentClipboardPort();

}  // namespace Brisol
