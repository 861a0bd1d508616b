#pragma once
// A zeroed block of memory straight from the system, for images. A fresh page costs a fault on
// its first touch, and a small page fault is slow; so a block of some size is mapped on huge-page
// boundaries and asks for huge pages: a first touch then maps 2 MiB at a time instead of 4 KiB,
// which saves most of the time a fresh image costs. Where the system gives no huge pages the
// block works all the same. A mapped block given back is kept for the next ones (up to about one
// large layer's worth), which then need no fresh pages: the block is cleared when taken.
#include <cstddef>
#include <cstdint>

namespace Brisol {

class ZeroedBlock {
public:
    ZeroedBlock() = default;
    // `size` bytes, all zero; empty when the memory cannot be had or size is 0.
    explicit ZeroedBlock(std::size_t size);
    ~ZeroedBlock();
    ZeroedBlock(ZeroedBlock&& other) noexcept;
    ZeroedBlock& operator=(ZeroedBlock&& other) noexcept;
    ZeroedBlock(const ZeroedBlock&) = delete;
    ZeroedBlock& operator=(const ZeroedBlock&) = delete;

    std::uint8_t* Data() const { return data_; }
    std::size_t Size() const { return size_; }

    // A mapped block comes in huge-page pieces, each mapped (and zeroed by the system) on its first
    // touch. Touching them from several threads, one piece each, spreads that cost; threads that
    // first touch the same piece at once would each zero a page and keep one. None for a heap block.
    std::size_t Pieces() const;
    void MapPiece(std::size_t index) const;

private:
    void Free();

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;  // bytes of the system's page mapping at data_; 0 when from calloc
};

}  // namespace Brisol
