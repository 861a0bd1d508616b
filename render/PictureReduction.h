#pragma once
// How a picture is brought to its output size: copied, halved by the mean of the bytes or in
// linear light, reduced 3:1 in linear light, or resampled with a radial three-lobe Lanczos kernel.
// The source may come whole or in bands of rows from the top down: each band makes the output rows
// that it completes, so that a tall picture need never be held whole. Every output row is made
// the same way either way, so the bytes do not depend on the bands.
#include "render/Bitmap2DC.h"

namespace Brisol {

class PictureReduction {
public:
    enum class Filter { Copy, ByteMean2, LinearMean2, LinearMean3, Lanczos };
    // A filter and, for Lanczos, the factor that divides both sides.
    struct Kind {
        Filter filter = Filter::Copy;
        int factor = 1;
        friend bool operator==(const Kind&, const Kind&) = default;
    };

    // For a source of width x height. The output is the source's size divided by 1, 2 or 3 (by
    // the factor for Lanczos; 10 x 10 when a side would come out below 1); none (0 x 0) when the
    // reduction is not possible.
    PictureReduction(Kind kind, int sourceWidth, int sourceHeight);
    // Lanczos to an output of the size given.
    PictureReduction(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight);

    int OutputWidth() const { return outputWidth_; }
    int OutputHeight() const { return outputHeight_; }
    // Whether the filter can make the output: the means need 2 pixels (the 3:1 mean 3) on each side
    // of the source, Lanczos 2 on each side of both.
    bool Possible() const;

    // Sizes `output` for the whole reduced picture and starts from its first row; false when the
    // output cannot be sized. A reduction that is not possible empties `output` and makes nothing.
    bool Start(Bitmap24& output);
    // The most source rows that one output row reads.
    int RowsRead() const;
    // The number of output rows that read only source rows above `end`.
    int RowsBefore(int end) const;
    // The first source row that output row `row` reads.
    int FirstSourceRow(int row) const;
    // The first source row that the rows still to be made read; the source height once all are.
    int FirstRowNeeded() const;
    bool Done() const { return made_ >= outputHeight_; }
    // Makes the output rows that the source rows above `end` complete, from `band`, which holds the
    // source rows from `bandTop` on: at least FirstRowNeeded() to end - 1.
    void Take(const Bitmap24& band, int bandTop, int end, Bitmap24& output);
    // The whole of `source` (of the size given at construction) into `output`; false when the
    // reduction is not possible, `source` has no pixels or is `output`, or `output` cannot be sized.
    bool Reduce(const Bitmap24& source, Bitmap24& output);

private:
    Kind kind_;
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    int made_ = 0;
};

}  // namespace Brisol
