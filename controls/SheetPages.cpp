/*
 * Tracks which pages have been activated. Activate sets the current page and reports true only the
 * first time, so the caller creates each page at most once. An index out of range changes nothing.
 */
#include "controls/SheetPages.h"

namespace Brisol {

bool SheetPages::Activate(int index)
{
    if (index < 0 || index >= Count()) {
        return false;
    }
    current_ = index;
    // A repeat activation still moves the current page but answers false.
    if (created_[static_cast<std::size_t>(index)]) {
        return false;
    }
    created_[static_cast<std::size_t>(index)] = true;
    return true;
}

bool SheetPages::Created(int index) const
{
    return index >= 0 && index < Count() && created_[static_cast<std::size_t>(index)];
}

std::vector<int> SheetPages::CreatedPages() const
{
    std::vector<int> pages;
    for (int i = 0; i < Count(); ++i) {
        if (created_[static_cast<std::size_t>(i)]) {
            pages.push_back(i);
        }
    }
    return pages;
}

}  // namespace Brisol
