#pragma once
// Copy Graph and Copy Legend to the clipboard: the view's shown picture (with the legend pasted at
// a placed legend frame) or its legend, as PNG tagged about 14 cm wide or as a device-independent
// bitmap, and the status line that tells the time and the result.
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "render/Bitmap2DC.h"

namespace Brisol {

// What the view shows, as its own copies.
struct ShownPictures {
    const Bitmap24* diagram = nullptr;  // null or empty: no picture
    const Bitmap24* legend = nullptr;
    // The top-left corner of a legend frame placed by a drag; nothing for no frame or a rubber-band
    // selection.
    std::optional<std::pair<int, int>> legendFrame;
    int shadowForm = 0;  // the style's legend shadow
};

// The diagram picture, with the legend at a placed frame when it can be pasted there; as PNG its
// resolution is the picture's width / 0.14 pixels per metre, truncated. False when there is no
// picture or the clipboard refuses it.
bool CopyGraphImage(const ShownPictures& pictures, bool png);
// The legend picture, with the diagram's resolution. False without both pictures or when the
// clipboard refuses it.
bool CopyLegendImage(const ShownPictures& pictures, bool png);

// "%H:%M:%S" of `now` in local time and the result: ": Main image transfer is succeeded.",
// ": Legend image transfer is succeeded." or ": Transfer failed to the clipboard.".
std::string ImageCopyStatus(std::time_t now, bool legend, bool copied);
// Shows that status line and beeps.
void ReportImageCopy(std::time_t now, bool legend, bool copied);

}  // namespace Brisol
