#pragma once
// The diagram view's size and layout state: the requested bitmap sizes and the ratios read from the
// settings, the window layout (graph origin, item-list rectangle, button anchors, scroll extent) and
// the published size that rendering uses. Two layouts exist (modes 1 and 2); each computes every
// position from the client size and the monitor's DPI scale (1.0 at 96 dpi).
//
// The published size and the layout are shared with other threads, each behind its own lock; the
// other members belong to the user-interface thread.
#include <array>

#include "core/MThreadAccData.h"
#include "platform/Canvas.h"

namespace Brisol {

// The size rendering uses: graph bitmap width, main graph width, graph height, a flag, the layout value.
struct tag_GScreenSize {
    int bitmapWidth = 1024;
    int mainWidth = 800;
    int graphHeight = 700;
    unsigned char flag = 0;
    int layout = 2;
    friend bool operator==(const tag_GScreenSize&, const tag_GScreenSize&) = default;
};

// Positions of the view's parts: the graph origin, four further values (layout 1 lowers the third by
// the split) and fifteen layout values: L0 the layout marker, L1 the side margin or right panel width,
// L2..L5 the item list (left, top, width, height), L6 its minimum height, L7..L12 the anchors of the
// three button groups, L13 and L14 the form's scroll extent.
struct ViewScreenLocation {
    virtual ~ViewScreenLocation() = default;
    int originX = 0;
    int originY = 0;
    std::array<int, 4> further{};
    std::array<int, 15> values{0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0};
    friend bool operator==(const ViewScreenLocation&, const ViewScreenLocation&) = default;
};

class ACGraphScreenSize {
public:
    ACGraphScreenSize() = default;
    virtual ~ACGraphScreenSize() = default;
    ACGraphScreenSize(const ACGraphScreenSize&) = delete;
    ACGraphScreenSize& operator=(const ACGraphScreenSize&) = delete;

    // Copies every member: shared ones read under the other's lock, then written under this one's.
    void Assign(const ACGraphScreenSize& other);
    // Checks the requested sizes (width and a non-zero height at least 10, the main width below the
    // bitmap width) and publishes them.
    void NormalizeSizes();
    // Lays the view out for the client rectangle in the current layout mode; the split is the item
    // list's share (a ratio, or pixels when `splitAsRatio` is off). False, with
    // "Error LocationUpdate:graphbitmap", for an unknown mode.
    bool LocationUpdate(const CanvasRect& client, double split, double scaleX, double scaleY);
    // The item-list split in pixels.
    int GetScaledExtent() const;
    // The graph's rectangle in the scrolled form and the offset of its top row.
    CanvasRect GetGraphRect(int scrollX, int scrollY, int& topOffset, double scaleX, double scaleY);

    MThreadAccData<tag_GScreenSize> published;
    MThreadAccData<ViewScreenLocation> location;
    double mainWidthRatio = 0.8;
    double widthTrimming = 1.0;
    double heightTrimming = 1.0;
    bool automaticSize = true;
    bool clientSizeLocked = false;
    bool statusBarShown = true;
    bool toolbarShown = true;
    double splitRatio = 0.05;
    int fullLayoutHeight = 0;
    int layoutMode = 1;
    bool splitAsRatio = true;
    int laidOutMode = 0;
    int laidOutWidth = 0;
    int laidOutHeight = 0;
    tag_GScreenSize requested{0, 0, 0, 0, 2};
    int clientWidth5 = 100;
    int clientHeight5 = 100;
    bool keepSizeOnce = false;
    CanvasRect graphRect;

private:
    bool ComputeLayout1(double split, double sx, double sy);
    bool ComputeLayout2(double sx, double sy);
};

}  // namespace Brisol
