#pragma once
// A finder of free numbers 0 to 255 (the blue levels taken by an item's colours): its users mark
// the numbers that are taken and pick the lowest free one.
#include "core/SelectNumberList.h"

namespace Brisol {

class BlankNumberSelect {
public:
    static constexpr int kNumbers = 256;

    BlankNumberSelect() : flags_(kNumbers) {}

    // Marks `number` as taken; a number outside 0 to 255 is ignored.
    void Take(int number) { flags_.SetFlag(number, 1); }
    // The lowest number not taken, or -1 when all are.
    int LowestFree() const
    {
        for (int number = 0; number < kNumbers; ++number) {
            if (!flags_.IsSelected(number)) {
                return number;
            }
        }
        return -1;
    }

private:
    SelectNumberList flags_;
};

}  // namespace Brisol
