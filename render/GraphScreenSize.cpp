/*
 * Lays out the graph view from the client rectangle and the monitor's x and y scale factors.
 * LocationUpdate captures the client size less 5 pixels unless it is locked, then runs layout 1 or
 * 2. Each layout sets the laid-out size, fills the positions in the location's 15 values, and
 * publishes the bitmap width, main width and graph height. A set keepSizeOnce makes the next
 * update reuse the stored client size and then lock it. GetGraphRect and GetScaledExtent read back
 * what the last layout stored.
 */
#include "render/GraphScreenSize.h"

#include <algorithm>

#include "core/NumberText.h"
#include "core/SaturatedInt.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// A length at the monitor's scale: trunc(v + 0.5).
int R(double v)
{
    // Example: at scale 1.25, R(700 * 1.25) is 875 and R(2 * 1.25) is 3.
    return SaturatedInt(v + 0.5);
}

// Room for scroll bars: the form is wide or tall enough to go without the bar across it.
struct Allowance {
    int width = 0;
    int height = 0;
};

Allowance ScrollAllowance(int w0, int h0, int wideLimit, int tallLimit, int bar)
{
    // A form that is not tall enough needs a vertical bar, which costs width. One that is not wide
    // enough needs a horizontal bar, which costs height.
    const bool wide = w0 >= wideLimit + bar;
    const bool tall = h0 >= tallLimit + bar;
    return {tall ? 0 : bar, wide ? 0 : bar};
}

}  // namespace

void ACGraphScreenSize::Assign(const ACGraphScreenSize& other)
{
    // This check makes self-assignment a no-op.
    if (&other == this) {
        return;
    }
    published.Set(other.published.Get());
    location.Set(other.location.Get());
    mainWidthRatio = other.mainWidthRatio;
    widthTrimming = other.widthTrimming;
    heightTrimming = other.heightTrimming;
    automaticSize = other.automaticSize;
    clientSizeLocked = other.clientSizeLocked;
    statusBarShown = other.statusBarShown;
    toolbarShown = other.toolbarShown;
    splitRatio = other.splitRatio;
    fullLayoutHeight = other.fullLayoutHeight;
    layoutMode = other.layoutMode;
    splitAsRatio = other.splitAsRatio;
    laidOutMode = other.laidOutMode;
    laidOutWidth = other.laidOutWidth;
    laidOutHeight = other.laidOutHeight;
    requested = other.requested;
    clientWidth5 = other.clientWidth5;
    clientHeight5 = other.clientHeight5;
    keepSizeOnce = other.keepSizeOnce;
    graphRect = other.graphRect;
}

void ACGraphScreenSize::NormalizeSizes()
{
    requested.bitmapWidth = std::max(10, requested.bitmapWidth);
    // A main width that is not below the bitmap width is reset. It becomes 70 % of the bitmap
    // width when the ratio lies outside [0, 1], otherwise the ratio's share. Example: 800 with
    // ratio 0.6 gives 480.
    if (requested.mainWidth >= requested.bitmapWidth) {
        requested.mainWidth = mainWidthRatio < 0.0 || mainWidthRatio > 1.0
                                  ? requested.bitmapWidth * 7 / 10
                                  : RoundToInt(requested.bitmapWidth * mainWidthRatio);
    }
    // Heights from 1 to 10, and negative ones, are raised to 10. A zero height is kept.
    if (requested.graphHeight != 0 && requested.graphHeight <= 10) {
        requested.graphHeight = 10;
    }
    published.Set(requested);
}

