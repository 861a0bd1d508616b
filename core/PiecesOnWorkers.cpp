/*
 * Flattens the pieces of all given blocks into one list of (block, piece index) pairs, then runs a
 * loop over that list on the process's workers, with each index mapping its piece through
 * MapPiece.
 */
#include "core/PiecesOnWorkers.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/CMultiThreadArray.h"
#include "core/ProcessSharedValues.h"

namespace Brisol {

void MapPiecesOnWorkers(std::span<const ZeroedBlock* const> blocks)
{
    std::vector<std::pair<const ZeroedBlock*, std::size_t>> pieces;
    for (const ZeroedBlock* block : blocks) {
        // A null block fails the loop condition at once, so it adds no pieces.
        for (std::size_t i = 0; block != nullptr && i < block->Pieces(); ++i) {
            pieces.emplace_back(block, i);
        }
    }
    if (pieces.empty()) {
        return;
    }
    // std::max keeps the worker count at least 1 when the setting reads 0 or less.
    RunSelfServedLoop(std::max(1, WorkerThreadCount.Get()), WorkerThreadPriority.Get(), static_cast<int>(pieces.size()),
                      [&pieces](int k) {
                          const auto& [block, index] = pieces[static_cast<std::size_t>(k)];
                          block->MapPiece(index);
                      });
}

}  // namespace Brisol
