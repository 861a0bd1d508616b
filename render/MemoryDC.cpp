#include "render/MemoryDC.h"

#include <limits>
#include <cstdlib>
#include <sys/mman.h>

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
    const std::size_t size = static_cast<std::size_t>(stride) * height;
    void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        return false;
    }
    ::madvise(block, size, MADV_HUGEPAGE);
    bits_ = std::unique_ptr<std::uint8_t[], FreeBlock>(static_cast<std::uint8_t*>(block), FreeBlock{size});
    canvas_ = factory_->Create({bits_.get(), width, height, stride});
    return true;
}

void MemoryDC::FreeBlock::operator()(std::uint8_t* block) const
{
    ::munmap(block, size);
}

void MemoryDC::Release()
{
    canvas_.reset();
    bits_.reset();
}

}  // namespace Brisol
