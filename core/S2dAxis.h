#pragma once
// The axis record of a sampled table or map: the value of sample i is start + i x step; scale is
// carried for the table's users.

namespace Brisol {

struct S2dAxis {
    double start = 0.0;
    double step = 1.0;
    double scale = 1.0;

    bool operator==(const S2dAxis&) const = default;
};

}  // namespace Brisol
