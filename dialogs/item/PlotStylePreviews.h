#pragma once
// The three small pictures of the Line & Mark page: the item's line across a grey ramp, and one of
// its marks on a dark and on a light ground. Each is drawn by a renderer of its own in single-point
// mode at scales of 1, so that a width or size shows as it would at the nominal scale.
#include <array>
#include <memory>

#include "render/Bitmap2DC.h"

namespace Brisol {

class ChromaticityFigure;
class GraphBitmap;
class PointChromaData;

class PlotStylePreviews {
public:
    enum Index { kLine = 0, kDarkMark = 1, kLightMark = 2 };

    PlotStylePreviews();
    ~PlotStylePreviews();
    PlotStylePreviews(const PlotStylePreviews&) = delete;
    PlotStylePreviews& operator=(const PlotStylePreviews&) = delete;

    // The line picture 2s x s, each mark picture s x s. A picture that cannot be made says so in a
    // message box and stays blank; the others are made all the same.
    void Create(int s);
    bool Created() const { return size_ > 0; }
    int Size() const { return size_; }

    // Draws the item's line (one segment) and marks (one point each) with the diagram's number
    // format; only the item's own style is read.
    void DrawLine(PointChromaData& item, ChromaticityFigure& diagram);
    void DrawMarks(PointChromaData& item, ChromaticityFigure& diagram);

    // The picture, or null when it could not be made.
    Bitmap24* Image(Index index);

private:
    std::array<std::unique_ptr<GraphBitmap>, 3> renderers_;
    int size_ = 0;
};

}  // namespace Brisol
