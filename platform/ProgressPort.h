#pragma once
// Progress of a long job: the stages of an image job and their percentages, and captions.
#include <string_view>

namespace Brisol {

class ProgressPort {
public:
    virtual ~ProgressPort() = default;
    // The current stage has reached `percent` (0 to 100).
    virtual void SetPercent(int percent) = 0;
    // Shows `text` as the window title (slot 0) or the first or second label (slots 1 and 2).
    virtual void SetCaption(int slot, std::string_view text) = 0;
    // The next stage starts.
    virtual void NextStage() = 0;
};

// Installs `port` for the whole process (nullptr restores the batch port, which shows nothing).
void InstallProgressPort(ProgressPort* port);
ProgressPort& CurrentProgressPort();

}  // namespace Brisol
