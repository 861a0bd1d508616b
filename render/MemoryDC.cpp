/*
 * Makes a zeroed 24-bit pixel block and a canvas on it; a failed Create leaves the context empty,
 * because Release runs first.
 */
#include "render/MemoryDC.h"

#include <limits>

namespace Brisol {

bool MemoryDC::Create(int width, int height)
{
    Release();
    if (width < 1 || height < 1 || width > (std::numeric_limits<int>::max() - 3) / 3) {
        return false;
    }
    // Rows round up to four bytes: width 5 gives 15 bytes, so the stride is 16.
    const int stride = (width * 3 + 3) & ~3;
    if (height > std::numeric_limits<int>::max() / stride) {
        return false;
    }
    bits_ = ZeroedBlock(static_cast<std::size_t>(stride) * height);
    if (bits_.Data() == nullptr) {
        return false;
    }
    canvas_ = factory_->Create({bits_.Data(), width, height, stride});
    return true;
}

void MemoryDC::Release()
{
    canvas_.reset();
    bits_ = ZeroedBlock();
}

}  // namespace Brisol
