#pragma once
// The mark list of a nonlinear axis: the locus items keep their numbered wavelengths or
// temperatures in `marks` and the spacing of the unnumbered marks after each in `steps`.
#include <cstddef>
#include <vector>

namespace Brisol {

class NonlinearGridPoint {
public:
    // The most marks a list holds; a larger count is refused by Allocate.
    static constexpr int kMaxCount = 100000;

    int Count() const { return count_; }
    // Sets the count; Allocate then sizes the arrays.
    void SetCount(int count) { count_ = count; }
    // The rows the list really holds: the count, but no more than either array has.
    std::size_t Rows() const;

    // Both arrays become zero-filled arrays of the current count; a count below 1 or above
    // kMaxCount leaves both empty (false).
    bool Allocate();
    // Count and both arrays copied (a count below 1 gives an empty record).
    void CopyFrom(const NonlinearGridPoint& other);

    std::vector<double> marks;
    std::vector<double> steps;

private:
    int count_ = 0;
};

}  // namespace Brisol
