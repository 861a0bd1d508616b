#pragma once
// The progress of a batch job as one line on a terminal, rewritten in place and cleared at the
// end: "title  first label  second label  42%". Install it only when the stream is a terminal.
#include <cstdio>
#include <string>

#include "platform/ProgressPort.h"
#include "platform/WaitMessageState.h"

namespace Brisol {

class TerminalProgressPort final : public ProgressPort {
public:
    explicit TerminalProgressPort(std::FILE* stream) : stream_(stream) {}
    // Clears the line.
    ~TerminalProgressPort() override;
    TerminalProgressPort(const TerminalProgressPort&) = delete;
    TerminalProgressPort& operator=(const TerminalProgressPort&) = delete;

    // Whether `stream` is a terminal.
    static bool IsTerminal(std::FILE* stream);

    void SetPercent(int percent) override;
    void SetCaption(int slot, std::string_view text) override;
    void NextStage() override;

    // The line shown now (without the carriage return).
    const std::string& Line() const { return line_; }
    // Clears the line (before another message is written); the next progress shows it again.
    void Clear();

private:
    void Show();

    std::FILE* stream_;
    WaitMessageState state_;
    std::string line_;
};

}  // namespace Brisol
