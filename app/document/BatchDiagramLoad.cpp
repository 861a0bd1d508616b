/*
 * Loads a data file for a batch job, applies the default-luminance rule, and makes a graph area
 * current along with its observer's colour-matching tables. LoadDiagramForBatch and
 * MakeAreaCurrent both end by snapping the process-wide default luminance.
 */
#include "app/document/BatchDiagramLoad.h"

#include "app/state/AppSharedValues.h"
#include "app/state/DefaultLuminance.h"
#include "core/CFormat.h"
#include "core/ColorMatchingFunctions.h"
#include "core/MessageQuote.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

bool LoadDiagramForBatch(ChromaticityFigure& diagram, const std::string& path, std::string* reason)
{
    // A file without a default luminance leaves -1, so that the process-wide value is taken.
    diagram.defaultLuminance = -1.0;
    std::string failure;
    if (!diagram.LoadText(path, true, &failure)) {
        if (reason != nullptr) {
            *reason = EscapeForMessage(path) + ": " + failure;
        }
        return false;
    }
    TakeDefaultLuminance(diagram);
    SnapProcessDefaultLuminance();
    return true;
}

void TakeDefaultLuminance(ChromaticityFigure& diagram)
{
    // Only a value above 0 counts as read; the -1 set before loading, or a 0, takes the
    // process-wide value instead.
    if (diagram.defaultLuminance > 0.0) {
        ProcessDefaultLuminance.store(diagram.defaultLuminance);
    } else {
        diagram.defaultLuminance = ProcessDefaultLuminance.load();
    }
}

void MakeAreaCurrent(ChromaticityFigure& diagram, int index)
{
    diagram.currentArea = index;
    const int observer = diagram.areas[static_cast<std::size_t>(index)].background.observerField;
    // The first argument is true for every observer except 2.
    LoadColorMatchingFunctions(observer != 2, observer);
    diagram.DeselectAllItems();
    SnapProcessDefaultLuminance();
}

bool MakeAreaCurrentFromEnd(ChromaticityFigure& diagram, int n, std::string& reason)
{
    const int count = diagram.AreaCount();
    if (n < 1 || n > count) {
        reason = CFormat("the graph area number %d is not between 1 and %d", n, count);
        return false;
    }
    // n counts from the end: with 5 areas, n = 1 makes index 4 current and n = 5 makes index 0
    // current.
    MakeAreaCurrent(diagram, count - n);
    return true;
}

}  // namespace Brisol
