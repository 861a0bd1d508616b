/*
 * Copies the shown diagram or legend picture to the clipboard, as a bitmap or as PNG, and reports
 * the result in the status bar with a beep. When a legend frame stands on the view, the diagram is
 * copied with the legend attached at the frame. That attachment is drawn into a separate copy, so
 * the shown picture keeps its pixels.
 */
#include "app/image/ImageCopy.h"

#include "app/image/ImageOutput.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"
#include "render/PngWriter.h"

namespace Brisol {

namespace {

// The legend's place when pasted at a frame.
constexpr int kAttachAtFrame = 13;

bool HasPixels(const Bitmap24* image)
{
    return image != nullptr && image->HasRows() && image->Width() > 0 && image->Height() > 0;
}

bool CopyImage(const Bitmap24& image, int resolutionWidth, bool png)
{
    // The PNG resolution is derived from the diagram's width, even when the legend is copied.
    return png ? CopyPngToClipboard(image, PngPixelsPerMetre(resolutionWidth, 1.0)) : image.CopyToClipboard();
}

}  // namespace

bool CopyGraphImage(const ShownPictures& pictures, bool png)
{
    if (!HasPixels(pictures.diagram)) {
        return false;
    }
    const Bitmap24& diagram = *pictures.diagram;
    if (pictures.legendFrame && HasPixels(pictures.legend)) {
        Bitmap24 withLegend;
        withLegend.CopyFrom(diagram);
        if (AttachLegend(withLegend, *pictures.legend, kAttachAtFrame, pictures.shadowForm, pictures.legendFrame)) {
            return CopyImage(withLegend, diagram.Width(), png);
        }
    }
    // Reached also when attaching the legend fails, so the plain diagram is copied instead.
    return CopyImage(diagram, diagram.Width(), png);
}

bool CopyLegendImage(const ShownPictures& pictures, bool png)
{
    if (pictures.diagram == nullptr || !HasPixels(pictures.legend)) {
        return false;
    }
    return CopyImage(*pictures.legend, pictures.diagram->Width(), png);
}

std::string ImageCopyStatus(std::time_t now, bool legend, bool copied)
{
    // If the local time cannot be found, the time stays empty and the message starts with ": ".
    std::tm local{};
    char time[16] = "";
    if (localtime_r(&now, &local) != nullptr) {
        std::strftime(time, sizeof time, "%H:%M:%S", &local);
    }
    if (!copied) {
        return std::string(time) + ": Transfer failed to the clipboard.";
    }
    return std::string(time) + (legend ? ": Legend image transfer is succeeded." : ": Main image transfer is succeeded.");
}

void ReportImageCopy(std::time_t now, bool legend, bool copied)
{
    SetStatusMessage(ImageCopyStatus(now, legend, copied));
    Beep();
}

}  // namespace Brisol
