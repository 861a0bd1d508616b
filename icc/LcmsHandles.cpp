/*
 * Collects the texts that LittleCMS reports through a context of the object's own. The constructor
 * registers Collect with this object as the context's user data, Collect appends under the mutex,
 * and TakeErrors joins and empties the list.
 */
#include "icc/LcmsHandles.h"

namespace Brisol {

LcmsErrorContext::LcmsErrorContext() : context_(cmsCreateContext(nullptr, this))
{
    if (context_ != nullptr) {
        cmsSetLogErrorHandlerTHR(context_.get(), &LcmsErrorContext::Collect);
    }
}

std::string LcmsErrorContext::TakeErrors()
{
    std::lock_guard lock(mutex_);
    std::string joined;
    for (const std::string& text : errors_) {
        // No separator goes before the first text, so "a" then "b" joins to "a; b".
        joined += joined.empty() ? text : "; " + text;
    }
    errors_.clear();
    return joined;
}

void LcmsErrorContext::Collect(cmsContext context, cmsUInt32Number /*code*/, const char* text)
{
    auto* self = static_cast<LcmsErrorContext*>(cmsGetContextUserData(context));
    if (self == nullptr) {
        return;
    }
    std::lock_guard lock(self->mutex_);
    constexpr std::size_t kMaxKept = 32;  // a broken profile may report once per element
    if (self->errors_.size() < kMaxKept) {
        self->errors_.emplace_back(text != nullptr ? text : "");
    }
}

}  // namespace Brisol
