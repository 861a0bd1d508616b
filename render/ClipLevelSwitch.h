#pragma once
// The renderer's stack of clip levels: a push makes its level the only entry, an add stacks it,
// a pop removes the top entry and answers the level that entry holds. At most ten entries are
// stored; further adds are counted and pop as level 0. Every access takes the stack's own lock.
#include <array>
#include <mutex>
#include <optional>

namespace Brisol {

class ClipLevelSwitch {
public:
    static constexpr int kCapacity = 10;

    ClipLevelSwitch() = default;
    virtual ~ClipLevelSwitch() = default;
    ClipLevelSwitch(const ClipLevelSwitch&) = delete;
    ClipLevelSwitch& operator=(const ClipLevelSwitch&) = delete;

    void Push(int level);
    void Add(int level);
    // The popped entry's level; nothing when the stack is empty (the count stays 0).
    std::optional<int> Pop();
    int Count() const;

private:
    mutable std::recursive_mutex mutex_;
    int count_ = 0;
    std::array<int, kCapacity> entries_{};
};

}  // namespace Brisol
