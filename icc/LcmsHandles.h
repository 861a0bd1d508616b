#pragma once
// LittleCMS handles owned by unique_ptrs, and a library context of the reader's own whose error
// handler keeps the library's texts (nothing goes to stderr). Only the icc library includes this.
#include <lcms2.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Brisol {

struct LcmsContextDeleter {
    void operator()(cmsContext context) const { cmsDeleteContext(context); }
};
struct LcmsProfileDeleter {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct LcmsTransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};

using LcmsContextPtr = std::unique_ptr<std::remove_pointer_t<cmsContext>, LcmsContextDeleter>;
using LcmsProfilePtr = std::unique_ptr<void, LcmsProfileDeleter>;
using LcmsTransformPtr = std::unique_ptr<void, LcmsTransformDeleter>;

// A context whose errors are collected. Transforms may report from worker threads: the list is
// guarded.
class LcmsErrorContext {
public:
    LcmsErrorContext();
    LcmsErrorContext(const LcmsErrorContext&) = delete;
    LcmsErrorContext& operator=(const LcmsErrorContext&) = delete;

    cmsContext Get() const { return context_.get(); }
    // The texts reported since the last call, joined by "; ".
    std::string TakeErrors();

private:
    static void Collect(cmsContext context, cmsUInt32Number code, const char* text);

    std::mutex mutex_;
    std::vector<std::string> errors_;
    LcmsContextPtr context_;
};

}  // namespace Brisol
