/*
 * Wraps a pthread with a chosen stack size: Start boxes the callable on the heap and hands
 * ownership of it to the new thread through RunBody, while Join or a move clears the joinable flag
 * that the destructor and move assignment check.
 */
#include "core/StackSizedThread.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <memory>
#include <utility>

namespace Brisol {
namespace {

void* RunBody(void* argument)
{
    // Taking ownership here frees the boxed callable once the body returns.
    const std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(argument));
    (*body)();
    return nullptr;
}

}  // namespace

StackSizedThread::~StackSizedThread()
{
    if (m_joinable) {
        std::terminate();
    }
}

StackSizedThread::StackSizedThread(StackSizedThread&& other) noexcept
    : m_handle(other.m_handle), m_joinable(std::exchange(other.m_joinable, false))
{
}

StackSizedThread& StackSizedThread::operator=(StackSizedThread&& other) noexcept
{
    if (m_joinable) {
        std::terminate();
    }
    m_handle = other.m_handle;
    m_joinable = std::exchange(other.m_joinable, false);
    return *this;
}

bool StackSizedThread::Start(std::function<void()> body, std::size_t stackBytes)
{
    if (m_joinable) {
        return false;
    }
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return false;
    }
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    // The size is raised to PTHREAD_STACK_MIN because pthread_attr_setstacksize fails below it;
    // pthread_create runs only when that call succeeded.
    bool started = pthread_attr_setstacksize(&attributes, std::max<std::size_t>(stackBytes, PTHREAD_STACK_MIN)) == 0 &&
                   pthread_create(&m_handle, &attributes, &RunBody, owned.get()) == 0;
    pthread_attr_destroy(&attributes);
    if (started) {
        owned.release();  // the thread owns it now
        m_joinable = true;
    }
    return started;
}

void StackSizedThread::Join()
{
    if (m_joinable) {
        pthread_join(m_handle, nullptr);
        // Cleared so that the destructor no longer ends the program.
        m_joinable = false;
    }
}

}  // namespace Brisol
