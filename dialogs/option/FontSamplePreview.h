#pragma once
// The font page's live sample: a small private diagram of eight labelled points, their labels
// turned in steps of 45 degrees, rendered in the font being edited and shrunk by three for the
// page. The diagram itself is not touched; only the sheet's OK writes the font back.
#include "model/ChromaticityFigure.h"
#include "render/Bitmap2DC.h"
#include "render/GraphBitmap.h"

namespace Brisol {

class GraphFontStyle;

// Fills `sample` (a new diagram) with the eight labelled points, its current area's grids and
// marks, no paint, and a plain pale style without frame, axes or fringe.
void BuildFontSample(ChromaticityFigure& sample);

class FontSamplePreview {
public:
    // The render request's side and the shrink factor of the picture the page shows.
    static constexpr int kRenderSize = 1140;
    static constexpr int kShrink = 3;

    // Builds the sample and readies the renderer; "No enought memory" when it cannot be readied.
    FontSamplePreview();
    FontSamplePreview(const FontSamplePreview&) = delete;
    FontSamplePreview& operator=(const FontSamplePreview&) = delete;

    bool Ready() const { return ready_; }
    // Renders the sample in `font` and shrinks it into Image(); false (the image left as it was)
    // when the renderer is not ready or the sample cannot be drawn.
    bool Render(const GraphFontStyle& font);
    const Bitmap24& Image() const { return image_; }
    const ChromaticityFigure& Sample() const { return sample_; }

private:
    ChromaticityFigure sample_;
    GraphBitmap renderer_;
    Bitmap24 image_;
    bool ready_ = false;
};

}  // namespace Brisol
