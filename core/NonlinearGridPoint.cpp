/*
 * Sizes, copies and measures a mark list. Allocate must follow SetCount before the arrays are
 * read, and Rows caps every read at the shorter array.
 */
#include "core/NonlinearGridPoint.h"

#include <algorithm>

namespace Brisol {

bool NonlinearGridPoint::Allocate()
{
    marks.clear();
    steps.clear();
    if (count_ < 1 || count_ > kMaxCount) {
        return false;
    }
    marks.assign(static_cast<std::size_t>(count_), 0.0);
    steps.assign(static_cast<std::size_t>(count_), 0.0);
    return true;
}

std::size_t NonlinearGridPoint::Rows() const
{
    // A negative count is raised to 0 before the cast, so it cannot wrap to a huge size_t.
    return std::min({static_cast<std::size_t>(std::max(count_, 0)), marks.size(), steps.size()});
}

void NonlinearGridPoint::CopyFrom(const NonlinearGridPoint& other)
{
    if (&other == this) {
        return;
    }
    if (other.count_ < 1) {
        count_ = 0;
        marks.clear();
        steps.clear();
        return;
    }
    count_ = other.count_;
    marks = other.marks;
    steps = other.steps;
}

}  // namespace Brisol