bool ACGraphScreenSize::LocationUpdate(const CanvasRect& client, double split, double scaleX, double scaleY)
{
    // keepSizeOnce is read before the layout runs, so the flag affects only this call. An unknown
    // layout mode returns before the flag is cleared.
    const bool keep = keepSizeOnce;
    if (!keep && !clientSizeLocked) {
        clientWidth5 = client.right - client.left - 5;
        clientHeight5 = client.bottom - client.top - 5;
    }
    bool result = false;
    if (layoutMode == 1) {
        result = ComputeLayout1(split, scaleX, scaleY);
    } else if (layoutMode == 2) {
        result = ComputeLayout2(scaleX, scaleY);
    } else {
        ShowMessageBox("Error LocationUpdate:graphbitmap");
        return false;
    }
    if (keep) {
        clientSizeLocked = true;
        keepSizeOnce = false;
    }
    return result;
}

bool ACGraphScreenSize::ComputeLayout1(double split, double sx, double sy)
{
    const int w0 = RoundToInt(clientWidth5 * widthTrimming);
    const int h0 = RoundToInt(clientHeight5 * heightTrimming);
    const int minWidth = R(700 * sx);
    const int minHeight = R(620 * sy);
    const Allowance room = ScrollAllowance(w0, h0, minWidth, minHeight, R(20 * sy));
    // Below the minimum, the minimum less the bar allowance is used. Otherwise the bar allowance
    // is taken off the available size.
    const int w1 = w0 < minWidth - room.width ? minWidth - room.width : w0 - room.width;
    const int h1 = h0 < minHeight - room.height ? minHeight - room.height : h0 - room.height;
    laidOutMode = 1;
    laidOutWidth = w1;
    laidOutHeight = h1;

    ViewScreenLocation loc = location.Get();
    std::array<int, 15>& v = loc.values;
    const int ax = R(174 * sx) + R(2 * sx) + R(4 * sx);
    const int ay = R(142 * sy) + R(2 * sx);
    v[1] = R(10 * sx);
    v[2] = R(7 * sx) + ax;
    v[3] = R(5 * sy);
    v[4] = w1 - v[2] - R(10 * sx);
    v[5] = ay - R(10 * sy) - R(5 * sy);
    v[7] = R(17 * sx);
    v[8] = R(170 * sy);
    v[9] = SaturatedInt(0.5 - 11 * sx) + R(17 * sx);
    v[10] = R(90 * sy) + R(170 * sy);
    v[11] = R(20 * sx);
    v[12] = R(10 * sy);

    // Example at scale 1: w1 = 1000 and ax = 180 give g = 810. Without automatic sizing, the
    // requested bitmap width replaces it.
    int g = w1 - R(10 * sx) - ax;
    if (g < R(500 * sx)) {
        g = automaticSize ? R(500 * sx) : requested.bitmapWidth;
    } else if (!automaticSize) {
        g = requested.bitmapWidth;
    }
    const int mainWidth = RoundToInt(g * mainWidthRatio);
    int n = std::max(h1 - R(10 * sy) - R(4 * sx) - ay, R(400 * sy));
    if (!automaticSize) {
        n = requested.graphHeight;
    }
    v[13] = R(10 * sy) + g + ax;
    v[14] = R(10 * sy) + n + ay;

    // The split is a share of n or a pixel count. v[6] is read from the stored location, because
    // this layout does not set it.
    const int p = splitAsRatio ? RoundToInt(n * split + 0.5) : RoundToInt(split);
    int s = p;
    // The split grows until v[5] + s reaches v[6]. Otherwise it shrinks to leave at least 50
    // scaled pixels below it.
    if (v[6] > p + v[5]) {
        s = v[6] - v[5];
    } else if (R(50 * sy) > n - p) {
        s = n - R(50 * sy);
    }
    fullLayoutHeight = n;
    // The split is kept as a share of n, so GetScaledExtent returns about s. The published graph
    // height is n - s, and origin, v[5] and further[2] shift by s.
    splitRatio = n != 0 ? static_cast<double>(s) / n : 0.0;
    loc.originX = ax;
    loc.originY = ay + s;
    loc.further[2] -= s;
    v[5] += s;
    location.Set(loc);
    published.Set({g, mainWidth, n - s, 0, 2});
    return true;
}

