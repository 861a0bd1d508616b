#pragma once
// A value that several threads share, paired with its own lock. Every access takes the lock for one
// copy in or out; a reader works on its own copy, never on a reference across the lock.
#include <mutex>
#include <type_traits>
#include <utility>

namespace Brisol {

template <typename T>
class MThreadAccData {
public:
    constexpr MThreadAccData() = default;
    constexpr explicit MThreadAccData(T initial) : m_value(std::move(initial)) {}

    MThreadAccData(const MThreadAccData&) = delete;
    MThreadAccData& operator=(const MThreadAccData&) = delete;

    T Get() const
    {
        std::lock_guard lock(m_mutex);
        return m_value;
    }

    void Set(T value)
    {
        std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }

    // A compound step (test-and-set, increment, read-then-clear) under one hold of the lock:
    // calls step(value) and answers what it answers. The step must not touch this object again.
    template <typename Step>
    auto Modify(Step&& step) -> std::invoke_result_t<Step, T&>
    {
        std::lock_guard lock(m_mutex);
        return std::forward<Step>(step)(m_value);
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};

// The same for the values that belong to the whole process.
template <typename T>
using MProcessAccData = MThreadAccData<T>;

}  // namespace Brisol
