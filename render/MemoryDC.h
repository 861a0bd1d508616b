#pragma once
// A memory device context: a block of 24-bit pixels with a canvas drawing on it. An image made
// with `Bitmap2DC<dib_24b>::CreateSection` uses the block as its pixels without owning it, so the
// context must outlive every image bound to it.
#include <cstdint>
#include <memory>

#include "platform/Canvas.h"
#include "platform/ZeroedBlock.h"

namespace Brisol {

class MemoryDC {
public:
    // Canvases are made by `factory`; by default by the one installed for the process.
    explicit MemoryDC(CanvasFactory& factory = CurrentCanvasFactory()) : factory_(&factory) {}
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    // A zeroed block for width x height pixels (rows padded to 4 bytes) and a canvas on it; false,
    // and nothing made, for a size below 1 or when the memory cannot be had.
    bool Create(int width, int height);
    void Release();

    bool HasCanvas() const { return canvas_ != nullptr; }
    Canvas& Dc() { return *canvas_; }
    std::uint8_t* Bits() { return bits_.Data(); }
    const ZeroedBlock& Block() const { return bits_; }

private:
    CanvasFactory* factory_;
    // Straight from the system already zeroed, so its pages are only touched when drawn on (an
    // image that is given up costs nothing to make).
    ZeroedBlock bits_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace Brisol