bool ACGraphScreenSize::ComputeLayout2(double sx, double sy)
{
    const int w0 = RoundToInt(clientWidth5 * widthTrimming);
    const int h0 = RoundToInt(clientHeight5 * heightTrimming);
    const int bar = R(20 * sx);
    const int minWidth = R(740 * sx);
    const int tallLimit = R(470 * sy) + bar;
    const Allowance room = ScrollAllowance(w0, h0, minWidth, tallLimit, bar);
    int w1 = w0 < minWidth - room.width ? minWidth - room.width : w0 - room.width;
    // The minimum height here adds the horizontal bar allowance to tallLimit.
    const int h1 = h0 < tallLimit + room.height ? tallLimit + room.height : h0 - room.height;
    laidOutMode = 2;
    laidOutWidth = w1;
    laidOutHeight = h1;

    ViewScreenLocation loc;
    std::array<int, 15>& v = loc.values;
    v[0] = 2;
    v[6] = 50;
    const int u = R(2 * sx);
    const int d = R(4 * sx);
    const int ax = d + R(170 * sx) + 2 * u;
    const int ay = u + R(12 * sy);
    // The side panel takes a quarter of the width but at least 300 scaled pixels.
    const int panel = std::max(w1 / 4, R(300 * sx));
    v[1] = v[4] = panel;
    int g = w1 - R(20 * sx) - ax - panel;
    if (g < R(200 * sx)) {
        g = automaticSize ? R(200 * sx) : requested.bitmapWidth;
        // When g is replaced, w1 is rebuilt from panel, g and ax, so the panel columns follow the
        // bitmap.
        w1 = panel + g + ax;
    } else if (!automaticSize) {
        g = requested.bitmapWidth;
        w1 = panel + g + ax;
    }
    const int mainWidth = RoundToInt(g * mainWidthRatio);
    v[2] = w1 - R(5 * sx) - panel;
    v[3] = R(140 * sy);
    v[5] = h1 - R(20 * sy) - v[3] - R(10 * sy);
    v[7] = R(17 * sx);
    v[8] = R(35 * sy);
    v[9] = SaturatedInt(0.5 - 11 * sx) + R(17 * sx);
    v[10] = R(110 * sy) + R(35 * sy);
    v[11] = v[2] + R(20 * sx);
    v[12] = R(8 * sy);
    int o = h1 - R(10 * sy) - d - ay;
    // A height under 200 scaled pixels becomes 200 when automatic. Without automatic sizing the
    // requested height is used. Either way v[5] is recomputed from it.
    if (o < R(200 * sy) || !automaticSize) {
        o = o < R(200 * sy) && automaticSize ? R(200 * sy) : requested.graphHeight;
        v[5] = d + o + ay - R(100 * sy) - v[3];
    }
    v[13] = v[2] + panel - R(10 * sy);
    v[14] = o + ay - R(10 * sy);
    loc.originX = ax;
    loc.originY = ay;
    location.Set(loc);
    published.Set({g, mainWidth, o, 0, 2});
    return true;
}

int ACGraphScreenSize::GetScaledExtent() const
{
    // Returns the split height from layout 1, or 0 when n was 0.
    return RoundToInt(fullLayoutHeight * splitRatio);
}

CanvasRect ACGraphScreenSize::GetGraphRect(int scrollX, int scrollY, int& topOffset, double scaleX, double scaleY)
{
    const ViewScreenLocation loc = location.Get();
    const tag_GScreenSize size = published.Get();
    const int f = R(2 * scaleX);
    // The bitmap rectangle after scrolling, widened by f on every side. Example: scaleX 1.5 gives
    // f = 3. The result is also stored in graphRect.
    graphRect = {loc.originX - scrollX - f, loc.originY - scrollY - f, loc.originX + f + size.bitmapWidth - scrollX,
                 loc.originY + f + size.graphHeight - scrollY};
    topOffset = loc.values[8] - R(28 * scaleY) - scrollY;
    return graphRect;
}

}  // namespace Brisol
