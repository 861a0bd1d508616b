#include "platform/ZeroedBlock.h"

#include <sys/mman.h>

#include <cstdlib>
#include <utility>

namespace Brisol {
namespace {

// Below this a block takes no huge page, and calloc serves it (from the heap for small sizes).
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// AddressSanitizer guards the bounds of heap blocks only: under it every block comes from calloc,
// so that a write past the end of a layer is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMapLargeBlocks = false;
#elif defined(__has_feature)
constexpr bool kMapLargeBlocks = !__has_feature(address_sanitizer);
#else
constexpr bool kMapLargeBlocks = true;
#endif

}  // namespace

ZeroedBlock::ZeroedBlock(std::size_t size)
{
    if (size == 0) {
        return;
    }
    if (kMapLargeBlocks && size >= kHugePage) {
        void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) {
            return;
        }
        // Only a hint: refused where huge pages are switched off.
        ::madvise(block, size, MADV_HUGEPAGE);
        data_ = static_cast<std::uint8_t*>(block);
        mapped_ = true;
    } else {
        data_ = static_cast<std::uint8_t*>(std::calloc(size, 1));
        if (data_ == nullptr) {
            return;
        }
    }
    size_ = size;
}

ZeroedBlock::~ZeroedBlock() { Free(); }

ZeroedBlock::ZeroedBlock(ZeroedBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false))
{
}

ZeroedBlock& ZeroedBlock::operator=(ZeroedBlock&& other) noexcept
{
    if (this != &other) {
        Free();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

void ZeroedBlock::Free()
{
    if (mapped_) {
        ::munmap(data_, size_);
    } else {
        std::free(data_);
    }
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

}  // namespace Brisol
