#pragma once
// The canvas of the program: draws with QPainter straight into the caller's pixels (no copy), with
// anti-aliasing off for every line, shape and glyph.
#include <memory>

#include "platform/Canvas.h"

namespace Brisol {

std::unique_ptr<Canvas> CreateQtCanvas(const PixelSurface& surface);
// The factory to install with InstallCanvasFactory; needs a QGuiApplication for text.
CanvasFactory& QtCanvasFactory();

}  // namespace Brisol
