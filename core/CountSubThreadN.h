#pragma once
// The number of running sub-threads, which a thread that must outlive them waits to see fall to 0.
#include <mutex>

namespace Brisol {

class CountSubThreadN {
public:
    CountSubThreadN() = default;
    CountSubThreadN(const CountSubThreadN&) = delete;
    CountSubThreadN& operator=(const CountSubThreadN&) = delete;

    // A sub-thread calls Enter when it starts and Leave when it ends.
    void Enter();
    void Leave();
    int Count() const;

    // Returns once the count is 0, looking again every millisecond.
    void WaitForNone() const;

private:
    mutable std::mutex m_mutex;
    int m_count = 0;
};

}  // namespace Brisol
