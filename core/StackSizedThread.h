#pragma once
// A joinable thread with a stack of the size its owner chooses. std::thread takes the process
// default (8 MiB on Linux). The C library keeps only about 40 MiB of ended threads' stacks for new
// threads, so a loop that starts and joins a handful of default threads maps and unmaps their
// stacks every time, which costs more than a short loop's work.
#include <pthread.h>

#include <cstddef>
#include <functional>

namespace Brisol {

class StackSizedThread {
public:
    StackSizedThread() = default;
    // Like std::thread: a thread still joinable here ends the program.
    ~StackSizedThread();
    StackSizedThread(StackSizedThread&& other) noexcept;
    StackSizedThread& operator=(StackSizedThread&& other) noexcept;
    StackSizedThread(const StackSizedThread&) = delete;
    StackSizedThread& operator=(const StackSizedThread&) = delete;

    // Runs `body` on a new thread whose stack holds `stackBytes` (at least the system's minimum).
    // False when this object still holds a thread or the system refuses a new one.
    bool Start(std::function<void()> body, std::size_t stackBytes);
    bool Joinable() const { return m_joinable; }
    // Waits until the thread ends; afterwards the object holds none.
    void Join();

private:
    pthread_t m_handle{};
    bool m_joinable = false;
};

}  // namespace Brisol
