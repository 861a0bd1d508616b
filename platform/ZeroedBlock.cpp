#include "platform/ZeroedBlock.h"

#include <pthread.h>
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace Brisol {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From this size on a block is mapped whole in huge pages: a few huge-page faults then cost less
// than the small ones they replace. Below it calloc serves the block.
constexpr std::size_t kMapFrom = std::size_t{256} << 10;

// AddressSanitizer guards the bounds of heap blocks only: under it every block comes from calloc,
// so that a write past the end of an image is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMapBlocks = false;
#elif defined(__has_feature)
constexpr bool kMapBlocks = !__has_feature(address_sanitizer);
#else
constexpr bool kMapBlocks = true;
#endif

std::size_t RoundUpToHugePage(std::size_t size)
{
    return (size + kHugePage - 1) / kHugePage * kHugePage;
}

// `length` bytes (a multiple of the huge page) mapped from a huge-page boundary on, so that no
// part of the block falls back to small pages; nullptr when the memory cannot be had.
void* MapOnHugePages(std::size_t length)
{
    const std::size_t reserve = length + kHugePage;
    void* block = ::mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        return nullptr;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::size_t head = (kHugePage - start % kHugePage) % kHugePage;
    if (head > 0) {
        ::munmap(block, head);
    }
    ::munmap(reinterpret_cast<void*>(start + head + length), reserve - head - length);
    void* aligned = reinterpret_cast<void*>(start + head);
    // Only a hint: refused where huge pages are switched off.
    ::madvise(aligned, length, MADV_HUGEPAGE);
    return aligned;
}

// Mapped blocks given back, kept (up to a bound) for the next ones: pages the process has used
// are at hand, while fresh ones cost a fault and the system's zeroing each (and on some virtual
// machines the host's work for memory the guest has not touched lately), several times what
// clearing a used page costs. An image made after another one, like a legend after its diagram,
// then needs no fresh memory.
class FreedBlocks {
public:
    static FreedBlocks& Process()
    {
        // Never destroyed; fork's child starts with none (the lock may be held by a thread it does
        // not have), leaving the parent's ranges mapped and unused.
        static FreedBlocks* blocks = [] {
            pthread_atfork(nullptr, nullptr, [] { blocks = new FreedBlocks; });
            return new FreedBlocks;
        }();
        return *blocks;
    }

    // The start of `length` bytes (a multiple of the huge page) cut from the smallest range that
    // holds them, the rest kept; nullptr when no range does.
    std::uint8_t* Take(std::size_t length)
    {
        const std::lock_guard guard(lock_);
        auto best = ranges_.end();
        for (auto range = ranges_.begin(); range != ranges_.end(); ++range) {
            if (range->length >= length && (best == ranges_.end() || range->length < best->length)) {
                best = range;
            }
        }
        if (best == ranges_.end()) {
            return nullptr;
        }
        std::uint8_t* start = best->start;
        total_ -= length;
        if (best->length == length) {
            ranges_.erase(best);
        } else {
            best->start += length;
            best->length -= length;
        }
        return start;
    }

    // Keeps the range while the kept ones stay within the bound, else gives it back to the system.
    void Keep(std::uint8_t* start, std::size_t length)
    {
        {
            const std::lock_guard guard(lock_);
            if (total_ + length <= kKeptAtMost) {
                ranges_.push_back({start, length});
                total_ += length;
                return;
            }
        }
        ::munmap(start, length);
    }

private:
    // About one large layer's worth.
    static constexpr std::size_t kKeptAtMost = std::size_t{32} << 20;
    struct Range {
        std::uint8_t* start;
        std::size_t length;
    };
    std::mutex lock_;
    std::vector<Range> ranges_;
    std::size_t total_ = 0;
};

}  // namespace

ZeroedBlock::ZeroedBlock(std::size_t size)
{
    if (size == 0) {
        return;
    }
    if (kMapBlocks && size >= kMapFrom) {
        const std::size_t length = RoundUpToHugePage(size);
        if (std::uint8_t* used = FreedBlocks::Process().Take(length)) {
            std::memset(used, 0, size);
            data_ = used;
        } else {
            data_ = static_cast<std::uint8_t*>(MapOnHugePages(length));
        }
        if (data_ == nullptr) {
            return;
        }
        mapped_ = length;
    } else {
        data_ = static_cast<std::uint8_t*>(std::calloc(size, 1));
        if (data_ == nullptr) {
            return;
        }
    }
    size_ = size;
}

ZeroedBlock::~ZeroedBlock() { Free(); }

std::size_t ZeroedBlock::Pieces() const
{
    return mapped_ / kHugePage;
}

void ZeroedBlock::MapPiece(std::size_t index) const
{
    if (index < Pieces()) {
        // Writing the zero that is there makes the system map (and zero) the piece.
        *static_cast<volatile std::uint8_t*>(data_ + index * kHugePage) = 0;
    }
}

ZeroedBlock::ZeroedBlock(ZeroedBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0))
{
}

ZeroedBlock& ZeroedBlock::operator=(ZeroedBlock&& other) noexcept
{
    if (this != &other) {
        Free();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

void ZeroedBlock::Free()
{
    if (mapped_ > 0) {
        FreedBlocks::Process().Keep(data_, mapped_);
    } else {
        std::free(data_);
    }
    data_ = nullptr;
    size_ = 0;
    mapped_ = 0;
}

}  // namespace Brisol
