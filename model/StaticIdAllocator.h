#pragma once
// Static ids for new items: the lowest id that no item carries, given out one after another from
// one look at the list, so that a paste or an import of many items walks the list once.
#include <memory>
#include <span>
#include <vector>

namespace Brisol {

class ColorPlotData;

class StaticIdAllocator {
public:
    // The ids that `items` carry (1 to the largest static id) are taken.
    explicit StaticIdAllocator(std::span<const std::unique_ptr<ColorPlotData>> items);

    // The lowest id not taken, which is taken from now on; 0 when every id is taken. Ids are only
    // ever taken, so the search goes on from the last id given.
    int Take();
    // How many ids are not taken.
    int FreeCount() const { return free_; }

private:
    std::vector<bool> taken_;
    int next_ = 1;
    int free_ = 0;
};

// The two messages of an append that finds every static id taken.
void ReportStaticIdsExhausted();

}  // namespace Brisol
