#pragma once
// Two flags under one lock: a busy mark that is tested and set in one step (it refuses re-entry, also
// from the same thread) and a plain flag of the owner.
#include <mutex>

namespace Brisol {

class MThreadFlag {
public:
    MThreadFlag() = default;
    MThreadFlag(const MThreadFlag&) = delete;
    MThreadFlag& operator=(const MThreadFlag&) = delete;

    // Sets the busy mark and answers true, or answers false when it was already set.
    bool TryMarkBusy();
    void ClearBusy();
    bool IsBusy() const;

    int Flag() const;
    void SetFlag(int value);

private:
    mutable std::mutex m_mutex;
    int m_busy = 0;
    int m_flag = 0;
};

}  // namespace Brisol
