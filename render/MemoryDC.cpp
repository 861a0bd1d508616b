#include "render/MemoryDC.h"

#include <limits>
#include <cstdlib>

namespace Brisol {

bool MemoryDC::Create(int width, int height)
{
    Release();
    if (width < 1 || height < 1 || width > (std::numeric_limits<int>::max() - 3) / 3) {
        return false;
    }
    const int stride = (width * 3 + 3) & ~3;
    if (height > std::numeric_limits<int>::max() / stride) {
        return false;
    }
    bits_.reset(static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(stride) * height, 1)));
    if (bits_ == nullptr) {
        return false;
    }
    canvas_ = factory_->Create({bits_.get(), width, height, stride});
    return true;
}

void MemoryDC::Release()
{
    canvas_.reset();
    bits_.reset();
}

}  // namespace Brisol
