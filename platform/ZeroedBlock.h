#pragma once
// A zeroed block of memory straight from the system, for image layers. A layer is touched whole
// by its first fill, so a large block asks for huge pages: a first touch then maps 2 MiB at a time
// instead of 4 KiB, which saves most of the time a fresh layer costs. Where the system gives no
// huge pages the block works all the same.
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

private:
    void Free();

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;  // from the system's page mapping; else from calloc
};

}  // namespace Brisol
