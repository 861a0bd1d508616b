#pragma once
// Which pages of a property sheet exist: a page is created when it is first shown, and only created
// pages run their OK step, so a page never shown hands its copy back unchanged.
#include <vector>

namespace Brisol {

class SheetPages {
public:
    explicit SheetPages(int count = 0) : created_(static_cast<std::size_t>(count > 0 ? count : 0), false) {}

    void Add() { created_.push_back(false); }
    int Count() const { return static_cast<int>(created_.size()); }
    // Page `index` is shown: true when it must be created now (the first time).
    bool Activate(int index);
    bool Created(int index) const;
    int Current() const { return current_; }
    // The created pages in order: those whose OK step runs.
    std::vector<int> CreatedPages() const;

private:
    std::vector<bool> created_;
    int current_ = -1;
};

}  // namespace Brisol
