/*
 * Shows a WaitMessageState as one terminal line: each setter updates the state, then Show rebuilds
 * the line and rewrites it after a carriage return. line_ holds what is on screen, so unchanged
 * lines are skipped and Clear, which the destructor calls, can blank it.
 */
#include "platform/TerminalProgressPort.h"

#include <unistd.h>

namespace Brisol {
namespace {

// A terminal line is kept narrower than a common terminal so that it never wraps.
constexpr std::size_t kMaxLine = 78;

// Control bytes in captions would drive the terminal: they are shown as '?'.
void AppendPrintable(std::string& line, const std::string& text)
{
    // Empty pieces add no separator.
    if (text.empty()) {
        return;
    }
    if (!line.empty()) {
        line += "  ";
    }
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        line.push_back(u < 0x20 || u == 0x7F ? '?' : c);
    }
}

}  // namespace

TerminalProgressPort::~TerminalProgressPort()
{
    Clear();
}

bool TerminalProgressPort::IsTerminal(std::FILE* stream)
{
    return stream != nullptr && ::isatty(::fileno(stream)) == 1;
}

void TerminalProgressPort::SetPercent(int percent)
{
    state_.SetPercent(percent);
    Show();
}

void TerminalProgressPort::SetCaption(int slot, std::string_view text)
{
    state_.SetCaption(slot, text);
    Show();
}

void TerminalProgressPort::NextStage()
{
    state_.NextStage();
    Show();
}

void TerminalProgressPort::Show()
{
    std::string line;
    AppendPrintable(line, state_.Title());
    AppendPrintable(line, state_.FirstLabel());
    AppendPrintable(line, state_.SecondLabel());
    const std::string percent = std::to_string(state_.OverallPercent()) + "%";
    // Cuts the captions so the percent always fits: 80 characters and "42%" give 85 > 78, so the
    // captions shrink to 73 and the whole line to 78.
    if (line.size() + percent.size() + 2 > kMaxLine) {
        line.resize(kMaxLine - percent.size() - 2);
    }
    AppendPrintable(line, percent);
    if (line == line_) {
        return;
    }
    const std::size_t previous = line_.size();
    line_ = line;
    // Spaces cover the tail of a longer previous line; line_ keeps the unpadded text.
    if (line.size() < previous) {
        line.append(previous - line.size(), ' ');
    }
    std::fprintf(stream_, "\r%s", line.c_str());
    std::fflush(stream_);
}

void TerminalProgressPort::Clear()
{
    if (line_.empty()) {
        return;
    }
    // The second carriage return leaves the cursor at the line start for the next message.
    std::fprintf(stream_, "\r%s\r", std::string(line_.size(), ' ').c_str());
    std::fflush(stream_);
    line_.clear();
}

}  // namespace Brisol
