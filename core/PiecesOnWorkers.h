#pragma once
// The first touch of fresh zeroed blocks spread over the process's workers.
#include <span>

#include "platform/ZeroedBlock.h"

namespace Brisol {

// Maps every piece of the blocks, each piece by one worker, before the blocks are written: work
// cut in row bands would have several workers first touch one piece at the same time, and the
// system zero it for each of them.
// Null entries are passed over.
void MapPiecesOnWorkers(std::span<const ZeroedBlock* const> blocks);

}  // namespace Brisol
