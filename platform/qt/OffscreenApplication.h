#pragma once
// Qt's application object for a process that draws text and images but opens no window.
#include <memory>

namespace Brisol {

class OffscreenApplication {
public:
    // Qt is given the name `programName` and none of the command line; numbers are read and written
    // in the "C" locale from then on.
    explicit OffscreenApplication(const char* programName);
    ~OffscreenApplication();
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Brisol
